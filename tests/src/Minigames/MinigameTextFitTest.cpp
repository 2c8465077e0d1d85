#include <gtest/gtest.h>

#include <string>

#include "../UI/ScreenPicture.h"
#include "../UI/TextFitCheck.h"
#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/ArenaStatsPanel.h"
#include "Minigames/VuzuZodIrev/EndScreen.h"
#include "Minigames/VuzuZodIrev/Menu.h"
#include "Minigames/VuzuZodIrev/Upgrade.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevMinigame.h"
#include "RodEzeRoruz/EggGameFixture.h"
#include "UI/ConfirmationPopupMenu.h"
#include "UI/LangSelect.h"
#include "UI/PopupControl.h"
#include "UI/SettingsWindow.h"
#include "VuzuZodIrev/ArenaFixture.h"
#include "engine/core/Paths.h"
#include "engine/core/Timer.h"
#include "engine/gui/BaseButton.h"
#include "engine/gui/Button.h"
#include "engine/gui/LabelControl.h"
#include "engine/render/ViewportStretch.h"
#include "engine/text/Label.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

using namespace vuzuzodirev;

// One check of a screen in one language: every text fits, and the picture is saved as
// `<screen>_<code>.png` in the build folder to be looked at.
void check_screen(SceneTree& tree, ScreenPicture& picture, const std::string& screen, const std::string& code) {
    expect_texts_fit(tree, screen + " " + code);
    picture.draw(tree, screen + "_" + code + ".png");
}

// The notice bar's line is a text of the canvas layer (not a GUI label): it has every glyph
// and, with its ribbon, stays on the screen.
void expect_notice_fits(const GameEventsBar& bar, const std::string& where) {
    const Label* line = bar.get_label();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->get_shown_text().empty()) << where;
    EXPECT_EQ(line->get_layout().get_missing_count(), 0) << where << ": " << line->get_shown_text();
    const Vector2 screen = ViewportStretch::main().get_visible_size();
    const Vector2 at = bar.get_center()->get_position();
    const Vector2 size = line->get_size() + Vector2(GameEventsBar::kPaddingX, GameEventsBar::kPaddingY) * 2.0;
    EXPECT_GE(at.x, 0.0) << where << ": " << line->get_shown_text();
    EXPECT_LE(at.x + size.x, screen.x) << where << ": " << line->get_shown_text();
}

// The arena's screens in each of the game's languages: the difficulty menu with each
// difficulty described, the HUD with the level-up dialog over it, the settings menu and its
// exit question as the arena's pause, and the Won and Lost screens.
class ArenaTextFitTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        Paths::set_data_dir_override("");
        ConfirmationPopupMenu::register_scene();
        TranslationServer::load_game_translations();
    }
    VuzuZodIrevMinigame* add_minigame() {
        auto made = SceneRegistry::instance_as<VuzuZodIrevMinigame>(VuzuZodIrevMinigame::kSceneName);
        VuzuZodIrevMinigame* minigame = game->add_child(std::move(made));
        play(0.5);
        return minigame;
    }
    // The yes/no box now open, or null.
    PopupControl* open_question() const {
        for (Node* child : utils->get_children()) {
            if (auto* popup = dynamic_cast<PopupControl*>(child); popup && popup->is_active()) return popup;
        }
        return nullptr;
    }
    void remove(VuzuZodIrevMinigame* minigame) {
        minigame->free();
        tree->set_paused(false);
        play(kFrame);
    }
    ScreenPicture picture;
};

TEST_F(ArenaTextFitTest, TheMenuDescribesEachDifficultyInEveryLanguage) {
    ASSERT_TRUE(picture.valid());
    for (const char* code : LangSelect::kOptions) {
        TranslationServer::set_locale(code);
        VuzuZodIrevMinigame* minigame = add_minigame();
        for (int n = 1; n <= 3; ++n) {
            minigame->menu()->button(n)->grab_focus();
            play(GameEventsBar::kFadeSeconds + kFrame);
            EXPECT_EQ(bar->descriptor_text, TranslationServer::translate(Menu::kDescriptionKeys[n - 1]));
            expect_notice_fits(*bar, std::string("arena menu ") + code + " difficulty " + std::to_string(n));
            expect_texts_fit(*tree, std::string("arena menu ") + code);
        }
        picture.draw(*tree, std::string("arena_menu_") + code + ".png");
        remove(minigame);
    }
}

