#include <gtest/gtest.h>


#include <functional>
#include <string>

#include "CodexFixture.h"
#include "ScreenPicture.h"
#include "Level/StoryAchievements.h"
#include "UI/CodexAchievements.h"
#include "Utils/Keymaps.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

// The tutorial panels and the codex book's five tabs as a player sees them, at 1280 x 720 with
// and without the larger interface, in English and in a long language: pictures in the build
// directory (tutorial_*.png, codex_tab_*.png) and checks that they stay on screen.
class CodexGalleryTest : public CodexFixture {
protected:
    void SetUp() override {
        CodexFixture::SetUp();
        TranslationServer::load_game_translations();
        TranslationServer::set_locale("en");
        add(std::make_unique<Keymaps>());
        make_book();
        // A played save: days, counters, a few achievements, a rainy forecast, some notes.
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
        story->pass_event("first_rainy_day");
        story->crafting_learned = true;
        weather->forecast = {Weather::RAIN, Weather::CLEAR, Weather::HEAVY_RAIN_THUNDER, Weather::FOG};
        story->events_forecast = {Storyline::NONE, Storyline::BEE_DAY, Storyline::ZURI_SALE_10};
        // The notices of the achievements just set would cover the tabs.
        bar->set_visible(false);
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
    // Runs `draw` in English and a long language, each plain and with the larger interface;
    // `look` names the pictures ("", "_scaled", "_de", "_scaled_de").
    void in_each_look(const char* long_locale, const std::function<void(const std::string&, ScreenPicture&)>& draw) {
        for (const std::string locale : {"en", long_locale}) {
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

TEST_F(CodexGalleryTest, TheWelcomeHoeAndControlsPanels) {
    in_each_look("de", [this](const std::string& look, ScreenPicture& picture) {
        for (const auto& [type, name] : {std::pair{Tutorial::WELCOME, "welcome"}, std::pair{Tutorial::HOE, "hoe"},
                                         std::pair{Tutorial::CONTROLS, "controls"}}) {
            SCOPED_TRACE(name + look);
            tutorial->ui_show(type, true);
            run(0.4);
            picture.draw(*tree, std::string("tutorial_") + name + look + ".png");
            expect_on_screen(tutorial->tutorial_menu(), picture);
            tutorial->ui_hide();
            run(0.4);
        }
    });
}

TEST_F(CodexGalleryTest, TheBooksFiveTabs) {
    in_each_look("ru", [this](const std::string& look, ScreenPicture& picture) {
        open_book();
        for (int t = 0; t < 5; ++t) {
            SCOPED_TRACE(std::to_string(t) + look);
            tabs()->set_active_tab(t);
            if (t == 2) codex->achievements()->item(3)->grab_focus();
            run(0.4);
            picture.draw(*tree, "codex_tab_" + std::to_string(t) + look + ".png");
            expect_on_screen(codex->book(), picture);
        }
        codex->hide();
        run(0.5);
    });
}

}  // namespace
}  // namespace qm::test
