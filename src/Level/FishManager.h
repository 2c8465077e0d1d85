#pragma once
#include <vector>

#include "engine/core/Vector2i.h"
#include "engine/render/YSort.h"

namespace qm {

class FishSpawnManager;
class TileMap;
class Timer;

// The level's fish (group "FishManager"; the fish are its children): it keeps the sea cells
// whose nearest land lies two cells away and puts a new fish on one of them every so often,
// more often in the rain. Each fish leaves on its own, so their number needs no cap.
class FishManager : public YSort {
public:
    static constexpr const char* kGroup = "FishManager";
    static constexpr const char* kOceanGroup = "OceanSurface";
    static constexpr const char* kLandGroup = "LandSurface";
    // The first fish after loading, and those after it (rain, otherwise, debug builds).
    static constexpr double kFirstMinSeconds = 5.0;
    static constexpr double kFirstMaxSeconds = 30.0;
    static constexpr double kRainMinSeconds = 10.0;
    static constexpr double kRainMaxSeconds = 20.0;
    static constexpr double kMinSeconds = 20.0;
    static constexpr double kMaxSeconds = 40.0;
    static constexpr double kDebugMinSeconds = 2.0;
    static constexpr double kDebugMaxSeconds = 10.0;
    // The timer's own wait: the first fish of a debug build.
    static constexpr double kSpawnTimerWait = 2.0;

    FishManager();

    void _ready() override;

    std::vector<Vector2i> spawn_points;

    // Every ocean cell with no land among its eight neighbours and some on the ring two away.
    void update_spawn_points();
    // A fish on a random spawn point (none when there is no point).
    void spawn_fish();
    // The next wait.
    void start_timer();
    void _on_LevelGenerator_end_loading();

    // The ocean cells of `ocean` that fit the rule against `land`.
    static std::vector<Vector2i> find_spawn_points(const TileMap& ocean, const TileMap& land);

    FishSpawnManager* get_spawn_manager() const { return spawn_manager_; }
    Timer* get_spawn_timer() const { return spawn_timer_; }

private:
    FishSpawnManager* spawn_manager_ = nullptr;
    Timer* spawn_timer_ = nullptr;
};

}  // namespace qm
