#pragma once
#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/Area.h"

namespace qm {

class Inventory;
class Timer;

// The area by which world objects notice the player (group "Interaction"). It links an
// opened container's grid to the backpack, passes the watering can's refill requests on and
// turns a click on a backpack cell into a use.
class PlayerInteractionArea : public Area {
public:
    static constexpr const char* kGroup = "Interaction";
    static constexpr double kRadius = 20.0;
    static constexpr double kRefillCooldownSeconds = 1.0;
    static constexpr double kFullCan = 100.0;

    PlayerInteractionArea();

    void set_inventory(Inventory* backpack);
    Inventory* get_inventory() const { return inventory_.get(); }
    Inventory* get_connected_inventory() const { return connected_.get(); }

    void connect_inventory(Inventory* dest);
    void disconnect_inventory();
    // A cell dragged from one linked grid onto the other's cell: the other grid gives.
    void inventory_swap_transfer(int from_index, int to_index, Inventory* dest);
    // Asked by the player and the well; nothing with a full can or while cooling down.
    void refill_water(const Vector2& from_pos);
    void _on_Inventory_cell_click(const Value& item);

    Timer* get_refill_cooldown() const { return refill_cooldown_; }

    Signal<> show_inventory;
    Signal<> close_inventory;
    Signal<Vector2> refill_water_requested;
    Signal<const Value&> use_item;

private:
    double water_level() const;

    WeakRef<Inventory> inventory_;
    WeakRef<Inventory> connected_;
    Timer* refill_cooldown_ = nullptr;
};

}  // namespace qm
