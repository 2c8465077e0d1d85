// The trip to a minigame and back with a level of 5,000 world objects. Targets: the way out's
// snapshot of the island (the records, kept as a copy while the minigame runs) below 10 ms;
// the way back's rebuild of the island from it below 60 ms (the one-second loading minimum
// aside). Nothing goes through JSON or a file on this trip.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "Utils/Persistent.h"
#include "Utils/RecordReader.h"
#include "Utils/SaveState.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/ValueText.h"

namespace {

constexpr int kObjects = 5000;
constexpr const char* kScene = "src/Objects/Stone";

// A world object as it saves: its place and its controller's metadata.
class StoneObject : public qm::Node2D, public qm::Persistent {
public:
    StoneObject() : qm::Node2D("Stone") { add_to_group(qm::SaveState::kPersistGroup); }
    qm::Value persist_save() const override {
        qm::Value record = qm::record::header(*this);
        record["global_position"] = qm::ValueText::from_vector2(get_position());
        qm::Value meta = qm::Json::object(2);
        meta["health"] = health;
        meta["construction_id"] = "";
        record["meta"] = std::move(meta);
        return record;
    }
    void persist_load(const qm::Value& data) override {
        if (std::optional<qm::Vector2> at = qm::record::get_vector2(data, "global_position", 1.0e7)) set_position(*at);
        health = static_cast<int>(qm::record::get_int(data.value("meta", qm::Value::object()), "health", 3, 0, 9));
    }
    int health = 3;
};

std::unique_ptr<qm::Node2D> make_level() {
    auto level = std::make_unique<qm::Node2D>("LevelGenerator");
    level->add_to_group(qm::SaveState::kLevelGroup);
    level->add_child(std::make_unique<qm::Node2D>("Objects"));
    return level;
}

struct Island {
    qm::SceneTree tree;
    qm::SaveState* save = nullptr;
    qm::Node* game = nullptr;
    qm::Node* level = nullptr;

    Island() {
        qm::Log::set_sink([](qm::LogLevel, std::string_view) {});
        qm::SceneRegistry::add(kScene, [] { return std::make_unique<StoneObject>(); }, true);
        save = tree.add_singleton_as(std::make_unique<qm::SaveState>());
        game = tree.set_current_scene(std::make_unique<qm::Node>("Game"));
        level = game->add_child(make_level());
        qm::Node* objects = level->get_node("Objects");
        for (int i = 0; i < kObjects; ++i) {
            std::unique_ptr<StoneObject> stone = qm::SceneRegistry::instance_as<StoneObject>(kScene);
            stone->set_name("Stone" + std::to_string(i));
            stone->set_position(qm::Vector2((i % 100) * 16.0, (i / 100) * 16.0));
            stone->health = i % 4;
            objects->add_child(std::move(stone));
        }
    }
    void replace_level() {
        level->free();
        level = game->add_child(make_level());
    }
};

Island& island() {
    static Island i;
    return i;
}

// The way out: every record of the island, held as the trip's own copy.
void BM_WayOutSnapshot(benchmark::State& state) {
    Island& i = island();
    for (auto _ : state) {
        std::optional<qm::Value> held = i.save->get_nodes_snapshot();
        benchmark::DoNotOptimize(held);
    }
    state.counters["records"] = static_cast<double>(i.save->get_nodes_snapshot().size());
}
BENCHMARK(BM_WayOutSnapshot)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The way back: the island rebuilt from the held records in the restore's three passes.
void BM_WayBackRebuild(benchmark::State& state) {
    Island& i = island();
    const qm::Value held = i.save->get_nodes_snapshot();
    for (auto _ : state) {
        state.PauseTiming();
        i.replace_level();
        state.ResumeTiming();
        i.save->restore_level(i.level, &held);
    }
    state.counters["objects"] = static_cast<double>(i.level->get_node("Objects")->get_child_count());
}
BENCHMARK(BM_WayBackRebuild)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
