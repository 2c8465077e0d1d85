// The player walking among 2,000 registered world objects: the logic of one frame (input,
// the physics step, the physics and process updates, the end of the frame), drawing aside.
// Target: under 1 ms a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "Actor/Player.h"
#include "Data/ItemsDb.h"
#include "Effects/LoveBuffEffect.h"
#include "GameBoot.h"
#include "GameWorldState.h"
#include "GlobalModifiers.h"
#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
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
#include "engine/physics/CollisionShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

using namespace qm;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kObjects = 2000;
constexpr int kSide = 46;  // cells a side of the square the objects fill
constexpr int kWalkFrames = 120;

// One frame as the application runs it, without drawing.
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

void BM_PlayerAmongObjects(benchmark::State& state) {
    auto tree = std::make_unique<SceneTree>();
    auto* utils = tree->add_singleton_as<GameUtils>(std::make_unique<GameUtils>());
    tree->add_singleton(std::make_unique<ItemsDb>());
    auto* registry = tree->add_singleton_as<GameWorldState>(std::make_unique<GameWorldState>());
    tree->add_singleton(std::make_unique<Settings>());
    tree->add_singleton(std::make_unique<SFXPlayerNode>());
    tree->add_singleton(std::make_unique<Tutorial>());
    tree->add_singleton(std::make_unique<Storyline>());
    tree->add_singleton(SceneRegistry::instance(GlobalModifiers::kSceneName));
    Node* level = tree->set_current_scene(std::make_unique<Node2D>("Level"));
    auto* items = level->add_child(std::make_unique<Node2D>("LevelItemsContainer"));
    items->add_to_group("LevelItemsContainer");
    const auto sheet = TextureCache::instance().get("assets/objects/stones.png");
    // Objects on every cell of the square but the player's row, each with a sprite and a body.
    int made = 0;
    for (int y = -kSide / 2; y < kSide / 2 && made < kObjects; ++y) {
        for (int x = -kSide / 2; x < kSide / 2 && made < kObjects; ++x) {
            if (y == 0) continue;
            auto* o = items->add_child(std::make_unique<GenericObject>("Stone"));
            o->set_position({x * 16.0 + 8.0, y * 16.0 + 8.0});
            auto* sprite = o->add_child(std::make_unique<Sprite>("Sprite"));
            sprite->set_texture(sheet);
            sprite->set_hframes(9);
            o->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle({6.0, 4.0})));
            ++made;
        }
    }
    auto* player = items->add_child(std::make_unique<Player>());
    player->set_position({8.0, 8.0});
    registry->collect_objects();
    utils->is_controller = false;
    for (int i = 0; i < 60; ++i) frame(*tree);

    double work = 0.0;
    double longest = 0.0;
    int frames = 0;
    bool right = true;
    double walked = 0.0;
    for (auto _ : state) {
        const double from = player->get_position().x;
        Input::get().action_press(right ? "ui_dright" : "ui_dleft");
        for (int i = 0; i < kWalkFrames; ++i) {
            const Clock::time_point start = Clock::now();
            frame(*tree);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            work += seconds;
            longest = std::max(longest, seconds);
            ++frames;
        }
        Input::get().action_release(right ? "ui_dright" : "ui_dleft");
        walked += std::abs(player->get_position().x - from);
        right = !right;
        state.SetIterationTime(work / frames * kWalkFrames);
    }
    state.counters["objects"] = registry->entry_count();
    // Proof the player walked rather than stood: pixels covered a lap.
    state.counters["walked_px"] = walked / static_cast<double>(state.iterations());
    state.counters["frame_ms"] = 1000.0 * work / frames;
    state.counters["longest_frame_ms"] = 1000.0 * longest;
    tree.reset();
}
BENCHMARK(BM_PlayerAmongObjects)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    declare_project_settings();
    ProjectSettings::set("custom/debug/story_disabled", true);
    GlobalModifiers::register_scene();
    LoveBuffEffect::register_scene();
    add_game_actions();
    Log::set_sink([](LogLevel, std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
