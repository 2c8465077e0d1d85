/*
 * Rebuilds the list of story notes from the state of Storyline and DayCycle. refresh() empties the
 * container, tests a fixed table against the story and hands the notes that apply to add_note(),
 * which puts each on top. The children themselves are the list.
 */
#include "UI/CodexNotes.h"

#include "Level/DayCycle.h"
#include "Level/Storyline.h"
#include "UI/CodexNote.h"
#include "Utils/Singleton.h"

namespace qm {

CodexNotes::CodexNotes() : VBoxContainer("CodexNotes") { set_separation(kSeparation); }

CodexNote* CodexNotes::add_note(const std::string& text, int style_index) {
    CodexNote* made = add_child(std::make_unique<CodexNote>(text, style_index));
    move_child(made, 0);
    return made;
}

CodexNote* CodexNotes::note(int n) const { return dynamic_cast<CodexNote*>(get_child(static_cast<size_t>(n))); }

int CodexNotes::note_count() const { return static_cast<int>(get_child_count()); }

// The loop ends only because free() takes the child out at once.
void CodexNotes::refresh() {
    while (get_child_count() > 0) get_child(get_child_count() - 1)->free();
    const Storyline* story = singleton<Storyline>();
    const DayCycle* clock = singleton<DayCycle>();
    const bool days = clock && clock->days_passed > 0;
    // Without a Storyline no event counts as passed, which leaves the arrival note and, after a
    // day, the second one.
    auto passed = [story](const char* event) { return story && story->has_passed_event(event); };
    struct Note {
        const char* key;
        int style;
        bool shown;
    };
    // Listed from the bottom of the page up: a later entry lands above the earlier ones.
    const Note notes[] = {
        {"NOTES_ARRIVE", 3, true},
        {"NOTES_MET_ZURI", 1, days},
        {"NOTES_RAINING", 2, passed("first_rainy_day")},
        {"NOTES_FOG", 0, passed("first_foggy_day")},
        {"NOTES_CRAFTING", 2, story && story->crafting_learned},
        {"NOTES_RESCUE", 2, story && story->rescues_done() > 0},
        {"NOTES_STARFALL", 2, passed("first_starfall")},
        {"NOTES_STARFALL_CALL", 2, passed("starfall_call")},
        {"NOTES_ZURO_MET", 1, story && story->zuro_met},
        {"NOTES_BASEMENT_SETUP", 0, story && story->basement_setup},
    };
    for (const Note& n : notes) {
        if (n.shown) add_note(n.key, n.style);
    }
}

}  // namespace qm
