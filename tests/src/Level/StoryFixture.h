/*
 * Sets up a scene tree where the story runs with its services and a fake level, so that tests can
 * drive it by simulated time. SetUp resets the process-wide state first, then adds the services,
 * the story and the level. TearDown destroys the tree before it clears that same state. Tests move
 * time on with run and end talks with finish_dialog, while notices reads back the achievements
 * asked for.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ServicesFixture.h"
#include "Data/ItemsDb.h"
#include "Level/DayCycle.h"
#include "Level/LevelInfo.h"
#include "Level/Storyline.h"
#include "UI/Achievement.h"
#include "UI/AchievementsBar.h"
#include "UI/DialogueBox.h"
#include "UI/DialogueRegistry.h"
#include "UI/ScreenFader.h"
#include "Utils/GameActions.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Weather/Weather.h"
#include "engine/core/Timer.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Theme.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputRouter.h"

namespace qm::test {

// The live level as the story asks of it: home or a temporary island.
class FakeLevel : public Node, public LevelInfo {
public:
    FakeLevel() : Node("LevelGenerator") {}
    void _ready() override { add_to_group("LevelGenerator"); }
    bool is_loading() const override { return false; }
    bool is_temporary() const override { return temporary; }
    Biome get_biome() const override { return Biome{}; }
    // False means home. A test sets it to true to make the same level count as a temporary island.
    bool temporary = false;
};

// The story singleton with the services it calls (menu gate, clock, weather, content, notices),
// and talks of one line each that wait for a press.
class StoryFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Gui::get().reset();
        Input::get().reset();
        InputMap::get().clear();
        add_game_actions();
        Theme::set_default(Theme::make_flat());
        Gui::install();
        // The scene must be registered before add_scene asks for it by name below.
        Storyline::register_scene();
        utils = add(std::make_unique<GameUtils>());
        add(std::make_unique<ItemsDb>());
        add(std::make_unique<SFXPlayerNode>());
        bar = add(std::make_unique<AchievementsBar>());
        add(std::make_unique<ScreenFader>());
        day = add(std::make_unique<DayCycle>());
        weather = add(std::make_unique<Weather>());
        story = add_scene<Storyline>(Storyline::kSceneName);
        day->startup();
        tree->set_current_scene(std::make_unique<Node>("Game"));
        level = tree->get_current_scene()->add_child(std::make_unique<FakeLevel>());
        // These names get a body of one line, so a talk that an event or a letter starts ends
        // after a few presses.
        for (const char* name : {"talk_a", "talk_b", "talk_c", "welcome_message", "tools_call", "first_rainy_day",
                                 "first_foggy_day", "first_starfall", "starfall_call", "crafting", "zuro_gift"}) {
            DialogueRegistry::global().add(name, "say - LINE\n");
        }
    }
    void TearDown() override {
        // The tree goes first, so its nodes are destroyed before the registry and the input state
        // are cleared.
        tree.reset();
        DialogueRegistry::global().clear();
        Gui::get().reset();
        InputRouter::reset();
        Input::get().reset();
        Theme::set_default(nullptr);
        ServicesFixture::TearDown();
    }
    // Lets the running talk show, type, and be pressed on to its end.
    void finish_dialog() {
        DialogueBox* box = story->current_dialog();
        // The loop stops as soon as another box is current, so one call ends one talk even when
        // more are queued. Twenty rounds of 0.1 seconds bound the wait, and with no talk running
        // only the short run below happens.
        for (int i = 0; i < 20 && box && story->current_dialog() == box; ++i) {
            run(0.1);
            if (story->current_dialog() == box && box->is_inside_tree()) box->advance();
        }
        run(0.02);
    }
    // The notices asked for, in order: on screen, then waiting.
    std::vector<std::string> notices() const {
        std::vector<std::string> ids;
        for (Node* n : bar->get_list()->get_children()) {
            if (auto* a = dynamic_cast<Achievement*>(n)) ids.push_back(a->achievement_id);
        }
        ids.insert(ids.end(), bar->queue.begin(), bar->queue.end());
        return ids;
    }

    // The tree owns these nodes, so the pointers are only borrowed. A test that frees the level
    // sets its pointer back to null.
    GameUtils* utils = nullptr;
    AchievementsBar* bar = nullptr;
    DayCycle* day = nullptr;
    Weather* weather = nullptr;
    Storyline* story = nullptr;
    FakeLevel* level = nullptr;
};

}  // namespace qm::test
