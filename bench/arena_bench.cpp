// The arena's crowd at its largest: wave 8 on difficulty 3 with 223 slimes (149 and a group of
// 74, the most the cap lets in) chasing an untouchable hero who holds Luna's guardian, the
// crazy pots and the star fire at level 10, soft collision on, one queued slime placed each
// frame. A frame is the physics step, processing, timers and drawing through the null
// renderer. Target: under 4 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "Actor/Stats.h"
#include "Effects/DamageNumber.h"
#include "Effects/SandCrush.h"
#include "GameBoot.h"
#include "Minigames/VuzuZodIrev/EnemySpawner.h"
#include "Minigames/VuzuZodIrev/Level.h"
#include "Minigames/VuzuZodIrev/Player.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevGlobals.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevScenes.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Renderer.h"

namespace {

using namespace qm;
using G = VuzuZodIrevGlobals;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCrowd = 223;

void frame(SceneTree& tree, CanvasRenderer& canvas) {
    PhysicsWorld::of(tree).step(kFrame);
    tree.step(kFrame);
    canvas.draw(tree);
}

void BM_ArenaCrowdFrame(benchmark::State& state) {
    declare_project_settings();
    ProjectSettings::reset();
    vuzuzodirev::register_scenes();
    DamageNumber::register_scene();
    SandCrush::register_scene();
    G::reseed_from_clock = false;
    Random::global().seed(8);
    auto tree = std::make_unique<SceneTree>();
    tree->add_singleton(std::make_unique<GameUtils>());
    tree->add_singleton(std::make_unique<SFXPlayerNode>());
    auto* globals = tree->add_singleton_as<G>(std::make_unique<G>());
    globals->current_wave = 8;
    globals->current_difficulty = 3;
    Node* game = tree->set_current_scene(std::make_unique<Node>("Game"));
    auto made = SceneRegistry::instance_as<vuzuzodirev::Level>(vuzuzodirev::Level::kSceneName);
    made->wave = 8;
    made->difficulty = 3;
    vuzuzodirev::Level* level = game->add_child(std::move(made));
    vuzuzodirev::Player* player = level->player();
    player->invulnerable = true;
    player->add_weapon(G::LUNAS_GUARDIAN, 10);
    player->add_weapon(G::CRAZY_POT, 10);
    player->add_weapon(G::STARFIRE, 10);
    vuzuzodirev::EnemySpawner* spawner = level->spawner();
    spawner->stop_spawning();
    for (int i = 0; i < kCrowd; ++i) spawner->spawn_queue.push_back(i % 3);
    // Everyone in and awake, the hero kept alive and kept from level-ups' pauses.
    player->stats()->prevent_leveling = true;
    for (int i = 0; i < kCrowd + 120; ++i) {
        tree->set_paused(false);
        PhysicsWorld::of(*tree).step(kFrame);
        tree->step(kFrame);
    }
    std::unique_ptr<Renderer> renderer = Renderer::create_null(1280, 720);
    CanvasRenderer canvas(renderer.get());
    for (auto _ : state) {
        spawner->spawn_queue.push_back(G::GREEN_SLIME);
        frame(*tree, canvas);
        // The newest one goes again, so the crowd stays its size.
        Node* enemies = level->enemies_container();
        if (enemies->get_child_count() > kCrowd) enemies->get_child(enemies->get_child_count() - 1)->queue_free();
        tree->set_paused(false);
    }
    state.counters["slimes"] = static_cast<double>(level->enemies_container()->get_child_count());
    const auto count = [](auto&& self, const Node* n) -> double {
        double total = 1.0;
        for (const Node* c : n->get_children()) total += self(self, c);
        return total;
    };
    state.counters["nodes"] = count(count, tree->get_root());
    G::reseed_from_clock = true;
}
BENCHMARK(BM_ArenaCrowdFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
