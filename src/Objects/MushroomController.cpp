/*
 * Builds a hand-picked mushroom and turns picking it into a dropped item and foraging experience.
 * The controller sits under a GenericObject root and works through its signals: an interaction
 * destructs the root, and the root's destroyed signal triggers the sound, the experience and the
 * drop.
 */
#include "Objects/MushroomController.h"

#include "Objects/GenericObject.h"
#include "Objects/ResourceRules.h"
#include "Objects/SceneParts.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Sprite.h"

namespace qm {

namespace {

constexpr const char* kSheet = "assets/objects/mushrooms.png";
constexpr Vector2 kSheetAnchor{8.0, 12.0};
constexpr Vector2 kDropPosition{0.0, -2.0};

std::unique_ptr<Node> make_mushroom() {
    auto root = std::make_unique<GenericObject>("Mushroom");
    root->add_to_group(MushroomController::kGroup);
    root->interactable = true;
    root->destructable = true;
    root->add_child(SceneParts::sheet_sprite("Sprite", kSheet, MushroomController::kLooks, 1, 0, kSheetAnchor));
    auto* controller = root->add_child(std::make_unique<MushroomController>());
    // The marker hangs under the controller, where drop_shroom() looks it up by this name.
    controller->add_child(std::make_unique<Node2D>("DropPosition"))->set_position(kDropPosition);
    return root;
}

}  // namespace

void MushroomController::register_scene() { SceneRegistry::add(kSceneName, make_mushroom, true); }

GenericObject* MushroomController::get_root() const { return dynamic_cast<GenericObject*>(get_parent()); }

void MushroomController::_ready() {
    GenericObject* root = get_root();
    if (!root) return;
    // The metadata overrides the kind; without an entry the current value stays.
    mushroom_id = record::get_string(root->get_meta_dictionary(), "mushroom_id", mushroom_id);
    root->interact.connect(this, [this] { _on_Mushroom_interact(); });
    root->destroyed.connect(this, [this] { _on_Mushroom_destroyed(); });
    if (auto* sprite = root->get_node_as<Sprite>("Sprite")) {
        // The look follows from the cell the root stands in, so it needs no entry in the metadata.
        sprite->set_frame(ResourceRules::look_for_cell(ResourceRules::cell_of(root->get_global_position()), kLooks));
    }
}

void MushroomController::_on_Mushroom_interact() {
    // Nothing is dropped here: the reward hangs on the destroyed signal, so destruction by other
    // means pays out too.
    if (GenericObject* root = get_root()) root->destruct();
}

void MushroomController::_on_Mushroom_destroyed() {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->drop();
    drop_shroom();
}

void MushroomController::drop_shroom() {
    ResourceRules::add_foraging_exp(kPickExp);
    const auto* marker = get_node_as<Node2D>("DropPosition");
    // Without the marker the item starts from the controller's own position.
    ResourceRules::drop(mushroom_id, marker ? marker->get_global_position() : get_global_position(),
                        ResourceRules::Arrival::Thrown);
}

}  // namespace qm
