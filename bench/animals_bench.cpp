// The island's creatures at their busiest: ten coops and ten barns with full herds, 100 eggs
// lying about, a pet, 15 bees and 150 crickets. It measures the logic of one frame with all of
// them moving and thinking (target: under 0.5 ms), and their wake-up as the day clock calls
// it, the animals' daily steps and the barns' (target: under 2 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "Actor/Bee.h"
#include "Actor/Chicken.h"
#include "Actor/ChickenBaby.h"
#include "Actor/ChickenEgg.h"
#include "Actor/Cow.h"
#include "Actor/CowBaby.h"
#include "Actor/Cricket.h"
#include "Actor/PetScenes.h"
#include "Actor/Player.h"
#include "Actor/PlayerPetController.h"
#include "Data/ItemsDb.h"
#include "Effects/LoveBuffEffect.h"
#include "GameBoot.h"
#include "GameWorldState.h"
#include "GlobalModifiers.h"
#include "Level/DailyParticipants.h"
#include "Level/DailyStep.h"
#include "Level/DayCycle.h"
#include "Level/Storyline.h"
#include "Objects/ChickenHouseController.h"
#include "Objects/CowHouseController.h"
#include "Objects/GenericObject.h"
#include "Objects/PickableObject.h"
#include "UI/GameEventsBar.h"
#include "UI/Settings.h"
#include "UI/Tutorial.h"
#include "Utils/GameActions.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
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

// One fixed step of 1/60 s goes to the physics world, the physics callbacks and the process
// callbacks alike, so the simulated time per frame does not depend on how long the frame really
// took.
constexpr double kFrame = 1.0 / 60.0;
// Counts each kind of house, so busy_farm() builds 20 in all.
constexpr int kHouses = 10;
// Shared out by integer division, so it has to be a multiple of kHouses: 100 / 10 gives 10 a coop,
// while 105 would still give 10 and lose five.
constexpr int kEggs = 100;
constexpr int kBees = 15;
constexpr int kCrickets = 150;

// Runs one whole frame by hand with exactly one physics step. Input is moved on at each stage
// (frame, physics, process) just before the tree's callbacks for that stage run, and end_frame()
// comes last.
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

// The tree owns every node here; the other members are plain pointers into it, usable only while
// the Farm lives. The constructor makes the bare island with its player, which is all
// BM_AFrameWithoutThem needs, and busy_farm() adds the creatures on top.
struct Farm {
    std::unique_ptr<SceneTree> tree;
    Node* items = nullptr;
    Player* player = nullptr;
    DayCycle* clock = nullptr;

