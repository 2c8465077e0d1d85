#pragma once
#include <memory>
#include <string>

#include "UI/Tutorial.h"

namespace qm {

class Control;

// The content of each tutorial panel and help topic, made anew on each call: the controls screen
// for CONTROLS, the welcome for WELCOME, a picture, a text and glyph rows for the others.
class TutorialTopics {
public:
    // The panel's content for a type; null outside the table.
    static std::unique_ptr<Control> make_content(Tutorial::Types type, bool codex_layout = false);
    // The help topic of the codex ("Hoe", "WateringCan", "Welcome", ...): the type it repeats,
    // or -1 (CONTROLS and DRESSER have no topic).
    static int type_of_topic(const std::string& topic);
    // The content node's name of a type ("HoeTutorial", "WelcomeCodexTutorial" in the book).
    static std::string content_name(Tutorial::Types type, bool codex_layout);
};

}  // namespace qm
