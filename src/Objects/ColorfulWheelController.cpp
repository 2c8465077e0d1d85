/*
 * Builds the wheel's scene and spins its disc. The factory given to the registry makes the root
 * with its sprite, adds this controller under the root and hangs the disc as a second sprite under
 * the first. `_ready` then ties the root's interact signal to the handler, which draws a turn and
 * tweens the disc's rotation. `disc_` is set only by the factory, so the handler relies on the
 * scene having been built there.
 */
#include "Objects/ColorfulWheelController.h"

#include "Objects/GenericObject.h"
#include "Objects/PlaceableManagerInstancer.h"
#include "Objects/PlainConstructionController.h"
#include "Utils/ItemIds.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
constexpr double kDegrees = 3.14159265358979323846 / 180.0;
}

ColorfulWheelController::ColorfulWheelController() : Node("ColorfulWheelController") {}

void ColorfulWheelController::register_scene() {
    SceneRegistry::add(
        kSceneName,
        [] {
            auto root = PlainConstructionController::make_root("ColorfulWheel", ItemIds::colorful_wheel_id);
            root->interactable = true;
            root->interactable_by_hand_only = true;
            auto* sprite = dynamic_cast<Sprite*>(root->get_node("Sprite"));
            PlainConstructionController::show_construction(*sprite, ItemIds::colorful_wheel_id);
            const Vector2 offset = PlaceableManagerInstancer().construction_offset(ItemIds::colorful_wheel_id);
            sprite->set_offset(offset);
            auto* controller = root->add_child(std::make_unique<ColorfulWheelController>());
            // The disc turns about its own centre, over the painted one.
            controller->disc_ = sprite->add_child(std::make_unique<Sprite>("Circle"));
            controller->disc_->set_texture(TextureCache::instance().get(PlainConstructionController::kSheet));
            controller->disc_->set_region_enabled(true);
            controller->disc_->set_region_rect(kDiscRegion);
            // The disc's position repeats the picture's offset, so a changed construction offset
            // moves the wheel and its disc together.
            controller->disc_->set_position(offset + Vector2{0.0, kDiscCentreY});
            return root;
        },
        true);
}

void ColorfulWheelController::_ready() {
    auto* root = dynamic_cast<GenericObject*>(get_parent());
    if (!root) return;
    if (auto* sprite = dynamic_cast<Sprite*>(root->get_node("Sprite"))) root->set_sprite(sprite);
    root->interact.connect(this, [this] { _on_ColorfulWheel_interact(); });
}

bool ColorfulWheelController::is_spinning() const { return spin_ && spin_->is_running(); }

void ColorfulWheelController::_on_ColorfulWheel_interact() {
    // Without this a second tween would pull the same rotation towards another target.
    if (is_spinning()) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->click();
    Random& draws = random ? *random : Random::global();
    // Both ends of the range count: with seven turns the index runs from 0 (90 degrees) to 6 (360
    // degrees).
    const double turn = kTurnsDegrees[static_cast<size_t>(draws.randi_range(0, static_cast<int64_t>(kTurnsDegrees.size()) - 1))];
    spin_ = Tween::create(this);
    // The target adds to the present angle: a disc at 90 degrees that draws 135 ends at 225.
    spin_->tween_property(CanvasProperties::rotation(disc_), disc_->get_rotation() + turn * kDegrees, kSpinSeconds)
        .set_trans(TransitionType::Bounce)
        .set_ease(EaseType::Out);
}

}  // namespace qm
