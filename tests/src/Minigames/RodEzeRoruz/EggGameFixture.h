#pragma once
#include <gtest/gtest.h>

#include "../../AppFrame.h"

#include <deque>
#include <memory>
#include <string>

#include "../../ServicesFixture.h"
#include "../../Utils/RecordingTripSystems.h"
#include "Minigames/RodEzeRoruz/RodEzeRoruzDice.h"
#include "Minigames/RodEzeRoruz/RodEzeRoruzEgg.h"
#include "Minigames/RodEzeRoruz/RodEzeRoruzGame.h"
#include "Minigames/RodEzeRoruz/RodEzeRoruzMinigame.h"
#include "UI/ConfirmationPopupMenu.h"
#include "UI/PopupControl.h"
#include "UI/Settings.h"
#include "UI/SettingsWindow.h"
#include "Utils/GameActions.h"
#include "Utils/GameUtils.h"
#include "Utils/SceneSwitcher.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventAction.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {

// Dice that roll what the test lays out: whole numbers from a queue (the lowest when it is
// empty) and reals as a share of their range from a queue (the middle when it is empty).
class ScriptedDice : public RodEzeRoruzDice {
public:
    void reseed() override { ++reseeds; }
    int64_t whole(int64_t low, int64_t high) override {
        if (wholes.empty()) return low;
        const int64_t next = wholes.front();
        wholes.pop_front();
        return std::clamp(next, low, high);
    }
    double real(double low, double high) override {
        double share = 0.5;
        if (!shares.empty()) {
            share = shares.front();
            shares.pop_front();
        }
        return low + (high - low) * share;
    }
    std::deque<int64_t> wholes;
    std::deque<double> shares;
    int reseeds = 0;
};

// The egg game's screen in a tree with the menu gate, the yes/no box and a trip switcher
// whose systems only record, the game's dice scripted.
class EggGameFixture : public ServicesFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        ServicesFixture::SetUp();
        add_game_actions();
        RodEzeRoruzEgg::register_scenes();
        RodEzeRoruzMinigame::register_scene();
        ConfirmationPopupMenu::register_scene();
        utils = add(std::make_unique<GameUtils>());
        settings = add(std::make_unique<Settings>());
        auto systems = std::make_unique<RecordingTripSystems>();
        trip = systems.get();
        trip->scenes = {SceneSwitcher::kRodEzeRoruzScene};
        switcher = add(std::make_unique<SceneSwitcher>(std::move(systems)));
        main = tree->set_current_scene(std::make_unique<Node>("Game"));
        trip->scene_holder = main;
        // The game as the trip leaves it: an island held.
        switcher->paw_and_watch();
        trip->covered.emit();
        std::unique_ptr<RodEzeRoruzMinigame> made = SceneRegistry::instance_as<RodEzeRoruzMinigame>(RodEzeRoruzMinigame::kSceneName);
        auto scripted = std::make_unique<ScriptedDice>();
        dice = scripted.get();
        made->get_game()->set_dice(std::move(scripted));
        minigame = main->add_child(std::move(made));
        game = minigame->get_game();
        trip->calls.clear();
    }
    void TearDown() override {
        Input::get().reset();
        // Catalogues a test loaded leave with it: later tests read bare keys.
        TranslationServer::clear();
        ServicesFixture::TearDown();
    }

    // One frame as the application runs it.
    void frame() { app_frame(*tree, kFrame); }
    void run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) frame();
    }
    void send(const InputEvent& event) {
        Input::get().parse_input_event(event);
        Input::get().flush_events(tree.get());
    }
    void action(const std::string& name, bool pressed) { send(InputEventAction(name, pressed)); }
    // Lives run out: every miss until none are left.
    void lose_all_lives() {
        while (!game->game_over) game->_on_egg_missed(nullptr, "left");
    }
    // Whether the way back has started.
    bool returning() const { return trip->count("cover_screen") > 0; }
    PopupControl* question() const { return minigame->get_question(); }
    ConfirmationPopupMenu* question_menu() const {
        return question() ? dynamic_cast<ConfirmationPopupMenu*>(question()->get_content_node()) : nullptr;
    }

    GameUtils* utils = nullptr;
    Settings* settings = nullptr;
    SceneSwitcher* switcher = nullptr;
    RecordingTripSystems* trip = nullptr;
    Node* main = nullptr;
    RodEzeRoruzMinigame* minigame = nullptr;
    RodEzeRoruzGame* game = nullptr;
    ScriptedDice* dice = nullptr;
};

}  // namespace qm::test
