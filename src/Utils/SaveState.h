#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/core/WeakRef.h"

namespace qm {

class SavingMessage;
class SceneTree;

// The ten save slots, the global flags file and the restore of a level from save records.
//
// Every node in the group "Persist" turns itself into one record (Persistent); a save is the
// list of those records in tree order, written as one line of JSON into the current slot in
// the game's encrypted file format. A restore applies a record list to a freshly made level in
// three passes: records of living nodes are loaded in place, the others are instanced from
// their registered scene and queued under their parent; the queue is added; then every node
// hears `childs_loaded`. The same lists serve as in-memory snapshots for trips away.
//
// Slots are written safely (the previous save stays as the slot's backup). A slot whose file
// cannot be read falls back on its backup, and the damaged file is moved aside before the slot
// is written again. When the backup fails too the slot is damaged: it never counts as empty,
// nothing is written into it, and only removing it (clear_state_at_slot) frees it again.
class SaveState : public Node {
public:
    static constexpr const char* kName = "SaveState";
    static constexpr int kSlotCount = 10;
    static constexpr double kVersion = 0.2;
    static constexpr const char* kFlagsFileName = "game_flags.sav";
    static constexpr const char* kPersistGroup = "Persist";
    static constexpr const char* kSaveDisabledSetting = "custom/debug/save_disabled";
    // The loading screen of a restore stays up at least this long.
    static constexpr double kLoadingMinimumSeconds = 1.0;
    // The records the slot summaries read, by their registered scene names.
    static constexpr const char* kPlayerScene = "src/Actor/Player";
    static constexpr const char* kLevelScene = "src/Level/LevelGenerator";
    // The level's group; with no node in it there is nothing to save.
    static constexpr const char* kLevelGroup = "LevelGenerator";
    // A damaged file moved aside keeps its name with this added (and a number when taken).
    static constexpr const char* kDamagedSuffix = ".damaged";
    // Notices of the saves besides "UI_SAVING".
    static constexpr const char* kSaveFailedKey = "UI_SAVE_FAILED";
    static constexpr const char* kBackupLoadedKey = "UI_SAVE_BACKUP_LOADED";
    static constexpr const char* kBackupOfMissingKey = "UI_SAVE_BACKUP_LOADED_MISSING";
    static constexpr const char* kSaveDamagedKey = "UI_SAVE_DAMAGED";
    // The largest files the saves read: a slot is some tens of KB, the flags a few bytes.
    static constexpr size_t kMaxSlotBytes = size_t{64} << 20;
    static constexpr size_t kMaxFlagsBytes = size_t{1} << 20;

    // Turns the text of a stored file into what its reader needs; empty, with the reason, when
    // the text is not a sound file of its kind.
    using FileReader = std::optional<Value> (*)(std::string_view text, std::string& reason);

    SaveState();

    void _ready() override;

    // Saving off: nothing is read, written or deleted; `saved` and `loaded` still come.
    const bool disabled;
    // The current slot, 0 to 9; set by the title flow.
    int slot = 0;
    // The object last read from a slot, and whether the last load found one.
    Value save_data = Value::object();
    bool has_save_data = false;
    // Whether the last load found the slot damaged with no sound backup. Then there is no save
    // data, yet the slot is not empty: no world may be made or saved in it; the player picks
    // another slot or removes this one.
    bool slot_damaged = false;
    // One entry per slot: null for an empty slot, else {"coins", "label", "days", "hat_id"},
    // with "damaged": true added for a slot whose file and backup are both unreadable.
    std::array<Value, kSlotCount> preloaded_slots{};
    bool game_finished = false;

    Signal<> saved;
    Signal<> loaded;

    // "save_state.sav" for slot 0, "save_state_<n>.sav" for the others.
    static std::string slot_file_name(int index);
    // In the per-user data directory.
    static std::string slot_path(int index);
    static std::string flags_path();

    // Writes the current slot and emits `saved`; a failed write, or a slot the last load found
    // damaged, shows a notice instead and answers false. With no level it writes nothing and
    // answers false.
    bool save_state();
    // Reads the current slot into `save_data`; always ends with `loaded`.
    void load_state();
    // The record of every node of the group "Persist", in tree order.
    Value get_nodes_snapshot() const;
    // Applies records to a new level: `snapshot`, or the nodes of `save_data` when null.
    void restore_level(Node* level, const Value* snapshot = nullptr);
    // Reads the summary of every slot.
    void preload_states();
    // Deletes a slot and its backup; an index outside 0..9 does nothing.
    void clear_state_at_slot(int index);
    bool save_global_flags();
    void load_global_flags();

    // Whether the last load_state took the slot's backup because the slot file was unreadable.
    bool loaded_backup() const { return loaded_backup_; }
    // The notice that is up, or null.
    SavingMessage* notice() const { return notice_.get(); }

private:
    // What is known of the file at a save path this run. Damaged files are moved aside before a
    // write; a slot found damaged without a backup is never written until it is removed.
    enum class FileState { Unknown, Sound, Damaged, Refused };

    // Writes `text` through the safe encrypted writer, moving a damaged file aside first;
    // `reader` tells a sound file of the kind from a damaged one.
    bool write_file(const std::string& path, const std::string& text, size_t max_bytes, FileState& state,
                    FileReader reader);
    void show_notice(const std::string& key);
    // A notice kept up about a damaged slot goes its way once the player has moved on.
    void let_notice_go();
    // The tree the saves work in: their own, or the running one while they stand outside it.
    SceneTree* working_tree() const;
    void apply_records(const Value& records);
    void finish_restore(const WeakRef<Node>& level, bool from_slot);

    std::array<FileState, kSlotCount> slot_states_{};
    FileState flags_state_ = FileState::Unknown;
    bool loaded_backup_ = false;
    WeakRef<SavingMessage> notice_;
};

}  // namespace qm
