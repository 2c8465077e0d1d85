// The wake-up steps of the production objects on a busy island: a 64-cell mailbox sold, then
// the morning of 100 bee houses, 100 drying racks (each with a fish on a clear morning) and 100
// fish traps, as the day clock calls them (target: under 2 ms); and the frame a full trap is
// emptied, its 50 fish thrown out and arriving as pickups (target: under 4 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "Actor/Player.h"
#include "Data/ItemsDb.h"
#include "Effects/LoveBuffEffect.h"
#include "GameBoot.h"
#include "GameWorldState.h"
#include "GlobalModifiers.h"
#include "Level/DayCycle.h"
#include "Level/FishSpawnManager.h"
#include "Level/Storyline.h"
#include "Objects/BeeHouseController.h"
#include "Objects/FishDryingRackController.h"
#include "Objects/FishTrapController.h"
#include "Objects/GenericObject.h"
#include "Objects/MailBoxController.h"
#include "Objects/PickableObject.h"
#include "Objects/ProductionScenes.h"
#include "UI/GameEventsBar.h"
#include "UI/Inventory.h"
#include "UI/Settings.h"
#include "UI/Tutorial.h"
#include "Utils/GameActions.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace qm;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
// Also the stride of the place indexes in the first benchmark: bee houses take 0 to 99, racks 100
// to 199 and traps 200 to 299.
constexpr int kEach = 100;
constexpr const char* kSardine = "u6ylP";

