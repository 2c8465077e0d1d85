#include <gtest/gtest.h>

#include <string>

#include "../Level/StoryFixture.h"
#include "Level/StoryDayProgress.h"
#include "ScreenPicture.h"
#include "UI/DayProgressRecap.h"
#include "UI/DayProgressRecapLevelUp.h"
#include "UI/DayProgressRecapMenu.h"
#include "UI/DayProgressRecapShipping.h"
#include "UI/UiDialogueButton.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/Panel.h"
#include "engine/core/WeakRef.h"
#include "engine/gui/TextureRect.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

// The talks and the recap as a player sees them, wide and square: pictures in the build
// directory (story_*.png), and the checks that keep them legible.
class StoryGalleryTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        TranslationServer::load_game_translations();
        TranslationServer::set_locale("en");
        ASSERT_EQ(DialogueRegistry::global().load(QUILLMOOR_SOURCE_DIR), 0u);
    }
    void TearDown() override {
        TranslationServer::clear();
        StoryFixture::TearDown();
    }
    // The box lies inside the window and its text fits its lines.
    void expect_legible(DialogueBox* box, const Vector2& visible) {
        const Rect2 rect = box->get_box()->get_global_rect();
        EXPECT_GE(rect.position.x, 0.0);
        EXPECT_GE(rect.position.y, 0.0);
        EXPECT_LE(rect.position.x + rect.size.x, visible.x + 0.5);
        EXPECT_LE(rect.position.y + rect.size.y, visible.y + 0.5);
        const LabelControl* text = box->get_text_label();
        EXPECT_LE(text->get_layout().get_size().y, text->get_size().y + 0.5) << text->get_shown_text();
        EXPECT_GT(box->get_name_label()->get_shown_text().size(), 0u);
        EXPECT_TRUE(box->get_portrait()->is_visible());
    }
    void show(const std::string& timeline) {
        story->start_timeline(timeline);
        run(0.4);
        story->current_dialog()->advance();  // the whole line at once
        run(0.4);
    }
};

// In every language the game ships; the pictures of a language other than English carry its
// code (story_line_wide_fr.png).
TEST_F(StoryGalleryTest, TalksAndTheRecapWideAndSquare) {
    const std::pair<Vector2i, const char*> windows[] = {{{1280, 720}, "wide"}, {{720, 720}, "square"}};
    const double farming_exp = story->farming_exp;
    for (const std::string& locale : TranslationServer::get_loaded_locales()) {
        TranslationServer::set_locale(locale);
        const std::string suffix = locale == "en" ? ".png" : "_" + locale + ".png";
        for (const auto& [window, shape] : windows) {
            SCOPED_TRACE(locale + " " + shape);
            story->farming_exp = farming_exp;  // each round levels up from the same point
            ScreenPicture picture(window);
            ASSERT_TRUE(picture.valid());
            const Vector2 visible = ViewportStretch::main().get_visible_size();
            show("tools_call");
            DialogueBox* line = story->current_dialog();
            EXPECT_EQ(line->is_square(), window.x == window.y);
            expect_legible(line, visible);
            picture.draw(*tree, std::string("story_line_") + shape + suffix);
            finish_dialog();

            show("zuro_talk");
            DialogueBox* talk = story->current_dialog();
            talk->advance();
            run(0.3);
            ASSERT_EQ(talk->get_choice_buttons().size(), 3u);
            for (UiDialogueButton* b : talk->get_choice_buttons()) {
                EXPECT_LE(b->get_global_rect().position.y + b->get_global_rect().size.y, talk->get_box()->get_global_rect().position.y);
            }
            picture.draw(*tree, std::string("story_choice_") + shape + suffix);
            talk->choose(2);
            run(0.5);

            Value items = Value::array();
            for (const char* id : {"Hy8Ni", "8c-jn", "ks33A", "YGeqR"}) items.push_back(Value{{"id", id}, {"count", 12.0}});
            story->capture_day_exp();
            story->farming_exp += 600.0;
            story->capture_day_progress(StoryDayProgress::shipping_done_event(Value{{"items", items}, {"total", 1840.0}}));
            story->wake_up_recap(*tree->get_current_scene());
            run(2.0);
            picture.draw(*tree, std::string("story_shipping_") + shape + suffix);
            DayProgressRecap* recap = nullptr;
            for (Node* n : tree->get_current_scene()->get_children()) {
                if (auto* r = dynamic_cast<DayProgressRecap*>(n)) recap = r;
            }
            ASSERT_NE(recap, nullptr);
            const Rect2 panel = recap->get_recap_menu()->get_global_rect();
            EXPECT_LE(panel.position.y + panel.size.y, visible.y + 0.5);
            EXPECT_GE(panel.position.x, 0.0);
            recap->get_recap_menu()->get_shipping()->get_ok_button()->pressed.emit();
            run(1.5);
            picture.draw(*tree, std::string("story_levelup_") + shape + suffix);
            const WeakRef<DayProgressRecap> alive = recap;
            for (int i = 0; i < 3 && alive && !recap->get_recap_menu()->hidden; ++i) {
                recap->get_recap_menu()->get_level_up()->get_ok_button()->pressed.emit();
                run(1.0);
            }
            run(0.5);
            EXPECT_FALSE(alive);
        }
    }
}

// A long line of talk in each of the game's languages, to look at every script in the box
// (story_line_<locale>.png): it stays inside the window and its text inside its lines.
TEST_F(StoryGalleryTest, ALongLineInEveryLanguage) {
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    const Vector2 visible = ViewportStretch::main().get_visible_size();
    for (const char* locale : {"en", "ja", "ko", "zh", "fr", "br", "es", "de", "pl", "ru", "bg"}) {
        SCOPED_TRACE(locale);
        TranslationServer::set_locale(locale);
        show("rescue_service_1");
        DialogueBox* line = story->current_dialog();
        ASSERT_NE(line, nullptr);
        expect_legible(line, visible);
        picture.draw(*tree, std::string("story_line_") + locale + ".png");
        finish_dialog();
    }
}

}  // namespace
}  // namespace qm::test