    Farm() : tree(std::make_unique<SceneTree>()) {
        auto* utils = tree->add_singleton_as<GameUtils>(std::make_unique<GameUtils>());
        tree->add_singleton(std::make_unique<ItemsDb>());
        tree->add_singleton(std::make_unique<GameWorldState>());
        tree->add_singleton(std::make_unique<Settings>());
        tree->add_singleton(std::make_unique<SFXPlayerNode>());
        tree->add_singleton(std::make_unique<GameEventsBar>());
        tree->add_singleton(std::make_unique<Tutorial>());
        tree->add_singleton(std::make_unique<Storyline>());
        tree->add_singleton(std::make_unique<Weather>());
        // The clock is started, paused and then set to 12.0, so every benchmark begins at the same
        // point of the day.
        clock = tree->add_singleton_as<DayCycle>(std::make_unique<DayCycle>());
        clock->startup();
        clock->pause();
        clock->set_day_position(12.0);
        // Unlike the singletons above, this one comes from the scene registry, so main() must have
        // registered its scene before any Farm is built.
        tree->add_singleton(SceneRegistry::instance(GlobalModifiers::kSceneName));
        Node* level = tree->set_current_scene(std::make_unique<Node2D>("Level"));
        items = level->add_child(std::make_unique<Node2D>("LevelItemsContainer"));
        items->add_to_group("LevelItemsContainer");
        player = items->add_child(std::make_unique<Player>());
        player->set_position({8.0, 8.0});
        utils->is_controller = false;
    }
    // A house restored with a full herd, its young halfway grown.
    template <typename House>
    void house(int k, const std::vector<std::pair<std::string, Value>>& meta) {
        // Builds the same kind of record a save would hold and loads it before the node joins the
        // tree, so the house already has its herd's numbers when it enters.
        std::unique_ptr<GenericObject> made = SceneRegistry::instance_as<GenericObject>(House::kSceneName);
        Value record = Value::object();
        // Five houses to a row, 200 apart across and 120 down. For k = 13 the column is 3 and the
        // row 2, giving (600, 240). Coops use k 0 to 9 and barns 10 to 19, so no two share a spot.
        record["global_position"] = Vector2{200.0 * (k % 5), 120.0 * (k / 5)}.to_string();
        Value pairs = Value::array();
        // Each entry becomes a two-element [key, value] array, and the order of the list is kept.
        for (const auto& [key, value] : meta) pairs.push_back(Value::array({key, value}));
        record["meta"] = pairs;
        made->persist_load(record);
        items->add_child(std::move(made));
    }
    // Walks the wake-up table in its own order and calls advance_cycle() on the members of the
    // five groups named below, leaving out the other rows so that only the animals' share is
    // timed.
    void morning() {
        for (const DailyStepRow& row : daily_step::kWakeUp) {
            // Held as a std::string so that the tests below compare the text and not pointers.
            const std::string group = row.group;
            if (group != "Chicken" && group != "ChickenBaby" && group != "ChickenEgg" && group != "CowBaby" &&
                group != "CowHouse") {
                continue;
            }
            for (Node* member : tree->get_nodes_in_group(group)) {
                // A row with an empty controller path means the member takes the step itself;
                // otherwise the path leads from the member to the node that does. A target that is
                // null or no DailyParticipant fails the cast and is passed over.
                Node* target = *row.controller ? member->get_node(row.controller) : member;
                if (auto* participant = dynamic_cast<DailyParticipant*>(target)) participant->advance_cycle();
            }
        }
    }
};

Value egg_list(int n, const Vector2& at) {
    Value out = Value::array();
    for (int i = 0; i < n; ++i) {
        Value e = Value::object();
        // Rows of ten, 3 apart: i = 23 falls in column 3 of row 2, so it lies at `at` + (9, 6).
        // With the ten eggs asked for here there is a single row, x from 0 to 27.
        e["global_position"] = (at + Vector2{(i % 10) * 3.0, (i / 10) * 3.0}).to_string();
        e["progress"] = 0;
        out.push_back(e);
    }
    return out;
}

std::unique_ptr<Farm> busy_farm() {
    auto farm = std::make_unique<Farm>();
    for (int k = 0; k < kHouses; ++k) {
        // Two hens and a chick, and ten eggs a coop: 100 in all.
        farm->house<ChickenHouseController>(k, {{ChickenHouseController::kChickensAmount, 2},
                                                {ChickenHouseController::kChicksAmount, 1},
                                                {ChickenHouseController::kEggsInfo, egg_list(kEggs / kHouses, {0.0, 40.0})}});
        farm->house<CowHouseController>(kHouses + k, {{CowHouseController::kCowsAmount, 1},
                                                      {CowHouseController::kBabyCowsAmount, 1},
                                                      {CowHouseController::kProductionCount, 3}});
    }
    farm->player->get_pet_controller()->set_pet_id("u1nQK");
    farm->player->get_pet_controller()->spawn_pet();
    for (int i = 0; i < kBees; ++i) {
        auto bee = SceneRegistry::instance_as<Bee>(Bee::kSceneName);
        // Set before the bee enters the tree, so the state is already forced when its first frame
        // runs.
        bee->force_fly_state = true;
        bee->set_position({20.0 + i * 8.0, -20.0});
        farm->items->add_child(std::move(bee));
    }
    for (int i = 0; i < kCrickets; ++i) {
        auto cricket = SceneRegistry::instance_as<Cricket>(Cricket::kSceneName);
        // Ten rows of 15, 20 apart: the first cricket is at (400, 300) and the last, i = 149, at
        // (680, 480).
        cricket->set_position({400.0 + (i % 15) * 20.0, 300.0 + (i / 15) * 20.0});
        farm->items->add_child(std::move(cricket));
    }
    // Two simulated seconds pass untimed, so first-frame work does not count in the measurements.
    for (int i = 0; i < 120; ++i) frame(*farm->tree);
    return farm;
}

