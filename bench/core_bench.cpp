// The scene tree with an island's worth of saved objects: 20,000 named nodes in one group.
// Targets: adding them under one parent below 20 ms, a call on every member below 1 ms,
// their save records as one JSON text below 30 ms. Freeing them all in one frame is shown too.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Vector2.h"

namespace {

constexpr int kNodes = 20000;
// "filename", "parent", "path" and the crop's own four.
constexpr size_t kRecordKeys = 7;
const std::string kGroup = "Persist";

// A saved world object: a crop with a cell and a growth stage.
class Crop : public qm::Node {
public:
    explicit Crop(int index)
        : qm::Node("Crop" + std::to_string(index)), cell_(index % 200, index / 200), stage_(index % 5) {}

    void advance_cycle() { ++days_; }

    qm::Value persist_save() const {
        qm::Value record = qm::Json::object(kRecordKeys);
        record["filename"] = "src/Objects/Crop";
        record["parent"] = get_parent()->get_path();
        record["path"] = get_name();
        record["position"] = (cell_ * 16.0).to_string();
        record["stage"] = stage_;
        record["days"] = days_;
        record["watered"] = stage_ % 2 == 0;
        return record;
    }

private:
    qm::Vector2 cell_;
    int stage_;
    int days_ = 0;
};

// A level with its object container; the nodes are made beforehand.
struct Level {
    qm::SceneTree tree;
    qm::Node* objects = tree.set_current_scene(std::make_unique<qm::Node>("Game"))
                            ->add_child(std::make_unique<qm::Node>("LevelGenerator"))
                            ->add_child(std::make_unique<qm::Node>("Objects"));

    void fill() {
        for (int i = 0; i < kNodes; ++i) {
            auto crop = std::make_unique<Crop>(i);
            crop->add_to_group(kGroup);
            objects->add_child(std::move(crop));
        }
    }
};

void BM_AddNamedNodesUnderOneParent(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<Level>();
        std::vector<std::unique_ptr<Crop>> crops;
        crops.reserve(kNodes);
        for (int i = 0; i < kNodes; ++i) {
            crops.push_back(std::make_unique<Crop>(i));
            crops.back()->add_to_group(kGroup);
        }
        state.ResumeTiming();
        for (auto& crop : crops) level->objects->add_child(std::move(crop));
        benchmark::DoNotOptimize(level->tree.group_size(kGroup));
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = kNodes;
}
BENCHMARK(BM_AddNamedNodesUnderOneParent)->Unit(benchmark::kMillisecond);

// Clearing the whole field at once: every node queued for freeing, freed at the end of the frame.
void BM_FreeQueuedSiblings(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<Level>();
        level->fill();
        for (qm::Node* n : level->objects->get_children()) n->queue_free();
        state.ResumeTiming();
        level->tree.end_frame();
        benchmark::DoNotOptimize(level->objects->get_child_count());
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = kNodes;
}
BENCHMARK(BM_FreeQueuedSiblings)->Unit(benchmark::kMillisecond);

void BM_CallEveryGroupMember(benchmark::State& state) {
    Level level;
    level.fill();
    level.tree.call_group(kGroup, [](qm::Node*) {});  // the first call sorts the group once
    for (auto _ : state) {
        level.tree.call_group(kGroup, [](qm::Node* n) { static_cast<Crop*>(n)->advance_cycle(); });
    }
    state.counters["nodes"] = kNodes;
}
BENCHMARK(BM_CallEveryGroupMember)->Unit(benchmark::kMillisecond);

void BM_SnapshotGroupRecordsAsJson(benchmark::State& state) {
    Level level;
    level.fill();
    size_t bytes = 0;
    for (auto _ : state) {
        // The snapshot: the records in tree order, kept as a list, then written as one line.
        const std::vector<qm::Node*> members = level.tree.get_nodes_in_group(kGroup);
        qm::Value records = qm::Json::array(members.size());
        for (qm::Node* n : members) records.push_back(static_cast<Crop*>(n)->persist_save());
        const std::string text = qm::Json::stringify(records);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["nodes"] = kNodes;
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SnapshotGroupRecordsAsJson)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
