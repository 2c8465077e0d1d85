/*
 * Runs a cast from aiming to landing a fish. throw_bobber picks the water point and lays a hidden
 * line, the throw clip flies the bobber there, and play_splash shows the line and puts the bait in
 * the water. pull asks the bait, whose signals come back to the handlers at the end and move the
 * player to the matching state. tip_ and aim_ fix the two ends of the flight for both the throw
 * and the pull clip, and pulled must run before another pull is accepted.
 */
#include "Actor/PlayerFishingRod.h"

#include "Actor/Player.h"
#include "Actor/PlayerEmotesController.h"
#include "Actor/PlayerFishingBaitArea.h"
#include "Actor/PlayerFishingRodLine.h"
#include "Actor/Stats.h"
#include "Level/Storyline.h"
#include "Utils/Expansions.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

#include <cmath>

namespace qm {

namespace {
constexpr const char* kSfxBus = "SFX";
}  // namespace

// The bobber, splash, bait and sounds all hang under the end anchor, so moving that one node
// carries them together and the line's far end follows. The rod starts hidden until
// animate_bobber_throw shows it.
PlayerFishingRod::PlayerFishingRod() : Node2D("FishingRod") {
    hide();
    start_anchor_ = add_child(std::make_unique<Node2D>("FishingRodAnchor"));
    end_anchor_ = add_child(std::make_unique<Node2D>("FishingRodAnchor2"));
    line_ = add_child(std::make_unique<PlayerFishingRodLine>());
    line_->set_anchors(start_anchor_, end_anchor_);

    bobber_ = end_anchor_->add_child(std::make_unique<Sprite>("FishingBobber"));
    bobber_->set_texture(TextureCache::instance().get(kSheet));
    bobber_->set_hframes(kSheetFrames);
    bobber_->hide();
    // The drops fly up around the bobber, over it.
    splash_ = end_anchor_->add_child(std::make_unique<Sprite>("Splash"));
    splash_->set_texture(TextureCache::instance().get(kSplashSheet));
    splash_->set_hframes(kSplashFrames);
    splash_->hide();
    bait_ = end_anchor_->add_child(std::make_unique<PlayerFishingBaitArea>());

    auto make_sound = [this](const char* name, const char* file) {
        auto* sound = end_anchor_->add_child(std::make_unique<AudioStreamPlayer2D>(name));
        sound->load_stream(file);
        sound->set_bus(kSfxBus);
        return sound;
    };
    bobber_sound_ = make_sound("BobberSound", kCastSound);
    splash_sound_ = make_sound("SplashSound", kSplashSound);
    reel_sound_ = make_sound("ReelSound", kReelSound);

    // Two players are needed because the bobber's idle clip and the splash clips run at the same
    // time.
    bobber_player_ = add_child(std::make_unique<AnimationPlayer>("BobberAnimationPlayer"));
    animation_player_ = add_child(std::make_unique<AnimationPlayer>());
    failed_timer_ = add_child(std::make_unique<Timer>("FailedTimer", kFailedSeconds, true));
    build_animations();
}

// Builds the clips in code. The throw and pull clips both drive set_flight, in opposite
// directions, so one flight path serves both ways.
void PlayerFishingRod::build_animations() {
    auto flight_track = [this](Animation& clip) {
        return clip.add_value_track<double>(this, "flight", [this](const double& p) { set_flight(p); });
    };
    auto bobber_frame = [this](Animation& clip) {
        return clip.add_value_track<int>(
            this, "FishingBobber:frame", [this](const int& f) { bobber_->set_frame(f); }, Animation::UpdateMode::Discrete);
    };
    Animation& cast = bobber_player_->add_animation("throw", kThrowSeconds, false);
    const int out = flight_track(cast);
    cast.add_key(out, 0.0, 0.0);
    cast.add_key(out, kThrowSeconds, 1.0);
    cast.add_key(bobber_frame(cast), 0.0, kBobberFrame);

    Animation& in = bobber_player_->add_animation("pull", kPullSeconds, false);
    const int back = flight_track(in);
    in.add_key(back, 0.0, 1.0);
    in.add_key(back, kPullSeconds, 0.0);
    // The under-water frame shows for the first half of the pull, 0.15 of 0.3 seconds, then the
    // normal one.
    const int under = bobber_frame(in);
    in.add_key(under, 0.0, kBobberUnderFrame);
    in.add_key(under, kPullSeconds / 2.0, kBobberFrame);

    Animation& idle = bobber_player_->add_animation("idle", kIdleSeconds, true);
    const int bob = idle.add_value_track<Vector2>(this, "FishingBobber:position",
                                                  [this](const Vector2& p) { bobber_->set_position(p); });
    idle.add_key(bob, 0.0, Vector2{0.0, 0.0});
    idle.add_key(bob, kIdleSeconds / 2.0, Vector2{0.0, kIdleBob});
    // Ending where it began keeps the loop free of a jump.
    idle.add_key(bob, kIdleSeconds, Vector2{0.0, 0.0});
    idle.add_key(bobber_frame(idle), 0.0, kBobberFrame);

    // The splashes at the bobber: one as it lands, again and again while a fish fights.
    auto splash_clip = [this](const char* name, bool loop) {
        Animation& clip = animation_player_->add_animation(name, kSplashSeconds, loop);
        const int frame = clip.add_value_track<int>(
            this, "Splash:frame", [this](const int& f) { splash_->set_frame(f); }, Animation::UpdateMode::Discrete);
        // Four frames over 0.4 seconds put the keys at 0, 0.1, 0.2 and 0.3, so the last frame also
        // gets its full tenth.
        for (int i = 0; i < kSplashFrames; ++i) clip.add_key(frame, kSplashSeconds * i / kSplashFrames, i);
        const int shown = clip.add_value_track<bool>(
            this, "Splash:visible", [this](const bool& on) { splash_->set_visible(on); }, Animation::UpdateMode::Discrete);
        clip.add_key(shown, 0.0, true);
        // The single splash hides itself at its end; the looping one stays visible until "RESET"
        // is played.
        if (!loop) clip.add_key(shown, kSplashSeconds, false);
    };
    splash_clip("splash", false);
    splash_clip("splash_fish", true);
    Animation& reset = animation_player_->add_animation("RESET", 0.0, false);
    reset.add_key(reset.add_value_track<bool>(
                      this, "Splash:visible", [this](const bool& on) { splash_->set_visible(on); },
                      Animation::UpdateMode::Discrete),
                  0.0, false);
}

void PlayerFishingRod::_ready() {
    bait_->pulled_early.connect(this, [this] { _on_pulled_early(); });
    bait_->pulled_empty.connect(this, [this] { _on_pulled_empty(); });
    bait_->pulled_fish.connect(this, [this](const std::string& id) { _on_pulled_fish(id); });
    bait_->fish_start_struggle.connect(this, [this] {
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->alert();
        animation_player_->play("splash_fish");
    });
    // "RESET" both replaces the looping splash and hides its sprite, which stopping the player
    // alone would not do.
    bait_->fish_end_struggle.connect(this, [this] { animation_player_->play("RESET"); });
    // The puzzled emote comes from the timer, half a second after an early pull, not from the pull
    // itself.
    failed_timer_->timeout.connect(this, [this] {
        if (Player* p = player()) p->get_emotes()->puzzled();
    });
}

// Climbs the parents, since the rod need not be a direct child of the player; null when there is
// none above it.
Player* PlayerFishingRod::player() const {
    for (Node* n = get_parent(); n; n = n->get_parent()) {
        if (auto* p = dynamic_cast<Player*>(n)) return p;
    }
    return nullptr;
}

// Nothing of the rod or line changes until the target has passed every check, so a refused cast
// leaves the previous state alone.
bool PlayerFishingRod::throw_bobber(const Vector2& from, const Vector2& dir) {
    SceneTree* tree = get_tree();
    const GameUtils* utils = singleton<GameUtils>();
    if (!tree || !utils || !std::isfinite(utils->target_cell.x) || !std::isfinite(utils->target_cell.y)) return false;
    Random& random = Random::global();
    // The cell times the tile size gives its corner and the half tile moves to its centre; the
    // random part then shifts each axis by up to 2 pixels, so casts at one cell differ.
    const Vector2 aim = utils->target_cell * static_cast<double>(GameUtils::TILE_SIZE) + GameUtils::HALF_TILE +
                        Vector2{random.randf_range(-kAimSpread, kAimSpread), random.randf_range(-kAimSpread, kAimSpread)};
    bool water = false;
    for (const Node* body : PhysicsWorld::of(*tree).intersect_point(aim)) {
        // A bridge refuses the cast even when water was already found at the same point, whatever
        // order the bodies come in.
        if (body->is_in_group(kBridgeGroup)) return false;
        if (body->is_in_group(kOceanGroup)) water = true;
    }
    if (!water) return false;

    aim_ = aim;
    tip_ = from + dir * kTipReach;
    // Both values are reset on each cast because a cast facing up, and every pull, leaves them at
    // the length of the whole line.
    line_->piece_length = PlayerFishingRodLine::kDefaultPieceLength;
    line_->tolerance = PlayerFishingRodLine::kDefaultTolerance;
    if (dir.y < kFacingUpY && dir.x > -kFacingUpX && dir.x < kFacingUpX) {
        // Facing up, the line runs straight over the player's head: one piece.
        const double straight = tip_.distance_to(aim_);
        tip_ = from + dir * kTipReachUp;
        line_->piece_length = straight;
        line_->tolerance = straight;
    }
    start_anchor_->set_global_position(tip_);
    end_anchor_->set_global_position(aim_);
    line_->spawn_line(tip_, aim_);
    // The line shows once the bobber is in the water.
    line_->hide();
    // The bait stays out of the water during the flight, so no fish can come for it before
    // play_splash.
    bait_->set_in_water(false);
    return true;
}

void PlayerFishingRod::set_flight(double progress) {
    // The anchor goes straight from tip to aim while the bobber's own offset adds the arc. 4p(1 -
    // p) is 0 at both ends and 1 halfway, so the bobber rises 7.5 at a quarter of the way and 10
    // at half. Up is negative y.
    end_anchor_->set_global_position(tip_.lerp(aim_, progress));
    bobber_->set_position({0.0, -kThrowArc * 4.0 * progress * (1.0 - progress)});
}

void PlayerFishingRod::animate_bobber_throw() {
    show();
    bobber_->show();
    bobber_player_->play("throw");
}

void PlayerFishingRod::play_bobber() { bobber_sound_->play(); }

void PlayerFishingRod::play_splash() {
    // Puts the bobber exactly on the aim, however far the throw clip has come.
    set_flight(1.0);
    line_->show();
    splash_sound_->play();
    animation_player_->play("splash");
    bait_->set_in_water(true);
}

void PlayerFishingRod::animate_bobber_idle() { bobber_player_->play("idle"); }

void PlayerFishingRod::animate_bobber_pull() {
    // The bait leaves the water before the bobber starts back, so it meets no fish along the way.
    bait_->set_in_water(false);
    reel_sound_->play();
    bobber_player_->play("pull");
}

void PlayerFishingRod::pull() {
    if (is_pulling) return;
    // Set before the bait is asked, because its signals reach the handlers below, and a further
    // pull from there must do nothing. Only pulled() clears it.
    is_pulling = true;
    bait_->pull_fish();
    const Vector2 start = start_anchor_->get_global_position();
    const Vector2 end = end_anchor_->get_global_position();
    // A piece as long as the gap makes the line a single taut one: the distance divided by itself
    // is 1. If both anchors coincide the length is 0 and no line is laid.
    line_->piece_length = start.distance_to(end);
    line_->tolerance = line_->piece_length;
    line_->spawn_line(start, end);
}

// Also ends a cast that was never pulled, so it undoes everything a cast may have left running:
// the looping splash, the bait, the bobber's clip and the line.
void PlayerFishingRod::pulled() {
    animation_player_->play("RESET");
    is_pulling = false;
    bait_->set_in_water(false);
    bobber_player_->stop();
    bobber_->hide();
    line_->clear_line();
}

void PlayerFishingRod::_on_pulled_early() {
    if (Player* p = player()) p->travel_state("FishingPullEmpty");
    failed_timer_->start();
}

void PlayerFishingRod::_on_pulled_empty() {
    if (Player* p = player()) p->travel_state("FishingPullEmpty");
}

// Without a player the catch is dropped whole, with no cost and no count. The story's counters and
// the egg roll are skipped when their singletons are absent, but the showcase, the backpack and
// the win state still follow.
void PlayerFishingRod::_on_pulled_fish(const std::string& fish_id) {
    Player* p = player();
    if (!p) return;
    Stats* stats = p->get_stats();
    stats->set_stamina(stats->get_stamina() - GameUtils::FISHING_STAMINA_COST);
    if (Storyline* story = singleton<Storyline>()) {
        story->set_fish_caught(story->fish_caught() + 1);
        // The clamp keeps the experience within the storyline's range however many fish are
        // caught.
        story->fishing_exp = Storyline::clamp_exp(story->fishing_exp + kFishingExp);
        story->track_fish_caught(fish_id);
    }
    p->update_fish_showcase(fish_id);
    p->put_fish_to_inventory(fish_id);
    p->travel_state("FishingPullWin");
    if (Expansions* expansions = singleton<Expansions>()) expansions->roll_surprise_egg_drop(p->get_global_position());
}

}  // namespace qm