TEST_F(ArenaTextFitTest, TheHudAndTheLevelUpDialogFollowTheLanguageAsItChanges) {
    ASSERT_TRUE(picture.valid());
    TranslationServer::set_locale("en");
    VuzuZodIrevMinigame* minigame = add_minigame();
    minigame->menu()->press(1);
    play(6.0);
    Upgrade* dialog = minigame->upgrade();
    ASSERT_TRUE(dialog->active);
    // The widest numbers the HUD shows: the last wave, a long run's level, health in the
    // thousands and a score of ten digits; the cards with a maxed weapon and a stat.
    Level* level = minigame->current_level.get();
    ASSERT_NE(level, nullptr);
    Player* player = level->player();
    player->stats()->max_health = 9999;
    player->stats()->set_health(9999);
    player->stats()->set_current_exp(99999.0);
    minigame->stats_panel()->set_wave(VuzuZodIrevMinigame::max_wave);
    globals->set_current_score(8888888888.0);
    player->add_weapon(VuzuZodIrevGlobals::CRAZY_POT, VuzuZodIrevGlobals::max_weapon_level - 1);
    dialog->apply_roll(dialog->option(0), VuzuZodIrevGlobals::CRAZY_POT, player);
    dialog->apply_roll(dialog->option(1), VuzuZodIrevGlobals::STARFIRE, player);
    dialog->apply_roll(dialog->option(2), VuzuZodIrevGlobals::PICKUP_AREA, player);
    play(1.0);
    for (const char* code : LangSelect::kOptions) {
        // The player changes the language in the settings menu over the dialog.
        TranslationServer::set_locale(code);
        play(kFrame);
        const ArenaStatsPanel* hud = minigame->stats_panel();
        EXPECT_EQ(hud->wave_label()->get_text(),
                  TranslationServer::translate(ArenaStatsPanel::kWaveKey, {std::to_string(VuzuZodIrevMinigame::max_wave)}))
            << code;
        EXPECT_EQ(hud->xp_label()->get_text(),
                  TranslationServer::translate(
                      ArenaStatsPanel::kLevelKey,
                      {std::to_string(static_cast<long long>(player->stats()->get_level()))}))
            << code;
        check_screen(*tree, picture, "arena_level_up", code);
    }
    // The dialog taken, the wave's HUD alone in its last seconds.
    dialog->press(dialog->option(0));
    play(Upgrade::kFadeSeconds + kFrame);
    ASSERT_FALSE(dialog->active);
    tree->set_paused(false);
    for (const char* code : LangSelect::kOptions) {
        TranslationServer::set_locale(code);
        play(kFrame);
        check_screen(*tree, picture, "arena_hud", code);
    }
}

TEST_F(ArenaTextFitTest, ThePauseMenuAndItsExitQuestionInEveryLanguage) {
    ASSERT_TRUE(picture.valid());
    for (const char* code : LangSelect::kOptions) {
        TranslationServer::set_locale(code);
        VuzuZodIrevMinigame* minigame = add_minigame();
        minigame->menu()->press(1);
        play(2.0);
        SettingsWindow* window = settings->window();
        window->ui_show();
        play(1.0);
        ASSERT_TRUE(window->is_visible());
        check_screen(*tree, picture, "arena_pause", code);
        window->_on_ExitButton_pressed();
        play(1.0);
        PopupControl* question = open_question();
        ASSERT_NE(question, nullptr);
        check_screen(*tree, picture, "arena_exit_question", code);
        question->hide();
        play(0.5);
        remove(minigame);
    }
}

TEST_F(ArenaTextFitTest, TheWonAndLostScreensInEveryLanguage) {
    ASSERT_TRUE(picture.valid());
    for (const char* code : LangSelect::kOptions) {
        TranslationServer::set_locale(code);
        VuzuZodIrevMinigame* minigame = add_minigame();
        minigame->menu()->deactivate();
        // The menu's last description has gone, as it has after ten waves.
        play(GameEventsBar::kDescriptorSeconds + GameEventsBar::kFadeSeconds);
        globals->set_current_score(8888888888.0);
        for (EndScreen* screen : {minigame->won(), minigame->lost()}) {
            screen->activate();
            play(EndScreen::kFadeSeconds + 0.5);
            check_screen(*tree, picture, screen->won ? "arena_won" : "arena_lost", code);
            screen->deactivate();
            play(EndScreen::kFadeSeconds + kFrame);
        }
        remove(minigame);
    }
}

// The egg game's screens in each language: the play with its counters, the game over with
// the hint home, and the question whether to leave.
class EggGameTextFitTest : public EggGameFixture {
protected:
    void SetUp() override {
        EggGameFixture::SetUp();
        TranslationServer::load_game_translations();
    }
    ScreenPicture picture;
};

TEST_F(EggGameTextFitTest, PlayGameOverAndTheQuestionInEveryLanguage) {
    ASSERT_TRUE(picture.valid());
    frame();
    // Four-digit counters, the widest a long game shows.
    game->score = 9999;
    game->lives = 99;
    game->_on_egg_got(nullptr);
    run(0.5);
    for (const char* code : LangSelect::kOptions) {
        TranslationServer::set_locale(code);
        frame();
        check_screen(*tree, picture, "egg_game_play", code);
    }
    lose_all_lives();
    run(RodEzeRoruzMinigame::kGameOverSeconds + 0.1);
    ASSERT_TRUE(minigame->get_back_hint()->is_visible());
    for (const char* code : LangSelect::kOptions) {
        TranslationServer::set_locale(code);
        frame();
        check_screen(*tree, picture, "egg_game_over", code);
    }
    for (const char* code : LangSelect::kOptions) {
        TranslationServer::set_locale(code);
        minigame->exit_mode();
        run(0.5);
        ASSERT_NE(question(), nullptr);
        check_screen(*tree, picture, "egg_game_question", code);
        question()->hide();
        run(0.5);
    }
}

}  // namespace
}  // namespace qm::test
