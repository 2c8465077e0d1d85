#include <gtest/gtest.h>


#include <functional>
#include <map>
#include <string>

#include "CodexFixture.h"
#include "ScreenPicture.h"
#include "UI/CodexHelpStickers.h"
#include "UI/LangSelect.h"
#include "UI/CodexAchievements.h"
#include "UI/CodexAchievementsItem.h"
#include "engine/gui/TextureButton.h"
#include "Utils/Keymaps.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

// The tutorial panels and the codex book's five tabs as a player sees them, at 1280 x 720 with
// and without the larger interface, in every language the game ships: pictures in the build
// directory (tutorial_*.png, codex_tab_*.png) and checks that they stay on screen with every
// text inside its box.
class CodexGalleryTest : public CodexFixture {
protected:
    void SetUp() override {
        CodexFixture::SetUp();
        TranslationServer::load_game_translations();
        TranslationServer::set_locale("en");
        add(std::make_unique<Keymaps>());
        make_book();
        play_a_while();
        run(0.02);
    }
    void TearDown() override {
        settings->set_extra_scale(false);
        TranslationServer::clear();
        CodexFixture::TearDown();
    }
    static void expect_on_screen(const Control* panel, const ScreenPicture& picture) {
        const Rect2 r = panel->get_global_rect();
        const Vector2 view = ViewportStretch::main().get_visible_size();
        EXPECT_GE(r.position.x, -0.5);
        EXPECT_GE(r.position.y, -0.5);
        EXPECT_LE(r.position.x + r.size.x, view.x + 0.5);
        EXPECT_LE(r.position.y + r.size.y, view.y + 0.5);
        EXPECT_GT(picture.not_ground(0, 0, 1280, 720), 1280 * 720 / 3);
    }
    // Runs `draw` in every language, each plain and with the larger interface; `look` names the
    // pictures ("", "_scaled", "_de", "_scaled_de").
    void in_each_look(const std::function<void(const std::string&, ScreenPicture&)>& draw) {
        for (const std::string locale : LangSelect::kOptions) {
            TranslationServer::set_locale(locale);
            for (bool scaled : {false, true}) {
                ScreenPicture picture;
                ASSERT_TRUE(picture.valid());
                settings->set_extra_scale(scaled);
                draw(std::string(scaled ? "_scaled" : "") + (locale == "en" ? "" : "_" + locale), picture);
            }
        }
        settings->set_extra_scale(false);
    }
};

// Every panel is checked; the welcome, hoe and controls panels are kept as pictures.
TEST_F(CodexGalleryTest, EveryTutorialPanel) {
    const std::map<Tutorial::Types, std::string> pictured = {
        {Tutorial::WELCOME, "welcome"}, {Tutorial::HOE, "hoe"}, {Tutorial::CONTROLS, "controls"}};
    in_each_look([&](const std::string& look, ScreenPicture& picture) {
        for (int t = 0; t < Tutorial::kTypeCount; ++t) {
            const auto type = static_cast<Tutorial::Types>(t);
            SCOPED_TRACE(Tutorial::panel_name(type) + look);
            tutorial->ui_show(type, true);
            run(0.4);
            const auto name = pictured.find(type);
            picture.draw(*tree, name == pictured.end() ? "" : "tutorial_" + name->second + look + ".png");
            expect_on_screen(tutorial->tutorial_menu(), picture);
            expect_texts_fit(*tree, std::string("tutorial ") + Tutorial::panel_name(type) + look);
            if (type != Tutorial::CONTROLS) expect_clear_of_bar(tutorial->tutorial_menu()->content(), tutorial->tutorial_menu()->scroll_panel());
            tutorial->ui_hide();
            run(0.4);
        }
    });
}

// Each tab, and on the help and achievements tabs each topic and category the facing page shows.
TEST_F(CodexGalleryTest, TheBooksFiveTabsAndEveryPage) {
    in_each_look([this](const std::string& look, ScreenPicture& picture) {
        open_book();
        for (int t = 0; t < BookMenu::kTabCount; ++t) {
            SCOPED_TRACE(std::to_string(t) + look);
            tabs()->set_active_tab(t);
            if (t == CodexMenu::ACHIEVEMENTS) codex->achievements()->item(3)->grab_focus();
            run(0.4);
            picture.draw(*tree, "codex_tab_" + std::to_string(t) + look + ".png");
            expect_on_screen(codex->book(), picture);
            expect_texts_fit(*tree, "codex tab " + std::to_string(t) + look);
            for (const BookMenu::Page page : {BookMenu::LEFT, BookMenu::RIGHT}) {
                const int slot = codex->book()->shown_slot(page, t);
                expect_clear_of_bar(codex->book()->column(page, slot), codex->book()->slot(page, slot));
            }
            if (t == CodexMenu::HELP) {
                for (int n = 0; n < static_cast<int>(CodexHelpStickers::kTopics.size()); ++n) {
                    codex->stickers()->sticker(n)->grab_focus();
                    run(0.05);
                    expect_texts_fit(*tree, std::string("codex help ") + CodexHelpStickers::kTopics[static_cast<size_t>(n)] + look);
                }
            }
            if (t == CodexMenu::ACHIEVEMENTS) {
                for (int n = 0; n < CodexAchievementsItem::kTypeCount; ++n) {
                    codex->achievements()->item(n)->grab_focus();
                    run(0.05);
                    expect_texts_fit(*tree, "codex achievements " + std::to_string(n) + look);
                }
            }
        }
        codex->hide();
        run(0.5);
    });
}

}  // namespace
}  // namespace qm::test
