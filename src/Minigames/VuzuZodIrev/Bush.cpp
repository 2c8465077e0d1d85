/*
 * Runs a bush from first touch to removal, with the animation clips as its clock. Entering the use
 * area starts the "use" clip, whose method keys call drop_berries and then remove_bush. The other
 * way out is despawn, which fades the sprite and frees the bush without berries or signal. Berries
 * are put into the materials group's container, not under the bush, so they outlast it.
 */
#include "Minigames/VuzuZodIrev/Bush.h"

#include "Minigames/VuzuZodIrev/ArenaLayers.h"
#include "Minigames/VuzuZodIrev/ArenaSound.h"
#include "Minigames/VuzuZodIrev/Enemy.h"
#include "Minigames/VuzuZodIrev/RewardMaterial.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm::vuzuzodirev {

namespace {
constexpr Vector2 kDropPoints[3]{{-6.0, -2.0}, {6.0, -2.0}, {0.0, 4.0}};
constexpr const char* kDropNames[3]{"BerryDrop", "BerryDrop2", "BerryDrop3"};
}  // namespace

Bush::Bush() : Node2D("Bush") {
    add_to_group(kGroup);
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    sprite_->set_offset({0.0, -6.0});
    for (int i = 0; i < 3; ++i) {
        drops_[i] = add_child(std::make_unique<Node2D>(kDropNames[i]));
        drops_[i]->set_position(kDropPoints[i]);
    }
    use_area_ = add_child(std::make_unique<Area>("UseArea"));
    use_area_->set_collision_layer(ArenaLayers::kBushUse);
    // The area looks only for the player's hitbox, so slimes and weapons do not set it off.
    use_area_->set_collision_mask(ArenaLayers::kPlayerHitbox);
    use_area_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kUseRadius)));
    impact_sound_ = add_sound(*this, "ImpactSound", kImpactSound);
    destroy_sound_ = add_sound(*this, "DestroySound", kDestroySound);

    animation_ = add_child(std::make_unique<AnimationPlayer>());
    Animation& use = animation_->add_animation("use", kUseSeconds);
    const int shake = use.add_value_track(CanvasProperties::rotation(sprite_));
    // Seven keys 0.08 s apart, with the angles 0, 0.2, 0, -0.2, 0, 0.2, 0: even keys stand upright
    // and odd ones lean to alternate sides. The shake ends at 0.48 s, just as the squash begins.
    for (int i = 0; i <= 6; ++i) use.add_key(shake, i * kUseSeconds * 0.8 / 6.0, i % 2 == 0 ? 0.0 : (i % 4 == 1 ? 0.2 : -0.2));
    const int squash = use.add_value_track(CanvasProperties::scale(sprite_));
    use.add_key(squash, kUseSeconds * 0.8, Vector2{1.0, 1.0});
    use.add_key(squash, kUseSeconds, Vector2{1.4, 0.0});
    const int use_calls = use.add_method_track(this);
    // Berries appear as the squash starts and the bush goes when it is flat. At speed 1.5 these
    // keys, at 0.48 and 0.6 s, fall 0.32 and 0.4 s after the touch.
    use.add_method_key(use_calls, kUseSeconds * 0.8, "drop_berries", [this] { drop_berries(); });
    use.add_method_key(use_calls, kUseSeconds, "remove_bush", [this] { remove_bush(); });
    Animation& gone = animation_->add_animation("despawn", kDespawnSeconds);
    const int fade = gone.add_value_track(CanvasProperties::modulate_alpha(sprite_));
    gone.add_key(fade, 0.0, 1.0);
    gone.add_key(fade, kDespawnSeconds, 0.0);
    gone.add_method_key(gone.add_method_track(this), kDespawnSeconds, "despawned", [this] { despawned(); });
}

Bush::~Bush() = default;

void Bush::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Bush>(); });
}

void Bush::_ready() {
    use_area_->area_entered.connect(this, [this](Area* area) { _on_UseArea_area_entered(area); });
}

void Bush::_on_UseArea_area_entered(Area*) {
    // The area stays active while the clip plays, so without this a second entry would start it
    // again.
    if (used) return;
    used = true;
    animation_->play("use", kUseSpeed);
    impact_sound_->play();
}

void Bush::drop_berries() {
    SceneTree* tree = get_tree();
    // Without a tree or a container no berries are made, but the sound and the removal still
    // follow.
    Node* container = tree ? tree->get_first_node_in_group(Enemy::kMaterialsGroup) : nullptr;
    if (container) {
        Random& random = Random::global();
        for (Node2D* point : drops_) {
            for (int i = 0; i < kBerriesPerPoint; ++i) {
                auto berry = SceneRegistry::instance_as<RewardMaterial>(RewardMaterial::kSceneName);
                // A berry that cannot be created is skipped and the rest still drop.
                if (!berry) continue;
                // Values 0 to 49 out of 100 make a health berry, the other half experience.
                berry->is_health = random.randi() % 100 < 50;
                // A global position is stored as a local one, so the container has to sit
                // untransformed at the arena's origin for the berries to land around their points.
                berry->set_position(point->get_global_position() +
                                    Vector2{random.randf_range(-kBerryShift, kBerryShift),
                                            random.randf_range(-kBerryShift, kBerryShift)});
                container->add_child(std::move(berry));
            }
        }
    }
    destroy_sound_->play();
}

void Bush::remove_bush() {
    // Emitted before the bush is queued for deletion, so listeners run while it still exists.
    destroyed.emit();
    queue_free();
}

// Only starts the fade; the clip's last key calls despawned after half a second, and that frees
// the node.
void Bush::despawn() { animation_->play("despawn"); }

void Bush::despawned() { queue_free(); }

}  // namespace qm::vuzuzodirev
