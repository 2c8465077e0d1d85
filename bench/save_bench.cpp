// Saving and restoring a level of 5,000 world objects through the encrypted slot format.
// Targets: a save (records, JSON, encryption, the safe write) below 25 ms; the restore's
// read and its three passes below 60 ms (the one-second loading minimum aside). The title
// screen's summaries of ten such slots are shown too, and hostile files with very many keys.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "GlobalModifiers.h"
#include "Utils/Persistent.h"
#include "Utils/RecordReader.h"
#include "Utils/SaveState.h"
#include "engine/core/EncryptedFile.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Node2D.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/ValueText.h"

namespace {

constexpr int kObjects = 5000;
constexpr const char* kScene = "src/Objects/Tree";

// A world object as it saves: its place, whether it is hidden, and its controller's metadata.
class TreeObject : public qm::Node2D, public qm::Persistent {
public:
    TreeObject() : qm::Node2D("Tree") {
        add_to_group(qm::SaveState::kPersistGroup);
        add_to_group("GenericObject");
    }
    qm::Value persist_save() const override {
        qm::Value record = qm::record::header(*this);
        record["global_position"] = qm::ValueText::from_vector2(get_position());
        record["hidden"] = hidden;
        qm::Value meta = qm::Json::object(3);
        meta["tree_stage"] = stage;
        meta["toughness"] = toughness;
        meta["construction_id"] = "";
        record["meta"] = std::move(meta);
        return record;
    }
    void persist_load(const qm::Value& data) override {
        if (const qm::Value* at = data.contains("global_position") ? &data["global_position"] : nullptr) {
            if (std::optional<qm::Vector2> v = qm::ValueText::to_vector2(*at)) set_position(*v);
        }
        hidden = qm::record::get_bool(data, "hidden", false);
        const qm::Value meta = data.value("meta", qm::Value::object());
        stage = static_cast<int>(qm::record::get_int(meta, "tree_stage", 0, 0, 4));
        toughness = qm::record::get_real(meta, "toughness", 3.0, 0.0, 100.0);
    }

    bool hidden = false;
    int stage = 0;
    double toughness = 3.0;
};

// The level with its object container; what a restore is handed.
std::unique_ptr<qm::Node2D> make_level() {
    auto level = std::make_unique<qm::Node2D>("LevelGenerator");
    level->add_child(std::make_unique<qm::Node2D>("Objects"));
    return level;
}

struct World {
    std::string dir = (std::filesystem::temp_directory_path() / "quillmoor-save-bench").string();
    qm::SceneTree tree;
    qm::SaveState* save = nullptr;
    qm::Node* game = nullptr;
    qm::Node* level = nullptr;

    World() {
        std::filesystem::remove_all(dir);
        qm::Paths::set_user_dir_override(dir);
        qm::Log::set_sink([](qm::LogLevel, std::string_view) {});
        qm::SceneRegistry::add(kScene, [] { return std::make_unique<TreeObject>(); }, true);
        save = tree.add_singleton_as(std::make_unique<qm::SaveState>());
        game = tree.set_current_scene(std::make_unique<qm::Node>("Game"));
        level = game->add_child(make_level());
        qm::Node* objects = level->get_node("Objects");
        for (int i = 0; i < kObjects; ++i) {
            std::unique_ptr<TreeObject> tree_object = qm::SceneRegistry::instance_as<TreeObject>(kScene);
            tree_object->set_name("Tree" + std::to_string(i));
            tree_object->set_position(qm::Vector2((i % 100) * 16.0 - 800.0, (i / 100) * 16.0 - 400.0));
            tree_object->stage = i % 5;
            tree_object->toughness = 1.5 + (i % 7);
            objects->add_child(std::move(tree_object));
        }
    }
    ~World() { std::filesystem::remove_all(dir); }

