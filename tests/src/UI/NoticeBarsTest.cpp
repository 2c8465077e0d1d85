/*
 * Checks the line of text near the bottom of the screen and the achievement toasts at the top,
 * driving both through simulated time. A test calls show_description or show_achievement, advances
 * the tree with run or step, then reads label texts, opacity, child counts and cues. Most waits
 * are built from the widgets' own time constants, so they follow when those are retuned. Two tests
 * also draw the tree into a ScreenPicture and count drawn pixels, and the last walks through each
 * loaded locale to hold toast texts to their area.
 */
#include <gtest/gtest.h>

#include <string>

#include "../ServicesFixture.h"
#include "../Utils/CueRecorder.h"
#include "Data/ItemsDb.h"
#include "ScreenPicture.h"
#include "UI/Achievement.h"
#include "UI/AchievementsBar.h"
#include "UI/GameEventsBar.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/Node2D.h"
#include "engine/core/Timer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/text/Label.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

// One step at 60 frames a second. Added to a wait, it carries the clock past a deadline that would
// otherwise fall exactly on the last step.
constexpr double kFrame = 1.0 / 60.0;

// The two notice singletons with the content database, the English texts and the cues.
class NoticeBarsTest : public ServicesFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because add needs what it sets up. The translation tables
        // are static, so they are cleared before loading, and they are filled before the bars are
        // made.
        ServicesFixture::SetUp();
        TranslationServer::clear();
        TranslationServer::load_directory(std::string(QUILLMOOR_SOURCE_DIR) + "/data/translations");
        add(std::make_unique<ItemsDb>());
        add(std::make_unique<SFXPlayerNode>());
        bar = add(std::make_unique<GameEventsBar>());
        toasts = add(std::make_unique<AchievementsBar>());
    }
    void TearDown() override {
        // The nodes go before the texts and services they may still use. From here on bar and
        // toasts dangle.
        tree.reset();
        TranslationServer::clear();
        ServicesFixture::TearDown();
    }
    std::string line() const { return bar->get_label()->get_text(); }
    double bar_opacity() const { return bar->get_center()->get_modulate().a; }
    Achievement* toast(size_t i) const {
        // Toasts are children of the list in the order they were added, so index 0 is the oldest
        // still present. A child of another type gives null.
        return dynamic_cast<Achievement*>(toasts->get_list()->get_child(static_cast<int>(i)));
    }
    // The empty list is handled first, because toast_count() - 1 on an unsigned 0 would wrap to a
    // huge index.
    std::string last_id() const { return toast_count() ? toast(toast_count() - 1)->achievement_id : ""; }
    size_t toast_count() const { return static_cast<size_t>(toasts->get_list()->get_child_count()); }

    CueRecorder cues;
    GameEventsBar* bar = nullptr;
    AchievementsBar* toasts = nullptr;
};

TEST_F(NoticeBarsTest, RepeatedLinesCountUpAndTheCountCanBeSetOrSuppressed) {
    struct Call {
        std::string text;
        int override_count;
        std::string shown;
    };
    // Each inner list is one run of calls on a fresh bar. An override of -1 adds one to the count,
    // while a positive one adds its own amount: 5 shows "x 5", -1 makes it 6, and 1 makes it 7
    // rather than setting it back to 1. An override of 0 keeps the suffix away however often the
    // line repeats. Another text in between starts the count afresh.
    const std::vector<std::vector<Call>> runs = {
        {{"Wood", -1, "Wood"}, {"Wood", -1, "Wood x 2"}, {"Wood", -1, "Wood x 3"}},
        {{"Wood", -1, "Wood"}, {"Stone", -1, "Stone"}, {"Wood", -1, "Wood"}},
        {{"Wood", 5, "Wood x 5"}, {"Wood", -1, "Wood x 6"}, {"Wood", 1, "Wood x 7"}},
        {{"Sleep?", 0, "Sleep?"}, {"Sleep?", 0, "Sleep?"}, {"Sleep?", 0, "Sleep?"}},
    };
    for (const std::vector<Call>& calls : runs) {
        for (const Call& call : calls) {
            bar->show_description(call.text, call.override_count);
            EXPECT_EQ(line(), call.shown);
            // Half a second is short enough for the line to be still up at the next call, which
            // counting on depends on.
            run(0.5);
        }
        // Lets the line wait and fade out completely. The text and count must then be cleared, or
        // the next run, which may begin with "Wood" again, would count on from this one.
        run(GameEventsBar::kDescriptorSeconds + GameEventsBar::kFadeSeconds);
        EXPECT_EQ(bar->descriptor_text, "");
        EXPECT_EQ(bar->count, 0);
    }
}

