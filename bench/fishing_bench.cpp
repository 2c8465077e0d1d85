// The fish of a big island: laying the spawn points of a 100 x 100 island (the level does it when
// it ends loading and after a tile is placed), picking a species, and the logic of one frame with
// 100 fish in the sea (their vision areas, timers and animations), drawing aside.
// Targets: spawn points under 5 ms; one frame with 100 fish under 0.5 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "Actor/Fish.h"
#include "Data/ItemsDb.h"
#include "GameBoot.h"
#include "Level/FishManager.h"
#include "Level/FishSpawnManager.h"
#include "Level/Storyline.h"
#include "Utils/GameUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tilemap/TileMap.h"

namespace {

using namespace qm;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kIsland = 100;
constexpr int kSea = 20;
constexpr int kFish = 100;

// A round island of kIsland cells across in a sea kSea cells wide around it.
void lay_island(TileMap& ocean, TileMap& land) {
    const int half = kIsland / 2 + kSea;
    for (int y = -half; y < half; ++y) {
        for (int x = -half; x < half; ++x) {
            if (x * x + y * y < (kIsland / 2) * (kIsland / 2)) {
                land.set_cell({x, y}, 0);
            } else {
                ocean.set_cell({x, y}, 0);
            }
        }
    }
}

void BM_SpawnPointsOfABigIsland(benchmark::State& state) {
    TileMap ocean("Ocean");
    TileMap land("Land");
    lay_island(ocean, land);
    size_t points = 0;
    for (auto _ : state) {
        const auto found = FishManager::find_spawn_points(ocean, land);
        points = found.size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_SpawnPointsOfABigIsland)->Unit(benchmark::kMillisecond);

void BM_PickAFish(benchmark::State& state) {
    FishSpawnManager::Conditions now;
    now.raining = true;
    now.thunderstorm = true;
    now.temporary = true;
    now.hour = 20.0;
    now.biome = Biome::STONE;
    for (auto _ : state) benchmark::DoNotOptimize(FishSpawnManager::fish_weights(now));
}
BENCHMARK(BM_PickAFish)->Unit(benchmark::kMicrosecond);

void BM_AFrameWithAHundredFish(benchmark::State& state) {
    auto tree = std::make_unique<SceneTree>();
    tree->add_singleton_as<GameUtils>(std::make_unique<GameUtils>());
    tree->add_singleton(std::make_unique<ItemsDb>());
    tree->add_singleton(std::make_unique<Storyline>());
    Node* level = tree->set_current_scene(std::make_unique<Node2D>("Level"));
    auto* manager = level->add_child(std::make_unique<FishManager>());
    for (int i = 0; i < kFish; ++i) {
        auto fish = std::make_unique<Fish>();
        // Lifetimes past the run, so every fish stays in the sea.
        fish->min_lifetime = fish->max_lifetime = 1.0e6;
        fish->set_position({(i % 10) * 40.0, (i / 10) * 40.0});
        manager->add_child(std::move(fish));
    }
    for (auto _ : state) {
        PhysicsWorld::of(*tree).step(kFrame);
        tree->physics_frame(kFrame);
        tree->process_frame(kFrame);
        tree->end_frame();
    }
}
BENCHMARK(BM_AFrameWithAHundredFish)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    declare_project_settings();
    Log::set_sink([](LogLevel, std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
