/*
 * Lends the player's backpack to one owning object while it picks an item. Opening shows the
 * backpack in select mode and connects two handlers, one for clicks and one for hiding; the second
 * leads to the release of both. The weak inventory pointer and the two connection ids are the
 * state shared by these steps, and an id of 0 stands for no connection.
 */
#include "Objects/SelectModePick.h"

#include "Actor/Player.h"
#include "GameWorldState.h"
#include "UI/Inventory.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"

namespace qm {

SelectModePick::~SelectModePick() { release(); }

Inventory* SelectModePick::backpack() const {
    const GameWorldState* world = singleton<GameWorldState>();
    auto* player = world ? dynamic_cast<Player*>(world->player.get()) : nullptr;
    return player ? player->get_inventory() : nullptr;
}

bool SelectModePick::open(Handler on_click) {
    Inventory* inventory = backpack();
    if (!inventory) return false;
    inventory->enable_select_mode();
    inventory->ui_show();
    // When the backpack differs from the last one, the old handlers go before the pointer is
    // overwritten, since release disconnects through that pointer.
    if (inventory_.get() != inventory) release();
    inventory_ = WeakRef<Inventory>(inventory);
    // Opening again while connected keeps the first handler and drops the new one.
    if (!inventory->cell_click.is_connected(click_)) click_ = inventory->cell_click.connect(&owner_, std::move(on_click));
    if (!inventory->hidden.is_connected(hidden_)) hidden_ = inventory->hidden.connect(&owner_, [this] { release(); });
    return true;
}

bool SelectModePick::take(const Value& item, bool acceptable) {
    Inventory* inventory = inventory_.get();
    // Tried only once the item is acceptable, so a refused pick takes nothing.
    if (!inventory || !acceptable || !inventory->remove_item(item_id(item), 1)) {
        play_error();
        return false;
    }
    inventory->ui_hide();
    return true;
}

void SelectModePick::release() {
    if (Inventory* inventory = inventory_.get()) {
        inventory->cell_click.disconnect(click_);
        inventory->hidden.disconnect(hidden_);
    }
    click_ = 0;
    hidden_ = 0;
}

bool SelectModePick::is_connected() const {
    const Inventory* inventory = inventory_.get();
    return inventory && (inventory->cell_click.is_connected(click_) || inventory->hidden.is_connected(hidden_));
}

std::string SelectModePick::item_id(const Value& item) {
    if (!item.is_object() || !item.contains("id") || !item["id"].is_string()) return {};
    return item["id"].get<std::string>();
}

const Value& SelectModePick::item_record(const Value& item) {
    // Static, so the reference stays valid after the call; the other return points into `item` and
    // must not outlive it.
    static const Value kNone;
    if (!item.is_object() || !item.contains("info")) return kNone;
    return item["info"];
}

void SelectModePick::play_error() {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->error();
}

}  // namespace qm
