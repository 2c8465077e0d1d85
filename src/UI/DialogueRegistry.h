#pragma once
#include <map>
#include <string>
#include <vector>

#include "UI/DialogueTimeline.h"

namespace qm {

// Every dialogue timeline of the game, read once at start from the timeline files under
// "data/dialogue" (one file "<name>.dlg" a timeline, in any sub-folder) with the speakers table
// "data/dialogue_speakers.json". A name from a save or a gift list is only ever looked up here,
// never made into a path.
class DialogueRegistry {
public:
    static constexpr const char* kDialogueDir = "data/dialogue";
    static constexpr const char* kSpeakersFile = "data/dialogue_speakers.json";
    static constexpr const char* kExtension = ".dlg";
    // The text and variable names the game gives every talk.
    static constexpr const char* kGiftVariable = "gift";
    static constexpr const char* kChatVariable = "chat";
    static constexpr const char* kConfirmationVariable = "confirmation";

    // The last portrait frame a speaker may name.
    static constexpr int kMaxVariant = 63;

    struct Speaker {
        std::string name;      // translation key
        std::string portrait;  // sheet of the data folder
        int variant = 0;       // frame of that sheet
    };

    // The game's registry.
    static DialogueRegistry& global();

    // The signals and variables every talk may use, with the story's read-only flags.
    static DialogueVocabulary game_vocabulary();

    // Reads the speakers table and every timeline file below the data folder `data_dir`,
    // replacing what was there. A fault is kept and printed with its file and line; the timeline
    // it is in is left out. Returns the number of faults.
    size_t load(const std::string& data_dir);
    // Adds one timeline from text (tests and tools); false with the fault kept when it fails.
    bool add(const std::string& name, const std::string& text, const std::string& file = "");
    void add_speaker(const std::string& id, Speaker speaker);
    void clear();

    // The timeline of that name, or null.
    const DialogueTimeline* find(const std::string& name) const;
    const Speaker* speaker(const std::string& id) const;
    const std::map<std::string, DialogueTimeline>& timelines() const { return timelines_; }
    const std::vector<DialogueParseError>& errors() const { return errors_; }

private:
    DialogueVocabulary vocabulary() const;
    bool load_speakers(const std::string& path, const std::string& shown);
    void load_dir(const std::string& dir, const std::string& shown, std::map<std::string, std::string>& seen);
    void record(DialogueParseError error);

    std::map<std::string, DialogueTimeline> timelines_;
    std::map<std::string, Speaker> speakers_;
    std::vector<DialogueParseError> errors_;
};

}  // namespace qm
