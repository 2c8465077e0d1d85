#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../Level/StoryFixture.h"
#include "ScreenPicture.h"
#include "TextFitCheck.h"
#include "UI/Controls.h"
#include "UI/InputControl.h"
#include "engine/gui/TextureButton.h"
#include "engine/input/InputEventKey.h"
#include "UI/CutsceneSkipButton.h"
#include "UI/InputControlUniversal.h"
#include "UI/LangSelect.h"
#include "UI/Settings.h"
#include "UI/SettingsWindow.h"
#include "UI/Tutorial.h"
#include "UI/TutorialMenu.h"
#include "Utils/DebugConsole.h"
#include "Utils/Keymaps.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/TabContainer.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/input/InputEventAction.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/render/CanvasLayer.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

// The settings window, the controls screen in its CONTROLS panel, hint rows with the skip
// ring and the developer console, as a player sees them: pictures in the build directory
// (controls_*.png, settings_*.png, console_*.png) and checks that they stay on screen.
class ControlsGalleryTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        TranslationServer::load_game_translations();
        TranslationServer::set_locale("en");
        ProjectSettings::set_debug_build(true);
        utils->pause_disabled = false;
        add(std::make_unique<Keymaps>());
        settings = add(std::make_unique<Settings>());
        tutorial = add(std::make_unique<Tutorial>());
    }
    void TearDown() override {
        TranslationServer::clear();
        StoryFixture::TearDown();
    }
    void send(const InputEvent& event) {
        Input::get().parse_input_event(event);
        Input::get().flush_events(tree.get());
    }
    void use_look(const std::string& look) {
        const DeviceKind kind = look == "xbox"          ? DeviceKind::Xbox
                                : look == "playstation" ? DeviceKind::PlayStation
                                : look == "switch"      ? DeviceKind::Switch
                                                        : DeviceKind::KeyboardMouse;
        if (kind == DeviceKind::KeyboardMouse) {
            send(InputEventKey(SDLK_LCTRL, true));
            send(InputEventKey(SDLK_LCTRL, false));
            return;
        }
        const int device = static_cast<int>(kind);
        Input::get().add_joypad(device, "pad", kind, nullptr);
        send(InputEventJoypadButton(JOY_BUTTON_L3, true, device));
        send(InputEventJoypadButton(JOY_BUTTON_L3, false, device));
    }
    // The panel lies on screen and holds drawn pixels.
    static void expect_on_screen(const Control* panel, const ScreenPicture& picture) {
        const Rect2 r = panel->get_global_rect();
        EXPECT_GE(r.position.x, 0.0);
        EXPECT_GE(r.position.y, 0.0);
        EXPECT_LE(r.position.x + r.size.x, 1280.5);
        EXPECT_LE(r.position.y + r.size.y, 720.5);
        EXPECT_GT(picture.not_ground(static_cast<int>(r.position.x), static_cast<int>(r.position.y),
                                     static_cast<int>(r.size.x), static_cast<int>(r.size.y)),
                  static_cast<int>(r.size.x * r.size.y / 4));
    }
    // Opens the settings window and shows each tab past its page's fade-in: drawn into the
    // picture `file` names, then checked by `check`.
    void each_settings_tab(ScreenPicture& picture, const std::function<std::string(int)>& file,
                           const std::function<void(int)>& check) {
        SettingsWindow* window = settings->window();
        window->ui_show();
        run(0.4);
        for (int tab = 0; tab < 4; ++tab) {
            window->tabs()->set_current_tab(tab);
            run(0.4);
            picture.draw(*tree, file(tab));
            check(tab);
        }
    }
    Settings* settings = nullptr;
    Tutorial* tutorial = nullptr;
};

TEST_F(ControlsGalleryTest, TheControlsScreenInFourLooksAndBothModes) {
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    tutorial->ui_show(Tutorial::CONTROLS, true);
    run(0.4);
    Controls* controls = dynamic_cast<Controls*>(tutorial->tutorial_menu()->content());
    ASSERT_NE(controls, nullptr);
    for (const char* look : {"keyboard", "xbox", "playstation", "switch"}) {
        SCOPED_TRACE(look);
        use_look(look);
        run(0.05);
        for (const char* mode : {"view", "remap"}) {
            if ((controls->mode == Controls::REMAP) != (std::string(mode) == "remap")) controls->_on_RemapButton_pressed();
            run(0.05);
            picture.draw(*tree, std::string("controls_") + look + "_" + mode + ".png");
            expect_on_screen(tutorial->tutorial_menu(), picture);
        }
    }
    use_look("keyboard");
    controls->_on_RemapButton_pressed();
    controls->remap_glyph("ui_inventory", InputGlyphTable::KEYBOARD)->change_button()->pressed.emit();
    run(0.4);
    picture.draw(*tree, "controls_waiting.png");
    EXPECT_TRUE(controls->is_listening());
}

TEST_F(ControlsGalleryTest, GlyphRowsAndTheSkipRing) {
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    auto* layer = add(std::make_unique<CanvasLayer>("Rows"));
    auto* rows = layer->add_child(std::make_unique<VBoxContainer>("Column"));
    rows->set_position({80, 80});
    for (const char* action : {"ui_interact", "ui_select_amount", "ui_shift", "ui_console_tab", "ui_pause", "ui_inventory"})
        rows->add_child(std::make_unique<InputControlUniversal>(action, action, "CONTROLS_INTERACT", action));
    auto* skip = layer->add_child(std::make_unique<CutsceneSkipButton>());
    for (const char* look : {"keyboard", "xbox", "playstation", "switch"}) {
        use_look(look);
        send(InputEventAction("ui_skip_cutscene", true));
        run(CutsceneSkipButton::kHoldSeconds * 0.6);
        picture.draw(*tree, std::string("controls_glyph_rows_") + look + ".png");
        EXPECT_GT(picture.not_ground(80, 80, 300, 240), 3000) << look;
        EXPECT_GT(picture.not_ground(1280 - 90, 720 - 90, 70, 70), 500) << look << ": the skip ring shows";
        send(InputEventAction("ui_skip_cutscene", false));
        run(0.2);
    }
    EXPECT_FALSE(skip->is_holding());
}

