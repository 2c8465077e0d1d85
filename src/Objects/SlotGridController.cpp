/*
 * Opens and closes a slot grid together with the player's backpack. The parent's interact signal,
 * the area's exit signal and unhandled input all end in toggle_open, which moves the grid, the
 * backpack and the `open` flag together and restarts the cool-down. The subclass has to hand over
 * its grid first, as toggle_open does nothing without one.
 */
#include "Objects/SlotGridController.h"

#include "Actor/Player.h"
#include "GameWorldState.h"
#include "Objects/GenericInteractionArea.h"
#include "Objects/GenericObject.h"
#include "UI/Inventory.h"
#include "UI/SlotGrid.h"
#include "Utils/Singleton.h"
#include "engine/core/Timer.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/CollisionShape.h"

namespace qm {

SlotGridController::SlotGridController(const std::string& name) : Node(name) {
    interact_cooldown_ = add_child(std::make_unique<Timer>("InteractCooldown", kInteractCooldownSeconds, true));
    validate_timer_ = add_child(std::make_unique<Timer>("ValidateTimer", kValidateSeconds, true));
    area_ = add_child(std::make_unique<GenericInteractionArea>());
    area_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kAreaRadius)));
}

GenericObject* SlotGridController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

Player* SlotGridController::player() {
    const GameWorldState* world = singleton<GameWorldState>();
    return world ? dynamic_cast<Player*>(world->player.get()) : nullptr;
}

Inventory* SlotGridController::player_inventory() {
    Player* p = player();
    return p ? p->get_inventory() : nullptr;
}

void SlotGridController::_ready() {
    if (GenericObject* r = root()) {
        r->interact.connect(this, [this] {
            if (!open) toggle_open(true);
        });
    }
    // Forced, so walking off closes the menu even while the cool-down runs.
    area_->player_area_exited.connect(this, [this] {
        if (open) toggle_open(false, true);
    });
    // An active grid while `open` is false means the earlier hide did not take, so it is asked
    // again.
    validate_timer_->timeout.connect(this, [this] {
        if (!open && grid_ && grid_->active) grid_->ui_hide();
    });
}

void SlotGridController::_unhandled_input(InputEvent& event) {
    if (!open) return;
    if (event.is_action_pressed("ui_inventory") || event.is_action_pressed("ui_cancel")) {
        toggle_open(false, true);
    } else if (event.is_action_pressed("ui_click")) {
        // Not forced: a click within 0.5 seconds of the opening leaves the menu open.
        toggle_open(false);
    }
}

void SlotGridController::toggle_open(bool flag, bool force) {
    // Force skips the cool-down only; a missing grid still ends the call.
    if (!grid_ || (!interact_cooldown_->is_stopped() && !force)) return;
    Inventory* backpack = player_inventory();
    if (flag) {
        if (Player* p = player()) grid_->set_global_position(p->get_global_position() + kGridAbovePlayer);
        grid_->ui_show();
        // Refused (another menu is open): nothing opens.
        if (!grid_->active) return;
        grid_->connect_inventory(backpack);
        if (backpack) {
            // A backpack just closed by hand still opens with the grid.
            backpack->get_interact_cooldown()->stop();
            backpack->ui_show();
        }
        open = true;
    } else {
        grid_->ui_hide();
        grid_->disconnect_inventory();
        // `open` turns false below even if the grid refused to hide, so a forced close has the
        // timer look again after 0.6 seconds.
        if (force) validate_timer_->start();
        if (backpack) backpack->ui_hide();
        open = false;
    }
    // A refused opening returns before this, so the player can try again at once.
    interact_cooldown_->start();
}

}  // namespace qm
