#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Level/StoryFixture.h"
#include "../Utils/CueRecorder.h"
#include "Level/StoryAchievements.h"
#include "UI/BookMenu.h"
#include "UI/BookMenuTabs.h"
#include "UI/CodexMenu.h"
#include "UI/ConfirmationPopupMenu.h"
#include "UI/PopupAnswers.h"
#include "UI/Settings.h"
#include "UI/SettingsWindow.h"
#include "UI/Tutorial.h"
#include "UI/TutorialMenu.h"
#include "TextFitCheck.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/Theme.h"
#include "engine/render/ViewportStretch.h"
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
    // A played save: days, counters, a few achievements, a rainy forecast, some notes, so
    // every page of the book has something on it.
    void play_a_while() {
        day->days_passed = 40;
        story->set_shippings_done(128);
        story->set_crafts_done(42);
        story->set_plants_harvested(317);
        story->set_trees_destroyed(96);
        story->set_rocks_destroyed(210);
        story->set_fish_caught(23);
        story->set_money_earned(48250);
        story->farming_exp = 4000.0;
        story->mining_exp = 900.0;
        for (const char* id : {"PINlh", "mhEq5", "MUjm3", "a6clz", "dquQR", "V1BC2"}) story->achievements()->achievements.push_back(id);
        for (const char* event : {"first_rainy_day", "first_foggy_day", "first_starfall", "starfall_call"}) story->pass_event(event);
        story->crafting_learned = true;
        story->zuro_met = true;
        story->basement_setup = true;
        story->set_rescues_done(1);
        weather->forecast = {Weather::RAIN, Weather::CLEAR, Weather::HEAVY_RAIN_THUNDER, Weather::FOG};
        story->events_forecast = {Storyline::NONE, Storyline::BEE_DAY, Storyline::ZURI_SALE_10};
        // The notices of the achievements just set would cover the tabs.
        bar->set_visible(false);
    }
    // The writing of a scrolling page stays clear of the bar over the page's right edge.
    static void expect_clear_of_bar(const Control* content, const ScrollContainer* window) {
        EXPECT_LE(content->get_global_rect().end().x,
                  window->get_global_rect().end().x - window->get_effective_theme().get_constant("scroll_bar_width") + 0.5)
            << content->get_path();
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
