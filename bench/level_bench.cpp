// Island generation: the work of generating 20 x 20, 30 x 30 and 200 x 200 islands with every
// object they carry (foliage, boat, floating things, edge plants, the first regrowth), summed
// over the frames it is spread across, and the longest single frame. Targets: a 30 x 30 island
// in under 30 ms of work with no frame over 8 ms; 200 x 200 under 1 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "Data/ItemsDb.h"
#include "GameBoot.h"
#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "Level/PlayerHouseTransferer.h"
#include "Level/WorldGenerator.h"
#include "Utils/GameUtils.h"
#include "Utils/SaveState.h"
#include "Weather/Weather.h"
#include "GameWorldState.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"

namespace {

using namespace qm;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kGenerationLimit = 10.0;
constexpr int64_t kSeed = 709169795;

struct Figures {
    double work_seconds = 0.0;
    double longest_frame = 0.0;
};

// One island generated in a tree of its own with the services the level talks to; every frame
// until `finished` is timed, the waits included (they cost next to nothing).
Figures generate_once(int width, int height) {
    auto tree = std::make_unique<SceneTree>();
    tree->add_singleton(std::make_unique<GameUtils>());
    tree->add_singleton(std::make_unique<ItemsDb>());
    tree->add_singleton(std::make_unique<SaveState>());
    tree->add_singleton(std::make_unique<GameWorldState>());
    tree->add_singleton(std::make_unique<DayCycle>());
    tree->add_singleton(std::make_unique<Weather>());
    tree->add_singleton(std::make_unique<PlayerHouseTransferer>());
    Node* game = tree->set_current_scene(std::make_unique<Node>("Game"));
    auto* level = game->add_child(SceneRegistry::instance_as<LevelGenerator>(LevelGenerator::kSceneName));
    bool done = false;
    level->generator_finished.connect([&] { done = true; });

    Figures figures;
    auto timed = [&figures](auto&& work) {
        const Clock::time_point start = Clock::now();
        work();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        figures.work_seconds += seconds;
        figures.longest_frame = std::max(figures.longest_frame, seconds);
    };
    timed([&] { level->init_world(kSeed, "", width, height); });
    for (double t = 0.0; t < kGenerationLimit && !done; t += kFrame) timed([&] { tree->step(kFrame); });
    return figures;
}

void BM_GenerateIsland(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    double longest = 0.0;
    double work = 0.0;
    for (auto _ : state) {
        const Figures figures = generate_once(side, side);
        state.SetIterationTime(figures.work_seconds);
        longest = std::max(longest, figures.longest_frame);
        work += figures.work_seconds;
    }
    state.counters["work_ms"] = 1000.0 * work / static_cast<double>(state.iterations());
    state.counters["longest_frame_ms"] = 1000.0 * longest;
}
BENCHMARK(BM_GenerateIsland)->Arg(20)->Arg(30)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    declare_project_settings();
    register_game_scenes();
    // The new island's save is skipped: nothing is written to the player's slots.
    ProjectSettings::set("custom/debug/save_disabled", true);
    Log::set_sink([](LogLevel, std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
