#include "Utils/SaveState.h"

#include <filesystem>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "UI/SavingMessage.h"
#include "Utils/RecordReader.h"
#include "Utils/Persistent.h"
#include "Utils/RestorableLevel.h"
#include "Utils/RestorableWeather.h"
#include "engine/core/EncryptedFile.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SafeSave.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"

namespace qm {

namespace {

constexpr const char* kNodesKey = "nodes";
constexpr const char* kVersionKey = "version";
constexpr const char* kGameFinishedKey = "game_finished";
constexpr const char* kWeatherSingleton = "Weather";
constexpr const char* kDamagedKey = "damaged";
// A damaged file moved aside takes the first free name of these.
constexpr int kMaxDamagedCopies = 100;

// How a stored file was found.
enum class Found { Missing, Sound, FromBackup, Damaged };

struct StoredFile {
    Found found = Found::Missing;
    Value data;
};

// Whether a parsed file is one of its kind.
using Validator = bool (*)(const Value&);

bool is_slot_object(const Value& v) { return v.is_object() && v.contains(kNodesKey) && v[kNodesKey].is_array(); }
bool is_flags_object(const Value& v) { return v.is_object(); }

// The JSON object on the first line of an encrypted file, or empty with the reason.
std::optional<Value> read_encrypted(const std::string& path, EncryptedFile::Status& status, Validator valid,
                                    std::string& reason) {
    std::string contents;
    status = EncryptedFile::read(path, contents);
    if (status != EncryptedFile::Status::Ok) {
        reason = std::string(EncryptedFile::status_text(status));
        return std::nullopt;
    }
    const size_t end = contents.find('\n');
    std::optional<Value> data =
        Json::parse(std::string_view(contents).substr(0, end == std::string::npos ? contents.size() : end), &reason);
    if (!data) return std::nullopt;
    if (!valid(*data)) {
        reason = "it is not a save of this game";
        return std::nullopt;
    }
    return data;
}

// The file, or its backup when the file is missing or unreadable.
StoredFile read_stored(const std::string& path, Validator valid) {
    EncryptedFile::Status status = EncryptedFile::Status::Ok;
    std::string reason;
    if (std::optional<Value> data = read_encrypted(path, status, valid, reason)) return {Found::Sound, std::move(*data)};
    const bool missing = status == EncryptedFile::Status::NotFound;
    if (!missing) Log::error("save: '" + path + "' cannot be read: " + reason);
    EncryptedFile::Status backup_status = EncryptedFile::Status::Ok;
    std::string backup_reason;
    const std::string backup = SafeSave::backup_path(path);
    if (std::optional<Value> data = read_encrypted(backup, backup_status, valid, backup_reason)) {
        Log::warning("save: '" + path + "' is " + (missing ? "missing" : "damaged") + ", its backup is used");
        return {Found::FromBackup, std::move(*data)};
    }
    if (missing && backup_status == EncryptedFile::Status::NotFound) return {};
    if (backup_status != EncryptedFile::Status::NotFound) {
        Log::error("save: the backup '" + backup + "' cannot be read either: " + backup_reason);
    }
    return {Found::Damaged, Value()};
}

// Moves a damaged file out of the way, keeping it; false when it stays where it is.
bool move_aside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(path, ec)) return true;
    for (int n = 1; n <= kMaxDamagedCopies; ++n) {
        const std::string target = path + SaveState::kDamagedSuffix + (n == 1 ? "" : "-" + std::to_string(n));
        if (fs::exists(target, ec)) continue;
        fs::rename(path, target, ec);
        if (ec) break;
        Log::warning("save: the damaged file '" + path + "' is kept as '" + target + "'");
        return true;
    }
    Log::error("save: the damaged file '" + path + "' cannot be moved aside" + (ec ? ": " + ec.message() : ""));
    return false;
}