TEST_F(NoticeBarsTest, ALineStaysItsFullTimeAfterItsLastCallThenFades) {
    bar->show_description("Wood");
    // Halfway through the fade the opacity is only bounded between 0.2 and 0.8, which leaves room
    // for easing.
    run(GameEventsBar::kFadeSeconds / 2.0);
    EXPECT_GT(bar_opacity(), 0.2);
    EXPECT_LT(bar_opacity(), 0.8) << "fading in";
    run(GameEventsBar::kDescriptorSeconds - 0.5);
    bar->show_description("Wood");
    // Stops 0.1 seconds short of the renewed wait. Counted from the first call, this is well past
    // the wait, so full opacity here can only come from the second call having restarted it.
    run(GameEventsBar::kDescriptorSeconds - 0.1);
    EXPECT_DOUBLE_EQ(bar_opacity(), 1.0) << "the last call started the wait again";
    EXPECT_EQ(bar->count, 2);
    // Covers the remaining 0.1 seconds of waiting, the whole fade and one frame to spare.
    run(0.1 + GameEventsBar::kFadeSeconds + kFrame);
    EXPECT_DOUBLE_EQ(bar_opacity(), 0.0);
    bar->show_description("Wood");
    EXPECT_EQ(line(), "Wood") << "a faded line starts counting again";
}

TEST_F(NoticeBarsTest, ADelayedLineWaitsAlsoWhileThePausedGameAndLeavesOtherCallsAlone) {
    tree->set_paused(true);
    // The arguments are the text, the count and the delay in seconds. A count of 1 on a new line
    // shows no suffix, hence plain "Carp" below.
    bar->show_description_delayed("Carp", 1, 2.0);
    run(1.0);
    bar->show_description("Wood");
    EXPECT_EQ(line(), "Wood");
    // Now 1.9 of the 2 seconds have gone, so the delayed line must still be waiting; the next run
    // crosses the mark. The "Wood" call at 1.0 neither cancelled nor hastened it.
    run(0.9);
    EXPECT_EQ(line(), "Wood");
    run(0.1 + kFrame);
    EXPECT_EQ(line(), "Carp");
}

TEST_F(NoticeBarsTest, TheBarIsLegibleOverTheGame) {
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    bar->show_description("Wooden Plank ★★", 3);
    run(GameEventsBar::kFadeSeconds + kFrame);
    picture.draw(*tree, "notice_bar.png");
    // The area is centred on x = 440 + 400 / 2 = 640, the middle of a picture 1280 wide. The
    // threshold is an eighth of its 32,000 pixels, so small changes of font or art do not matter.
    EXPECT_GT(picture.not_ground(440, 520, 400, 80), 4000) << "the ribbon and its text near the bottom, centred";
    EXPECT_EQ(picture.not_ground(0, 0, 1280, 400), 0) << "nothing else drawn";
}

TEST_F(NoticeBarsTest, AToastShowsTheAchievementWithSparksAndTheWinCue) {
    toasts->show_achievement("a6clz");
    ASSERT_EQ(toast_count(), 1u);
    // A single step starts the sparks while the toast is still growing, so its scale can be caught
    // below 1.
    tree->step(kFrame);
    Achievement* shown = toast(0);
    EXPECT_EQ(shown->get_title()->get_text(), tr("ACHIEVEMENT_CRAFT1"));
    EXPECT_EQ(shown->get_description()->get_text(), tr("ACHIEVEMENT_CRAFT1_DESC"));
    // Without this, a missing translation would pass the checks above, as both sides would be the
    // bare key.
    EXPECT_NE(shown->get_title()->get_text(), "ACHIEVEMENT_CRAFT1") << "translated";
    EXPECT_EQ(cues.plays_of("ui/win.wav"), 1);
    EXPECT_GT(shown->get_particles()->get_live_count(), 0);
    EXPECT_LT(shown->get_scale().x, 1.0);
    run(Achievement::kPopSeconds);
    EXPECT_NEAR(shown->get_scale().x, 1.0, 1e-9);

    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    picture.draw(*tree, "achievement_toast.png");
    EXPECT_GT(picture.not_ground(440, 20, 400, 90), 10000) << "the toast at the top, centred";

    // The toast frees itself, so its end is watched through a weak reference; the raw pointer must
    // not be used after that.
    WeakRef<Achievement> alive(shown);
    // One pop time has already passed, so this lands about 0.1 seconds after the show time ends,
    // early in the fade.
    run(Achievement::kShowSeconds - Achievement::kPopSeconds + 0.1);
    ASSERT_TRUE(alive.get());
    EXPECT_LT(shown->get_modulate().a, 1.0) << "fading out once its time is up";
    run(Achievement::kPopSeconds);
    EXPECT_FALSE(alive.get()) << "freed once faded";
}