TEST_F(ControlsGalleryTest, TheSettingsWindowsTabsAndTheConsoleAfterHelp) {
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    SettingsWindow* window = settings->window();
    settings->set_vjoy(true);
    each_settings_tab(picture, [](int tab) { return "settings_tab_" + std::to_string(tab) + ".png"; },
                      [&](int) { expect_on_screen(window->panel(), picture); });
    auto* console = add(std::make_unique<DebugConsole>());
    window->_on_ConsoleButton_pressed();
    run(0.5);
    console->enter_text("help");
    console->enter_text("stats");
    console->enter_text("generate_world 1 2 3");
    run(0.1);
    picture.draw(*tree, "console_help.png");
    EXPECT_TRUE(console->active);
    expect_on_screen(console->content(), picture);
}

// Every language's settings rows and controls rows fit the widths the English ones do: a long
// translation would widen its row and push the window past its size or off the screen. Every
// text of every tab, and of the controls screen in each device's look, fits its box.
// Pictures: settings_<tab>_<locale>.png (settings_interface_<locale>.png among them),
// controls_<look>_<locale>.png and controls_remap_<locale>.png.
TEST_F(ControlsGalleryTest, EveryLanguageFitsTheSettingsTabsAndTheControlsScreen) {
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    SettingsWindow* window = settings->window();
    settings->set_vjoy(true);
    use_look("keyboard");
    static constexpr const char* kTabPictures[4] = {"graphics", "interface", "gameplay", "sound"};
    const auto sizes = [&](const std::string& locale) {
        std::vector<Vector2> out;
        each_settings_tab(
            picture, [&](int tab) { return std::string("settings_") + kTabPictures[tab] + "_" + locale + ".png"; },
            [&](int tab) {
                out.push_back(window->panel()->get_size());
                expect_on_screen(window->panel(), picture);
                expect_texts_fit(*tree, "settings tab " + std::to_string(tab) + " " + locale);
            });
        window->ui_hide();
        run(0.4);
        tutorial->ui_show(Tutorial::CONTROLS, true);
        run(0.4);
        Controls* controls = dynamic_cast<Controls*>(tutorial->tutorial_menu()->content());
        for (const char* look : {"xbox", "playstation", "switch", "keyboard"}) {
            use_look(look);
            for (const char* mode : {"view", "remap"}) {
                if ((controls->mode == Controls::REMAP) != (std::string(mode) == "remap")) controls->_on_RemapButton_pressed();
                run(0.1);
                out.push_back(tutorial->tutorial_menu()->get_size());
                // The two columns side by side keep their width too (the pad column stands alone,
                // centred, so only the window bounds it).
                for (const char* name : {"ViewColumns", "KeyboardColumns"}) {
                    const auto* block = controls->get_node_as<Control>(name);
                    EXPECT_NE(block, nullptr) << name;
                    if (block) out.push_back(block->get_size());
                }
                expect_texts_fit(*tree, std::string("controls ") + look + " " + mode + " " + locale);
                if (std::string(mode) == "view") picture.draw(*tree, std::string("controls_") + look + "_" + locale + ".png");
            }
        }
        picture.draw(*tree, "controls_remap_" + locale + ".png");
        expect_on_screen(tutorial->tutorial_menu(), picture);
        tutorial->ui_hide();
        run(0.4);
        return out;
    };
    const std::vector<Vector2> english = sizes("en");
    for (const char* locale : LangSelect::kOptions) {
        SCOPED_TRACE(locale);
        // As the player switches it, so the window's own switch shows the language too.
        window->lang_select()->set_value(locale);
        ASSERT_EQ(TranslationServer::get_locale(), locale);
        const std::vector<Vector2> seen = sizes(locale);
        ASSERT_EQ(seen.size(), english.size());
        for (size_t i = 0; i < english.size(); ++i) EXPECT_LE(seen[i].x, english[i].x + 0.5) << "screen " << i;
    }
}

// The larger interface (the default on a phone) draws them larger on a smaller canvas: in
// German, the longest, every text of every tab and of the controls screen in each look still
// fits it (the audit bounds them by that canvas).
// Pictures: settings_larger_<tab>_de.png and controls_larger_<look>_de.png.
TEST_F(ControlsGalleryTest, TheSettingsAndTheControlsFitTheLargerInterface) {
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    SettingsWindow* window = settings->window();
    window->lang_select()->set_value("de");
    settings->set_extra_scale(true);
    each_settings_tab(picture, [](int tab) { return "settings_larger_" + std::to_string(tab) + "_de.png"; },
                      [&](int tab) { expect_texts_fit(*tree, "larger settings tab " + std::to_string(tab)); });
    window->ui_hide();
    run(0.4);
    tutorial->ui_show(Tutorial::CONTROLS, true);
    run(0.4);
    for (const char* look : {"xbox", "playstation", "switch", "keyboard"}) {
        use_look(look);
        run(0.1);
        picture.draw(*tree, std::string("controls_larger_") + look + "_de.png");
        expect_texts_fit(*tree, std::string("larger controls ") + look);
    }
    settings->set_extra_scale(false);
}

}  // namespace
}  // namespace qm::test