// Runs one engine frame by hand in a fixed order: input is flushed into the tree first, the
// physics world steps before the nodes' physics callbacks, and the process callbacks come after
// both. Physics and process get the same step, so a frame doesn't depend on the wall clock.
void frame(SceneTree& tree) {
    Input& in = Input::get();
    in.begin_frame();
    in.flush_events(&tree);
    in.begin_physics_step();
    PhysicsWorld::of(tree).step(kFrame);
    tree.physics_frame(kFrame);
    in.begin_process();
    tree.process_frame(kFrame);
    tree.end_frame();
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The tree owns every node; items and player are plain pointers into it, so they are good only
// while the tree lives and those nodes stay in it.
struct Island {
    std::unique_ptr<SceneTree> tree;
    Node* items = nullptr;
    Player* player = nullptr;

    Island() : tree(std::make_unique<SceneTree>()) {
        // The singletons go into the tree before any level node is made, so nodes that look one up
        // while being added can find it.
        auto* utils = tree->add_singleton_as<GameUtils>(std::make_unique<GameUtils>());
        tree->add_singleton(std::make_unique<ItemsDb>());
        tree->add_singleton(std::make_unique<GameWorldState>());
        tree->add_singleton(std::make_unique<Settings>());
        tree->add_singleton(std::make_unique<SFXPlayerNode>());
        tree->add_singleton(std::make_unique<GameEventsBar>());
        tree->add_singleton(std::make_unique<Tutorial>());
        tree->add_singleton(std::make_unique<Storyline>());
        tree->add_singleton(std::make_unique<Weather>());
        tree->add_singleton(std::make_unique<DayCycle>());
        tree->add_singleton(SceneRegistry::instance(GlobalModifiers::kSceneName));
        Node* level = tree->set_current_scene(std::make_unique<Node2D>("Level"));
        items = level->add_child(std::make_unique<Node2D>("LevelItemsContainer"));
        items->add_to_group("LevelItemsContainer");
        auto* fish = level->add_child(std::make_unique<Node2D>("FishManager"));
        fish->add_to_group("FishManager");
        fish->add_child(std::make_unique<FishSpawnManager>());
        player = items->add_child(std::make_unique<Player>());
        // Outside the grid that place() fills, which starts at (32, 32), so no placed object
        // shares the player's spot.
        player->set_position({8.0, 8.0});
        utils->is_controller = false;
    }
    // Turns k into a cell of a grid 20 wide with 16 units between cells: k = 0 lands at (32, 32),
    // and k = 123 is column 3, row 6, so (80, 128). Equal values of k land on the same spot. The
    // scene must already be registered. Ownership passes to items and the caller gets a plain
    // pointer.
    GenericObject* place(const std::string& scene, int k) {
        std::unique_ptr<GenericObject> made = SceneRegistry::instance_as<GenericObject>(scene);
        made->set_position({32.0 + 16.0 * (k % 20), 32.0 + 16.0 * (k / 20)});
        return items->add_child(std::move(made));
    }
    template <typename Controller>
    void advance(const char* group, const char* controller) {
        // The controller is a node found by name under each group member, and a member without one
        // is passed over. Both lookups run between the caller's clock readings, so they count
        // towards the measured time.
        for (Node* member : tree->get_nodes_in_group(group)) {
            if (auto* c = member->get_node_as<Controller>(controller)) c->advance_cycle();
        }
    }
    // Drops only the pickups lying directly under items and leaves the player and the placed
    // objects. Without it pickups would pile up from one iteration to the next and slow the later
    // ones. The frame it runs must stay outside the timed part.
    void clear_pickups() {
        for (Node* child : items->get_children()) {
            if (dynamic_cast<PickableObject*>(child)) child->queue_free();
        }
        frame(*tree);
    }
};

void BM_WakeUpOfTheProducers(benchmark::State& state) {
    Island island;
    // Index 399 is column 19, row 19, at (336, 336), well clear of the 300 producers placed below.
    GenericObject* mailbox = island.place(MailBoxController::kSceneName, 399);
    auto* sale = mailbox->get_node_as<MailBoxController>("MailBoxController");
    sale->get_inventory()->set_size(Inventory::kMaxCells);
    std::vector<FishDryingRackController*> racks;
    for (int k = 0; k < kEach; ++k) {
        island.place(BeeHouseController::kSceneName, k);
        racks.push_back(island.place(FishDryingRackController::kSceneName, kEach + k)
                            ->get_node_as<FishDryingRackController>("FishDryingRackController"));
        island.place(FishTrapController::kSceneName, 2 * kEach + k);
    }
    // One untimed frame lets the freshly placed objects settle, so their first-frame work doesn't
    // fall into the first morning.
    frame(*island.tree);
    const ItemsDb* db = singleton<ItemsDb>();
    std::vector<std::string> goods;
    // Takes distinct item ids until there is one for each mailbox cell, or fewer if the database
    // runs out first.
    for (auto it = db->items_dict().begin(); it != db->items_dict().end() && goods.size() < Inventory::kMaxCells; ++it) {
        goods.push_back(it.key());
    }
    double work = 0.0;
    double longest = 0.0;
    int mornings = 0;
    double parts[4] = {0.0, 0.0, 0.0, 0.0};
    for (auto _ : state) {
        // Filling the mailbox and loading the racks happen before the clock starts. They are
        // repeated for each iteration, so a morning doesn't depend on what the one before left
        // behind.
        for (const std::string& id : goods) sale->get_inventory()->add_item(id, 5);
        for (FishDryingRackController* rack : racks) {
            rack->drying_id = kSardine;
            rack->produce_id = "nzw8_";
        }
        // Each reading ends one stage and starts the next, so the first three parts leave no gap
        // between them. The last part reads the clock again just after the total is taken, so the
        // four can add up to a hair more than s.
        const Clock::time_point start = Clock::now();
        sale->sell_contents();
        const Clock::time_point sold = Clock::now();
        island.advance<BeeHouseController>(BeeHouseController::kGroup, "BeeHouseController");
        const Clock::time_point bees = Clock::now();
        island.advance<FishDryingRackController>(FishDryingRackController::kGroup, "FishDryingRackController");
        const Clock::time_point dried = Clock::now();
        island.advance<FishTrapController>(FishTrapController::kGroup, "FishTrapController");
        const double s = seconds_since(start);
        parts[0] += std::chrono::duration<double>(sold - start).count();
        parts[1] += std::chrono::duration<double>(bees - sold).count();
        parts[2] += std::chrono::duration<double>(dried - bees).count();
        parts[3] += seconds_since(dried);
        work += s;
        longest = std::max(longest, s);
        ++mornings;
        // The library reports this value, in seconds, instead of its own timing, which would
        // include the refilling above and the cleanup below.
        state.SetIterationTime(s);
        island.clear_pickups();
    }
    // Seconds summed over the mornings become a mean in milliseconds: 0.09 s over 60 mornings
    // gives 1.5. The longest is kept beside it because a mean hides a single slow morning.
    state.counters["wake_up_ms"] = 1000.0 * work / mornings;
    state.counters["longest_wake_up_ms"] = 1000.0 * longest;
    state.counters["sale_ms"] = 1000.0 * parts[0] / mornings;
    state.counters["bee_houses_ms"] = 1000.0 * parts[1] / mornings;
    state.counters["racks_ms"] = 1000.0 * parts[2] / mornings;
    state.counters["traps_ms"] = 1000.0 * parts[3] / mornings;
}
// The count is fixed because only the manual time would count towards the library's minimum run
// time, and the untimed setup would then be repeated far more often.
BENCHMARK(BM_WakeUpOfTheProducers)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_AFullTrapEmptied(benchmark::State& state) {
    Island island;
    GenericObject* root = island.place(FishTrapController::kSceneName, 0);
    auto* trap = root->get_node_as<FishTrapController>("FishTrapController");
    frame(*island.tree);
    double work = 0.0;
    double longest = 0.0;
    int collects = 0;
    for (auto _ : state) {
        // The trap is filled again for each iteration before the clock starts, so the cost of
        // catching stays out of the figure.
        for (size_t i = 0; i < FishTrapController::kMostCaught; ++i) trap->advance_cycle();
        const Clock::time_point start = Clock::now();
        // Emitting the signal directly needs no input event or player in reach. The frame after it
        // belongs to the measurement, since work put off by the signal's handlers is done there.
        root->interact.emit();
        frame(*island.tree);
        const double s = seconds_since(start);
        work += s;
        longest = std::max(longest, s);
        ++collects;
        state.SetIterationTime(s);
        island.clear_pickups();
    }
    state.counters["collect_frame_ms"] = 1000.0 * work / collects;
    state.counters["longest_collect_frame_ms"] = 1000.0 * longest;
}
BENCHMARK(BM_AFullTrapEmptied)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

int main(int argc, char** argv) {
    declare_project_settings();
    // Set after the settings are declared and before any Island exists, so it is in force when
    // Storyline is constructed.
    ProjectSettings::set("custom/debug/story_disabled", true);
    // Scenes are made by name, so registration has to come before the benchmarks run: Island asks
    // for the GlobalModifiers scene and place() for the producers'.
    GlobalModifiers::register_scene();
    LoveBuffEffect::register_scene();
    PickableObject::register_scene();
    ProductionScenes::register_scenes();
    add_game_actions();
    // Drops all log lines, so writing them can't add to the timings or mix with the results.
    Log::set_sink([](LogLevel, std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
