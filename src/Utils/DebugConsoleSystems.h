#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Vector2.h"

namespace qm {

// What the developer console's commands reach in the game, one question or call each, so the
// console can be tested against a fake game. A system that is not there answers false to its
// `has_` question and is never called.
class DebugConsoleSystems {
public:
    virtual ~DebugConsoleSystems() = default;

    // --- the player ---
    virtual bool has_player() const = 0;
    virtual bool has_inventory() const = 0;
    virtual bool has_player_stats() const = 0;
    virtual void item_get(const std::string& item_id, int count) = 0;
    virtual Vector2 player_position() const = 0;
    virtual void set_player_position(const Vector2& position) = 0;
    virtual double stamina() const = 0;
    virtual double max_stamina() const = 0;
    virtual double coins() const = 0;
    // The farm shortcuts: the player hoes every plain sand cell and clears the items lying on
    // sand; hoes every tilled cell; hoes every ripe crop. Each fills stamina where there are stats.
    virtual void till_all_sand() = 0;
    virtual void hoe_all_tilled() = 0;
    virtual void harvest_all_ripe() = 0;

    // --- the story ---
    virtual bool has_story() const = 0;
    // Farming, mining, foraging, crafting and fishing.
    virtual std::array<double, 5> experiences() const = 0;

    // --- the clock ---
    virtual double day_position() const = 0;
    virtual void set_day_position(double hour) = 0;
    virtual bool has_clock_speed() const = 0;
    virtual void set_time_scale(double hours_per_second) = 0;
    virtual bool has_day_steps() const = 0;
    // The day end and then the wake-up.
    virtual void run_day_end_and_wake_up() = 0;
    // Ends a running falling-star night and draws a new one.
    virtual void redraw_starfall() = 0;

    // --- the game ---
    virtual bool has_minigame() const = 0;
    virtual void launch_minigame() = 0;
    // A home island whose loading is over: the only place a save belongs.
    virtual bool is_home_island_ready() const = 0;
    // False when the slot was not written.
    virtual bool save_game() = 0;
    virtual void set_game_paused(bool paused) = 0;
};

}  // namespace qm
