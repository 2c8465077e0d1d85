#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/Area.h"

namespace qm {

class Timer;

// The bait on the bobber (node "BaitArea", group "FishingBait"): the first fish to come for it
// is the current one, whose struggle it passes on; a pull asks it what was on the line.
class PlayerFishingBaitArea : public Area {
public:
    static constexpr const char* kGroup = "FishingBait";
    static constexpr int kLayerBit = 9;
    static constexpr double kRadius = 3.0;
    // A pull this soon after a fish left still counts as early.
    static constexpr double kFishDespawnedSeconds = 1.0;
    // A landed fish's shadow lingers this long before it goes.
    static constexpr double kPulledSeconds = 1.6;

    PlayerFishingBaitArea();

    void _ready() override;

    // In the water, fish see it; out of it, they do not.
    void set_in_water(bool on);
    bool is_in_water() const { return in_water_; }

    // Decides a pull: a fish landed, too early or nothing.
    void pull_fish();

    Area* get_current_area() const { return current_area_.get(); }
    Timer* get_fish_despawned_timer() const { return fish_despawned_timer_; }

    Signal<> pulled_early;
    Signal<> pulled_empty;
    Signal<const std::string&> pulled_fish;
    Signal<> fish_start_struggle;
    Signal<> fish_end_struggle;

private:
    void _on_area_entered(Area* area);
    void _on_area_exited(Area* area);

    WeakRef<Area> current_area_;
    Timer* fish_despawned_timer_ = nullptr;
    bool in_water_ = false;
};

}  // namespace qm
