/*
 * Shows a single raindrop splash: the constructor sets up a sprite, _ready() plays its animation
 * once, and the end of that animation frees the node.
 */
#include "Weather/WaterSplash.h"

#include "engine/core/SceneRegistry.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/SpriteFrames.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

std::shared_ptr<SpriteFrames> splash_frames() {
    // Built for the first splash and shared by every later one, so a change to it would reach all
    // of them.
    static const std::shared_ptr<SpriteFrames> frames = [] {
        auto f = std::make_shared<SpriteFrames>();
        f->add_sheet_frames("splash", TextureCache::instance().get(WaterSplash::kSheet), WaterSplash::kSheetFrames, 1,
                            WaterSplash::kFirstFrame, WaterSplash::kFrames);
        f->set_animation_speed("splash", WaterSplash::kFps);
        // Must not loop, because _ready() relies on the animation's end to free the node. Two
        // frames at 10 per second last 0.2 s.
        f->set_animation_loop("splash", false);
        return f;
    }();
    return frames;
}

}  // namespace

WaterSplash::WaterSplash() : Node2D("WaterSplash") {
    sprite_ = add_child(std::make_unique<AnimatedSprite>("AnimatedSprite"));
    sprite_->set_sprite_frames(splash_frames());
    sprite_->set_scale({kShownScale, kShownScale});
}

void WaterSplash::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<WaterSplash>(); });
}

void WaterSplash::_ready() {
    sprite_->animation_finished.connect(this, [this] { queue_free(); });
    sprite_->play("splash");
}

}  // namespace qm
