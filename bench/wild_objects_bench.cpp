// A grown 30 x 30 island, every cell holding a tree, a bush, a stone or a tuft, all trees and
// bushes swaying at wind 3.0: the logic of one frame, its drawing in the software renderer at
// 1280 x 720 (the game's close view over the island's middle, and the whole island at zoom 1)
// and the night's step of its trees, bushes and stones. Targets: logic under 1 ms, drawing
// under 8 ms, the day end under 2 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "Data/ItemsDb.h"
#include "Effects/Smoke.h"
#include "Effects/SwayShaders.h"
#include "GameWorldState.h"
#include "Level/DailyParticipants.h"
#include "Level/DailyStep.h"
#include "Level/Storyline.h"
#include "Objects/BushController.h"
#include "Objects/GenericObject.h"
#include "Objects/GrassController.h"
#include "Objects/PickableObject.h"
#include "Objects/StoneController.h"
#include "Objects/TreeController.h"
#include "UI/Settings.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Weather/Weather.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ViewportStretch.h"
#include "engine/render/YSort.h"

namespace {

using namespace qm;

constexpr int kSide = 30;
constexpr double kWind = 3.0;
constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kTrees[] = {"aPteM", "RskEl", "H3B0O", "zpBTQ", "CQ0w-"};
constexpr const char* kBushes[] = {"4oCj_", "9CU5I", "sMXy3"};

struct Island {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    Camera2D* camera = nullptr;
};

std::unique_ptr<Island> grown_island(double wind = kWind) {
    PickableObject::register_scene();
    Smoke::register_scene();
    SwayShaders::register_shaders();
    TreeController::register_scene();
    BushController::register_scene();
    StoneController::register_scenes();
    GrassController::register_scenes();
    auto island = std::make_unique<Island>();
    SceneTree& tree = *island->tree;
    tree.add_singleton(std::make_unique<GameUtils>());
    tree.add_singleton(std::make_unique<ItemsDb>());
    tree.add_singleton(std::make_unique<GameWorldState>());
    tree.add_singleton(std::make_unique<SFXPlayerNode>());
    tree.add_singleton(std::make_unique<Storyline>());
    auto* weather = tree.add_singleton_as(std::make_unique<Weather>());
    weather->wind_strength = wind;
    Node* level = tree.set_current_scene(std::make_unique<Node2D>("Level"));
    auto* objects = level->add_child(std::make_unique<YSort>("Objects"));
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int pick = (x * 7 + y * 13) % 20;
            std::unique_ptr<GenericObject> o;
            if (pick < 7) {
                o = SceneRegistry::instance_as<GenericObject>(TreeController::kSceneName);
                o->set_meta("tree_id", kTrees[(x + y) % 5]);
            } else if (pick < 11) {
                o = SceneRegistry::instance_as<GenericObject>(BushController::kSceneName);
                o->set_meta("bush_id", kBushes[(x + 2 * y) % 3]);
            } else if (pick < 14) {
                o = SceneRegistry::instance_as<GenericObject>(StoneController::scene_name(1 + (x + y) % 9));
            } else {
                o = SceneRegistry::instance_as<GenericObject>(GrassController::scene_name(1 + (x * y) % 4));
            }
            o->set_position({x * 16.0 + 8.0, y * 16.0 + 8.0});
            objects->add_child(std::move(o));
        }
    }
    auto camera = std::make_unique<Camera2D>();
    camera->set_position({kSide * 8.0, kSide * 8.0});
    camera->make_current();
    island->camera = level->add_child(std::move(camera));
    // The pop-in is over and everything stands at rest, swaying.
    for (int i = 0; i < 60; ++i) tree.step(kFrame);
    return island;
}

void BM_SwayingIslandLogic(benchmark::State& state) {
    const std::unique_ptr<Island> island = grown_island();
    for (auto _ : state) island->tree->step(kFrame);
}
BENCHMARK(BM_SwayingIslandLogic)->Unit(benchmark::kMicrosecond);

// Args: the camera's zoom in hundredths (16: the game's close view; 100: the whole island),
// and the wind in tenths (30: every tree and bush swaying; 0: still, for comparison).
void BM_SwayingIslandDraw(benchmark::State& state) {
    ViewportStretch::main().set_base_size({1280, 720});
    ViewportStretch::main().set_shrink(1.0);
    auto renderer = Renderer::create_offscreen(1280, 720);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    CanvasRenderer canvas(renderer.get());
    const std::unique_ptr<Island> island = grown_island(static_cast<double>(state.range(1)) / 10.0);
    const double zoom = static_cast<double>(state.range(0)) / 100.0;
    island->camera->set_zoom({zoom, zoom});
    for (auto _ : state) {
        island->tree->step(kFrame);
        renderer->clear({0.55, 0.75, 0.4});
        canvas.draw(*island->tree);
        SDL_RenderFlush(renderer->get_sdl_renderer());
    }
    state.counters["items"] = canvas.get_stats().items;
    state.counters["draw_calls"] = static_cast<double>(canvas.get_stats().draw_calls);
}
BENCHMARK(BM_SwayingIslandDraw)
    ->Args({static_cast<int>(Settings::zoom_default * 100), 30})
    ->Args({static_cast<int>(Settings::zoom_default * 100), 0})
    ->Args({100, 30})
    ->Args({100, 0})
    ->Unit(benchmark::kMillisecond);

// The day end's rows of the three groups, called as the day clock's table names them.
void BM_SwayingIslandDayEnd(benchmark::State& state) {
    const std::unique_ptr<Island> island = grown_island();
    SceneTree& tree = *island->tree;
    for (auto _ : state) {
        for (const DailyStepRow& row : daily_step::kDayEnd) {
            const std::string group = row.group;
            if (row.call != DailyCall::Advance || (group != "Tree" && group != "Bush" && group != "Stone")) continue;
            tree.call_group(group, [&row](Node* n) {
                if (auto* p = dynamic_cast<DailyParticipant*>(n->get_node(row.controller))) p->advance_cycle();
            });
        }
    }
}
BENCHMARK(BM_SwayingIslandDayEnd)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
