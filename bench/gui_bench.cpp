// GUI costs per pointer event and per layout, in a tree the size of a busy island: thousands
// of world objects, the backpack grid in the world under the camera, and a HUD layer.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/Gui.h"
#include "engine/gui/TextureButton.h"
#include "engine/input/InputEventMouseMotion.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"

namespace {

using namespace qm;

constexpr int kWorldObjects = 8000;
constexpr int kCells = 60;
constexpr int kHudButtons = 30;

struct Island {
    SceneTree tree;
    GridContainer* grid = nullptr;
    Control* first_cell = nullptr;

    Island() {
        Node* root = tree.get_root();
        auto* camera = root->add_child(std::make_unique<Camera2D>());
        camera->set_zoom({0.5, 0.5});
        camera->make_current();
        auto* world = root->add_child(std::make_unique<Node2D>("World"));
        for (int i = 0; i < kWorldObjects; ++i) {
            auto* object = world->add_child(std::make_unique<Node2D>("Object"));
            object->set_position({static_cast<double>(i % 100) * 16, static_cast<double>(i / 100) * 16});
            object->add_child(std::make_unique<Node2D>("Sprite"));
        }
        auto g = std::make_unique<GridContainer>("Grid");
        g->set_columns(6);
        grid = world->add_child(std::move(g));
        for (int i = 0; i < kCells; ++i) {
            auto cell = std::make_unique<TextureButton>("CellButton");
            cell->set_custom_minimum_size({20, 20});
            Control* c = grid->add_child(std::move(cell));
            if (i == 0) first_cell = c;
        }
        auto* hud = root->add_child(std::make_unique<CanvasLayer>("HUD"));
        for (int i = 0; i < kHudButtons; ++i) {
            auto* b = hud->add_child(std::make_unique<Button>("HudButton"));
            b->set_position({10.0 + (i % 10) * 120, 10.0 + (i / 10) * 40});
            b->set_size({110, 30});
        }
    }
};

void BM_HitTestPointer(benchmark::State& state) {
    Island island;
    const Vector2 point = island.first_cell->get_screen_transform().xform({10, 10});
    for (auto _ : state) benchmark::DoNotOptimize(Gui::get().control_at(island.tree, point));
}
BENCHMARK(BM_HitTestPointer)->Unit(benchmark::kMicrosecond);

void BM_PointerMotionEvent(benchmark::State& state) {
    Island island;
    InputEventMouseMotion motion;
    motion.set_position({640, 360});
    for (auto _ : state) {
        motion.set_handled(false);
        benchmark::DoNotOptimize(Gui::get().input(motion, island.tree));
    }
    Gui::get().reset();
}
BENCHMARK(BM_PointerMotionEvent)->Unit(benchmark::kMicrosecond);

void BM_NavigateGrid(benchmark::State& state) {
    Island island;
    for (auto _ : state) benchmark::DoNotOptimize(Gui::get().find_neighbor(island.first_cell, Side::Right));
}
BENCHMARK(BM_NavigateGrid)->Unit(benchmark::kMicrosecond);

void BM_RelayoutGrid(benchmark::State& state) {
    Island island;
    int columns = 6;
    for (auto _ : state) {
        columns = columns == 6 ? 4 : 6;
        island.grid->set_columns(columns);
    }
}
BENCHMARK(BM_RelayoutGrid)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
