/*
 * Stands between the backpack grid, an opened container's grid and the rest of the game. While a
 * container is linked, a click on a cell moves the item to the other grid; with none linked, a
 * click on a backpack cell becomes a use_item signal. Both grids are held by weak references and
 * fetched again at each use, so one that has gone is skipped. Refill requests pass through here
 * too, held back by a full can or a running cooldown.
 */
#include "Actor/PlayerInteractionArea.h"

#include "Actor/Player.h"
#include "Actor/PlayerLayers.h"
#include "UI/Inventory.h"
#include "UI/ScreenFader.h"
#include "UI/ToolMenu.h"
#include "Utils/ItemIds.h"
#include "Utils/SceneSwitcher.h"
#include "Utils/Singleton.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"

namespace qm {

PlayerInteractionArea::PlayerInteractionArea() : Area("InteractionArea") {
    add_to_group(kGroup);
    set_collision_layer(PlayerLayers::kInteractionBit);
    // An empty mask means this area looks for nothing itself; others find it by its layer and
    // group.
    set_collision_mask(0);
    add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kRadius)));
    refill_cooldown_ = add_child(std::make_unique<Timer>("RefillCooldown", kRefillCooldownSeconds, true));
}

void PlayerInteractionArea::set_inventory(Inventory* backpack) {
    inventory_ = backpack;
    if (backpack) backpack->cell_click.connect(this, [this](const Value& item) { _on_Inventory_cell_click(item); });
}

// Handlers on the former container are dropped first, so opening the same one twice still leaves a
// single handler per signal and a click moves its item once. A null dest links nothing, yet the
// backpack is still restricted and show_inventory still goes out.
void PlayerInteractionArea::connect_inventory(Inventory* dest) {
    if (Inventory* old = connected_.get()) {
        old->cell_click.disconnect_target(this);
        old->push_all.disconnect_target(this);
    }
    connected_ = dest;
    Inventory* backpack = inventory_.get();
    if (dest) {
        // A click on a container cell takes that item into the backpack; push-all fills the
        // container from it.
        dest->cell_click.connect(this, [this](const Value& item) {
            if (Inventory* linked = connected_.get(); linked && item.is_object()) {
                linked->transfer_item(item.value("id", ""), inventory_.get());
            }
        });
        dest->push_all.connect(this, [this] {
            if (Inventory* pack = inventory_.get()) pack->push_all_items(connected_.get());
        });
    }
    // With a container open, a click on the backpack means a transfer, so building and eating from
    // it are switched off until disconnect_inventory switches them on again.
    if (backpack) {
        backpack->connect_focus_group(dest);
        backpack->disable_construction();
        backpack->disable_consumption();
    }
    show_inventory.emit();
}

// The focus group is undone while the container can still be reached through connected_, so the
// reference is cleared after that. With nothing linked, the backpack's abilities are still
// restored and close_inventory is still sent.
void PlayerInteractionArea::disconnect_inventory() {
    Inventory* backpack = inventory_.get();
    if (Inventory* linked = connected_.get()) {
        linked->cell_click.disconnect_target(this);
        linked->push_all.disconnect_target(this);
        if (backpack) backpack->disconnect_focus_group(linked);
    }
    connected_ = nullptr;
    if (backpack) {
        backpack->enable_construction();
        backpack->enable_consumption();
    }
    close_inventory.emit();
}

void PlayerInteractionArea::inventory_swap_transfer(int from_index, int to_index, Inventory* dest) {
    // The container's cell `from_index` was dropped on the backpack's cell `to_index`, or the
    // other way round: whichever grid is not `dest` gives.
    Inventory* backpack = inventory_.get();
    Inventory* linked = connected_.get();
    if (!backpack || !linked || !dest) return;
    Inventory* source = dest == backpack ? linked : backpack;
    source->swap_transfer_item(from_index, to_index, dest);
}

// Without a player or a tool menu the can counts as full, which makes refill_water do nothing.
double PlayerInteractionArea::water_level() const {
    const auto* player = dynamic_cast<const Player*>(get_parent());
    const ToolMenu* tools = player ? player->get_tool_menu() : nullptr;
    return tools ? tools->get_water_level() : kFullCan;
}

void PlayerInteractionArea::refill_water(const Vector2& from_pos) {
    if (water_level() == kFullCan || !refill_cooldown_->is_stopped()) return;
    refill_water_requested.emit(from_pos);
    refill_cooldown_->start();
}

// A linked container takes the click before any use is considered, so even the egg basket is then
// simply moved.
void PlayerInteractionArea::_on_Inventory_cell_click(const Value& item) {
    if (!item.is_object()) return;
    if (Inventory* linked = connected_.get()) {
        if (Inventory* backpack = inventory_.get()) backpack->transfer_item(item.value("id", ""), linked);
        return;
    }
    // The basket of eggs opens the egg game and stays in the backpack.
    if (item.value("id", "") == ItemIds::eggs_minigame) {
        // The game is not started while another minigame is set or the screen is fading. The
        // use_item signal below is sent for the basket in either case.
        const ScreenFader* fader = singleton<ScreenFader>();
        SceneSwitcher* switcher = singleton<SceneSwitcher>();
        if (switcher && !switcher->minigame && !(fader && fader->is_playing())) switcher->paw_and_watch();
    }
    use_item.emit(item);
}

}  // namespace qm
