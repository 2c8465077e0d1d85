#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/Area.h"

namespace qm {

class Inventory;

// The area by which pickups and bridges notice the player (group "Monitoring"): it answers
// whether an item fits in the backpack and reports what was picked up.
class PlayerMonitoringArea : public Area {
public:
    static constexpr const char* kGroup = "Monitoring";
    static constexpr double kRadius = 12.0;

    PlayerMonitoringArea();

    void set_inventory(Inventory* backpack);
    bool can_fit_item(const std::string& id) const;
    // Reports as picked up what of `count` the backpack takes now (the player adds it) and
    // returns that number; the rest stays with the caller.
    int emit_stack_picked_up(const std::string& id, int count);

    Signal<const std::string&, int> item_picked_up;
    Signal<> inventory_refreshed;

private:
    WeakRef<Inventory> inventory_;
};

}  // namespace qm
