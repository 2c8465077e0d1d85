// The farm at scale: one frame of logic with 2,000 crops standing; the night (the day end and
// the morning) on a 60 x 60 tilled field holding 2,000 crops, 500 mounds and 200 sprinklers;
// and one watering-can hit at farming level 5 (nine cells) on that field. Targets: the frame
// under 0.3 ms, the night under 10 ms, the hit under 1 ms. The frame is measured with the level
// and player alone and with the crops, so the crops' share shows.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GameBoot.h"
#include "Actor/Bee.h"
#include "Actor/Player.h"
#include "Actor/PlayerImprovedAction.h"
#include "Data/ItemsDb.h"
#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "Level/PlantsManager.h"
#include "Level/PlayerHouseTransferer.h"
#include "Level/Storyline.h"
#include "Effects/SandCrush.h"
#include "Objects/Bump.h"
#include "Objects/GenericObject.h"
#include "Objects/PickableObject.h"
#include "Objects/Plant.h"
#include "Objects/Seedling.h"
#include "Objects/SprinklerController.h"
#include "UI/ToolMenu.h"
#include "Utils/GameUtils.h"
#include "Utils/SaveState.h"
#include "GameWorldState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"

namespace {

using namespace qm;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kSide = 60;
constexpr int kCrops = 2000;
constexpr int kMounds = 500;
constexpr int kSprinklers = 200;
const char* const kSeeds[] = {"O5P8T", "wEjhx", "HgWvv", "pBjFh", "gg_Id"};
const char* const kSprinklerKinds[] = {"81dLO", "2ocAS", "7KDsO"};

// A level (not generated) whose middle is one tilled field: mounds on the first cells, crops
// on the first 2,000 cells (so a quarter of them on mounds) and sprinklers on 200 cells past them.
struct Farm {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    LevelGenerator* level = nullptr;
    DayCycle* clock = nullptr;
    Player* player = nullptr;

    explicit Farm(int crops = kCrops) {
        tree->add_singleton(std::make_unique<GameUtils>());
        tree->add_singleton(std::make_unique<ItemsDb>());
        tree->add_singleton(std::make_unique<SaveState>());
        tree->add_singleton(std::make_unique<GameWorldState>());
        clock = tree->add_singleton_as<DayCycle>(std::make_unique<DayCycle>());
        // No weather: its day end (tomorrow's fog texture and such) is the sky's, not the farm's.
        auto* story = tree->add_singleton_as<Storyline>(std::make_unique<Storyline>());
        tree->add_singleton(std::make_unique<PlayerHouseTransferer>());
        // Farming level 5: the widest watering hit.
        story->farming_exp = Storyline::kMaxExp;
        story->capture_day_exp();
        Node* game = tree->set_current_scene(std::make_unique<Node>("Game"));
        auto made = SceneRegistry::instance_as<LevelGenerator>(LevelGenerator::kSceneName);
        made->set_temporary(true);
        level = game->add_child(std::move(made));
        player = level->player();
        player->set_position({-10000.0, -10000.0});
        PlantsManager* manager = level->plants_manager();
        std::vector<Vector2i> cells;
        for (int y = -kSide / 2; y < kSide / 2; ++y) {
            for (int x = -kSide / 2; x < kSide / 2; ++x) {
                level->sand_map()->set_cell(Vector2i{x, y}, SandTileMap::kTilled);
                cells.push_back({x, y});
            }
        }
        level->sand_map()->update_bitmask_region();
        for (int i = 0; i < kMounds; ++i) manager->_on_Player_hoe_ground({static_cast<double>(cells[i].x), static_cast<double>(cells[i].y)});
        const ItemsDb* db = tree->get_singleton_as<ItemsDb>(ItemsDb::kName);
        for (int i = 0; i < crops; ++i) {
            const char* seed = kSeeds[i % std::size(kSeeds)];
            Value row = Value::object();
            row["id"] = seed;
            if (const Value* r = db->find(ItemsDb::ITEMS, seed)) row["info"] = *r;
            manager->plant_at_position(row, Vector2{cells[i].x * 16.0 + 7.0, cells[i].y * 16.0 + 8.0});
        }
        for (int i = 0; i < kSprinklers; ++i) {
            auto root = SceneRegistry::instance_as<GenericObject>(SprinklerController::kSceneName);
            const Vector2i c = cells[kCrops + i * 7];
            root->set_meta("construction_id", kSprinklerKinds[i % std::size(kSprinklerKinds)]);
            root->set_position({c.x * 16.0 + 8.0, c.y * 16.0 + 8.0});
            level->object_container()->add_child(std::move(root));
        }
        // The pop-ins end.
        for (int f = 0; f < 60; ++f) tree->step(kFrame);
    }
};

// The whole frame of the level, with no crops (the level and its player alone) and with 2,000.
void BM_FrameWithCrops(benchmark::State& state) {
    Farm farm(static_cast<int>(state.range(0)));
    for (auto _ : state) farm.tree->step(kFrame);
    state.counters["crops"] = static_cast<double>(farm.level->plants_manager()->plants.size());
}
BENCHMARK(BM_FrameWithCrops)->Arg(0)->Arg(kCrops)->Unit(benchmark::kMillisecond);

// The day end alone, and with the morning (its sprinklers) after it.
void BM_DayEnd(benchmark::State& state) {
    Farm farm;
    for (auto _ : state) {
        farm.clock->_on_DayCycle_finished();
        state.PauseTiming();
        farm.tree->step(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DayEnd)->Unit(benchmark::kMillisecond);

void BM_FarmNight(benchmark::State& state) {
    Farm farm;
    for (auto _ : state) {
        farm.clock->_on_DayCycle_finished();
        farm.clock->_on_DayCycle_wake_up();
        state.PauseTiming();
        farm.tree->step(kFrame);
        state.ResumeTiming();
    }
    state.counters["wet_cells"] = static_cast<double>(farm.level->sand_watered_map()->get_used_cell_count());
}
BENCHMARK(BM_FarmNight)->Unit(benchmark::kMillisecond);

void BM_WateringHitLevel5(benchmark::State& state) {
    Farm farm;
    Player* p = farm.player;
    p->get_improved_action()->active = true;
    const Vector2 cell{4.0, 4.0};
    for (auto _ : state) {
        p->emit_hit("water_ground", cell);
        p->get_improved_action()->water(cell, {0.0, 1.0});
        state.PauseTiming();
        farm.level->sand_watered_map()->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WateringHitLevel5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    using namespace qm;
    declare_project_settings();
    for (void (*add)() : {&LevelGenerator::register_scene, &PlantsManager::register_scene, &Player::register_scene,
                          &Plant::register_scene, &Seedling::register_scene, &Bump::register_scene, &Bee::register_scene,
                          &SprinklerController::register_scene, &PickableObject::register_scene,
                          &SandCrush::register_scene}) {
        add();
    }
    Log::set_sink([](LogLevel, std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
