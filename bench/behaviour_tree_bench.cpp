// The behaviour trees: the companion's physics tick (her blackboard's refresh and one run of her
// action tree) and one tick of a 500-task tree holding every kind of task. Each prints the
// allocations a tick makes. Targets: under 2 µs and under 50 µs a tick, no allocation outside a
// random composite's draw (which reuses its list once it has one).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "Actor/BehaviorTree/AlwaysFail.h"
#include "Actor/BehaviorTree/AlwaysSucceed.h"
#include "Actor/BehaviorTree/Invert.h"
#include "Actor/BehaviorTree/Leaf.h"
#include "Actor/BehaviorTree/Limit.h"
#include "Actor/BehaviorTree/Parallel.h"
#include "Actor/BehaviorTree/RandomSelector.h"
#include "Actor/BehaviorTree/RandomSequence.h"
#include "Actor/BehaviorTree/Repeat.h"
#include "Actor/BehaviorTree/Selector.h"
#include "Actor/BehaviorTree/Sequence.h"
#include "Actor/BehaviorTree/UntilFail.h"
#include "Actor/BehaviorTree/UntilSuccess.h"
#include "Actor/NPC.h"
#include "Actor/ZuroController.h"
#include "Level/DayCycle.h"
#include "Level/Storyline.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Weather/Weather.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Counted in the program's own allocator; kept out of line so the compiler pairs each new with
// this delete rather than with the malloc and free inside them.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace qm;

constexpr double kFrame = 1.0 / 60.0;

// A leaf that answers its runs in turn: success, failure, running, nothing.
class CyclingLeaf : public bt::Leaf {
public:
    explicit CyclingLeaf(int start) : bt::Leaf("Leaf"), turn_(start) {}
    void run() override {
        switch (turn_++ % 4) {
            case 0: success(); break;
            case 1: fail(); break;
            case 2: running(); break;
            default: break;
        }
    }

private:
    int turn_;
};

template <typename T>
T* add(bt::Task* parent, std::unique_ptr<T> task) {
    return parent->add_child(std::move(task));
}

// A group: one composite of the kind over the seven decorators, each over a leaf, and leaves.
int fill_group(bt::Task* group, int seed) {
    int tasks = 1;
    bt::Task* decorators[] = {
        add(group, std::make_unique<bt::AlwaysFail>()),   add(group, std::make_unique<bt::AlwaysSucceed>()),
        add(group, std::make_unique<bt::Invert>()),       add(group, std::make_unique<bt::Limit>()),
        add(group, std::make_unique<bt::Repeat>()),       add(group, std::make_unique<bt::UntilFail>()),
        add(group, std::make_unique<bt::UntilSuccess>()),
    };
    for (bt::Task* decorator : decorators) {
        add(decorator, std::make_unique<CyclingLeaf>(seed++));
        tasks += 2;
    }
    for (int i = 0; i < 10; ++i) {
        add(group, std::make_unique<CyclingLeaf>(seed++));
        ++tasks;
    }
    return tasks;
}

std::unique_ptr<bt::Task> make_big_tree(int& tasks) {
    auto root = std::make_unique<bt::Parallel>();
    tasks = 1;
    for (int g = 0; tasks < 500; ++g) {
        std::unique_ptr<bt::Task> group;
        switch (g % 6) {
            case 0: group = std::make_unique<bt::Selector>(); break;
            case 1: group = std::make_unique<bt::Sequence>(); break;
            case 2: {
                auto autorun = std::make_unique<bt::Sequence>();
                autorun->autorun = true;
                group = std::move(autorun);
                break;
            }
            case 3: group = std::make_unique<bt::RandomSelector>(); break;
            case 4: group = std::make_unique<bt::RandomSequence>(); break;
            default: group = std::make_unique<bt::Parallel>(); break;
        }
        tasks += fill_group(group.get(), g);
        root->add_child(std::move(group));
    }
    return root;
}

void BM_TickOf500Tasks(benchmark::State& state) {
    SceneTree tree;
    int tasks = 0;
    auto* root = dynamic_cast<bt::Task*>(tree.get_root()->add_child(make_big_tree(tasks)));
    root->start();
    for (int i = 0; i < 100; ++i) root->run();  // every random order drawn once
    const long before = g_allocations.load();
    for (auto _ : state) root->run();
    state.counters["tasks"] = tasks;
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TickOf500Tasks);

// Her room: the anchor, the open floor and her, met and strolling about at ten in the morning.
void BM_ZuroPhysicsTick(benchmark::State& state) {
    SceneTree tree;
    tree.add_singleton(std::make_unique<GameUtils>());
    tree.add_singleton(std::make_unique<SFXPlayerNode>());
    tree.add_singleton(std::make_unique<Storyline>());
    auto* day = tree.add_singleton_as<DayCycle>(std::make_unique<DayCycle>());
    tree.add_singleton(std::make_unique<Weather>());
    Node* room = tree.set_current_scene(std::make_unique<Node2D>("Characters"));
    auto* walk = room->add_child(std::make_unique<Area>("ZuroWalkArea"));
    walk->set_position({136.0, 72.0});
    walk->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle({40.0, 24.0})));
    room->add_child(std::make_unique<Node2D>("ZuroAnchor"))->set_position({152.0, 40.0});
    std::unique_ptr<NPC> made = ZuroController::make_zuro();
    made->set_scene_file(ZuroController::kSceneName);
    NPC* zuro = room->add_child(std::move(made));
    day->startup();
    day->pause();
    day->set_day_position(10.0);
    auto* controller = zuro->get_node_as<ZuroController>(ZuroController::kNodeName);
    controller->first_met();
    zuro->tasks.clear();
    for (int i = 0; i < 600; ++i) tree.step(kFrame);  // strolling by now
    const long before = g_allocations.load();
    for (auto _ : state) controller->_physics_process(kFrame);
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ZuroPhysicsTick);

}  // namespace

BENCHMARK_MAIN();
