/*
 * Builds the lamp scene and links presses on it to the IndoorLight at `light_path`. The lamp
 * stores no on or off state of its own: a press flips the light's disabled flag, and `_process`
 * copies the light's state back to the sprite, so changes made elsewhere show on the shade too.
 */
#include "Objects/HouseLightTableController.h"

#include "Objects/GenericObject.h"
#include "Objects/IndoorLight.h"
#include "Objects/LightSource.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

HouseLightTableController::HouseLightTableController() : Node(kNodeName) {
    cooldown_ = add_child(std::make_unique<Timer>("SwitchCooldown", kSwitchCooldownSeconds, true));
    switch_sound_ = add_child(std::make_unique<AudioStreamPlayer2D>("LampSwitch"));
    switch_sound_->load_stream(kSwitchSound);
    switch_sound_->set_bus("SFX");
}

void HouseLightTableController::register_scene() {
    SceneRegistry::add(
        kSceneName,
        [] {
            auto root = std::make_unique<GenericObject>("HouseLightTable");
            root->add_to_group(kGroup);
            root->interactable = true;
            auto* sprite = root->add_child(std::make_unique<Sprite>("Sprite"));
            sprite->set_texture(TextureCache::instance().get(kSheet));
            sprite->set_hframes(kSheetColumns);
            sprite->set_frame(kDarkFrame);
            sprite->set_offset(kSpriteOffset);
            // `_process` gets the sprite through the root's `get_sprite`, so without this the
            // frame would never change.
            root->set_sprite(sprite);
            root->add_child(std::make_unique<HouseLightTableController>());
            return root;
        },
        true);
}

GenericObject* HouseLightTableController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

// Looked up anew at each call, so `light_path` may be set after construction. Callers handle a
// null result.
IndoorLight* HouseLightTableController::light() const { return get_node_as<IndoorLight>(light_path); }

void HouseLightTableController::_ready() {
    if (GenericObject* r = root()) r->interact.connect(this, [this] { _on_HouseLightTable_interact(); });
}

void HouseLightTableController::_process(double /*delta*/) {
    // The shade glows while the house light is on.
    GenericObject* r = root();
    Sprite* sprite = r ? r->get_sprite() : nullptr;
    const IndoorLight* l = light();
    // The condition groups as `(l && enabled) ? lit : dark`, so a lamp with no light shows the
    // dark frame.
    if (sprite) sprite->set_frame(l && l->get_light()->is_enabled() ? kLitFrame : kDarkFrame);
}

void HouseLightTableController::_on_HouseLightTable_interact() {
    IndoorLight* l = light();
    // A press that is refused makes no sound and does not restart the cooldown.
    if (!l || l->is_daytime() || !cooldown_->is_stopped()) return;
    cooldown_->start();
    switch_sound_->play();
    l->set_disabled(!l->is_disabled());
}

// Skips the cooldown and the click, as no one pressed the lamp. By day it clears the flag but
// lights nothing, because `IndoorLight::switch_on` tests the hour itself.
void HouseLightTableController::enable_light() {
    if (IndoorLight* l = light()) l->set_disabled(false);
}

}  // namespace qm
