#include "Actor/PlayerInteractionArea.h"

#include "Actor/Player.h"
#include "Actor/PlayerLayers.h"
#include "UI/Inventory.h"
#include "UI/ToolMenu.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"

namespace qm {

namespace {

// Moves the whole stack of the clicked item from one grid into the other when it fits.
void transfer_item(Inventory* from, Inventory* to, const Value& item) {
    if (!from || !to || !item.is_object()) return;
    const std::string id = item.value("id", "");
    const int count = from->count_of(id);
    if (count > 0 && to->add_item(id, count)) from->remove_item(id, count);
}

}  // namespace

PlayerInteractionArea::PlayerInteractionArea() : Area("InteractionArea") {
    add_to_group(kGroup);
    set_collision_layer(PlayerLayers::kInteractionBit);
    set_collision_mask(0);
    add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kRadius)));
    refill_cooldown_ = add_child(std::make_unique<Timer>("RefillCooldown", kRefillCooldownSeconds, true));
}

void PlayerInteractionArea::set_inventory(Inventory* backpack) {
    inventory_ = backpack;
    if (backpack) backpack->cell_click.connect(this, [this](const Value& item) { _on_Inventory_cell_click(item); });
}

void PlayerInteractionArea::connect_inventory(Inventory* dest) {
    if (Inventory* old = connected_.get()) {
        old->cell_click.disconnect_target(this);
    }
    connected_ = dest;
    Inventory* backpack = inventory_.get();
    if (dest) {
        // A click on a container cell takes that item into the backpack.
        dest->cell_click.connect(
            this, [this](const Value& item) { transfer_item(connected_.get(), inventory_.get(), item); });
    }
    if (backpack) {
        backpack->connect_focus_group(dest);
        backpack->construction_enabled = false;
        backpack->consumption_enabled = false;
    }
    show_inventory.emit();
}

void PlayerInteractionArea::disconnect_inventory() {
    Inventory* backpack = inventory_.get();
    if (Inventory* linked = connected_.get()) {
        linked->cell_click.disconnect_target(this);
        if (backpack) backpack->disconnect_focus_group();
    }
    connected_ = nullptr;
    if (backpack) {
        backpack->construction_enabled = true;
        backpack->consumption_enabled = true;
    }
    close_inventory.emit();
}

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

void PlayerInteractionArea::_on_Inventory_cell_click(const Value& item) {
    if (!item.is_object()) return;
    if (Inventory* linked = connected_.get()) {
        transfer_item(inventory_.get(), linked, item);
        return;
    }
    use_item.emit(item);
}

}  // namespace qm
