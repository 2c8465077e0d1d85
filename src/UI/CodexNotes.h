#pragma once
#include <string>

#include "engine/gui/VBoxContainer.h"

namespace qm {

class CodexNote;

// The notes of the codex: the story as the player has lived it, newest at the top.
class CodexNotes : public VBoxContainer {
public:
    static constexpr double kSeparation = 10.0;

    CodexNotes();

    // Writes the notes anew from the story.
    void refresh();
    // A note of `text` (a key) on paper `style_index`, at the top.
    CodexNote* add_note(const std::string& text, int style_index);

    CodexNote* note(int n) const;
    int note_count() const;
};

}  // namespace qm
