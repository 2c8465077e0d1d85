// The frame logic with the 64-cell backpack open: the cells, the paging, the clock and the
// tweens of a grid that has finished flying out, and a redraw after a stack changes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Data/ItemsDb.h"
#include "UI/Inventory.h"
#include "Utils/GameActions.h"
#include "Utils/GameUtils.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/input/Input.h"

namespace {

using namespace qm;

constexpr double kFrame = 1.0 / 60.0;

struct OpenBackpack {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    Inventory* pack = nullptr;

    OpenBackpack() {
        Input::get().reset();
        add_game_actions();
        tree->add_singleton_as<GameUtils>(std::make_unique<GameUtils>());
        const auto* db = tree->add_singleton_as<ItemsDb>(std::make_unique<ItemsDb>());
        auto* level = static_cast<Node2D*>(tree->set_current_scene(std::make_unique<Node2D>("Level")));
        pack = level->add_child(std::make_unique<Inventory>());
        pack->player_inventory = true;
        pack->set_size(Inventory::kMaxCells);
        frame();
        int cell = 0;
        for (const auto& [id, record] : db->items_dict().items()) {
            if (cell >= Inventory::kMaxCells) break;
            pack->add_item_at(id, 1 + cell, cell);
            ++cell;
        }
        pack->ui_show();
        for (int i = 0; i < 60; ++i) frame();
    }
    void frame() {
        tree->process_frame(kFrame);
        tree->end_frame();
    }
};

void BM_OpenBackpackFrame(benchmark::State& state) {
    OpenBackpack scene;
    for (auto _ : state) scene.frame();
}
BENCHMARK(BM_OpenBackpackFrame)->Unit(benchmark::kMicrosecond);

// A stack grows (a pickup taken in) and the open grid redraws.
void BM_OpenBackpackAddAndRedraw(benchmark::State& state) {
    OpenBackpack scene;
    const std::string id = scene.pack->get_item_at(0);
    for (auto _ : state) {
        scene.pack->add_item(id, 1);
        scene.pack->remove_item(id, 1);
    }
}
BENCHMARK(BM_OpenBackpackAddAndRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
