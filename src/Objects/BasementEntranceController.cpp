#include "Objects/BasementEntranceController.h"

#include "Effects/ExclamationEmote.h"
#include "Level/Basement.h"
#include "Level/Houses/HouseFixtures.h"
#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "Utils/GameUtils.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Sprite.h"

namespace qm {

BasementEntranceController::BasementEntranceController() : Node(kNodeName) {
    spawn_ = add_child(std::make_unique<Node2D>("PlayerSpawnPosition"));
}

std::unique_ptr<GenericObject> BasementEntranceController::make_entrance() {
    auto root = std::make_unique<GenericObject>("BasementEntrance");
    root->add_to_group(kGroup);
    // A fixture of the house, never saved on its own.
    root->remove_from_group(SaveState::kPersistGroup);
    root->interactable = true;
    root->restore_position = false;
    root->set_sprite(root->add_child(HouseFixtures::fixture_sprite(kFlatFrame)));
    auto* controller = root->add_child(std::make_unique<BasementEntranceController>());
    controller->spawn_->set_position({kSpawnOffsetX, 0.0});
    return root;
}

GenericObject* BasementEntranceController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

Sprite* BasementEntranceController::carpet() const {
    GenericObject* r = root();
    return r ? r->get_sprite() : nullptr;
}

void BasementEntranceController::_ready() {
    if (GenericObject* r = root()) r->interact.connect(this, [this] { _on_BasementEntrance_interact(); });
}

bool BasementEntranceController::is_rolled() const {
    const Sprite* s = carpet();
    return s && s->get_frame() == kRolledFrame;
}

void BasementEntranceController::_on_BasementEntrance_interact() {
    const Storyline* story = singleton<Storyline>();
    const bool story_off = !story || ProjectSettings::get_bool("custom/debug/story_disabled");
    if (story && story->basement_disabled) return;
    if (!story_off && !story->basement_unlocked) return;
    SceneTree* tree = get_tree();
    auto* basement = dynamic_cast<Basement*>(tree ? tree->get_first_node_in_group(Basement::kGroup) : nullptr);
    if (!basement) return;
    if (Sprite* s = carpet()) s->set_frame(kRolledFrame);
    basement->enter_basement();
}

void BasementEntranceController::roll_back() {
    if (Sprite* s = carpet()) s->set_frame(kFlatFrame);
}

// --- the companion's notification mark ---

void BasementEntranceController::show_notification() {
    if (notification_active) return;
    notification_active = true;
    if (ExclamationEmote* old = exclamation.get()) old->ui_hide();
    const GameUtils* utils = singleton<GameUtils>();
    Node* items = utils ? utils->get_group_node("LevelItemsContainer") : nullptr;
    GenericObject* r = root();
    if (!items || !r) return;
    ExclamationEmote* mark = items->add_child(std::make_unique<ExclamationEmote>());
    mark->set_global_position(r->get_global_position() + kNotificationOffset);
    exclamation = mark;
    mark->ui_show();
}

void BasementEntranceController::dismiss_notification() {
    if (!notification_active) return;
    notification_active = false;
    if (ExclamationEmote* mark = exclamation.get()) mark->ui_hide();
}

}  // namespace qm
