/*
 * Moves a small follower body through three states and adds its emotes, petting and entry and exit
 * effects. Each physics step reads the player's position and sleeping flag, then chooses between a
 * jump, a state change and steering. set_state switches the state and its clip together. The
 * appear, jump and despawn effects shift and fade the sprite, not the body, so distances are
 * measured from the real position while the picture still moves. Emotes run on a timer that
 * show_random_emote restarts, and petting comes from input behind a cooldown. Once despawning_ is
 * set, steering and petting stop.
 */
#include "Actor/Pet.h"

#include <cmath>

#include "Actor/Player.h"
#include "Actor/PlayerEmotesController.h"
#include "GameWorldState.h"
#include "UI/ToolMenu.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
// The frame count and speed give both length and keys: "walk" has 4 frames at 8 per second, so it
// lasts 0.5 seconds with a key every 0.125.
struct PetClip {
    const char* name;
    int row;
    int frames;
    double fps;
};
constexpr PetClip kClips[] = {{"idle", 0, 2, 3.0}, {"walk", 1, 4, 8.0}, {"walk_one_step", 2, 2, 5.0}, {"sleep", 3, 2, 1.5}};
// The frame's feet point (8, 14) stands on the pet's origin.
const Vector2 kSheetOffset{0.0, -6.0};
const Vector2 kCenterAt{0.0, -4.0};
const Vector2 kEmotesAt{0.0, -18.0};
constexpr double kBodyRadius = 3.0;
// The walk animations call a step on these frames.
constexpr int kStepEvery = 2;

// Gives null when there is no world, no player, or a node of another type, so callers need a
// single check.
Player* level_player() {
    const GameWorldState* world = singleton<GameWorldState>();
    return world ? dynamic_cast<Player*>(world->player.get()) : nullptr;
}
}  // namespace

Pet::Pet(std::string name, const std::string& sheet) : KinematicBody(std::move(name)) {
    // Blocks nobody and nobody sees it; it meets the world layer only.
    set_collision_layer(0);
    set_collision_mask(1u << GameUtils::WORLD_BIT);
    add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kBodyRadius)));
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(std::string(kSheetFolder) + sheet + ".png"));
    sprite_->set_hframes(kSheetColumns);
    // The sheet is cut into one row per clip, so a new entry in kClips also needs a sheet with one
    // more row.
    sprite_->set_vframes(static_cast<int>(std::size(kClips)));
    sprite_->set_offset(kSheetOffset);
    center_position_ = add_child(std::make_unique<Node2D>("CenterPosition"));
    center_position_->set_position(kCenterAt);
    emotes_ = add_child(std::make_unique<PlayerEmotesController>());
    emotes_->set_position(kEmotesAt);
    footstep_ = add_child(std::make_unique<AudioStreamPlayer2D>("Footstep"));
    footstep_->load_stream(kFootstepSound);
    footstep_->set_bus("SFX");
    emote_timer_ = add_child(std::make_unique<Timer>("RandomEmoteTimer", kEmoteMost, true));
    emote_timer_->timeout.connect(this, [this] { show_random_emote(); });
    pet_cooldown_ = add_child(std::make_unique<Timer>("PetCooldown", kPetCooldownSeconds, true));
    animation_player_ = add_child(std::make_unique<AnimationPlayer>());
    build_animations();
}

Pet::~Pet() {
    // The tween is held by a shared pointer, so dropping this reference need not end it. It works
    // on sprite_ and, after despawn, calls back into this pet, so it is stopped here.
    if (tween_) tween_->kill();
}

void Pet::build_animations() {
    for (const PetClip& c : kClips) {
        Animation& clip = animation_player_->add_animation(c.name, c.frames / c.fps, true);
        const int frame = clip.add_value_track<int>(
            sprite_, "frame", [this](const int& f) { sprite_->set_frame(f); }, Animation::UpdateMode::Discrete);
        // "walk" is row 1 of a sheet with 4 columns, so its keys show frames 4 to 7.
        for (int i = 0; i < c.frames; ++i) clip.add_key(frame, i / c.fps, c.row * kSheetColumns + i);
        // Rows 1 and 2 are the two walks. "walk" steps on frames 0 and 2, at 0 and 0.25 seconds;
        // "walk_one_step" has two frames and so steps once per loop.
        if (c.row == 1 || c.row == 2) {
            const int calls = clip.add_method_track(this);
            for (int i = 0; i < c.frames; i += kStepEvery) clip.add_method_key(calls, i / c.fps, "footstep", [this] { footstep(); });
        }
    }
}

