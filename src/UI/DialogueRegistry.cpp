/*
 * Fills two maps, speakers and parsed timelines, and a list of the faults met on the way. A load
 * empties all three, reads the speakers table, then walks the timeline folder and hands each
 * file's text to the parser. Speakers come first because the parser accepts only speaker ids
 * already in the map. One bad entry or file is recorded and skipped, so the rest still loads.
 * Lookups return pointers into the maps, or null for a name that is not there.
 */
#include "UI/DialogueRegistry.h"

#include "Utils/RecordReader.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace qm {

namespace {

// The emote numbers of the player's and the companion's emote controllers.
constexpr std::pair<int, int> kEmoteRange{0, 7};

}  // namespace

DialogueRegistry& DialogueRegistry::global() {
    static DialogueRegistry registry;
    return registry;
}

// A name missing from these lists is a parse error in a timeline that uses it. Signal ranges
// include both ends, so "zude_emote" takes 0 to 7.
DialogueVocabulary DialogueRegistry::game_vocabulary() {
    DialogueVocabulary v;
    v.signals = {{"zude_emote", kEmoteRange}, {"zuro_emote", kEmoteRange}};
    v.variables = {kGiftVariable, kChatVariable, kConfirmationVariable};
    v.values = {"crafting_learned", "basement_unlocked", "basement_setup", "zuro_met"};
    return v;
}

// Built anew for each added timeline, so it holds the speakers known at that moment.
DialogueVocabulary DialogueRegistry::vocabulary() const {
    DialogueVocabulary v = game_vocabulary();
    for (const auto& [id, speaker] : speakers_) v.speakers.insert(id);
    return v;
}

void DialogueRegistry::clear() {
    timelines_.clear();
    speakers_.clear();
    errors_.clear();
}

void DialogueRegistry::record(DialogueParseError error) {
    // Printed before the move on the next line, which empties `error`.
    Log::error("Dialogue: " + error.describe());
    errors_.push_back(std::move(error));
}

void DialogueRegistry::add_speaker(const std::string& id, Speaker speaker) { speakers_[id] = std::move(speaker); }

bool DialogueRegistry::load_speakers(const std::string& path, const std::string& shown) {
    const std::optional<std::string> text = FileAccess::read(path);
    std::string reason;
    const std::optional<Value> table = text ? Json::parse(*text, &reason) : std::nullopt;
    if (!table || !table->is_object()) {
        record({shown, 0, text ? "not a table of speakers: " + reason : "cannot be read"});
        return false;
    }
    // A faulty entry is recorded and skipped; the result stays true, since false means the table
    // as a whole could not be used.
    for (const auto& [id, entry] : table->items()) {
        const bool name_ok = entry.is_object() && entry.contains("name") && entry["name"].is_string();
        const bool portrait_ok = entry.is_object() && entry.contains("portrait") && entry["portrait"].is_string();
        // A missing variant counts as 0, while one that does not convert to a whole number leaves
        // `variant` empty and fails the check below.
        const std::optional<int64_t> variant =
            entry.is_object() && entry.contains("variant") ? record::to_whole(entry["variant"]) : std::optional<int64_t>{0};
        const bool variant_ok = variant && *variant >= 0 && *variant <= kMaxVariant;
        if (!DialogueTimeline::is_valid_name(id) || !name_ok || !portrait_ok || !variant_ok) {
            record({shown, 0, "speaker \"" + id + "\" needs a name, a portrait and a variant of 0 or more"});
            continue;
        }
        add_speaker(id, Speaker{entry["name"].get<std::string>(), entry["portrait"].get<std::string>(),
                                static_cast<int>(*variant)});
    }
    return true;
}

size_t DialogueRegistry::load(const std::string& data_dir) {
    clear();
    load_speakers(data_dir + "/" + kSpeakersFile, kSpeakersFile);
    std::map<std::string, std::string> seen;
    load_dir(data_dir + "/" + kDialogueDir, kDialogueDir, seen);
    return errors_.size();
}

void DialogueRegistry::load_dir(const std::string& dir, const std::string& shown,
                                std::map<std::string, std::string>& seen) {
    const std::string extension = kExtension;
    for (const std::string& entry : FileAccess::list_dir(dir)) {
        const std::string path = dir + "/" + entry;
        const std::string file = shown + "/" + entry;
        if (FileAccess::dir_exists(path)) {
            load_dir(path, file, seen);
            continue;
        }
        // The size test refuses a file named just ".dlg" and keeps the subtraction from wrapping
        // below zero. For "a.dlg" the comparison starts at 5 - 4 = 1.
        if (entry.size() <= extension.size() || entry.compare(entry.size() - extension.size(), extension.size(), extension) != 0) {
            record({file, 0, "not a timeline file (" + extension + ")"});
            continue;
        }
        const std::string name = entry.substr(0, entry.size() - extension.size());
        // Names ignore the folder, so "x/intro.dlg" and "y/intro.dlg" clash. The first one is
        // removed too, and `seen` keeps the name, so a third copy is refused as well.
        if (const auto it = seen.find(name); it != seen.end()) {
            record({file, 0, "timeline \"" + name + "\" is also in " + it->second});
            timelines_.erase(name);
            continue;
        }
        seen.emplace(name, file);
        const std::optional<std::string> text = FileAccess::read(path);
        if (!text) {
            record({file, 0, "cannot be read"});
            continue;
        }
        add(name, *text, file);
    }
}

// On failure an earlier timeline of the same name stays as it was; on success it is replaced.
bool DialogueRegistry::add(const std::string& name, const std::string& text, const std::string& file) {
    DialogueParseError error;
    std::optional<DialogueTimeline> timeline =
        DialogueTimeline::parse(name, text, file.empty() ? name : file, vocabulary(), error);
    if (!timeline) {
        record(std::move(error));
        return false;
    }
    timelines_.insert_or_assign(name, std::move(*timeline));
    return true;
}

// The pointer leads into the map: adding other names leaves it valid, but clear() or a new load()
// ends its life.
const DialogueTimeline* DialogueRegistry::find(const std::string& name) const {
    const auto it = timelines_.find(name);
    return it == timelines_.end() ? nullptr : &it->second;
}

const DialogueRegistry::Speaker* DialogueRegistry::speaker(const std::string& id) const {
    const auto it = speakers_.find(id);
    return it == speakers_.end() ? nullptr : &it->second;
}

}  // namespace qm
