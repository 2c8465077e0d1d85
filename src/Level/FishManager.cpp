/*
 * Keeps a list of sea cells near the shore and puts fish on them at random intervals. The end of
 * loading fills the list and starts the timer; after that each timeout spawns a fish and starts
 * the next wait, so the cycle keeps itself going. The list is not refreshed in between.
 */
#include "Level/FishManager.h"

#include <cmath>
#include <cstdlib>

#include "Actor/Fish.h"
#include "Level/FishSpawnManager.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/core/MathUtils.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

namespace {
constexpr double kTile = 16.0;
const Vector2 kHalfTile{8.0, 8.0};
}  // namespace

FishManager::FishManager() : YSort("FishManager") {
    add_to_group(kGroup);
    spawn_manager_ = add_child(std::make_unique<FishSpawnManager>());
    spawn_timer_ = add_child(std::make_unique<Timer>("SpawnTimer", kSpawnTimerWait, true));
}

void FishManager::_ready() {
    spawn_timer_->timeout.connect(this, [this] {
        spawn_fish();
        start_timer();
    });
}

// Looks at the 5 by 5 square round each ocean cell. With land only at (0, 0), ocean cell (2, 0)
// qualifies, (1, 0) is too close and (3, 0) too far.
std::vector<Vector2i> FishManager::find_spawn_points(const TileMap& ocean, const TileMap& land) {
    std::vector<Vector2i> points;
    auto is_land = [&land](int x, int y) { return land.get_cell(x, y) != TileMap::INVALID_CELL; };
    for (const Vector2i& cell : ocean.get_used_cells()) {
        bool near_land = false;
        bool ring_land = false;
        for (int dy = -2; dy <= 2 && !near_land; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (dx == 0 && dy == 0) continue;
                if (!is_land(cell.x + dx, cell.y + dy)) continue;
                if (std::abs(dx) <= 1 && std::abs(dy) <= 1) {
                    near_land = true;
                    // Leaves the inner loop, and near_land then ends the outer one, as touching
                    // land rules the cell out for good.
                    break;
                }
                // No break here: a later neighbour may still prove to be touching land.
                ring_land = true;
            }
        }
        if (!near_land && ring_land) points.push_back(cell);
    }
    return points;
}

void FishManager::update_spawn_points() {
    // Cleared before the checks, so a missing tree or map leaves no points from an earlier call.
    spawn_points.clear();
    SceneTree* tree = get_tree();
    if (!tree) return;
    const auto* ocean = dynamic_cast<const TileMap*>(tree->get_first_node_in_group(kOceanGroup));
    const auto* land = dynamic_cast<const TileMap*>(tree->get_first_node_in_group(kLandGroup));
    if (!ocean || !land) return;
    spawn_points = find_spawn_points(*ocean, *land);
}

void FishManager::spawn_fish() {
    const Vector2i* cell = Random::global().pick(spawn_points);
    // An empty list gives no cell. The timer still goes on, because its callback starts the next
    // wait regardless.
    if (!cell) return;
    auto fish = std::make_unique<Fish>();
    fish->fish_id = spawn_manager_->pull_fish_id();
    // Cell (5, 3) gives (88, 56), the centre of its tile.
    fish->set_position(Vector2{static_cast<double>(cell->x), static_cast<double>(cell->y)} * kTile + kHalfTile);
    // Each shadow lies its own way in the water until it sees a bait.
    fish->set_rotation(Random::global().randf_range(-math::kPi, math::kPi));
    add_child(std::move(fish));
}

void FishManager::start_timer() {
    Random& random = Random::global();
    const Weather* weather = singleton<Weather>();
    double wait = 0.0;
    // Checked first, so rain has no effect on the wait in a debug build. Without a Weather
    // singleton the dry range applies.
    if (ProjectSettings::is_debug_build()) {
        wait = random.randf_range(kDebugMinSeconds, kDebugMaxSeconds);
    } else if (weather && weather->raining) {
        wait = random.randf_range(kRainMinSeconds, kRainMaxSeconds);
    } else {
        wait = random.randf_range(kMinSeconds, kMaxSeconds);
    }
    spawn_timer_->start(wait);
}

void FishManager::_on_LevelGenerator_end_loading() {
    // The points are filled before the timer starts, so the first timeout has them to pick from.
    update_spawn_points();
    if (ProjectSettings::is_debug_build()) {
        spawn_timer_->start(kSpawnTimerWait);
    } else {
        spawn_timer_->start(Random::global().randf_range(kFirstMinSeconds, kFirstMaxSeconds));
    }
}

}  // namespace qm
