/*
 * Moves an egg along its rail with a clip that set_rail() writes and _ready() plays, so the rail
 * and speed_scale have to be set before the egg enters the tree. Its run ends in one of two ways:
 * a catch area calls set_caught(), or the clip runs out and set_ended() is called. Both queue the
 * node for deletion, and the checks between them let out got or missed, not both.
 */
#include "Minigames/RodEzeRoruz/RodEzeRoruzEgg.h"

#include "Minigames/RodEzeRoruz/RodEzeRoruzStage.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace stage = rod_ezeroruz_stage;

void RodEzeRoruzEgg::register_scenes() {
    SceneRegistry::add(kLeftScene, [] { return std::make_unique<RodEzeRoruzEgg>("left"); });
    SceneRegistry::add(kRightScene, [] { return std::make_unique<RodEzeRoruzEgg>("right"); });
}

RodEzeRoruzEgg::RodEzeRoruzEgg(std::string side) : StaticBody(side == "right" ? "EggRight" : "EggLeft"), side_(std::move(side)) {
    set_collision_layer(0);
    // Only this one layer bit is set and the mask is empty: the catch areas find the egg, and the
    // egg looks for nothing.
    set_collision_layer_bit(kLayerBit, true);
    set_collision_mask(0);
    add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kRadius)));
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    sprite_->set_hframes(stage::kEggRollFrames);
    // The right eggs roll the other way.
    sprite_->set_flip_h(side_ == "right");
    tick_ = add_child(std::make_unique<AudioStreamPlayer>("Tick1"));
    tick_->set_bus("SFX");
    animation_ = add_child(std::make_unique<AnimationPlayer>());
}

void RodEzeRoruzEgg::_ready() {
    if (!tick_->get_stream()) tick_->set_stream(AudioStreamCache::load(kTickSound));
    animation_->animation_finished.connect(this, [this](const std::string&) { set_ended(); });
    // At a scale of 2 the 3 second clip takes 1.5 seconds.
    animation_->set_speed_scale(speed_scale);
    animation_->play(kMoveAnimation);
}

void RodEzeRoruzEgg::set_rail(const Vector2& start, const Vector2& end) {
    set_position(start);
    Animation& move = animation_->add_animation(kMoveAnimation, kMoveSeconds);
    const int at = move.add_value_track(CanvasProperties::position(this), Animation::UpdateMode::Discrete);
    const int frame = move.add_value_track<int>(
        sprite_, "frame", [this](const int& f) { sprite_->set_frame(f); }, Animation::UpdateMode::Discrete);
    const int ticks = move.add_method_track(this);
    // Steps 0 to 5 fall at 0, 0.5 and so on to 2.5 seconds of a 3 second clip, which leaves the
    // rest at the end. A rail from x 0 to 100 gives 0, 20, 40, 60, 80 and 100, with jumps between
    // them because the tracks are discrete. Step 0 has no tick.
    for (int step = 0; step <= kSteps; ++step) {
        const double t = step * kStepSeconds;
        move.add_key(at, t, start + (end - start) * (static_cast<double>(step) / kSteps));
        move.add_key(frame, t, step % stage::kEggRollFrames);
        if (step > 0) move.add_method_key(ticks, t, "play_tick", [this] { play_tick(); });
    }
}

void RodEzeRoruzEgg::set_caught() {
    // An egg already broken at its rail's end is not caught on its way out.
    if (caught || is_queued_for_deletion()) return;
    caught = true;
    got.emit();
    queue_free();
}

void RodEzeRoruzEgg::set_ended() {
    if (!caught) missed.emit(side_);
    queue_free();
}

void RodEzeRoruzEgg::play_tick() { tick_->play(); }

}  // namespace qm
