/*
 * Plays talks and the day recap through the story object in many languages, saves pictures of some
 * screens and checks that texts fit. The show helper starts a timeline and types out its first
 * line, after which a test measures the box, advances or chooses, and ends the talk before the
 * next one starts. The recap is fed by capturing experience and a shipping event before it is
 * woken. Boxes and the recap free themselves, so loops that press through them hold weak
 * references. The locale is shared state that each round sets anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../Level/StoryFixture.h"
#include "Level/StoryDayProgress.h"
#include "ScreenPicture.h"
#include "TextFitCheck.h"
#include "UI/DayProgressRecap.h"
#include "UI/DayProgressRecapLevelUp.h"
#include "UI/DayProgressRecapMenu.h"
#include "UI/DayProgressRecapShipping.h"
#include "UI/DayProgressRecapShippingItem.h"
#include "UI/LangSelect.h"
#include "UI/UiDialogueButton.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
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
        // A fatal failure in the set-up keeps the test body from running, so no test plays talks
        // from a registry that did not load as expected.
        ASSERT_EQ(DialogueRegistry::global().load(QUILLMOOR_SOURCE_DIR), 0u);
    }
    void TearDown() override {
        TranslationServer::clear();
        StoryFixture::TearDown();
    }
    // The box lies inside the window and its text fits its lines.
    void expect_legible(DialogueBox* box, const Vector2& visible) {
        // Compares global edges with the visible size; the half unit of slack on the right and
        // bottom absorbs rounding in the layout.
        const Rect2 rect = box->get_box()->get_global_rect();
        EXPECT_GE(rect.position.x, 0.0);
        EXPECT_GE(rect.position.y, 0.0);
        EXPECT_LE(rect.position.x + rect.size.x, visible.x + 0.5);
        EXPECT_LE(rect.position.y + rect.size.y, visible.y + 0.5);
        const LabelControl* text = box->get_text_label();
        // Compares the height of the laid-out text with the height of the label, so a line wrapped
        // once too often fails here and prints its text.
        EXPECT_LE(text->get_layout().get_size().y, text->get_size().y + 0.5) << text->get_shown_text();
        EXPECT_GT(box->get_name_label()->get_shown_text().size(), 0u);
        EXPECT_TRUE(box->get_portrait()->is_visible());
    }
    // Leaves the timeline's first line fully typed, so the caller's next advance() moves past it
    // instead of finishing it. The timeline must have opened a box by the end of the first wait,
    // since the box is used at once.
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
    // Kept outside the loops because each round adds 600 to the story's own value; without the
    // reset the gains would pile up from round to round.
    const double farming_exp = story->farming_exp;
    for (const std::string& locale : TranslationServer::get_loaded_locales()) {
        TranslationServer::set_locale(locale);
        const std::string suffix = locale == "en" ? ".png" : "_" + locale + ".png";
        for (const auto& [window, shape] : windows) {
            SCOPED_TRACE(locale + " " + shape);
            story->farming_exp = farming_exp;  // each round levels up from the same point
            ScreenPicture picture(window);
            ASSERT_TRUE(picture.valid());
            // Read only after the picture exists for this window, because the limits below must
            // belong to the shape under test.
            const Vector2 visible = ViewportStretch::main().get_visible_size();
            show("tools_call");
            DialogueBox* line = story->current_dialog();
            EXPECT_EQ(line->is_square(), window.x == window.y);
            expect_legible(line, visible);
            picture.draw(*tree, std::string("story_line_") + shape + suffix);
            expect_texts_fit(*tree, "line " + locale + " " + shape);
            finish_dialog();

            show("zuro_talk");
            DialogueBox* talk = story->current_dialog();
            talk->advance();
            run(0.3);
            ASSERT_EQ(talk->get_choice_buttons().size(), 3u);
            for (UiDialogueButton* b : talk->get_choice_buttons()) {
                // The lower edge of each choice button must lie at or above the top of the box, so
                // the choices never cover the spoken line.
                EXPECT_LE(b->get_global_rect().position.y + b->get_global_rect().size.y, talk->get_box()->get_global_rect().position.y);
            }
            picture.draw(*tree, std::string("story_choice_") + shape + suffix);
            expect_texts_fit(*tree, "choices " + locale + " " + shape);
            // Indexes count from 0, so this takes the last of the three choices.
            talk->choose(2);
            run(0.5);

            // The four items whose names run longest in this language.
            std::vector<std::pair<size_t, std::string>> names;
            for (const auto& [id, record] : singleton<ItemsDb>()->items_dict().items()) {
                names.emplace_back(GameUtils::item_description(record).size(), id);
            }
            // Pairs compare by length first and by id on a tie, so the pick is the same on each
            // run. Only the first four places are put in order, and the list must hold at least
            // four items. Length here is size(), not the drawn width.
            std::partial_sort(names.begin(), names.begin() + 4, names.end(), std::greater<>());
            Value items = Value::array();
            for (size_t i = 0; i < 4; ++i) items.push_back(Value{{"id", names[i].second}, {"count", 12.0}});
            // The order matters: the experience is captured before the 600 is added, so the recap
            // has a gain to show, and the shipping event is captured before the recap is woken.
            story->capture_day_exp();
            story->farming_exp += 600.0;
            story->capture_day_progress(StoryDayProgress::shipping_done_event(Value{{"items", items}, {"total", 1840.0}}));
            story->wake_up_recap(*tree->get_current_scene());
            run(2.0);
            picture.draw(*tree, std::string("story_shipping_") + shape + suffix);
            expect_texts_fit(*tree, "shipping " + locale + " " + shape);
            DayProgressRecap* recap = nullptr;
            for (Node* n : tree->get_current_scene()->get_children()) {
                // The recap is found by its type among the scene's children, since waking it hands
                // back no pointer here. The assertion below guards the uses that follow.
                if (auto* r = dynamic_cast<DayProgressRecap*>(n)) recap = r;
            }
            ASSERT_NE(recap, nullptr);
            // Each row's name, however long in this language, ends before its count begins.
            for (Node* n : recap->get_recap_menu()->get_shipping()->get_list()->get_children()) {
                const auto* row = dynamic_cast<DayProgressRecapShippingItem*>(n);
                // Children of the list that are not item rows are passed over.
                if (!row) continue;
                const LabelControl* name = row->get_name_label();
                // Uses the width of the laid-out text, not of the label, because a label can be
                // wider than the words in it.
                const double text_end = name->get_global_position().x + name->get_layout().get_size().x;
                EXPECT_LE(text_end, row->get_count_label()->get_global_position().x + 0.5) << name->get_shown_text();
            }
            const Rect2 panel = recap->get_recap_menu()->get_global_rect();
            EXPECT_LE(panel.position.y + panel.size.y, visible.y + 0.5);
            EXPECT_GE(panel.position.x, 0.0);
            // Confirming the shipping page leads on to the level-up page, which is drawn after the
            // wait.
            recap->get_recap_menu()->get_shipping()->get_ok_button()->pressed.emit();
            run(1.5);
            picture.draw(*tree, std::string("story_levelup_") + shape + suffix);
            expect_texts_fit(*tree, "level-up " + locale + " " + shape);
            const WeakRef<DayProgressRecap> alive = recap;
            // Presses OK at most three times. The weak reference is tested before the raw pointer
            // on each pass, because a press can end the recap and free it during the wait.
            for (int i = 0; i < 3 && alive && !recap->get_recap_menu()->hidden; ++i) {
                recap->get_recap_menu()->get_level_up()->get_ok_button()->pressed.emit();
                run(1.0);
                if (alive && !recap->get_recap_menu()->hidden) expect_texts_fit(*tree, "level-up after " + std::to_string(i) + " " + locale + " " + shape);
            }
            run(0.5);
            // The recap must be gone before the next round, which searches the same scene for its
            // own.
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
        expect_texts_fit(*tree, std::string("long line ") + locale);
        finish_dialog();
    }
}

// Every choice of the game's talks, and the longest line of each language page by page with its
// speaker's name, in every language: each text inside its button, box and the screen.
TEST_F(StoryGalleryTest, TheLongestLineAndEveryChoiceInEveryLanguage) {
    std::vector<std::pair<std::string, std::string>> lines;  // speaker, key
    std::vector<std::string> choices;                        // timelines with a choice
    // Held in a std::function so that the lambda can call itself for events nested in options and
    // in both branches of a condition.
    const std::function<void(const std::string&, const std::vector<DialogueEvent>&)> collect =
        [&](const std::string& timeline, const std::vector<DialogueEvent>& events) {
            for (const DialogueEvent& e : events) {
                // Lines without a speaker are left out, because the timeline built below needs a
                // speaker's name in front of the key.
                if (e.kind == DialogueEvent::LINE && !e.speaker.empty()) lines.emplace_back(e.speaker, e.text);
                // A timeline is walked to its end before the next begins, so comparing with the
                // last entry is enough to avoid duplicates: a talk with two choices is listed
                // once.
                if (e.kind == DialogueEvent::CHOICE && (choices.empty() || choices.back() != timeline)) choices.push_back(timeline);
                for (const DialogueEvent::Option& o : e.options) collect(timeline, o.events);
                collect(timeline, e.then_events);
                collect(timeline, e.else_events);
            }
        };
    for (const auto& [name, timeline] : DialogueRegistry::global().timelines()) collect(name, timeline.events);
    ASSERT_FALSE(lines.empty());
    ASSERT_GE(choices.size(), 2u);
    for (const std::string locale : LangSelect::kOptions) {
        TranslationServer::set_locale(locale);
        std::pair<std::string, std::string> longest;
        for (const auto& line : lines) {
            // The comparison is strict, so on a tie the earlier line stays: of lengths 40, 55 and
            // 55 the second is kept.
            if (tr(line.second).size() > tr(longest.second).size()) longest = line;
        }
        // Builds a timeline of one line from the speaker and the key. Each language adds it again
        // under the same name, so add() must accept a name already in use.
        ASSERT_TRUE(DialogueRegistry::global().add("longest_line", "say " + longest.first + " " + longest.second + "\n"));
        show("longest_line");
        DialogueBox* box = story->current_dialog();
        ASSERT_NE(box, nullptr);
        // The box frees itself after its last page: it is known by a weak reference.
        const WeakRef<DialogueBox> alive = box;
        // Read before the loop, because the box may be freed while its pages are turned.
        const size_t pages = box->get_page_count();
        // With two pages, page 0 is checked, one advance opens page 1 and a second types it out;
        // page 1 is then checked and the next advance ends the talk, so the weak reference stops
        // further use.
        for (size_t page = 0; page < pages && alive; ++page) {
            expect_texts_fit(*tree, "longest line " + longest.second + " page " + std::to_string(page) + " " + locale);
            box->advance();  // the next page
            run(0.4);
            if (alive && story->current_dialog() == box) box->advance();  // typed out at once
            run(0.05);
        }
        finish_dialog();
        for (const std::string& name : choices) {
            SCOPED_TRACE(name + " " + locale);
            show(name);
            DialogueBox* talk = story->current_dialog();
            ASSERT_NE(talk, nullptr);
            // show() left the first line complete, so one advance must bring up the choice; a talk
            // whose choice comes later fails the assertion below.
            talk->advance();
            run(0.3);
            ASSERT_FALSE(talk->get_choice_buttons().empty());
            expect_texts_fit(*tree, "choices of " + name + " " + locale);
            // Takes the last choice; the assertion above keeps the index from falling to -1.
            talk->choose(static_cast<int>(talk->get_choice_buttons().size()) - 1);
            finish_dialog();
        }
    }
}

}  // namespace
}  // namespace qm::test
