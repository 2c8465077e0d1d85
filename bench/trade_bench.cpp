// The two lists of crafting and trade, built as the player opens them: the crafting menu's list
// with every recipe open (all five skills at their top level), and every list of the catalogue
// with the cart refreshed at tier 10 after day 16, when the animal houses are listed too
// (target for each: under 8 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "Actor/Player.h"
#include "Data/ItemsDb.h"
#include "Effects/LoveBuffEffect.h"
#include "GameBoot.h"
#include "GameWorldState.h"
#include "GlobalModifiers.h"
#include "Level/DayCycle.h"
#include "Level/Storyline.h"
#include "Objects/CraftingBenchController.h"
#include "Objects/GenericObject.h"
#include "Objects/OrderDeskController.h"
#include "Objects/PickableObject.h"
#include "UI/CraftsMenu.h"
#include "UI/GameEventsBar.h"
#include "UI/Settings.h"
#include "UI/ShopController.h"
#include "UI/ShopMenu.h"
#include "UI/Tutorial.h"
#include "Utils/GameActions.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Weather/Weather.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"

namespace {

using namespace qm;
using Clock = std::chrono::steady_clock;

// Times two menu lists by hand with a steady clock and gives the library each pass's time, so that
// setup stays out of the figures. Each benchmark builds its own House, a small scene tree with the
// singletons and a player, places one object in it and steps the tree once before the loop. Skills
// raised for one benchmark therefore do not reach the other. main has to register the scenes
// first, because House and its place method create them by name.
double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The tree owns all the nodes. The raw pointers are borrowed from it and are valid only as long as
// the House lives.
struct House {
    std::unique_ptr<SceneTree> tree;
    Node* items = nullptr;
    Storyline* story = nullptr;

    House() : tree(std::make_unique<SceneTree>()) {
        tree->add_singleton(std::make_unique<GameUtils>());
        tree->add_singleton(std::make_unique<ItemsDb>());
        tree->add_singleton(std::make_unique<GameWorldState>());
        tree->add_singleton(std::make_unique<Settings>());
        tree->add_singleton(std::make_unique<SFXPlayerNode>());
        tree->add_singleton(std::make_unique<GameEventsBar>());
        tree->add_singleton(std::make_unique<Tutorial>());
        story = tree->add_singleton_as<Storyline>(std::make_unique<Storyline>());
        tree->add_singleton(std::make_unique<Weather>());
        auto* clock = tree->add_singleton_as<DayCycle>(std::make_unique<DayCycle>());
        // Past day 16, which the catalogue's longest list needs.
        clock->days_passed = 20;
        // Created through the registry, so GlobalModifiers::register_scene must have run before a
        // House is built.
        tree->add_singleton(SceneRegistry::instance(GlobalModifiers::kSceneName));
        Node* level = tree->set_current_scene(std::make_unique<Node2D>("Level"));
        items = level->add_child(std::make_unique<Node2D>("LevelItemsContainer"));
        // The group lets other code find this container without knowing its path in the tree.
        items->add_to_group("LevelItemsContainer");
        items->add_child(std::make_unique<Player>());
    }
    // Instances a registered scene, hands it to the items container and returns the controller
    // found under its root by node name. The tree keeps ownership, so the caller must not delete
    // the result.
    template <typename Controller>
    Controller* place(const char* scene, const char* controller) {
        GenericObject* root = items->add_child(SceneRegistry::instance_as<GenericObject>(scene));
        return root->get_node_as<Controller>(controller);
    }
};

void BM_CraftingListWithEveryRecipe(benchmark::State& state) {
    House house;
    // Every skill at its top level from the morning's snapshot.
    for (double* exp : {&house.story->farming_exp, &house.story->mining_exp, &house.story->foraging_exp,
                        &house.story->crafting_exp, &house.story->fishing_exp}) {
        *exp = 1e6;
    }
    // Has to follow the loop above: taken earlier, the snapshot would hold the old experience
    // instead of 1e6.
    house.story->capture_day_exp();
    auto* bench = house.place<CraftingBenchController>(CraftingBenchController::kSceneName, "CraftingBenchController");
    // One frame passes before timing starts, so what the new nodes do in their first step is not
    // counted.
    house.tree->step(1.0 / 60.0);
    double work = 0.0;
    int builds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        bench->get_menu()->build_list();
        const double s = seconds_since(start);
        work += s;
        ++builds;
        // With UseManualTime the library goes by this value, so the bookkeeping around the build
        // is left out.
        state.SetIterationTime(s);
    }
    state.counters["rows"] = static_cast<double>(bench->get_menu()->get_rows().size());
    // The mean of the passes in milliseconds: 40 builds taking 0.2 seconds together give 1000 *
    // 0.2 / 40 = 5. The fixed count of 40 iterations keeps the divisor above zero.
    state.counters["build_ms"] = 1000.0 * work / builds;
}
BENCHMARK(BM_CraftingListWithEveryRecipe)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_CatalogueAtTierTen(benchmark::State& state) {
    House house;
    auto* desk = house.place<OrderDeskController>(OrderDeskController::kSceneName, "OrderDeskController");
    house.tree->step(1.0 / 60.0);
    ShopMenu* menu = desk->get_menu();
    // The shop is loaded once, outside the timed part; the loop then refreshes the menu over the
    // same stock.
    menu->get_controller()->load_shop(10, 1e6);
    double work = 0.0;
    int refreshes = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        menu->refresh();
        const double s = seconds_since(start);
        work += s;
        ++refreshes;
        state.SetIterationTime(s);
    }
    state.counters["refresh_ms"] = 1000.0 * work / refreshes;
}
BENCHMARK(BM_CatalogueAtTierTen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
    declare_project_settings();
    // Set after the declarations, so true stands whatever value they gave, and before the
    // benchmarks run, so it already holds when a House creates its Storyline.
    ProjectSettings::set("custom/debug/story_disabled", true);
    GlobalModifiers::register_scene();
    LoveBuffEffect::register_scene();
    PickableObject::register_scene();
    CraftingBenchController::register_scene();
    OrderDeskController::register_scene();
    add_game_actions();
    // An empty sink drops the log messages, which would otherwise mix with the results and add
    // their writing time to the figures.
    Log::set_sink([](LogLevel, std::string_view) {});
    // Setup needs its own main in place of BENCHMARK_MAIN, as it must be finished before
    // RunSpecifiedBenchmarks calls the functions above.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
