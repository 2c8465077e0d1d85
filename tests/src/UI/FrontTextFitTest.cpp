#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../TitleFlowFixture.h"
#include "ScreenPicture.h"
#include "TextFitCheck.h"
#include "UI/CustomLevelPicker.h"
#include "UI/PickMenuScrollContainer.h"
#include "UI/PopPanel.h"
#include "UI/WorldButton.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Utf8.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/TabContainer.h"
#include "engine/text/PoCatalog.h"
#include "UI/Settings.h"
#include "UI/SettingsWindow.h"
#include "engine/core/Paths.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace qm::test {
namespace {

// The screens before the island, in each of the game's languages: every text inside its label,
// its box and the screen, every character drawn. Pictures <screen>_<locale>.png in the build.
class FrontTextFit : public TitleFlow {
protected:
    // Past a panel's pop-in (or pop-out).
    static constexpr double kPopSettle = PopPanel::kSeconds + 0.1;

    // The screen fits as shown now, its window (when given) on the screen; its picture is saved.
    void look(const std::string& screen, const std::string& locale, const Control* window = nullptr) {
        expect_texts_fit(*tree, screen + " " + locale);
        if (window) expect_on_screen(*window, screen + " " + locale);
        picture.draw(*tree, screen + "_" + locale + ".png");
    }
    // The save slots opened, looked at (as `screen`) and closed.
    void look_at_slots(const std::string& screen, const std::string& locale);

    // A window grown by its longest texts still lies on the screen.
    static void expect_on_screen(const Control& panel, const std::string& where) {
        const Rect2 r = panel.get_global_rect();
        const Vector2 screen = ViewportStretch::main().get_visible_size();
        EXPECT_TRUE(r.position.x >= 0.0 && r.position.y >= 0.0 && r.end().x <= screen.x + 0.5 && r.end().y <= screen.y + 0.5)
            << where << ": " << r.position.x << "," << r.position.y << " " << r.size.x << "x" << r.size.y;
    }