void Pet::_ready() {
    // Played directly because the state already starts as IDLE, and set_state(IDLE) would return
    // without starting a clip.
    animation_player_->play("idle");
    sprite_->set_modulate({1.0, 1.0, 1.0, 0.0});
    sprite_->set_position({0.0, -kRisePixels});
    tween_ = Tween::create(this);
    tween_->set_parallel(true).set_trans(TransitionType::Quad).set_ease(EaseType::Out);
    tween_->tween_property(CanvasProperties::modulate_alpha(sprite_), 1.0, kAppearSeconds);
    tween_->tween_property(CanvasProperties::position(sprite_), Vector2{}, kAppearSeconds);
    // The first emote may come after 3 seconds; later ones wait at least 30.
    emote_timer_->start(Random::global().randf_range(kFirstEmoteLeast, kEmoteMost));
}

void Pet::_physics_process(double delta) {
    if (despawning_) return;
    Player* player = level_player();
    if (!player) return;
    if (player->sleeping && state != SLEEP) {
        // Beside the player for the night, wherever it was.
        if (get_global_position().distance_to(player->get_global_position()) > teleport_distance) teleport_to_the_player();
        // This has to follow the jump: teleport_to_the_player ends in IDLE, so in the other order
        // the pet would be woken as it lay down.
        enter_sleeping();
        return;
    }
    // There is no return after waking, so the pet can already begin to follow in the same step.
    if (state == SLEEP && !player->sleeping) exit_sleeping();
    const Vector2 target = player->get_global_position();
    const double distance = get_global_position().distance_to(target);
    // Tested ahead of the state switch, so the jump applies in whatever state the pet is. The
    // return leaves out the slide, since the jump has already placed the body and cleared its
    // velocity.
    if (distance > teleport_distance) {
        teleport_to_the_player();
        return;
    }
    switch (state) {
        case IDLE:
            // Standing still is reached by braking: from 60 at 200 per second the pet comes to
            // rest in 0.3 seconds.
            velocity = velocity.move_toward({}, decceleration * delta);
            // At a distance of exactly 24 an idle pet stays idle and a following one stops, so the
            // two tests don't disagree at the border.
            if (distance > follow_distance) set_state(FOLLOW);
            break;
        case FOLLOW:
            if (distance > follow_distance) {
                accelerate_towards_point(target, delta);
            } else {
                set_state(IDLE);
            }
            break;
        case SLEEP: break;
    }
    // The velocity the slide hands back is what the next step's steering starts from.
    velocity = move_and_slide(velocity, delta);
}

void Pet::accelerate_towards_point(const Vector2& point, double delta) {
    const Vector2 direction = (point - get_global_position()).normalized();
    velocity = velocity.move_toward(direction * speed, acceleration * delta);
    // With no sideways speed the flip is left alone, so a pet going straight up or down keeps the
    // side it last faced.
    if (velocity.x != 0.0) sprite_->set_flip_h(velocity.x < 0.0);
}

void Pet::set_state(State value) {
    // Without this return, repeated calls for the same state would start its clip over.
    if (value == state) return;
    state = value;
    switch (state) {
        case IDLE: animation_player_->play("idle"); break;
        case FOLLOW: animation_player_->play(one_step_walk ? "walk_one_step" : "walk"); break;
        case SLEEP: animation_player_->play("sleep"); break;
    }
}

void Pet::enter_sleeping() {
    set_state(SLEEP);
    // The SLEEP branch does no braking but the slide still runs after it, so leftover speed would
    // carry the sleeping pet along.
    velocity = {};
}

