/*
 * Lays out each notice with its real translations and checks that the texts fit. Every test loops
 * over the languages, sets the locale, shows a notice, lets it fade or pop in, runs the fit check
 * over the whole tree and draws a picture. Because the check covers everything in the tree,
 * toasts, messages and loading screens are freed before the next one is shown. The item database
 * supplies the achievement and item texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../ServicesFixture.h"
#include "Data/ItemsDb.h"
#include "ScreenPicture.h"
#include "TextFitCheck.h"
#include "UI/Achievement.h"
#include "UI/AchievementsBar.h"
#include "UI/GameEventsBar.h"
#include "UI/LangSelect.h"
#include "UI/Loading.h"
#include "UI/SavingMessage.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/SaveState.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/render/CanvasLayer.h"
#include "engine/text/Label.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

// The notices that come and go over the island (achievement toasts, the notice bar, the saving
// and loading messages) in every language the game ships, each with its longest texts, at
// 1280 x 720: every text inside its box and on the screen, and a picture of each per language
// (<notice>_<locale>.png in the build directory).
class BookTextFitTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        TranslationServer::load_game_translations();
        db = add(std::make_unique<ItemsDb>());
        add(std::make_unique<SFXPlayerNode>());
    }
    void TearDown() override {
        // The tree goes first, so that no node is still alive when the translations it shows are
        // cleared.
        tree.reset();
        TranslationServer::clear();
        ServicesFixture::TearDown();
    }
    // Joins notice and locale, so "saving" in "fr" gives saving_fr.png and no language overwrites
    // the picture of another.
    static std::string picture_name(const std::string& notice, const std::string& locale) {
        return notice + "_" + locale + ".png";
    }

    ItemsDb* db = nullptr;
};

TEST_F(BookTextFitTest, EveryAchievementToast) {
    auto* toasts = add(std::make_unique<AchievementsBar>());
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    // Shows one toast and waits for its pop to end, so that it is measured at its final size. It
    // returns the first child of the list, which is the new toast because callers free the one
    // before. The result is null if that child is not an Achievement.
    const auto toast = [&](const std::string& id) {
        toasts->show_achievement(id);
        run(Achievement::kPopSeconds + 0.05);
        return dynamic_cast<Achievement*>(toasts->get_list()->get_child(0));
    };
    for (const std::string locale : LangSelect::kOptions) {
        TranslationServer::set_locale(locale);
        std::string longest;
        size_t longest_size = 0;
        for (const auto& [id, record] : db->achievements_dict().items()) {
            Achievement* shown = toast(id);
            ASSERT_NE(shown, nullptr);
            // The id and locale go into the message, since one loop covers every achievement in
            // every language.
            expect_texts_fit(*tree, "achievement " + id + " " + locale);
            // Title and description count together in choosing the toast for the picture. A tie
            // keeps the earlier one.
            const size_t size = shown->get_description()->get_shown_text().size() + shown->get_title()->get_shown_text().size();
            if (size > longest_size) longest = id, longest_size = size;
            shown->free();
        }
        // The toasts from the loop are all gone, so the longest one is shown once more for the
        // picture.
        toast(longest);
        picture.draw(*tree, picture_name("achievement", locale));
        toasts->get_list()->get_child(0)->free();
    }
}

// Every item's name as picking it up shows it, counted up, and the dresser's hints.
TEST_F(BookTextFitTest, EveryNoticeBarLine) {
    auto* bar = add(std::make_unique<GameEventsBar>());
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    // A two-digit count makes each line wider than a single unit would.
    constexpr int kCount = 99;
    for (const std::string locale : LangSelect::kOptions) {
        TranslationServer::set_locale(locale);
        std::vector<std::string> lines;
        for (const auto& [id, record] : db->items_dict().items()) lines.push_back(GameUtils::item_description(record));
        for (const char* hint : {"DRESSER_HEAD_TOOLTIP", "DRESSER_BODY_TOOLTIP", "DRESSER_PET_TOOLTIP"}) lines.push_back(tr(hint));
        // Once faded in, each new line shows at once.
        bar->show_description(lines.front(), kCount);
        run(GameEventsBar::kFadeSeconds + 0.05);
        std::string longest;
        for (const std::string& line : lines) {
            bar->show_description(line, kCount);
            expect_texts_fit(*tree, "notice \"" + line + "\" " + locale);
            // size() counts bytes, not letters or pixels, so this is a rough pick of the longest
            // line within one language. It decides just the picture; the fit check above covers
            // every line.
            if (line.size() > longest.size()) longest = line;
        }
        // The loop ended on the last line, which need not be the longest, so that one is put back
        // before the drawing.
        bar->show_description(longest, kCount);
        run(GameEventsBar::kFadeSeconds + 0.05);
        picture.draw(*tree, picture_name("notice", locale));
    }
}

// The saving notice, each of the saves' problems, and the level's loading screen.
TEST_F(BookTextFitTest, SavingAndLoadingMessages) {
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    // Each pair is a translation key and the name used for its picture.
    const std::pair<const char*, const char*> notices[] = {{SavingMessage::kSavingKey, "saving"},
                                                           {SaveState::kSaveFailedKey, "saving_failed"},
                                                           {SaveState::kBackupLoadedKey, "saving_backup"},
                                                           {SaveState::kBackupOfMissingKey, "saving_backup_missing"},
                                                           {SaveState::kSaveDamagedKey, "saving_damaged"}};
    auto* layer = add(std::make_unique<CanvasLayer>("CanvasLayer"));
    for (const std::string locale : LangSelect::kOptions) {
        TranslationServer::set_locale(locale);
        for (const auto& [key, name] : notices) {
            SCOPED_TRACE(std::string(key) + " " + locale);
            auto made = std::make_unique<SavingMessage>();
            // The plain saving text needs no call, as a new message shows it by itself. A problem
            // is set before the message enters the tree.
            if (std::string(key) != SavingMessage::kSavingKey) made->show_problem(key);
            SavingMessage* notice = tree->get_root()->add_child(std::move(made));
            notice->stay();
            // Waits until the fade is over, so that the picture shows the notice fully visible.
            run(SavingMessage::kFadeSeconds + 0.05);
            expect_texts_fit(*tree, std::string(name) + " " + locale);
            picture.draw(*tree, picture_name(name, locale));
            // Freed before the next one, or two notices would lie over each other in the check and
            // in the picture.
            notice->free();
        }
        auto* loading = layer->add_child(std::make_unique<Loading>());
        loading->ui_show();
        run(0.05);
        // A missing translation would show the key itself, so a text that differs from the key
        // proves that this language has one.
        EXPECT_NE(loading->text_label()->get_shown_text(), Loading::kTextKey);
        expect_texts_fit(*tree, "loading " + locale);
        picture.draw(*tree, picture_name("loading", locale));
        loading->free();
    }
}

}  // namespace
}  // namespace qm::test
