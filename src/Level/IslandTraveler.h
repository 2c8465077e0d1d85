#pragma once
#include <functional>
#include <optional>

#include "engine/core/Node.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2.h"

namespace qm {

class Game;
class LevelGenerator;
class LevelsCollection;

// Sails from home to a temporary island and back. Leaving takes the home island's records
// into memory and frees it; coming back rebuilds it from them, with the player, the backpack,
// the story and the clock as the trip left them.
class IslandTraveler : public Node {
public:
    static constexpr const char* kNodeName = "IslandTraveler";
    // A player sent home asleep lies this far above the bed.
    static constexpr Vector2 kAboveBed{0.0, -8.8};
    // Debug builds: "custom/debug/travel" = n sets off the next n levels this long after they load.
    static constexpr double kDebugTravelSeconds = 1.0;

    IslandTraveler();

    void _ready() override;

    // Every new or restored level: a home level's `travel_to_new_island` leads out, once.
    void connect_level(LevelGenerator* level);
    // The player's input off until the next level has loaded.
    void lock_player();

    void _on_travel_out(LevelGenerator* home);
    void _on_travel_home(LevelGenerator* trip);

    // The home records with what the trip changed: its player, backpack and story records (the
    // first of each whose "filename" is that scene) and the clock; every record keeps its own
    // "parent" and "path".
    static Value patch_snapshot(const Value& home, const Value& trip, int days_passed, double day_position);

    const std::optional<Value>& get_level_snapshot() const { return level_snapshot_; }

private:
    Game* game() const;
    LevelsCollection* collection() const;
    // The screen covered by one of the sea's transitions, then `then`.
    void cover(std::function<void()> then);
    void carry_player_over(LevelGenerator* trip);
    void arrive_home(bool asleep);

    std::optional<Value> level_snapshot_;
    int debug_trips_left_ = 0;
};

}  // namespace qm
