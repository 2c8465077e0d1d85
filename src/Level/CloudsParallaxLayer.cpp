/*
 * Scatters half-transparent cloud sprites over one repeat of the layer and drifts them by moving
 * the layer's motion offset, not the sprites. The sprites are created in _ready and kept in
 * clouds_, so shuffle has nothing to move before that.
 */
#include "Level/CloudsParallaxLayer.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
Vector2 random_spot() {
    Random& random = Random::global();
    return {random.randf_range(0.0, CloudsParallaxLayer::kSpreadWidth),
            random.randf_range(0.0, CloudsParallaxLayer::kSpreadHeight)};
}
}  // namespace

CloudsParallaxLayer::CloudsParallaxLayer() : ParallaxLayer("ParallaxLayer") {
    add_to_group(kGroup);
    // The scattered clouds come round again, so the sky never runs out of them.
    set_mirroring({kSpreadWidth, kSpreadHeight});
}

void CloudsParallaxLayer::_ready() {
    Random& random = Random::global();
    for (int i = 0; i < clouds_count; ++i) {
        // Both ends are included, so the files run from cloud1.png to cloud13.png.
        const int image = static_cast<int>(random.randi_range(1, kCloudImages));
        auto* cloud = add_child(std::make_unique<Sprite>("Cloud" + std::to_string(i + 1)));
        cloud->set_texture(TextureCache::instance().get("assets/clouds/cloud" + std::to_string(image) + ".png"));
        cloud->set_position(random_spot());
        cloud->set_modulate({1.0, 1.0, 1.0, kCloudOpacity});
        clouds_.push_back(cloud);
    }
}

void CloudsParallaxLayer::_process(double delta) {
    Vector2 offset = get_motion_offset();
    offset.x += cloud_speed * delta;
    // Kept within one repeat, so a long session loses no precision.
    if (offset.x <= -kSpreadWidth) offset.x += kSpreadWidth;
    set_motion_offset(offset);
}

void CloudsParallaxLayer::shuffle() {
    for (Sprite* cloud : clouds_) cloud->set_position(random_spot());
}

void CloudsParallaxLayer::set_opaque(bool opaque) {
    // Only the layer's alpha changes; each cloud keeps its own 0.5, so an opaque layer still shows
    // see-through clouds.
    Color c = get_modulate();
    c.a = opaque ? 1.0 : 0.0;
    set_modulate(c);
}

}  // namespace qm
