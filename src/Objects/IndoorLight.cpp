/*
 * Controls the house light through two separate values, and it shines only when both allow it. The
 * enabled state follows the clock's signals and the lamp's disabled flag, by way of `switch_on`
 * and `switch_off`. The energy is set anew every frame from the hour and from whether the player
 * is inside.
 */
#include "Objects/IndoorLight.h"

#include "Level/DayCycle.h"
#include "Level/PlayerHouse.h"
#include "Objects/LightSource.h"
#include "Utils/Singleton.h"

namespace qm {

IndoorLight::IndoorLight() : Node2D("IndoorLight") {
    light_ = add_child(std::make_unique<LightSource>());
    light_->set_energy(0.0);
}

void IndoorLight::_ready() {
    DayCycle* clock = singleton<DayCycle>();
    // Has to come before the `is_daytime` test below, which this flag overrides.
    if (clock && clock->inbasement) forced_nighttime = true;
    if (is_daytime()) {
        switch_off();
    } else {
        switch_on();
    }
    // With no clock `is_daytime` is false, so the light has been enabled, yet its energy stays 0.
    if (!clock) return;
    clock->day_cycle_evening.connect(this, [this] { _on_DayCycle_evening(); });
    clock->day_cycle_morning.connect(this, [this] { _on_DayCycle_morning(); });
    clock->force_nightlight.connect(this, [this] { _on_DayCycle_force_nightlight(); });
    clock->cancel_force_nightlight.connect(this, [this] { _on_DayCycle_cancel_force_nightlight(); });
}

void IndoorLight::_process(double /*delta*/) { light_->set_energy(player_indoors() ? interpolate_energy() : 0.0); }

// Under a parent that is not a PlayerHouse this is false, and the light stays at zero energy.
bool IndoorLight::player_indoors() const {
    const auto* house = dynamic_cast<const PlayerHouse*>(get_parent());
    return house && house->is_player_inside();
}

void IndoorLight::set_disabled(bool value) {
    // Stored first because `switch_on` reads it and would refuse while it is still true.
    disabled_ = value;
    if (value) {
        light_->set_enabled(false);
    } else {
        switch_on();
    }
}

void IndoorLight::switch_on() {
    // Switched off at the lamp, it stays dark until the next evening clears that.
    if (disabled_ || is_daytime()) return;
    light_->set_enabled(true);
}

void IndoorLight::switch_off() { light_->set_enabled(false); }

bool IndoorLight::is_daytime() const {
    if (forced_nighttime) return false;
    const DayCycle* clock = singleton<DayCycle>();
    return clock && clock->is_daytime();
}

// The bright span crosses midnight, hence the "or" in the first test. At 2.5 the fade gives 0.2 *
// 1.5 / 3 = 0.1; at 21 the rise gives 0.1 + 0.1 * 1 / 2 = 0.15. At 20 the value steps straight
// from 0 to 0.1.
double IndoorLight::energy_at(double h) {
    if (h >= kBrightFrom || h <= kBrightUntil) return max_energy;
    if (h < kDarkFrom) return max_energy * (kDarkFrom - h) / (kDarkFrom - kBrightUntil);
    if (h < kEveningFrom) return 0.0;
    return min_energy + (max_energy - min_energy) * (h - kEveningFrom) / (kBrightFrom - kEveningFrom);
}

double IndoorLight::interpolate_energy() const {
    const DayCycle* clock = singleton<DayCycle>();
    return clock ? energy_at(clock->get_day_position()) : 0.0;
}

void IndoorLight::_on_DayCycle_evening() { switch_on(); }

// Only forgets the lamp's choice, so that the evening's `switch_on` is not refused.
void IndoorLight::_on_DayCycle_morning() { disabled_ = false; }

void IndoorLight::_on_DayCycle_force_nightlight() {
    forced_nighttime = true;
    switch_on();
}

void IndoorLight::_on_DayCycle_cancel_force_nightlight() {
    forced_nighttime = false;
    if (is_daytime()) {
        switch_off();
    } else {
        switch_on();
    }
}

}  // namespace qm
