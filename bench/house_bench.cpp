// The house at scale: the largest style copied into the default house and its ground swept on a
// 30 x 30 island holding 2,000 objects (target under 5 ms), and the way home from a trip: the
// home snapshot of 5,000 records patched with the trip's and applied to a fresh level (target
// under 80 ms; the loading screen's one-second minimum is not part of it).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GameBoot.h"
#include "GameWorldState.h"
#include "Level/DayCycle.h"
#include "Level/Houses/HouseGroundSweep.h"
#include "Level/IslandTraveler.h"
#include "Level/LandTileMap.h"
#include "Level/LevelGenerator.h"
#include "Level/PlayerHouse.h"
#include "Level/PlayerHouseTransferer.h"
#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "UI/Settings.h"
#include "Utils/GameUtils.h"
#include "Utils/SaveState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/tilemap/TileMap.h"

namespace {

using namespace qm;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kSide = 30;
constexpr int kObjects = 2000;
constexpr int kRecords = 5000;
const char* const kWildGroups[] = {"Tree", "Stone", "Grass", "Bush"};

// A home level (not generated) whose 30 x 30 island holds 2,000 wild objects, the house in
// its middle.
struct Island {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    LevelGenerator* level = nullptr;
    PlayerHouseTransferer* transferer = nullptr;

    Island() {
        tree->add_singleton(std::make_unique<GameUtils>());
        tree->add_singleton(std::make_unique<SaveState>());
        tree->add_singleton(std::make_unique<GameWorldState>());
        tree->add_singleton(std::make_unique<Settings>());
        tree->add_singleton(std::make_unique<DayCycle>());
        tree->add_singleton(std::make_unique<Storyline>());
        transferer = tree->add_singleton_as<PlayerHouseTransferer>(std::make_unique<PlayerHouseTransferer>());
        Node* game = tree->set_current_scene(std::make_unique<Node>("Game"));
        level = game->add_child(SceneRegistry::instance_as<LevelGenerator>(LevelGenerator::kSceneName));
        GameWorldState* registry = tree->get_singleton_as<GameWorldState>(GameWorldState::kName);
        int placed = 0;
        for (int y = -kSide / 2; y < kSide / 2; ++y) {
            for (int x = -kSide / 2; x < kSide / 2; ++x) {
                level->land_map()->set_cell(Vector2i{x, y}, 0);
                level->sand_map()->set_cell(Vector2i{x, y}, 1);
                if (placed >= kObjects || (x + y) % 9 == 0) continue;
                auto* o = level->object_container()->add_child(std::make_unique<GenericObject>("Wild"));
                o->add_to_group(kWildGroups[placed % std::size(kWildGroups)]);
                o->set_position({x * 16.0 + 8.0, y * 16.0 + 8.0});
                registry->add_object({x, y}, o);
                ++placed;
            }
        }
        // The rest stand two to a cell, as decorations and their shadows would.
        for (int y = -kSide / 2; placed < kObjects; ++y) {
            for (int x = -kSide / 2; x < kSide / 2 && placed < kObjects; ++x, ++placed) {
                auto* o = level->object_container()->add_child(std::make_unique<GenericObject>("Extra"));
                o->set_position({x * 16.0 + 4.0, y * 16.0 + 4.0});
            }
        }
        level->land_map()->detect_isles();
        tree->step(kFrame);
    }
};

void BM_LargestStyleSweep(benchmark::State& state) {
    Island island;
    PlayerHouse* house = island.level->house();
    for (auto _ : state) {
        state.PauseTiming();
        island.transferer->transfer_by_id(house, "");
        state.ResumeTiming();
        island.transferer->transfer_by_id(house, "M38OG");
        HouseGroundSweep sweep(*island.tree);
        benchmark::DoNotOptimize(sweep.run(*house));
        state.PauseTiming();
        island.tree->end_frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LargestStyleSweep)->Unit(benchmark::kMillisecond);

// Records as a home snapshot holds them: the level, then small stones of the level's container.
Value home_records() {
    Value records = Value::array();
    Value level = Value::object();
    level["filename"] = SaveState::kLevelScene;
    level["parent"] = "/root/Game";
    level["path"] = "/root/Game/LevelGenerator";
    records.push_back(level);
    for (int i = 1; i < kRecords; ++i) {
        Value r = Value::object();
        r["filename"] = "src/Objects/Stone1";
        r["parent"] = "/root/Game/LevelGenerator/YSort/LevelItemsContainer";
        r["path"] = "/root/Game/LevelGenerator/YSort/LevelItemsContainer/Object" + std::to_string(i);
        r["global_position"] = "(" + std::to_string(i % 30) + ", " + std::to_string(i / 30) + ")";
        records.push_back(r);
    }
    return records;
}

void BM_ReturnPatchAndRestore(benchmark::State& state) {
    Island island;
    const Value home = home_records();
    const Value trip = home_records();
    SaveState* saves = island.tree->get_singleton_as<SaveState>(SaveState::kName);
    for (auto _ : state) {
        const Value patched = IslandTraveler::patch_snapshot(home, trip, 3, 12.0);
        saves->restore_level(island.level, &patched);
        benchmark::DoNotOptimize(patched.size());
        // Every stone is made anew in the next round.
        state.PauseTiming();
        for (Node* child : island.level->object_container()->get_children()) child->free();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReturnPatchAndRestore)->Unit(benchmark::kMillisecond);

// The patch alone, so the restore's own share shows.
void BM_ReturnPatch(benchmark::State& state) {
    const Value home = home_records();
    const Value trip = home_records();
    for (auto _ : state) benchmark::DoNotOptimize(IslandTraveler::patch_snapshot(home, trip, 3, 12.0).size());
}
BENCHMARK(BM_ReturnPatch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qm::Log::set_sink([](qm::LogLevel, std::string_view) {});
    qm::declare_project_settings();
    qm::register_game_scenes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
