#include "Utils/SaveState.h"

#include <algorithm>
#include <cmath>
#include <exception>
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
#include "engine/core/JsonEvents.h"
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
constexpr const char* kNotASave = "it is not a save of this game";
constexpr const char* kNoLevel = "it holds no island (no level record)";

// How a stored file was found: the backup stands in for a missing or for a damaged file.
enum class Found { Missing, Sound, BackupOfMissing, BackupOfDamaged, Damaged };

bool from_backup(Found found) { return found == Found::BackupOfMissing || found == Found::BackupOfDamaged; }

struct StoredFile {
    Found found = Found::Missing;
    Value data;
};

using Reader = SaveState::FileReader;

// The global flags: a JSON object.
std::optional<Value> read_object(std::string_view text, std::string& reason) {
    std::optional<Value> data = Json::parse(text, &reason);
    if (!data || data->is_object()) return data;
    reason = kNotASave;
    return std::nullopt;
}

bool is_level_record(const Value& record) {
    if (!record.is_object()) return false;
    const auto it = record.find("filename");
    return it != record.end() && it->is_string() && it->get_ref<const std::string&>() == SaveState::kLevelScene;
}

// A slot: an object with the list "nodes", which holds the island's own record.
std::optional<Value> read_slot(std::string_view text, std::string& reason) {
    std::optional<Value> data = read_object(text, reason);
    if (!data) return data;
    if (!data->contains(kNodesKey) || !(*data)[kNodesKey].is_array()) {
        reason = kNotASave;
        return std::nullopt;
    }
    const Value& nodes = (*data)[kNodesKey];
    if (std::none_of(nodes.begin(), nodes.end(), is_level_record)) {
        reason = kNoLevel;
        return std::nullopt;
    }
    return data;
}

// The JSON object on the first line of an encrypted file, or empty with the reason.
std::optional<Value> read_encrypted(const std::string& path, size_t max_bytes, EncryptedFile::Status& status,
                                    Reader reader, std::string& reason) {
    std::string contents;
    status = EncryptedFile::read(path, contents, max_bytes);
    if (status != EncryptedFile::Status::Ok) {
        reason = std::string(EncryptedFile::status_text(status));
        return std::nullopt;
    }
    const size_t end = contents.find('\n');
    return reader(std::string_view(contents).substr(0, end == std::string::npos ? contents.size() : end), reason);
}

