/*
 * Prepares three animations from one sheet and plays the one asked for. The sprite stays hidden
 * until then, and the end of the animation frees the node, so each instance serves for one puff.
 */
#include "Effects/Smoke.h"

#include "engine/core/SceneRegistry.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

Smoke::Smoke() : Node2D("Smoke") {
    auto frames = std::make_shared<SpriteFrames>();
    const std::shared_ptr<Texture> sheet = TextureCache::instance().get(kSheet);
    const struct {
        const char* name;
        int count;
        double fps;
    } puffs[] = {{"smoke1", kSmallPuffFrames, kSmallFps}, {"smoke2", kSheetFrames, kBigFps}, {"smoke3", kSheetFrames, kBigFps}};
    for (const auto& puff : puffs) {
        frames->add_animation(puff.name);
        // The small puff takes 4 frames at 12 a second, about 0.33 seconds; the big ones take 6 at
        // 10, so 0.6 seconds.
        if (sheet) frames->add_sheet_frames(puff.name, sheet, kSheetFrames, 1, 0, puff.count);
        frames->set_animation_speed(puff.name, puff.fps);
        // Looping must stay off: the node is freed by the animation's end, which a loop would not
        // reach.
        frames->set_animation_loop(puff.name, false);
    }
    sprite_ = add_child(std::make_unique<AnimatedSprite>("AnimatedSprite"));
    sprite_->set_sprite_frames(std::move(frames));
    sprite_->hide();
    sprite_->animation_finished.connect(this, [this] { queue_free(); });
}

void Smoke::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Smoke>(); });
}

void Smoke::play(const char* animation, double scale) {
    sprite_->set_scale(Vector2(scale, scale));
    sprite_->show();
    sprite_->play(animation);
}

void Smoke::smoke_up() { play("smoke1", 1.0); }

void Smoke::big_smoke() { play("smoke2", kBigScale); }

void Smoke::big_smoke2() { play("smoke3", kBiggerScale); }

}  // namespace qm