TEST_F(NoticeBarsTest, AnUnknownAchievementSaysItIsNotAvailable) {
    toasts->show_achievement("no such id");
    tree->step(kFrame);
    const std::string text = tr("ACHIEVEMENT_NOT_AVAILABLE");
    // Proves that the text was found in the translations, so the label checks do not merely
    // compare one key with itself.
    EXPECT_NE(text, "ACHIEVEMENT_NOT_AVAILABLE");
    EXPECT_EQ(toast(0)->get_title()->get_text(), text);
    EXPECT_EQ(toast(0)->get_description()->get_text(), text);
    EXPECT_EQ(cues.plays_of("ui/win.wav"), 1);
    EXPECT_GT(toast(0)->get_particles()->get_live_count(), 0);
}

TEST_F(NoticeBarsTest, ToastsThatComeTogetherLeaveTheQueueOnePerPeriod) {
    toasts->show_achievement("a6clz");
    run(0.5);
    toasts->show_achievement("rC2tJ");
    run(0.5);
    toasts->show_achievement("t_JKX");
    // The first toast is shown at once and does not enter the queue.
    EXPECT_EQ(toast_count(), 1u) << "the second and third wait";
    EXPECT_EQ(toasts->queue.size(), 2u);
    // The third call restarted the wait: the second comes one period after it, the third one later.
    run(AchievementsBar::kQueueSeconds - 0.1);
    EXPECT_EQ(last_id(), "a6clz");
    run(0.1 + kFrame);
    EXPECT_EQ(last_id(), "rC2tJ");
    EXPECT_EQ(toast_count(), 2u) << "added while the first still shows";
    run(AchievementsBar::kQueueSeconds - 0.1);
    EXPECT_EQ(last_id(), "rC2tJ");
    run(0.1 + kFrame);
    EXPECT_EQ(last_id(), "t_JKX");
    EXPECT_TRUE(toasts->queue.empty());
    // Long enough for both remaining toasts to run out and be freed, the last having just
    // appeared.
    run(Achievement::kShowSeconds + 1.0);
    EXPECT_EQ(toast_count(), 0u);
}


// Every achievement's name and goal keep to the toast in every language the game ships, the
// goal wrapping to a second line where it is long.
TEST_F(NoticeBarsTest, EveryAchievementToastFitsItsTextInEveryLanguage) {
    const Value& achievements = singleton<ItemsDb>()->achievements_dict();
    // Guards against an empty or barely loaded database, with which the loops below would pass
    // without checking anything.
    ASSERT_GE(achievements.size(), 20u);
    for (const std::string& locale : TranslationServer::get_loaded_locales()) {
        TranslationServer::set_locale(locale);
        for (auto it = achievements.begin(); it != achievements.end(); ++it) {
            SCOPED_TRACE(locale + " " + it.key());
            toasts->show_achievement(it.key());
            // Holds because each round frees its toast before the next begins. It also shows that
            // this toast went straight up instead of joining the queue.
            ASSERT_EQ(toast_count(), 1u);
            Achievement* shown = toast(toast_count() - 1);
            tree->step(kFrame);
            // A label grows with its text, so the text is held to the toast's own area.
            for (const LabelControl* label : {shown->get_title(), shown->get_description()}) {
                const TextLayout& layout = label->get_layout();
                // The room for a line is the toast's width less the padding on both sides; half a
                // pixel is allowed for rounding.
                EXPECT_LE(layout.get_size().x, Achievement::kWidth - 2.0 * Achievement::kPadding + 0.5) << label->get_text();
                // The text's lower edge, its label's top plus the laid out height, must stay above
                // the bottom padding. This is what catches a goal that wraps to too many lines.
                EXPECT_LE(label->get_position().y + layout.get_size().y, Achievement::kHeight - Achievement::kPadding + 0.5)
                    << label->get_text();
            }
            shown->queue_free();
            // queue_free is deferred, so a step is needed before the child is really gone from the
            // list.
            tree->step(kFrame);
        }
    }
    // The longest goal, for a person to look at.
    TranslationServer::set_locale("de");
    toasts->show_achievement("OhVjO");
    // The toast has to finish growing before it is drawn, or the picture would show it below full
    // size.
    run(Achievement::kPopSeconds + 0.1);
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    picture.draw(*tree, "achievement_toast_long.png");
    EXPECT_EQ(toast(0)->get_description()->get_layout().get_lines().size(), 2u);
}

}  // namespace
}  // namespace qm::test
