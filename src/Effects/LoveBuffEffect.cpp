/*
 * Builds a single looping animation that moves, fades and flips the frames of the hearts sprite
 * together. Autoplay starts it, so the creator has no call to make, and nothing here ends it: the
 * hearts repeat until the node is freed from outside.
 */
#include "Effects/LoveBuffEffect.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

LoveBuffEffect::LoveBuffEffect() : Node2D("LoveBuffEffect") {
    hearts_ = add_child(std::make_unique<Sprite>("Hearts"));
    hearts_->set_texture(TextureCache::instance().get(kSheet));
    hearts_->set_hframes(kFrames);
    animation_ = add_child(std::make_unique<AnimationPlayer>());
    Animation& rise = animation_->add_animation("rise", kLoopSeconds, true);
    const int frames = rise.add_value_track<int>(hearts_, "frame", [this](const int& f) { hearts_->set_frame(f); },
                                                 Animation::UpdateMode::Discrete);
    // Four frames over 1.2 seconds give keys at 0, 0.3, 0.6 and 0.9, so the last frame is held as
    // long as the others.
    for (int f = 0; f < kFrames; ++f) rise.add_key(frames, kLoopSeconds * f / kFrames, f);
    const int where = rise.add_value_track(CanvasProperties::position(hearts_));
    rise.add_key(where, 0.0, kStart);
    rise.add_key(where, kLoopSeconds, kEnd);
    const int fade = rise.add_value_track(CanvasProperties::modulate_alpha(hearts_));
    rise.add_key(fade, 0.0, 1.0);
    // Opaque until 0.84 seconds, then down to zero at the loop's end, which hides the jump back to
    // the start position.
    rise.add_key(fade, kLoopSeconds * 0.7, 1.0);
    rise.add_key(fade, kLoopSeconds, 0.0);
    animation_->set_autoplay("rise");
}

void LoveBuffEffect::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<LoveBuffEffect>(); });
}

}  // namespace qm
