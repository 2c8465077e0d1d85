/*
 * Gives pickups one place to ask about room in the backpack and to hand over items. It adds
 * nothing to the backpack itself but signals item_picked_up and passes on the backpack's
 * refreshes.
 */
#include "Actor/PlayerMonitoringArea.h"

#include <algorithm>

#include "Actor/PlayerLayers.h"
#include "UI/Inventory.h"
#include "engine/physics/CollisionShape.h"

namespace qm {

PlayerMonitoringArea::PlayerMonitoringArea() : Area("MonitoringArea") {
    add_to_group(kGroup);
    set_collision_layer(PlayerLayers::kMonitoringBit);
    set_collision_mask(0);
    add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kRadius)));
}

void PlayerMonitoringArea::set_inventory(Inventory* backpack) {
    inventory_ = backpack;
    if (backpack) backpack->refreshed.connect(this, [this] { inventory_refreshed.emit(); });
}

bool PlayerMonitoringArea::can_fit_item(const std::string& id) const {
    const Inventory* backpack = inventory_.get();
    return backpack && backpack->can_fit_item(id);
}

// With count 10 and room for 4, it signals 4 and returns 4, leaving 6 with the caller. No room or
// no backpack gives 0 and no signal.
int PlayerMonitoringArea::emit_stack_picked_up(const std::string& id, int count) {
    const Inventory* backpack = inventory_.get();
    const int taken = backpack ? std::min(count, backpack->room_for(id)) : 0;
    if (taken < 1) return 0;
    item_picked_up.emit(id, taken);
    return taken;
}

}  // namespace qm