void BM_AFrameOfTheCreatures(benchmark::State& state) {
    std::unique_ptr<Farm> farm = busy_farm();
    double work = 0.0;
    int frames = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        frame(*farm->tree);
        const double s = seconds_since(start);
        work += s;
        ++frames;
        // With UseManualTime() the reported time is the one handed over here; the same seconds are
        // summed in work for the frame_ms average.
        state.SetIterationTime(s);
    }
    state.counters["frame_ms"] = 1000.0 * work / frames;
    // Counted after the loop, so these figures show what is in the groups once the timed frames
    // have run.
    state.counters["eggs"] = static_cast<double>(farm->tree->get_nodes_in_group(ChickenEgg::kGroup).size());
    state.counters["animals"] = static_cast<double>(farm->tree->get_nodes_in_group(Chicken::kGroup).size() +
                                                    farm->tree->get_nodes_in_group(ChickenBaby::kGroup).size() +
                                                    farm->tree->get_nodes_in_group(CowBaby::kGroup).size());
}
// The fixed count makes each run cover the same ten simulated seconds, as does the run without the
// creatures, so the two averages can be compared.
BENCHMARK(BM_AFrameOfTheCreatures)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

// The frame of a player alone, the same island without the creatures: the creatures' own
// share is the difference.
void BM_AFrameWithoutThem(benchmark::State& state) {
    Farm farm;
    for (int i = 0; i < 60; ++i) frame(*farm.tree);
    double work = 0.0;
    int frames = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        frame(*farm.tree);
        const double s = seconds_since(start);
        work += s;
        ++frames;
        state.SetIterationTime(s);
    }
    state.counters["frame_ms"] = 1000.0 * work / frames;
}
BENCHMARK(BM_AFrameWithoutThem)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

// Each round needs a new farm, because morning() moves the animals on by a day and a second call
// would measure a different state.
void BM_TheirWakeUp(benchmark::State& state) {
    double work = 0.0;
    int mornings = 0;
    for (auto _ : state) {
        // Pausing keeps the building out of the library's own timers; the manual time leaves it
        // out anyway, as start is taken afterwards. The farm's destruction at the end of the round
        // comes after s is read, so it is not in that figure either.
        state.PauseTiming();
        std::unique_ptr<Farm> farm = busy_farm();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        farm->morning();
        const double s = seconds_since(start);
        work += s;
        ++mornings;
        state.SetIterationTime(s);
    }
    state.counters["wake_up_ms"] = 1000.0 * work / mornings;
}
// Every round also builds a farm and runs its 120 settling frames untimed, so the count is kept
// low.
BENCHMARK(BM_TheirWakeUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    // Settings and scenes come first, since each Farm makes its nodes from the registry as the
    // benchmarks run.
    declare_project_settings();
    ProjectSettings::set("custom/debug/story_disabled", true);
    GlobalModifiers::register_scene();
    LoveBuffEffect::register_scene();
    PickableObject::register_scene();
    Player::register_scene();
    Bee::register_scene();
    Cricket::register_scene();
    pet_scenes::register_scenes();
    ChickenHouseController::register_scene();
    CowHouseController::register_scene();
    add_game_actions();
    // Log messages are dropped, so writing them out neither adds to the timed frames nor mixes
    // with the results.
    Log::set_sink([](LogLevel, std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
