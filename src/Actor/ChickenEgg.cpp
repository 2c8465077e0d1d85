/*
 * Keeps an egg lying by the coop until it is gathered or hatches. The constructor builds the parts
 * in code: the sprite, a rocking animation, a timer that plays it at random gaps, and an area that
 * keeps player_nearby up to date. advance_cycle() adds growth each morning and, with allow_birth
 * set, starts the rocking and in the end emits spawn_chick. collect() is the other ending, reached
 * by a press while the player is near. Both endings set their flag before queue_free(), and
 * is_gone() reads the flags so that neither ending can follow the other.
 */
#include "Actor/ChickenEgg.h"

#include "Actor/PlayerLayers.h"
#include "GameWorldState.h"
#include "Level/Storyline.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputEventScreenTouch.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
constexpr int kRestFrame = 0;
constexpr int kTiltFrames[] = {1, 0, 2, 0};
constexpr double kBodyRadius = 2.0;
const Vector2 kSheetOffset{0.0, -4.0};
}  // namespace

ChickenEgg::ChickenEgg() : StaticBody("ChickenEgg") {
    set_scene_file(kSceneName);
    add_to_group(kGroup);
    // Seen by nobody: only its own area looks, and only for the player's body.
    set_collision_layer(0);
    set_collision_mask(0);
    add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kBodyRadius)));
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    sprite_->set_hframes(3);
    sprite_->set_offset(kSheetOffset);

    animation_player_ = add_child(std::make_unique<AnimationPlayer>());
    Animation& roll = animation_player_->add_animation("roll", kRollSeconds, false);
    const int frame = roll.add_value_track<int>(
        sprite_, "frame", [this](const int& f) { sprite_->set_frame(f); }, Animation::UpdateMode::Discrete);
    // Four frames share 0.6 seconds, so their keys fall at 0, 0.15, 0.3 and 0.45; the closing key
    // at 0.6 leaves the egg on its rest frame.
    const double step = kRollSeconds / std::size(kTiltFrames);
    for (size_t i = 0; i < std::size(kTiltFrames); ++i) roll.add_key(frame, step * static_cast<double>(i), kTiltFrames[i]);
    roll.add_key(frame, kRollSeconds, kRestFrame);

    roll_timer_ = add_child(std::make_unique<Timer>("RollTimer", kRollMost, true));
    roll_timer_->timeout.connect(this, [this] {
        animation_player_->play("roll");
        // A new gap is drawn at each timeout, so the rocks come 5 to 20 seconds apart and several
        // eggs do not keep one beat.
        roll_timer_->start(Random::global().randf_range(kRollLeast, kRollMost));
    });

    area_ = add_child(std::make_unique<Area>("PlayerArea"));
    area_->set_collision_layer(0);
    area_->set_collision_mask(PlayerLayers::kBodyBit);
    area_->set_monitorable(false);
    area_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kGatherReach)));
    area_->body_entered.connect(this, [this](Node* body) {
        // The group is tested because the mask alone would let in whatever other body shares that
        // layer.
        if (body->is_in_group("Player")) player_nearby = true;
    });
    area_->body_exited.connect(this, [this](Node* body) {
        if (body->is_in_group("Player")) player_nearby = false;
    });
}

ChickenEgg::~ChickenEgg() {
    // The tween writes to this egg's alpha, so it is stopped before the egg goes. It is null when
    // _ready() never ran.
    if (tween_) tween_->kill();
}

void ChickenEgg::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<ChickenEgg>(); });
}

void ChickenEgg::_ready() {
    // Fully see-through at first; the tween brings the alpha up to 1 over 0.3 seconds.
    set_modulate({1.0, 1.0, 1.0, 0.0});
    tween_ = Tween::create(this);
    tween_->tween_property(CanvasProperties::modulate_alpha(this), 1.0, kFadeSeconds);
    // An egg that arrives with progress at 35 or more and allow_birth set starts rocking now
    // instead of waiting for a morning.
    start_rolling_when_due();
    // Laid under the player: near from the start, before its area's first look.
    const GameWorldState* world = singleton<GameWorldState>();
    if (const auto* player = world ? dynamic_cast<const Node2D*>(world->player.get()) : nullptr) {
        if (player->get_global_position().distance_to(get_global_position()) <= kGatherReach) player_nearby = true;
    }
}

void ChickenEgg::start_rolling_when_due() {
    // is_stopped() protects a wait under way: the morning that brings progress to 70 leaves the
    // timer started at 35 alone.
    if (allow_birth && progress >= kRollsFrom && roll_timer_->is_stopped()) {
        roll_timer_->start(Random::global().randf_range(kRollLeast, kRollMost));
    }
}

void ChickenEgg::advance_cycle() {
    if (is_gone()) return;
    // Growth counts without allow_birth too; that flag holds back just the rocking and the
    // hatching. From 0 the mornings give 35, 70 and 105, so the egg hatches on the third.
    progress += kDailyGrowth;
    if (!allow_birth) return;
    start_rolling_when_due();
    if (progress >= kHatchesAt) {
        // Gone for the coop from now: the morning's save must not keep it beside its chick.
        hatched = true;
        spawn_chick.emit(get_global_position());
        queue_free();
    }
}

void ChickenEgg::_unhandled_input(InputEvent& event) {
    // queue_free() does not delete at once, so a gathered egg can still receive input and has to
    // be turned away here.
    if (!player_nearby || is_gone()) return;
    const auto* touch = dynamic_cast<const InputEventScreenTouch*>(&event);
    const bool pressed = (touch && touch->is_pressed()) || event.is_action_pressed("ui_interact") ||
                         event.is_action_pressed("ui_click");
    // The press is left for others too: every egg in reach is gathered by the one press.
    if (pressed) collect();
}

void ChickenEgg::collect() {
    if (is_gone()) return;
    dropped = true;
    // Each of the three singletons may be absent; its part is then skipped and the egg still goes.
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->drop();
    if (GameUtils* utils = singleton<GameUtils>()) utils->drop_item(ItemIds::chicken_egg_id, get_global_position());
    if (Storyline* story = singleton<Storyline>()) story->farming_exp = Storyline::clamp_exp(story->farming_exp + kGatherExp);
    queue_free();
}

}  // namespace qm