// The file, or its backup when the file is missing or unreadable.
StoredFile read_stored(const std::string& path, size_t max_bytes, Reader reader) {
    EncryptedFile::Status status = EncryptedFile::Status::Ok;
    std::string reason;
    if (std::optional<Value> data = read_encrypted(path, max_bytes, status, reader, reason)) {
        return {Found::Sound, std::move(*data)};
    }
    const bool missing = status == EncryptedFile::Status::NotFound;
    if (!missing) Log::error("save: '" + path + "' cannot be read: " + reason);
    EncryptedFile::Status backup_status = EncryptedFile::Status::Ok;
    std::string backup_reason;
    const std::string backup = SafeSave::backup_path(path);
    if (std::optional<Value> data = read_encrypted(backup, max_bytes, backup_status, reader, backup_reason)) {
        Log::warning("save: '" + path + "' is " + (missing ? "missing" : "damaged") + ", its backup is used");
        return {missing ? Found::BackupOfMissing : Found::BackupOfDamaged, std::move(*data)};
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

// A slot summary as it starts: what a slot without a player or level record shows.
Value empty_summary() {
    Value summary = Json::object(5);
    summary["coins"] = 0.0;
    summary["label"] = "0";
    summary["days"] = 0;
    summary["hat_id"] = "";
    return summary;
}

// Takes what the summary shows from one record: the player's coins and hat, the level's days
// and label (the seed when the label key is missing). Later records win.
void take_record(Value& summary, const Value& record) {
    constexpr double kMaxReal = std::numeric_limits<double>::max();
    constexpr int64_t kMinWhole = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMaxWhole = std::numeric_limits<int64_t>::max();
    const std::string filename = text_of(record, "filename");
    if (filename == SaveState::kPlayerScene) {
        summary["coins"] = record::get_real(record, "coins", 0.0, -kMaxReal, kMaxReal);
        summary["hat_id"] = text_of(record, "hat_id");
    } else if (filename == SaveState::kLevelScene) {
        summary["days"] = record::get_int(record, "day_cycle_days_passed", 0, kMinWhole, kMaxWhole);
        const Value* stored_label = find_key(record, "world_label");
        if (stored_label && stored_label->is_string()) {
            summary["label"] = stored_label->get<std::string>();
        } else if (find_key(record, "world_seed")) {
            summary["label"] = std::to_string(record::get_int(record, "world_seed", 0, kMinWhole, kMaxWhole));
        }
    }
}

// Reads a slot's summary straight from its text, keeping only the keys the summary shows of
// each record instead of building every record of the level. The text is held to the same
// rules as a full read (JSON, nesting depth, finite numbers, an object with a list "nodes"),
// so a slot is sound here exactly when it can be loaded.
class SummaryReader {
public:
    using Integer = Value::number_integer_t;
    using Unsigned = Value::number_unsigned_t;
    using Real = Value::number_float_t;

    bool null() { return scalar([] { return Value(); }); }
    bool boolean(bool v) { return scalar([v] { return Value(v); }); }
    // Every number is a real, as a full read gives it.
    bool number_integer(Integer v) { return scalar([v] { return Value(static_cast<double>(v)); }); }
    bool number_unsigned(Unsigned v) { return scalar([v] { return Value(static_cast<double>(v)); }); }
    bool number_float(Real v, const std::string& /*text*/) {
        if (!std::isfinite(v)) return refuse("JSON: a number is too large");
        return scalar([v] { return Value(v); });
    }
    bool string(std::string& v) { return scalar([&v] { return Value(std::move(v)); }); }
    bool binary(Value::binary_t& /*v*/) { return refuse(kNotASave); }
    bool key(std::string& k) {
        if (depth_ == kTopDepth || depth_ == kRecordDepth) key_ = std::move(k);
        return true;
    }
    bool start_object(size_t /*elements*/) { return open(true); }
    bool start_array(size_t /*elements*/) { return open(false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception& e) {
        return refuse(std::string("JSON: ") + e.what());
    }

    // The summary, or empty with the reason.
    static std::optional<Value> read(std::string_view text, std::string& reason) {
        using Events = JsonEvents<SummaryReader>;
        SummaryReader reader;
        bool parsed = false;
        // The quick reader first; text it does not read goes to the library, for its reason.
        const Events::Outcome quick = Events::read(text, Json::kMaxDepth, reader);
        if (quick != Events::Outcome::NotRead) {
            parsed = quick == Events::Outcome::Read;
        } else {
            reader = SummaryReader();
            try {
                parsed = Value::sax_parse(text.begin(), text.end(), &reader);
            } catch (const std::exception& e) {
                reader.refuse(std::string("JSON: ") + e.what());
            }
        }
        if (parsed && !reader.has_nodes_) reader.refuse(kNotASave);
        if (parsed && !reader.has_level_) reader.refuse(kNoLevel);
        if (!parsed || !reader.reason_.empty()) {
            reason = reader.reason_.empty() ? std::string(kNotASave) : reader.reason_;
            return std::nullopt;
        }
        return std::move(reader.summary_);
    }

private:
    // Open containers around the keys of the slot object and of one record.
    static constexpr int kTopDepth = 1;
    static constexpr int kNodesDepth = 2;
    static constexpr int kRecordDepth = 3;

    bool refuse(const std::string& why) {
        if (reason_.empty()) reason_ = why;
        return false;
    }
    // Whether the value now read is one the summary keeps.
    bool wanted() const {
        if (!in_record_ || depth_ != kRecordDepth) return false;
        for (const char* key : {"filename", "coins", "hat_id", "day_cycle_days_passed", "world_label", "world_seed"}) {
            if (key_ == key) return true;
        }
        return false;
    }
    // A list "nodes" of the slot object starts the summary again: a full read keeps the last.
    void nodes_value(bool is_list) {
        summary_ = empty_summary();
        has_nodes_ = is_list;
        has_level_ = false;
        in_nodes_ = is_list;
    }
    template <typename Make>
    bool scalar(Make make) {
        if (depth_ == 0) return refuse(kNotASave);
        if (depth_ == kTopDepth && key_ == kNodesKey) nodes_value(false);
        if (wanted()) record_[key_] = make();
        return true;
    }
    bool open(bool is_object) {
        if (depth_ >= Json::kMaxDepth) return refuse("JSON: nested deeper than " + std::to_string(Json::kMaxDepth) + " levels");
        if (depth_ == 0 && !is_object) return refuse(kNotASave);
        if (depth_ == kTopDepth && key_ == kNodesKey) nodes_value(!is_object);
        // A kept key holding a list or dictionary is of the wrong kind, but still present.
        if (wanted()) record_[key_] = is_object ? Value::object() : Value::array();
        if (depth_ == kNodesDepth && in_nodes_ && is_object) {
            in_record_ = true;
            record_ = Value::object();
        }
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        if (depth_ == kNodesDepth && in_record_) {
            if (is_level_record(record_)) has_level_ = true;
            take_record(summary_, record_);
            in_record_ = false;
        } else if (depth_ == kTopDepth) {
            in_nodes_ = false;
        }
        return true;
    }

    int depth_ = 0;
    std::string key_;
    bool has_nodes_ = false;
    bool has_level_ = false;
    bool in_nodes_ = false;
    bool in_record_ = false;
    Value record_;
    Value summary_;
    std::string reason_;
};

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
    // Without a level (on the way to a minigame and back) a save would lose the island.
    SceneTree* tree = working_tree();
    if (!tree || !tree->get_first_node_in_group(kLevelGroup)) {
        Log::print("save: there is no island to save right now; the slot is left as it is");
        return false;
    }
    if (slot < 0 || slot >= kSlotCount) {
        Log::error("save: there is no slot " + std::to_string(slot));
        show_notice(kSaveFailedKey);
        return false;
    }
    FileState& state = slot_states_[static_cast<size_t>(slot)];
    if (state == FileState::Refused) {
        Log::error("save: slot " + std::to_string(slot) + " is damaged and is not written over; remove it to reuse it");
        show_notice(kSaveDamagedKey);
        return false;
    }
    show_notice(SavingMessage::kSavingKey);
    Value document = Json::object(2);
    document[kNodesKey] = get_nodes_snapshot();
    document[kVersionKey] = kVersion;
    std::string line;
    Json::append(line, document);
    line += '\n';
    if (!write_file(slot_path(slot), line, kMaxSlotBytes, state, SummaryReader::read)) {
        Log::error("save: slot " + std::to_string(slot) + " was not saved");
        show_notice(kSaveFailedKey);
        return false;
    }
    saved.emit();
    return true;
}

bool SaveState::write_file(const std::string& path, const std::string& text, size_t max_bytes, FileState& state,
                           FileReader reader) {
    // A file never read this run is checked once, so a damaged one is not taken for the backup.
    if (state == FileState::Unknown) {
        EncryptedFile::Status status = EncryptedFile::Status::Ok;
        std::string reason;
        const bool readable = read_encrypted(path, max_bytes, status, reader, reason).has_value();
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

void SaveState::let_notice_go() {
    if (SavingMessage* up = notice_.get()) up->let_go();
}

void SaveState::load_state() {
    let_notice_go();
    loaded_backup_ = false;
    slot_damaged = false;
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
    StoredFile file = read_stored(slot_path(slot), kMaxSlotBytes, read_slot);
    FileState& state = slot_states_[static_cast<size_t>(slot)];
    switch (file.found) {
        case Found::Missing:
        case Found::Sound:
            state = FileState::Sound;
            break;
        case Found::BackupOfMissing:
        case Found::BackupOfDamaged:
            // The unreadable (or lost) slot file gives way at the next save, kept aside.
            state = FileState::Damaged;
            loaded_backup_ = true;
            show_notice(file.found == Found::BackupOfMissing ? kBackupOfMissingKey : kBackupLoadedKey);
            break;
        case Found::Damaged:
            state = FileState::Refused;
            slot_damaged = true;
            Log::error("save: slot " + std::to_string(slot) + " is damaged and has no sound backup; it is left as it is");
            show_notice(kSaveDamagedKey);
            break;
    }
    if (file.found == Found::Sound || from_backup(file.found)) {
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
        StoredFile file = read_stored(slot_path(i), kMaxSlotBytes, SummaryReader::read);
        switch (file.found) {
            case Found::Missing:
                break;
            case Found::Damaged:
                entry = empty_summary();
                entry[kDamagedKey] = true;
                break;
            case Found::Sound:
            case Found::BackupOfMissing:
            case Found::BackupOfDamaged:
                entry = std::move(file.data);
                break;
        }
    }
}

void SaveState::clear_state_at_slot(int index) {
    if (disabled || index < 0 || index >= kSlotCount) return;
    let_notice_go();
    preloaded_slots[static_cast<size_t>(index)] = Value();
    // The backup goes too, so a removed world never comes back.
    if (!SafeSave::remove(slot_path(index))) Log::error("save: slot " + std::to_string(index) + " was not removed");
    slot_states_[static_cast<size_t>(index)] = FileState::Sound;
}

bool SaveState::save_global_flags() {
    if (disabled) return true;
    Value flags = Json::object(1);
    flags[kGameFinishedKey] = game_finished;
    if (!write_file(flags_path(), Json::stringify(flags) + "\n", kMaxFlagsBytes, flags_state_, read_object)) {
        Log::error("save: the global flags were not saved");
        return false;
    }
    return true;
}

void SaveState::load_global_flags() {
    game_finished = false;
    if (disabled) return;
    const StoredFile file = read_stored(flags_path(), kMaxFlagsBytes, read_object);
    flags_state_ = file.found == Found::Sound || file.found == Found::Missing ? FileState::Sound : FileState::Damaged;
    if (file.found == Found::Missing || file.found == Found::Damaged) return;
    const Value* finished = find_key(file.data, kGameFinishedKey);
    game_finished = finished && finished->is_boolean() && finished->get<bool>();
}

}  // namespace qm