const Value* find_key(const Value& record, const char* key) {
    if (!record.is_object()) return nullptr;
    const auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

std::string text_of(const Value& record, const char* key) { return record::get_string(record, key, ""); }

// The last part of a node path: the name a new node takes.
std::string name_of_path(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Value slot_summary(const Value& data) {
    constexpr double kMaxReal = std::numeric_limits<double>::max();
    constexpr int64_t kMinWhole = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMaxWhole = std::numeric_limits<int64_t>::max();
    double coins = 0.0;
    std::string label = "0";
    int64_t days = 0;
    std::string hat;
    for (const Value& record : data[kNodesKey]) {
        const std::string filename = text_of(record, "filename");
        if (filename == SaveState::kPlayerScene) {
            coins = record::get_real(record, "coins", 0.0, -kMaxReal, kMaxReal);
            hat = text_of(record, "hat_id");
        } else if (filename == SaveState::kLevelScene) {
            days = record::get_int(record, "day_cycle_days_passed", 0, kMinWhole, kMaxWhole);
            const Value* stored_label = find_key(record, "world_label");
            if (stored_label && stored_label->is_string()) {
                label = stored_label->get<std::string>();
            } else if (find_key(record, "world_seed")) {
                label = std::to_string(record::get_int(record, "world_seed", 0, kMinWhole, kMaxWhole));
            }
        }
    }
    Value summary = Json::object(5);
    summary["coins"] = coins;
    summary["label"] = label;
    summary["days"] = days;
    summary["hat_id"] = hat;
    return summary;
}

// Older files are taken as they are: every node falls back on its defaults for missing keys.
Value migrate_save(Value data) { return data; }

}  // namespace

SaveState::SaveState() : Node(kName), disabled(ProjectSettings::get_bool(kSaveDisabledSetting)) {}

void SaveState::_ready() {
    if (!disabled) SafeSave::sweep_stale_temp_files(Paths::user_dir());
    load_global_flags();
}

std::string SaveState::slot_file_name(int index) {
    return index == 0 ? "save_state.sav" : "save_state_" + std::to_string(index) + ".sav";
}

std::string SaveState::slot_path(int index) { return Paths::user_file(slot_file_name(index)); }

std::string SaveState::flags_path() { return Paths::user_file(kFlagsFileName); }

bool SaveState::save_state() {
    if (disabled) {
        saved.emit();
        return true;
    }
    if (slot < 0 || slot >= kSlotCount) {
        Log::error("save: there is no slot " + std::to_string(slot));
        show_notice(kSaveFailedKey);
        return false;
    }
    show_notice(SavingMessage::kSavingKey);
    Value document = Json::object(2);
    document[kNodesKey] = get_nodes_snapshot();
    document[kVersionKey] = kVersion;
    std::string line;
    Json::append(line, document);
    line += '\n';
    if (!write_file(slot_path(slot), line, slot_states_[static_cast<size_t>(slot)], is_slot_object)) {
        Log::error("save: slot " + std::to_string(slot) + " was not saved");
        show_notice(kSaveFailedKey);
        return false;
    }
    saved.emit();
    return true;
}

bool SaveState::write_file(const std::string& path, const std::string& text, FileState& state,
                           bool (*sound)(const Value&)) {
    // A file never read this run is checked once, so a damaged one is not taken for the backup.
    if (state == FileState::Unknown) {
        EncryptedFile::Status status = EncryptedFile::Status::Ok;
        std::string reason;
        const bool readable = read_encrypted(path, status, sound, reason).has_value();
        state = readable || status == EncryptedFile::Status::NotFound ? FileState::Sound : FileState::Damaged;
    }
    if (state == FileState::Damaged) {
        if (!move_aside(path)) return false;
        state = FileState::Sound;
    }
    const EncryptedFile::Status status = EncryptedFile::write(path, text);
    if (status != EncryptedFile::Status::Ok) {
        Log::error("save: writing '" + path + "' failed: " + std::string(EncryptedFile::status_text(status)));
        return false;
    }
    return true;
}

SceneTree* SaveState::working_tree() const { return get_tree() ? get_tree() : SceneTree::current(); }

void SaveState::show_notice(const std::string& key) {
    if (SavingMessage* up = notice_.get(); up && !up->is_queued_for_deletion()) {
        // A problem is never covered by the plain saving notice.
        if (key != SavingMessage::kSavingKey) up->show_problem(key);
        return;
    }
    auto message = std::make_unique<SavingMessage>(SavingMessage::kSavingKey);
    if (key != SavingMessage::kSavingKey) message->show_problem(key);
    notice_ = add_child(std::move(message));
}

void SaveState::load_state() {
    loaded_backup_ = false;
    if (disabled) {
        loaded.emit();
        return;
    }
    has_save_data = false;
    save_data = Value::object();
    if (slot < 0 || slot >= kSlotCount) {
        Log::error("save: there is no slot " + std::to_string(slot));
        loaded.emit();
        return;
    }
    StoredFile file = read_stored(slot_path(slot), is_slot_object);
    // An unreadable (or lost) slot file gives way at the next save, kept aside.
    slot_states_[static_cast<size_t>(slot)] =
        file.found == Found::Damaged || file.found == Found::FromBackup ? FileState::Damaged : FileState::Sound;
    if (file.found == Found::Damaged) show_notice(kSaveDamagedKey);
    if (file.found == Found::FromBackup) {
        loaded_backup_ = true;
        show_notice(kBackupLoadedKey);
    }
    if (file.found == Found::Sound || file.found == Found::FromBackup) {
        has_save_data = true;
        const Value* version = find_key(file.data, kVersionKey);
        const bool current = version && version->is_number() && version->get<double>() == kVersion;
        save_data = current ? std::move(file.data) : migrate_save(std::move(file.data));
    }
    loaded.emit();
}

Value SaveState::get_nodes_snapshot() const {
    SceneTree* tree = working_tree();
    if (!tree) return Value::array();
    const std::vector<Node*> nodes = tree->get_nodes_in_group(kPersistGroup);
    Value records = Json::array(nodes.size());
    for (const Node* node : nodes) {
        if (node->get_scene_file().empty()) {
            Log::print("persistent node '" + node->get_name() + "' is not an instanced scene, skipped");
            continue;
        }
        const auto* persistent = dynamic_cast<const Persistent*>(node);
        if (!persistent) {
            Log::print("persistent node '" + node->get_name() + "' is missing a persist_save() function, skipped");
            continue;
        }
        records.push_back(persistent->persist_save());
    }
    return records;
}

void SaveState::restore_level(Node* level, const Value* snapshot) {
    if (auto* loading = dynamic_cast<RestorableLevel*>(level)) loading->show_loading();
    SceneTree* tree = working_tree();
    std::shared_ptr<SceneTreeTimer> wait = tree ? tree->create_timer(kLoadingMinimumSeconds) : nullptr;

    static const Value kNoRecords = Value::array();
    const Value* records = snapshot;
    if (!records) records = save_data.contains(kNodesKey) ? &save_data[kNodesKey] : &kNoRecords;
    apply_records(records->is_array() ? *records : kNoRecords);

    const bool from_slot = snapshot == nullptr;
    WeakRef<Node> level_ref(level);
    if (!wait) {
        finish_restore(level_ref, from_slot);
        return;
    }
    wait->timeout.connect(this, [this, level_ref, from_slot] { finish_restore(level_ref, from_slot); });
}

void SaveState::apply_records(const Value& records) {
    SceneTree* tree = working_tree();
    Node* root = tree ? tree->get_root() : nullptr;
    if (!root) return;
    // A node found by its path is loaded only when it takes part in the saves.
    auto persisted_at = [root](const std::string& path) -> Persistent* {
        Node* node = path.empty() ? nullptr : root->get_node(path);
        return node && node->is_in_group(kPersistGroup) ? dynamic_cast<Persistent*>(node) : nullptr;
    };

    struct Queued {
        WeakRef<Node> parent;
        std::unique_ptr<Node> node;
        std::string filename;
    };
    std::vector<Queued> queue;

    // Pass 1: load living nodes in place, instance the others and queue them.
    for (const Value& record : records) {
        const std::string path = text_of(record, "path");
        const std::string filename = text_of(record, "filename");
        Node* living = path.empty() ? nullptr : root->get_node(path);
        if (living) {
            if (Persistent* persistent = persisted_at(path)) {
                persistent->persist_load(record);
            } else {
                Log::print("node '" + path + "' does not take part in saves, skipped");
            }
            continue;
        }
        // Only scenes registered as saved are made from a record.
        std::unique_ptr<Node> instance =
            SceneRegistry::is_persisted(filename) ? SceneRegistry::instance(filename) : nullptr;
        auto* persistent = dynamic_cast<Persistent*>(instance.get());
        if (!persistent) {
            Log::print("node '" + filename + "' does not exists, skipped");
            continue;
        }
        const std::string parent_path = text_of(record, "parent");
        Node* parent = parent_path.empty() ? nullptr : root->get_node(parent_path);
        if (!parent) {
            Log::print("parent for persistent node '" + filename + "' is missing, skipped");
            continue;
        }
        if (const std::string name = name_of_path(path); !name.empty()) instance->set_name(name);
        persistent->persist_load(record);
        queue.push_back({WeakRef<Node>(parent), std::move(instance), filename});
    }

    // Pass 2: the new nodes join the tree in record order; their ready steps run now.
    for (Queued& q : queue) {
        if (Node* parent = q.parent.get()) {
            parent->add_child_node(std::move(q.node));
        } else {
            Log::print("parent for persistent node '" + q.filename + "' is missing, skipped");
        }
    }
    queue.clear();

    // Pass 3: every node whose record was applied hears that all are in.
    for (const Value& record : records) {
        if (Persistent* persistent = persisted_at(text_of(record, "path"))) persistent->childs_loaded(record);
    }
}

void SaveState::finish_restore(const WeakRef<Node>& level, bool from_slot) {
    SceneTree* tree = working_tree();
    if (tree) {
        if (auto* weather = dynamic_cast<RestorableWeather*>(tree->get_singleton(kWeatherSingleton))) {
            weather->restore_weather();
        }
    }
    auto* loading = dynamic_cast<RestorableLevel*>(level.get());
    if (!loading) return;
    if (from_slot) loading->advance_cycle();
    loading->hide_loading();
}

void SaveState::preload_states() {
    for (int i = 0; i < kSlotCount; ++i) {
        Value& entry = preloaded_slots[static_cast<size_t>(i)];
        entry = Value();
        if (disabled) continue;
        const StoredFile file = read_stored(slot_path(i), is_slot_object);
        switch (file.found) {
            case Found::Missing:
                break;
            case Found::Damaged:
                entry = slot_summary(Value::object({{kNodesKey, Value::array()}}));
                entry[kDamagedKey] = true;
                break;
            case Found::Sound:
            case Found::FromBackup:
                entry = slot_summary(file.data);
                break;
        }
    }
}

void SaveState::clear_state_at_slot(int index) {
    if (disabled || index < 0 || index >= kSlotCount) return;
    preloaded_slots[static_cast<size_t>(index)] = Value();
    // The backup goes too, so a removed world never comes back.
    if (!SafeSave::remove(slot_path(index))) Log::error("save: slot " + std::to_string(index) + " was not removed");
    slot_states_[static_cast<size_t>(index)] = FileState::Sound;
}

bool SaveState::save_global_flags() {
    if (disabled) return true;
    Value flags = Json::object(1);
    flags[kGameFinishedKey] = game_finished;
    if (!write_file(flags_path(), Json::stringify(flags) + "\n", flags_state_, is_flags_object)) {
        Log::error("save: the global flags were not saved");
        return false;
    }
    return true;
}

void SaveState::load_global_flags() {
    game_finished = false;
    if (disabled) return;
    const StoredFile file = read_stored(flags_path(), is_flags_object);
    flags_state_ = file.found == Found::Sound || file.found == Found::Missing ? FileState::Sound : FileState::Damaged;
    if (file.found == Found::Missing || file.found == Found::Damaged) return;
    const Value* finished = find_key(file.data, kGameFinishedKey);
    game_finished = finished && finished->is_boolean() && finished->get<bool>();
}

}  // namespace qm
