// Building at scale: one land tile placed on the shore of a 30 x 30 and a 200 x 200 island (the
// isles found again, the sand and the fish spawn points brought up to date), and the frame
// logic of a construction preview moving among 2,000 placed objects (the follow, the space
// check and the tint). Targets: the land tile under 1 ms and 8 ms, the preview under 0.3 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameBoot.h"
#include "Actor/Player.h"
#include "Data/ItemsDb.h"
#include "Level/DayCycle.h"
#include "Level/LandTileMap.h"
#include "Level/LevelGenerator.h"
#include "Level/PlayerHouseTransferer.h"
#include "Level/SandTileMap.h"
#include "Level/Storyline.h"
#include "Objects/PlaceableManager.h"
#include "Objects/PlaceableManagerInstancer.h"
#include "UI/Inventory.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/SaveState.h"
#include "GameWorldState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/tilemap/TileMap.h"

namespace {

using namespace qm;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kObjects = 2000;

// A level (not generated) holding a square island of `side` cells with sand, the sea around it.
struct Island {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    LevelGenerator* level = nullptr;
    PlaceableManager* manager = nullptr;
    Player* player = nullptr;
    int half = 0;

    explicit Island(int side) : half(side / 2) {
        tree->add_singleton(std::make_unique<GameUtils>());
        tree->add_singleton(std::make_unique<ItemsDb>());
        tree->add_singleton(std::make_unique<SaveState>());
        tree->add_singleton(std::make_unique<GameWorldState>());
        tree->add_singleton(std::make_unique<DayCycle>());
        tree->add_singleton(std::make_unique<Storyline>());
        tree->add_singleton(std::make_unique<PlayerHouseTransferer>());
        tree->get_singleton_as<GameUtils>(GameUtils::kName)->is_controller = true;
        Node* game = tree->set_current_scene(std::make_unique<Node>("Game"));
        auto made = SceneRegistry::instance_as<LevelGenerator>(LevelGenerator::kSceneName);
        made->set_temporary(true);
        made->width = side;
        made->height = side;
        level = game->add_child(std::move(made));
        manager = level->placeable_manager();
        player = level->player();
        for (int y = -half - 4; y < half + 4; ++y) {
            for (int x = -half - 4; x < half + 4; ++x) {
                if (x >= -half && x < half && y >= -half && y < half) {
                    level->land_map()->set_cell({x, y}, LandTileMap::kLand);
                    level->sand_map()->set_cell({x, y}, SandTileMap::kDiggable);
                } else {
                    level->water_map()->set_cell({x, y}, 0);
                }
            }
        }
        level->land_map()->update_bitmask_region();
        level->water_map()->update_bitmask_region();
        level->land_map()->detect_isles();
        for (int f = 0; f < 3; ++f) tree->step(kFrame);
    }

    Value row(const char* id) const {
        Value v = Value::object();
        v["id"] = id;
        if (const Value* r = tree->get_singleton_as<ItemsDb>(ItemsDb::kName)->find(ItemsDb::ITEMS, id)) v["info"] = *r;
        return v;
    }
};

void BM_LandTileOnTheShore(benchmark::State& state) {
    Island island(static_cast<int>(state.range(0)));
    PlaceableManager* m = island.manager;
    Inventory* backpack = island.player->get_inventory();
    island.player->set_global_position({island.half * 16.0 - 8.0, 8.0});
    // Enough tiles that the preview never ends for want of one.
    backpack->add_item(ItemIds::land_tile_id, 1000);
    m->set_preview_item(island.row(ItemIds::land_tile_id));
    const Vector2i shore{island.half, 0};
    int placed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        m->update_preview_cell(shore);
        m->place_cooldown()->stop();
        state.ResumeTiming();
        m->place();
        state.PauseTiming();
        if (island.level->land_map()->get_cell(shore) == LandTileMap::kLand) ++placed;
        // The sea comes back for the next round.
        island.level->land_map()->set_cell(shore, TileMap::INVALID_CELL);
        island.level->water_map()->set_cell(shore, 0);
        island.level->land_map()->detect_isles();
        island.tree->step(kFrame);
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(island.level->land_map()->get_used_cell_count());
    state.counters["placed"] = placed;
}
// Each round puts the sea back and finds the isles again, untimed: a fixed number of rounds.
BENCHMARK(BM_LandTileOnTheShore)->Arg(30)->Arg(200)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_PreviewAmongPlacedObjects(benchmark::State& state) {
    Island island(60);
    PlaceableManager* m = island.manager;
    const PlaceableManagerInstancer catalogue;
    // 2,000 chairs and desks on every other cell of the island's middle.
    int placed = 0;
    for (int y = -32; y < 32 && placed < kObjects; ++y) {
        for (int x = -32; x < 32 && placed < kObjects; ++x) {
            if ((x + y) % 2 != 0) continue;
            auto object = catalogue.create_instance(placed % 2 ? ItemIds::wooden_chair_id : ItemIds::wooden_desk_id);
            static_cast<Node2D*>(object.get())->set_position({x * 16.0 + 8.0, y * 16.0 + 8.0});
            m->objects()->add_child(std::move(object));
            ++placed;
        }
    }
    for (int f = 0; f < 30; ++f) island.tree->step(kFrame);
    m->set_preview_item(island.row(ItemIds::wooden_chair_id));
    int i = 0;
    for (auto _ : state) {
        // The player walks a row; the preview follows the cell ahead.
        island.player->set_global_position({(i % 40 - 20) * 16.0 + 8.0, 8.0});
        m->_process(kFrame);
        ++i;
    }
    state.counters["objects"] = static_cast<double>(m->objects()->get_child_count());
}
BENCHMARK(BM_PreviewAmongPlacedObjects)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    using namespace qm;
    declare_project_settings();
    register_game_scenes();
    Log::set_sink([](LogLevel, std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
