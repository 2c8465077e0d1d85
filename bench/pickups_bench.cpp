// 500 pickups floating beside the player, whose 64-cell backpack is open and full: the logic
// of one frame while they wait (input, the physics step, the physics and process updates, the
// end of the frame; drawing aside), their retry when a cell frees (every one of them is told,
// checks whether it fits now and sets off), and the frame that follows (all 500 fly in, the
// first caught takes the cell and the rest fall back to waiting). Targets: under 1 ms a frame,
// the retry under 2 ms.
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
#include "Level/Storyline.h"
#include "Objects/PickableObject.h"
#include "UI/GameEventsBar.h"
#include "UI/Inventory.h"
#include "UI/Settings.h"
#include "UI/Tutorial.h"
#include "Utils/GameActions.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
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
constexpr int kPickups = 500;
constexpr int kWaitFrames = 60;
// Frames after a cell frees until the flights have ended and everyone waits again.
constexpr int kSettleFrames = 30;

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

// A pickup within the player's monitoring area, past its delay; each of an item of its own,
// so each needs a cell of its own.
std::string pickup_id(int k) { return "pk" + std::to_string(k); }
void add_pickup(Node* items, int k) {
    auto p = std::make_unique<PickableObject>();
    p->item_id = pickup_id(k);
    p->count = 1 + k % 20;
    p->pickup_disabled_time = 0.0;
    p->set_position({8.0 + (k % 7) - 3.0, 8.0 + (k / 7 % 7) - 3.0});
    items->add_child(std::move(p));
}

void BM_PickupsBesideAFullBackpack(benchmark::State& state) {
    auto tree = std::make_unique<SceneTree>();
    auto* utils = tree->add_singleton_as<GameUtils>(std::make_unique<GameUtils>());
    tree->add_singleton(std::make_unique<ItemsDb>());
    tree->add_singleton(std::make_unique<GameWorldState>());
    tree->add_singleton(std::make_unique<Settings>());
    tree->add_singleton(std::make_unique<SFXPlayerNode>());
    tree->add_singleton(std::make_unique<GameEventsBar>());
    tree->add_singleton(std::make_unique<Tutorial>());
    tree->add_singleton(std::make_unique<Storyline>());
    tree->add_singleton(SceneRegistry::instance(GlobalModifiers::kSceneName));
    Node* level = tree->set_current_scene(std::make_unique<Node2D>("Level"));
    auto* items = level->add_child(std::make_unique<Node2D>("LevelItemsContainer"));
    items->add_to_group("LevelItemsContainer");
    auto* player = items->add_child(std::make_unique<Player>());
    player->set_position({8.0, 8.0});
    utils->is_controller = false;
    Inventory* backpack = player->get_inventory();
    backpack->set_size(Inventory::kMaxCells);
    for (int i = 0; i < Inventory::kMaxCells; ++i) backpack->add_item("fill" + std::to_string(i));
    for (int k = 0; k < kPickups; ++k) add_pickup(items, k);
    for (int i = 0; i < 60; ++i) frame(*tree);
    backpack->ui_show();

    double wait_work = 0.0;
    double longest = 0.0;
    double retry_work = 0.0;
    double longest_retry = 0.0;
    double flight_work = 0.0;
    double longest_flight = 0.0;
    int frames = 0;
    int iteration = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWaitFrames; ++i) {
            const Clock::time_point start = Clock::now();
            frame(*tree);
            const double s = seconds_since(start);
            wait_work += s;
            longest = std::max(longest, s);
            ++frames;
        }
        // A cell frees: every pickup hears of it, finds it fits now and sets off.
        const Clock::time_point start = Clock::now();
        backpack->remove_item("fill" + std::to_string(iteration % Inventory::kMaxCells));
        const double s = seconds_since(start);
        retry_work += s;
        longest_retry = std::max(longest_retry, s);
        // The next frame flies them all in: the first caught takes the cell, the others find
        // the backpack full again and wait.
        const Clock::time_point flight = Clock::now();
        frame(*tree);
        const double f = seconds_since(flight);
        flight_work += f;
        longest_flight = std::max(longest_flight, f);
        for (int i = 0; i < kSettleFrames; ++i) frame(*tree);
        // One pickup took the cell; a filler takes it back and one more pickup keeps the
        // crowd at its size.
        for (int cell = 0; cell < Inventory::kMaxCells; ++cell) {
            const std::string id = backpack->get_item_at(cell);
            if (id.starts_with("pk")) backpack->remove_item(id, backpack->get_item_count(id));
        }
        backpack->add_item("fill" + std::to_string(iteration % Inventory::kMaxCells));
        add_pickup(items, kPickups + iteration);
        for (int i = 0; i < 2; ++i) frame(*tree);
        ++iteration;
        state.SetIterationTime(wait_work / frames * kWaitFrames + retry_work / iteration);
    }
    state.counters["pickups"] = static_cast<double>(items->get_child_count());
    state.counters["frame_ms"] = 1000.0 * wait_work / frames;
    state.counters["longest_frame_ms"] = 1000.0 * longest;
    state.counters["retry_ms"] = 1000.0 * retry_work / iteration;
    state.counters["longest_retry_ms"] = 1000.0 * longest_retry;
    state.counters["flight_frame_ms"] = 1000.0 * flight_work / iteration;
    state.counters["longest_flight_frame_ms"] = 1000.0 * longest_flight;
    tree.reset();
}
BENCHMARK(BM_PickupsBesideAFullBackpack)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    declare_project_settings();
    ProjectSettings::set("custom/debug/story_disabled", true);
    GlobalModifiers::register_scene();
    LoveBuffEffect::register_scene();
    PickableObject::register_scene();
    add_game_actions();
    Log::set_sink([](LogLevel, std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
