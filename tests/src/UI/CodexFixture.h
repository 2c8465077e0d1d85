#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Level/StoryFixture.h"
#include "../Utils/CueRecorder.h"
#include "UI/BookMenu.h"
#include "UI/BookMenuTabs.h"
#include "UI/CodexMenu.h"
#include "UI/ConfirmationPopupMenu.h"
#include "UI/PopupAnswers.h"
#include "UI/Settings.h"
#include "UI/SettingsWindow.h"
#include "UI/Tutorial.h"
#include "UI/TutorialMenu.h"
#include "engine/gui/LabelControl.h"
#include "engine/input/InputEventAction.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {

// The system with the links handed to its opener recorded.
class LinkRecordingOs : public FakeOs {
public:
    bool open_link(const std::string& url) override {
        opened_links.push_back(url);
        return true;
    }
    std::vector<std::string> opened_links;
};

// The tutorial panels and the codex book over the story, the settings and the clock, with a
// driven clock and injected actions.
class CodexFixture : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        OsServices::set(&links);
        ConfirmationPopupMenu::register_scene();
        utils->pause_disabled = false;
        settings = add(std::make_unique<Settings>());
        tutorial = add(std::make_unique<Tutorial>());
    }
    CodexMenu* make_book() {
        codex = add(std::make_unique<CodexMenu>());
        return codex;
    }
    void send(const std::string& action, bool pressed, double strength = 1.0) {
        Input::get().parse_input_event(InputEventAction(action, pressed, strength));
        Input::get().flush_events(tree.get());
    }
    void tap(const std::string& action) {
        send(action, true);
        send(action, false);
    }
    // Opens the book and lets its pop-in and cool-down pass.
    void open_book() {
        codex->show();
        run(PopupControl::kCooldownSeconds + 0.05);
    }
    // The yes/no box now open, or null.
    PopupControl* question() const {
        for (Node* child : utils->get_children()) {
            if (auto* popup = dynamic_cast<PopupControl*>(child); popup && popup->is_active()) return popup;
        }
        return nullptr;
    }
    std::string question_text() const {
        PopupControl* box = question();
        auto* menu = box ? dynamic_cast<ConfirmationPopupMenu*>(box->get_content_node()) : nullptr;
        return menu ? menu->get_title()->get_text() : "";
    }
    int plays(const std::string& cue) const { return cues.plays_of("ui/" + cue + ".wav"); }
    BookMenuTabs* tabs() const { return codex->book()->tabs(); }

    LinkRecordingOs links;
    CueRecorder cues;
    Settings* settings = nullptr;
    Tutorial* tutorial = nullptr;
    CodexMenu* codex = nullptr;
};

}  // namespace qm::test
