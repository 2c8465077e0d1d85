#pragma once
#include "engine/core/Node2D.h"

namespace qm {

class LightSource;

// The house's night light: lit through the night while the player is inside, brightest from
// 22:00 to 1:00, dark by day and whenever the player is out. The table lamp can switch it off
// until the next evening.
class IndoorLight : public Node2D {
public:
    static constexpr double min_energy = 0.1;
    static constexpr double max_energy = 0.2;
    // The hours of the energy curve.
    static constexpr double kBrightFrom = 22.0;
    static constexpr double kBrightUntil = 1.0;
    static constexpr double kDarkFrom = 4.0;
    static constexpr double kEveningFrom = 20.0;

    IndoorLight();

    void _ready() override;
    void _process(double delta) override;

    bool is_disabled() const { return disabled_; }
    void set_disabled(bool value);
    bool forced_nighttime = false;

    void switch_on();
    void switch_off();
    bool is_daytime() const;
    // The energy at the clock's hour.
    double interpolate_energy() const;
    static double energy_at(double hour);

    void _on_DayCycle_evening();
    void _on_DayCycle_morning();
    void _on_DayCycle_force_nightlight();
    void _on_DayCycle_cancel_force_nightlight();

    LightSource* get_light() const { return light_; }

private:
    bool player_indoors() const;

    LightSource* light_ = nullptr;
    bool disabled_ = false;
};

}  // namespace qm