void Pet::exit_sleeping() {
    emotes_->ui_hide();
    set_state(IDLE);
}

void Pet::teleport_to_the_player() {
    Player* player = level_player();
    if (!player) return;
    // Landing 12 to the right is well inside the follow distance of 24, so with the default values
    // the pet rests after the jump.
    set_global_position(player->get_global_position() + Vector2{kTeleportRight, 0.0});
    velocity = {};
    set_state(IDLE);
    sprite_->set_modulate({1.0, 1.0, 1.0, 0.0});
    sprite_->set_position({0.0, -kRisePixels});
    tween_ = Tween::create(this);
    tween_->set_parallel(true);
    tween_->tween_property(CanvasProperties::modulate_alpha(sprite_), 1.0, kTeleportSeconds);
    tween_->tween_property(CanvasProperties::position(sprite_), Vector2{}, kTeleportSeconds);
}

void Pet::despawn() {
    if (despawning_) return;
    // Set before the fade begins, so a second call returns early and the physics step no longer
    // moves the pet.
    despawning_ = true;
    tween_ = Tween::create(this);
    tween_->set_parallel(true);
    tween_->tween_property(CanvasProperties::modulate_alpha(sprite_), 0.0, kDespawnSeconds);
    tween_->tween_property(CanvasProperties::position(sprite_), Vector2{0.0, -kRisePixels}, kDespawnSeconds);
    // chain makes the callback wait for both parallel tweens; freeing the node sooner would cut
    // the fade off.
    tween_->chain().tween_callback([this] { queue_free(); });
}

void Pet::footstep() {
    footstep_->set_pitch_scale(Random::global().randf_range(kStepPitchLow, kStepPitchHigh));
    footstep_->play();
}

bool Pet::petting_pressed(InputEvent& event) const {
    // The cooldown is tested first, so presses during those 3 seconds show no heart and do not
    // restart it.
    if (!pet_cooldown_->is_stopped()) return false;
    if (!event.is_action_pressed("ui_interact") && !event.is_action_pressed("ui_click")) return false;
    const Player* player = level_player();
    const GameUtils* utils = singleton<GameUtils>();
    if (!player || !utils || !player->get_tool_menu() || player->get_tool_menu()->active_tool != ToolMenu::kHand) return false;
    const Vector2 at = center_position_->get_global_position();
    // Held as a double so that the division keeps its fraction. floor then sends a small negative
    // coordinate to cell -1, where cutting off the fraction would give cell 0.
    const double tile = GameUtils::TILE_SIZE;
    return utils->target_cell == Vector2{std::floor(at.x / tile), std::floor(at.y / tile)};
}

void Pet::_unhandled_input(InputEvent& event) {
    if (despawning_ || !petting_pressed(event)) return;
    emotes_->love();
    pet_cooldown_->start();
}

const char* Pet::emote_for(int draw, bool clear) {
    // Out of 100 draws, 0 to 19 sing, 20 to 24 are sleepy, 25 to 59 depend on the weather and 60
    // to 99 show love. A draw of 30 gives "sun" in clear weather and "puzzled" otherwise.
    if (draw < 20) return "sing";
    if (draw < 25) return "sleepy";
    if (draw < 60) return clear ? "sun" : "puzzled";
    return "love";
}

void Pet::show_random_emote() {
    const Weather* weather = singleton<Weather>();
    // With no Weather node the sky counts as not clear.
    const std::string emote = emote_for(static_cast<int>(Random::global().randi_range(0, 99)), weather && weather->is_clear());
    if (emote == "sing") {
        emotes_->sing();
    } else if (emote == "sleepy") {
        emotes_->sleepy();
    } else if (emote == "sun") {
        emotes_->sun();
    } else if (emote == "puzzled") {
        emotes_->puzzled();
    } else {
        emotes_->love();
    }
    // Each emote sets the wait for the next one, between 30 and 100 seconds; without this restart
    // the chain would end here.
    emote_timer_->start(Random::global().randf_range(kEmoteLeast, kEmoteMost));
}

}  // namespace qm