    void replace_level() {
        level->free();
        level = game->add_child(make_level());
    }
};

World& world() {
    static World w;
    return w;
}

void BM_SaveSlot(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        if (!w.save->save_state()) state.SkipWithError("the save failed");
    }
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(qm::SaveState::slot_path(w.save->slot)));
}
BENCHMARK(BM_SaveSlot)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The parts of a save: the records, then their JSON text.
void BM_SaveRecords(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) benchmark::DoNotOptimize(w.save->get_nodes_snapshot());
}
BENCHMARK(BM_SaveRecords)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_SaveText(benchmark::State& state) {
    World& w = world();
    const qm::Value records = w.save->get_nodes_snapshot();
    for (auto _ : state) benchmark::DoNotOptimize(qm::Json::stringify(records));
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ReadSlot(benchmark::State& state) {
    World& w = world();
    w.save->save_state();
    for (auto _ : state) {
        w.save->load_state();
        if (!w.save->has_save_data) state.SkipWithError("the slot was not read");
    }
}
BENCHMARK(BM_ReadSlot)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The title screen's slot summaries with all ten slots holding such a level.
void BM_PreloadTenSlots(benchmark::State& state) {
    World& w = world();
    for (int slot = 0; slot < qm::SaveState::kSlotCount; ++slot) {
        w.save->slot = slot;
        w.save->save_state();
    }
    w.save->slot = 0;
    for (auto _ : state) {
        w.save->preload_states();
        benchmark::DoNotOptimize(w.save->preloaded_slots);
    }
}
BENCHMARK(BM_PreloadTenSlots)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The three passes onto a fresh level: 5,000 instances made, loaded, added and told.
void BM_RestorePasses(benchmark::State& state) {
    World& w = world();
    w.save->save_state();
    w.save->load_state();
    for (auto _ : state) {
        state.PauseTiming();
        w.replace_level();
        state.ResumeTiming();
        w.save->restore_level(w.level);
    }
    state.counters["objects"] = static_cast<double>(w.level->get_node("Objects")->get_child_count());
}
BENCHMARK(BM_RestorePasses)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// What a player waits for, besides the loading minimum: reading the slot and the passes.
void BM_ReadAndRestore(benchmark::State& state) {
    World& w = world();
    w.save->save_state();
    for (auto _ : state) {
        state.PauseTiming();
        w.replace_level();
        state.ResumeTiming();
        w.save->load_state();
        w.save->restore_level(w.level);
    }
}
BENCHMARK(BM_ReadAndRestore)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Hostile files of one object with very many keys: each reads in time that grows with its size.
// A slot whose one record holds 300,000 keys, read whole.
void BM_ReadSlotWithA300000KeyRecord(benchmark::State& state) {
    World& w = world();
    constexpr int kSlot = qm::SaveState::kSlotCount - 1;
    qm::Value record = {{"filename", kScene}, {"parent", "/root/Game/LevelGenerator/Objects"},
                        {"path", "/root/Game/LevelGenerator/Objects/Big"}};
    for (int i = 0; i < 300000; ++i) record["k" + std::to_string(i)] = i;
    const qm::Value level = {{"filename", qm::SaveState::kLevelScene}, {"parent", "/root/Game"},
                             {"path", "/root/Game/LevelGenerator"}};
    const qm::Value document = {{"nodes", qm::Value::array({level, record})}, {"version", qm::SaveState::kVersion}};
    qm::EncryptedFile::write(qm::SaveState::slot_path(kSlot), qm::Json::stringify(document) + "\n");
    w.save->slot = kSlot;
    for (auto _ : state) {
        w.save->load_state();
        if (!w.save->has_save_data) state.SkipWithError("the slot was not read");
    }
    w.save->slot = 0;
}
BENCHMARK(BM_ReadSlotWithA300000KeyRecord)->Unit(benchmark::kMillisecond);

// The line of a settings file with 100,000 keys besides its own.
void BM_ParseSettingsLineWith100000ExtraKeys(benchmark::State& state) {
    std::string line = R"({"music_vol":0.25,)";
    for (int i = 0; i < 100000; ++i) line += "\"" + std::to_string(i) + "\":0,";
    line += R"("sfx_vol":0.5})";
    for (auto _ : state) benchmark::DoNotOptimize(qm::Json::parse(line));
}
BENCHMARK(BM_ParseSettingsLineWith100000ExtraKeys)->Unit(benchmark::kMillisecond);

// The global modifiers' record with 200,000 ids, each given twice.
void BM_LoadModifiersRecordWith200000Ids(benchmark::State& state) {
    qm::Value ids = qm::Value::array();
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 200000; ++i) ids.push_back("id" + std::to_string(i));
    }
    const qm::Value record = {{"modifiers", std::move(ids)}};
    qm::GlobalModifiers modifiers;
    for (auto _ : state) {
        modifiers.persist_load(record);
        benchmark::DoNotOptimize(modifiers.modifiers.size());
    }
}
BENCHMARK(BM_LoadModifiersRecordWith200000Ids)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
