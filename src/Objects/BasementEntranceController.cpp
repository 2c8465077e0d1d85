/*
 * Handles presses on the carpet that covers the way to the basement. The first accepted press
 * changes the frame and starts the roll timer; its timeout sets the flag that lets a later press
 * enter the basement, and rolling back clears that flag. A second timer, started with the scene,
 * delays only the entering. Separately, an exclamation mark can be raised over the carpet, and a
 * press that passes the story and roll checks removes it.
 */
#include "Objects/BasementEntranceController.h"

#include "Effects/ExclamationEmote.h"
#include "Level/Basement.h"
#include "Level/Houses/HouseFixtures.h"
#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "Objects/ProductionScene.h"
#include "Utils/GameUtils.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/render/Sprite.h"

namespace qm {

BasementEntranceController::BasementEntranceController() : Node(kNodeName) {
    roll_timer_ = add_child(std::make_unique<Timer>("RollTimer", kRollSeconds, true));
    ready_timer_ = add_child(std::make_unique<Timer>("ReadyTimer", kReadySeconds, true));
    ready_timer_->set_autostart(true);
}

std::unique_ptr<GenericObject> BasementEntranceController::make_entrance() {
    auto root = std::make_unique<GenericObject>("BasementEntrance");
    root->add_to_group(kGroup);
    // A fixture of the house, never saved on its own.
    root->remove_from_group(SaveState::kPersistGroup);
    root->interactable = true;
    root->restore_position = false;
    root->set_sprite(root->add_child(HouseFixtures::fixture_sprite(kFlatFrame)));
    // The root owns the controller and the nodes made below; the controller keeps plain pointers
    // to its siblings, so they must live under the same root.
    auto* controller = root->add_child(std::make_unique<BasementEntranceController>());
    // The points hang on the root, so they move with the carpet (the controller has no place).
    controller->spawn_ = root->add_child(std::make_unique<Node2D>("PlayerSpawnPosition"));
    controller->spawn_->set_position({kSpawnOffsetX, 0.0});
    controller->exclamation_position_ = root->add_child(std::make_unique<Node2D>("ExclamationPosition"));
    controller->exclamation_position_->set_position(kExclamationOffset);
    controller->roll_sound_ = production_scene::add_sound(*root, "RollSound", kRollSound);
    return root;
}

GenericObject* BasementEntranceController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

Sprite* BasementEntranceController::carpet() const {
    GenericObject* r = root();
    return r ? r->get_sprite() : nullptr;
}

void BasementEntranceController::_ready() {
    if (GenericObject* r = root()) r->interact.connect(this, [this] { _on_BasementEntrance_interact(); });
    // The only place that opens the way down, 0.6 seconds after the press that rolled the carpet.
    roll_timer_->timeout.connect(this, [this] { accessible = true; });
}

// Reads the picture, not the flag: it is already true while the roll timer runs, when accessible
// is still false.
bool BasementEntranceController::is_rolled() const {
    const Sprite* s = carpet();
    return s && s->get_frame() == kRolledFrame;
}

void BasementEntranceController::_on_BasementEntrance_interact() {
    const Storyline* story = singleton<Storyline>();
    // Comes first, so a story event that shuts the basement wins even when the story is switched
    // off in the settings.
    if (story && story->basement_disabled) return;
    // No storyline counts as the story being off, which also keeps the next line from
    // dereferencing null.
    const bool story_off = !story || ProjectSettings::get_bool("custom/debug/story_disabled");
    if (!story_off && !story->basement_unlocked) return;
    // Presses during the roll are ignored, so they neither restart the timer nor replay the sound.
    if (!roll_timer_->is_stopped()) return;
    if (!accessible) {
        if (Sprite* s = carpet()) s->set_frame(kRolledFrame);
        production_scene::play(roll_sound_);
        roll_timer_->start();
    } else if (ready_timer_->is_stopped()) {
        // Rolling does not wait for the ready timer, entering does. A press 0.2 seconds after the
        // start opens the way at 0.8, but one at 0.9 still only dismisses the mark, as the ready
        // timer runs until 1.0.
        SceneTree* tree = get_tree();
        if (auto* basement = dynamic_cast<Basement*>(tree ? tree->get_first_node_in_group(Basement::kGroup) : nullptr)) {
            basement->enter_basement();
        }
    }
    // Whatever the press did, the player has found the carpet.
    dismiss_notification();
}

void BasementEntranceController::unlock_basement() { show_notification(); }

// Returns to the state before the first press, so the carpet has to be rolled again before the
// next descent.
void BasementEntranceController::roll_back() {
    accessible = false;
    if (Sprite* s = carpet()) s->set_frame(kFlatFrame);
}

// --- the companion's notification mark ---

void BasementEntranceController::show_notification() {
    // Repeated calls while a mark is active do nothing, so marks do not pile up.
    if (notification_active) return;
    notification_active = true;
    if (ExclamationEmote* old = exclamation.get()) old->ui_hide();
    const GameUtils* utils = singleton<GameUtils>();
    Node* items = utils ? utils->get_group_node("LevelItemsContainer") : nullptr;
    if (!items || !exclamation_position_) return;
    ExclamationEmote* mark = items->add_child(std::make_unique<ExclamationEmote>());
    // Set after adding, in world coordinates, because the mark hangs in the items container and
    // not on the carpet's root.
    mark->set_global_position(exclamation_position_->get_global_position());
    exclamation = mark;
    mark->ui_show();
}

void BasementEntranceController::dismiss_notification() {
    if (!notification_active) return;
    // Cleared even if the mark node is already gone, so a later show_notification() can raise a
    // new one.
    notification_active = false;
    if (ExclamationEmote* mark = exclamation.get()) mark->ui_hide();
}

}  // namespace qm
