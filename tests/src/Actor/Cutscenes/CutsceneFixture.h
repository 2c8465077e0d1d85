#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../PlayerFixture.h"
#include "Actor/Cutscenes/Cutscene.h"
#include "Actor/Cutscenes/CutsceneActor.h"
#include "UI/DialogueBox.h"
#include "UI/DialogueRegistry.h"
#include "UI/ScreenFader.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Theme.h"
#include "engine/input/InputRouter.h"

namespace qm::test {

// A character a cutscene drives: it keeps the facings and states it was given.
class FakeActor : public Node2D, public CutsceneActor {
public:
    explicit FakeActor(std::string name) : Node2D(std::move(name)) {}
    void update_blend_position(const Vector2& direction) override { facings.push_back(direction); }
    void travel_state(const std::string& name) override { states.push_back(name); }
    std::vector<Vector2> facings;
    std::vector<std::string> states;
};

// The player in a level with the story on, a running day clock, the screen fader and talks of
// one line each that wait for a press.
class CutsceneFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        ProjectSettings::set("custom/debug/story_disabled", false);
        Gui::get().reset();
        Theme::set_default(Theme::make_flat());
        Gui::install();
        fader = add(std::make_unique<ScreenFader>());
        clock = add(std::make_unique<DayCycle>());
        clock->startup();
        for (const char* name : {"talk_a", "talk_b", "meet_zuro", "basement_setup", "part_done_1", "part_done_2",
                                 "part_done_3", "zuro_report", "machine_builder", "starfall_call"}) {
            DialogueRegistry::global().add(name, "say - LINE\n");
        }
        frame();
    }
    void TearDown() override {
        tree.reset();
        DialogueRegistry::global().clear();
        Gui::get().reset();
        InputRouter::reset();
        Theme::set_default(nullptr);
        PlayerFixture::TearDown();
    }
    // Lets the running talk show, type, and be pressed on to its end.
    void finish_dialog() {
        DialogueBox* box = story->current_dialog();
        for (int i = 0; i < 40 && box && story->current_dialog() == box; ++i) {
            seconds(0.1);
            if (story->current_dialog() == box && box->is_inside_tree()) box->advance();
        }
        frames(2);
    }
    // A scene of `length` seconds whose "start" calls `activate` at 0 and `finish` at its end.
    std::unique_ptr<Cutscene> plain_scene(double length = 1.0) {
        auto scene = std::make_unique<Cutscene>("TestCutscene");
        Cutscene* s = scene.get();
        Animation& clip = s->start_animation(length);
        s->add_step(clip, 0.0, "activate", [s] { s->activate(); });
        s->add_step(clip, length, "finish", [s] { s->finish(); });
        return scene;
    }

    ScreenFader* fader = nullptr;
    DayCycle* clock = nullptr;
};

}  // namespace qm::test