    ScreenPicture picture;
};

// Every text shown under a node, by the path of the label (or tab row) that shows it.
void shown_texts(const Node& node, std::map<std::string, std::string>& out) {
    if (const auto* layer = dynamic_cast<const CanvasLayer*>(&node); layer && !layer->is_visible()) return;
    if (const CanvasItem* item = node.as_canvas_item(); item && !item->is_visible()) return;
    if (const auto* label = dynamic_cast<const LabelControl*>(&node)) {
        if (!label->get_shown_text().empty()) out[label->get_path()] = label->get_shown_text();
    }
    if (const auto* tabs = dynamic_cast<const TabContainer*>(&node)) {
        for (int i = 0; i < tabs->get_tab_count(); ++i) out[tabs->get_path() + "#" + std::to_string(i)] = tabs->get_tab_title(i);
    }
    for (const Node* child : node.get_children()) shown_texts(*child, out);
}

// The texts of one language's catalogue.
std::set<std::string> catalogue_texts(const std::string& locale) {
    std::set<std::string> out;
    const auto catalogue = PoCatalog::load(Paths::data_dir() + "/" + TranslationServer::kDataFolder + "/" + locale + ".po");
    if (catalogue) {
        for (const auto& entry : catalogue->texts()) out.insert(entry.second);
    }
    return out;
}

// Switches the language with the open settings window's arrows until `locale` (a language of
// another script than English's) shows, then checks every text shown: each English text shown
// before now reads in the new language, and no English text stays on screen (a text the new
// language never uses).
void expect_switch_changes_every_text(SceneTree& tree, SettingsWindow& window, const std::string& locale) {
    const std::set<std::string> english = catalogue_texts("en");
    const std::set<std::string> translated = catalogue_texts(locale);
    ASSERT_FALSE(english.empty());
    ASSERT_FALSE(translated.empty());
    const auto in_english_only = [&](const std::string& text) { return english.count(text) && !translated.count(text); };
    std::map<std::string, std::string> before;
    shown_texts(*tree.get_root(), before);
    int english_before = 0;
    for (const auto& shown : before) english_before += in_english_only(shown.second) ? 1 : 0;
    EXPECT_GT(english_before, 5) << "the screen shows English texts to switch";
    for (size_t step = 0; step < LangSelect::kOptions.size() && window.lang_select()->get_value() != locale; ++step)
        window.lang_select()->_on_Left_pressed();
    ASSERT_EQ(TranslationServer::get_locale(), locale);
    tree.step(1.0 / 60.0);
    std::map<std::string, std::string> after;
    shown_texts(*tree.get_root(), after);
    for (const auto& shown : before) {
        if (!in_english_only(shown.second)) continue;
        const auto now = after.find(shown.first);
        if (now != after.end()) {
            EXPECT_NE(now->second, shown.second) << shown.first << " kept its English text";
        }
    }
    for (const auto& shown : after)
        EXPECT_FALSE(in_english_only(shown.second)) << shown.first << " shows \"" << shown.second << "\" in English";
    // The new language writes in another script: a text in Latin letters left as it was (one
    // filled in from a translation, as the About box's) kept the old language.
    const auto latin = [](const std::string& text) {
        return std::count_if(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) > 1;
    };
    for (const auto& shown : before) {
        const auto now = after.find(shown.first);
        if (now == after.end() || now->second != shown.second || !latin(shown.second) || translated.count(shown.second)) continue;
        ADD_FAILURE() << shown.first << " kept \"" << shown.second << "\"";
    }
}

TEST_F(FrontTextFit, TheLanguageSwitchInTheSettingsChangesEveryShownTextOnTheTitleAndOnTheIsland) {
    store_language("en");
    start();
    ASSERT_NE(to_menu(), nullptr);
    run(MainMenu::kPopDelaySeconds + kPopSettle, kFrame);
    SettingsWindow* window = settings->window();
    // The About box open, the settings opened over it with the pause key.
    about->ui_show();
    run(kPopSettle, kFrame);
    tap("ui_pause");
    run(kPopSettle, kFrame);
    ASSERT_TRUE(window->active);
    {
        SCOPED_TRACE("title");
        expect_switch_changes_every_text(*tree, *window, "bg");
    }
    window->ui_hide();
    run(kPopSettle, kFrame);

    TranslationServer::set_locale("en");
    game = tree->set_current_scene(std::make_unique<Node>("Game"));
    generate(LevelPicker::kDefaultWorldSeed, 20, 20);
    run(SaveState::kLoadingMinimumSeconds + 1.0, kFrame);
    window->ui_show();
    run(kPopSettle, kFrame);
    SCOPED_TRACE("island");
    expect_switch_changes_every_text(*tree, *window, "ja");
}

TEST_F(FrontTextFit, TheTitleScreensInEveryLanguage) {
    ASSERT_TRUE(picture.valid());
    start();
    run(0.5, kFrame);
    ASSERT_NE(screen<Splash>(), nullptr);
    expect_texts_fit(*tree, "splash");
    run(Splash::kShowSeconds, kFrame);
    LanguagePicker* picker = screen<LanguagePicker>();
    ASSERT_NE(picker, nullptr);
    for (const char* locale : LangSelect::kOptions) {
        picker->lang_select()->set_value(locale);
        run(0.1, kFrame);
        look("language_picker", locale);
    }
    picker->lang_select()->set_value("en");
    tap("ui_pause");
    run(MainMenu::kPopDelaySeconds + kPopSettle, kFrame);
    ASSERT_NE(screen<MainMenu>(), nullptr);
    for (const char* locale : LangSelect::kOptions) {
        TranslationServer::set_locale(locale);
        run(0.1, kFrame);
        look("main_menu", locale);
        about->ui_show();
        run(kPopSettle, kFrame);
        look("about", locale);
        about->ui_hide();
        run(kPopSettle, kFrame);
    }
}

void FrontTextFit::look_at_slots(const std::string& screen, const std::string& locale) {
    slots->ui_show();
    run(kPopSettle, kFrame);
    expect_texts_fit(*tree, "save slots " + locale);
    expect_on_screen(*slots->panel(), screen + " " + locale);
    picture.draw(*tree, screen + "_" + locale + ".png");
    slots->ui_hide();
    run(kPopSettle, kFrame);
}

TEST_F(FrontTextFit, TheSaveSlotsAndTheWorldPickerInEveryLanguage) {
    ASSERT_TRUE(picture.valid());
    // A long farm name, a long stay and a fortune, a damaged slot and empty ones.
    saves->preloaded_slots[0] = Value::object({{"label", "Brynmoss Wellingtonshire"}, {"days", 1888}, {"coins", 9999999.0}, {"hat_id", ""}});
    saves->preloaded_slots[1] = Value::object({{"damaged", true}});
    saves->game_finished = true;  // the custom island and the story switch show
    for (const char* locale : LangSelect::kOptions) {
        TranslationServer::set_locale(locale);
        look_at_slots("save_slots", locale);

        worlds->ui_show();
        run(kPopSettle, kFrame);
        // Each world's name in the title, the picture kept of the last.
        for (WorldButton* world : worlds->world_buttons()) {
            world->grab_focus();
            tree->step(kFrame);
            expect_texts_fit(*tree, "world picker " + std::string(locale) + " " + world->world_name);
        }
        look("world_picker", locale, worlds->panel());
        worlds->_on_RandomButton_pressed();
        run(0.1, kFrame);
        ASSERT_EQ(worlds->mode, LevelPicker::MODE_SEED);
        look("world_picker_custom", locale, worlds->panel());
        worlds->_on_CloseButton_pressed();
        run(kPopSettle, kFrame);
    }
}

// Every line of the opening storyboard in its box, in every language: the box shows the whole
// line at once when typed out, so its full text must fit. Picture: opening_<locale>.png of the
// longest line.
TEST_F(FrontTextFit, EveryLineOfTheOpeningInEveryLanguage) {
    ASSERT_TRUE(picture.valid());
    auto* opening = game->add_child(SceneRegistry::instance_as<OpeningCutscene>(OpeningCutscene::kSceneName));
    run(0.05, kFrame);
    // The storyboard held on its first scene: a closed box would play on to the next.
    opening->get_animation_player()->stop();
    opening->last_animation.clear();
    for (const char* locale : LangSelect::kOptions) {
        TranslationServer::set_locale(locale);
        std::string longest;
        for (int line = 1;; ++line) {
            const std::string key = "OPENING_" + std::to_string(line);
            const std::string text = tr(key);
            if (text == key) break;
            if (utf8::length(text) > utf8::length(tr(longest))) longest = key;
            opening->show_dialog(key);
            ASSERT_TRUE(opening->dialog_open) << key;
            run(OpeningCutscene::kBoxFadeSeconds + 0.05, kFrame);
            expect_texts_fit(*tree, "opening " + std::string(locale) + " " + key);
            run(static_cast<double>(utf8::length(text)) * OpeningCutscene::kCharacterSeconds + OpeningCutscene::kArrowFadeSeconds, 0.05);
            opening->hide_dialog();
            run(OpeningCutscene::kBoxFadeSeconds + 0.05, kFrame);
            ASSERT_FALSE(opening->dialog_open) << key;
        }
        ASSERT_FALSE(longest.empty());
        opening->show_dialog(longest);
        run(OpeningCutscene::kBoxFadeSeconds + static_cast<double>(utf8::length(tr(longest))) * OpeningCutscene::kCharacterSeconds +
                OpeningCutscene::kArrowFadeSeconds + 0.05,
            0.05);
        picture.draw(*tree, "opening_" + std::string(locale) + ".png");
        opening->hide_dialog();
        run(OpeningCutscene::kBoxFadeSeconds + 0.05, kFrame);
    }
}

// The larger interface (the default on a phone) draws the screens larger on a smaller canvas:
// the title, the About box, the pickers and the settings window still fit it, in English and in German, the
// longest. Pictures: <screen>_larger_<locale>.png.
TEST_F(FrontTextFit, TheFrontScreensWithTheLargerInterface) {
    ASSERT_TRUE(picture.valid());
    settings->set_extra_scale(true);
    store_language("en");
    start();
    ASSERT_NE(to_menu(), nullptr);
    run(MainMenu::kPopDelaySeconds + kPopSettle, kFrame);
    saves->game_finished = true;
    for (const char* locale : {"en", "de"}) {
        TranslationServer::set_locale(locale);
        run(0.1, kFrame);
        look("main_menu_larger", locale);
        about->ui_show();
        run(kPopSettle, kFrame);
        look("about_larger", locale, about->panel());
        about->ui_hide();
        run(kPopSettle, kFrame);
        settings->window()->ui_show();
        run(kPopSettle, kFrame);
        look("settings_larger", locale, settings->window()->panel());
        settings->window()->ui_hide();
        run(kPopSettle, kFrame);
        look_at_slots("save_slots_larger", locale);
        worlds->ui_show();
        run(kPopSettle, kFrame);
        look("world_picker_larger", locale, worlds->panel());
        worlds->_on_CloseButton_pressed();
        run(kPopSettle, kFrame);
    }
    settings->set_extra_scale(false);
}

}  // namespace
}  // namespace qm::test
