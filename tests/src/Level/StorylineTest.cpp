/*
 * Tests the story singleton itself: experience levels, counters, the dialogue queue, letters, the
 * daily forecast, and saving and loading. Most tests change the story directly and read back its
 * state, signals and achievements. The dialogue tests start several talks and end them one at a
 * time, watching the menu gate and the paused clock along with the queue. The record tests pass
 * the saved value through JSON text or load damaged text, and expect each bad entry to fall back
 * or be dropped.
 */
#include "Level/Storyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "Level/StoryAchievements.h"
#include "Level/StoryTimeline.h"
#include "StoryFixture.h"
#include "engine/core/Json.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/render/ViewportStretch.h"

namespace qm::test {
namespace {

using StorylineTest = StoryFixture;

// Levels follow the morning's snapshot: experience gained during the day counts from the next one.
TEST_F(StorylineTest, LevelsComeFromTheSnapshotNotTheLiveExperience) {
    story->mining_exp = 3000.0;
    story->foraging_exp = 3000.0;
    // 3000 experience is worth five stars, yet the level stays 0 until capture_day_exp takes the
    // snapshot. Farming and fishing were given none and stay at 0 after it.
    EXPECT_EQ(story->get_mining_level(), 0);
    EXPECT_DOUBLE_EQ(story->get_mining_level_part(), 0.0);
    story->capture_day_exp();
    EXPECT_EQ(story->get_mining_level(), 5);
    EXPECT_EQ(story->get_foraging_level(), 5);
    EXPECT_DOUBLE_EQ(story->get_mining_level_part(), 5.0);
    EXPECT_EQ(story->get_farming_level(), 0);
    EXPECT_EQ(story->get_fishing_level(), 0);
}

TEST_F(StorylineTest, ExperienceToStars) {
    // The release values fit exp = 100 * s * (s + 1) for s stars: 200 gives 1, 3000 gives 5, and
    // 100 gives 0.618. Five is the cap, so 999999 gives no more.
    const std::pair<double, double> release[] = {{0.0, 0.0}, {199.9, 0.0}, {200.0, 1.0}, {3000.0, 5.0}, {999999.0, 5.0}};
    for (const auto& [exp, whole] : release) {
        // The small addition keeps a result a hair under a whole star, through rounding, from
        // being floored to the star below.
        EXPECT_DOUBLE_EQ(std::floor(story->exp_to_stars(exp) + 1e-9), whole) << exp;
    }
    EXPECT_DOUBLE_EQ(story->exp_to_stars(200.0), 1.0);
    EXPECT_NEAR(story->exp_to_stars(100.0), 0.618, 1e-3);
    // A debug build needs a fifth of the experience: 40 instead of 200 for the first star, and 600
    // instead of 3000 for the fifth.
    ProjectSettings::set_debug_build(true);
    EXPECT_DOUBLE_EQ(story->exp_to_stars(40.0), 1.0);
    EXPECT_LT(story->exp_to_stars(39.9), 1.0);
    EXPECT_DOUBLE_EQ(story->exp_to_stars(600.0), 5.0);
}

TEST_F(StorylineTest, CountersAnnounceEveryChangeAndRestartClearsThem) {
    std::vector<int> seen;
    story->trees_destroyed_changed.connect([&](int v) { seen.push_back(v); });
    story->set_trees_destroyed(story->trees_destroyed() + 1);
    story->set_trees_destroyed(story->trees_destroyed() + 1);
    story->set_plants_harvested(4);
    story->set_money_earned(12);
    story->restart();
    // The last entry is the 0 announced by restart, so listeners hear of the reset too. The other
    // counters don't show up here because only the trees' signal is connected.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(story->trees_destroyed(), 0);
    EXPECT_EQ(story->plants_harvested(), 0);
    EXPECT_EQ(story->money_earned(), 0);
}

TEST_F(StorylineTest, FishIdsAreTrackedOnceEach) {
    int announced = 0;
    story->fish_cought_ids_changed.connect([&](const std::vector<std::string>&) { ++announced; });
    for (const char* id : {"perch", "eel", "perch"}) story->track_fish_caught(id);
    EXPECT_EQ(story->fish_cought_ids(), (std::vector<std::string>{"perch", "eel"}));
    // The second perch is already in the list, so it neither adds an entry nor announces a change.
    EXPECT_EQ(announced, 2);
}

// --- the dialogue queue ---

TEST_F(StorylineTest, TwoTalksInARowRunOneAfterTheOtherHoldingGateAndClock) {
    int starts = 0;
    int ends = 0;
    story->dialog_start.connect([&] { ++starts; });
    story->dialog_end.connect([&] { ++ends; });
    story->start_timeline("talk_a");
    story->start_timeline("talk_b");
    // The running talk is not part of the queue, which holds only those that wait.
    EXPECT_EQ(story->dialog_queue(), (std::vector<std::string>{"talk_b"}));
    EXPECT_EQ(utils->get_menu_active(), "Dialog");
    EXPECT_TRUE(day->is_paused());
    // The box shows only when DelayDialogTimer fires; gate and clock hold from the call.
    EXPECT_FALSE(story->is_dialog_showing());
    run(Storyline::kDelayDialogSeconds + 0.05);
    EXPECT_TRUE(story->is_dialog_showing());
    DialogueBox* first = story->current_dialog();
    first->advance();
    run(0.1);
    first->advance();
    // There is no run between the last press and these checks, so the hand-over happens within
    // that press. The gate and the clock are still held afterwards, as the next talk has taken
    // them over.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(story->current_dialog()->get_timeline_name(), "talk_b");
    EXPECT_EQ(utils->get_menu_active(), "Dialog");
    EXPECT_TRUE(day->is_paused());
    finish_dialog();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(utils->get_menu_active(), "");
    EXPECT_FALSE(day->is_paused());
}

TEST_F(StorylineTest, AOneShotListenerAfterAQueuedStartHearsTheTalkAheadOfIt) {
    std::vector<std::string> heard;
    std::vector<std::string> completions;
    story->start_timeline("talk_a");
    story->start_timeline("talk_b", [&] { completions.push_back("b"); });
    // At talk_a's end talk_b must still be in the queue, so the listener records "a". It would
    // record "?" if the queue had been emptied before the signal. Being one-shot, it does not hear
    // talk_b.
    story->dialog_end.connect([&] { heard.push_back(story->dialog_queue().empty() ? "?" : "a"); }, CONNECT_ONE_SHOT);
    finish_dialog();
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(completions.empty());
    finish_dialog();
    // The completion belongs to its own timeline.
    EXPECT_EQ(completions, (std::vector<std::string>{"b"}));
}

TEST_F(StorylineTest, ATalkStartedByAnEndListenerGoesBeforeTheQueuedOne) {
    story->start_timeline("talk_a");
    story->start_timeline("talk_b");
    // The listener runs after talk_a has ended but before the queue is served, so talk_c starts at
    // once and talk_b keeps waiting.
    story->dialog_end.connect([&] { story->start_timeline("talk_c"); }, CONNECT_ONE_SHOT);
    finish_dialog();
    EXPECT_EQ(story->current_dialog()->get_timeline_name(), "talk_c");
    EXPECT_EQ(story->dialog_queue(), (std::vector<std::string>{"talk_b"}));
    finish_dialog();
    EXPECT_EQ(story->current_dialog()->get_timeline_name(), "talk_b");
    finish_dialog();
    EXPECT_EQ(story->current_dialog(), nullptr);
}

TEST_F(StorylineTest, ANameMayWaitTwiceAndAMissingNamePlaysEmpty) {
    story->start_timeline("talk_a");
    story->start_timeline("talk_a");
    story->start_timeline("not_a_timeline");
    // The first talk_a is running, so the queue shows only the second one and the unknown name.
    // Unlike unread letters, waiting talks may repeat.
    EXPECT_EQ(story->dialog_queue(), (std::vector<std::string>{"talk_a", "not_a_timeline"}));
    int ends = 0;
    story->dialog_end.connect([&] { ++ends; });
    // The unknown name still opens and ends as a talk. If it never ended, the gate and the clock
    // would stay held.
    for (int i = 0; i < 3; ++i) finish_dialog();
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(utils->get_menu_active(), "");
    EXPECT_FALSE(day->is_paused());
}

TEST_F(StorylineTest, ATalkEndingDuringACutsceneLeavesTheClockPaused) {
    // The talk gives back the menu gate but leaves the clock alone, since the cutscene still needs
    // it paused.
    story->cutscene = true;
    story->start_timeline("talk_a");
    finish_dialog();
    EXPECT_EQ(utils->get_menu_active(), "");
    EXPECT_TRUE(day->is_paused());
}

TEST_F(StorylineTest, ANarrowWindowTakesTheSquareLayout) {
    // 1200 by 1000 still takes the wide layout, and one pixel less in width takes the square one.
    const std::pair<Vector2i, bool> windows[] = {{{1200, 1000}, false}, {{1000, 1000}, true}, {{1280, 720}, false}, {{1199, 1000}, true}};
    for (const auto& [size, square] : windows) {
        ViewportStretch::main().set_output_size(size);
        story->start_timeline("talk_a");
        // The layout is already settled when start_timeline returns, before the box shows.
        EXPECT_EQ(story->current_dialog()->is_square(), square) << size.x << "x" << size.y;
        finish_dialog();
    }
    // The viewport is shared beyond this test, so its size goes back to the base size.
    ViewportStretch::main().set_output_size(ViewportStretch::kBaseSize);
}

TEST_F(StorylineTest, RestartBeforeATalkShowsLeavesNothingBehind) {
    int ends = 0;
    story->dialog_end.connect([&] { ++ends; });
    story->start_timeline("talk_a");
    story->start_timeline("talk_b");
    story->restart();
    // One second gives a leftover show timer the chance to fire. No box may appear and no end may
    // be announced, since a talk dropped by restart has not ended.
    run(1.0);
    EXPECT_EQ(story->current_dialog(), nullptr);
    EXPECT_TRUE(story->get_dialogs()->get_children().empty());
    EXPECT_TRUE(story->dialog_queue().empty());
    EXPECT_EQ(utils->get_menu_active(), "");
    EXPECT_EQ(ends, 0);
    // A talk after it runs as usual.
    story->start_timeline("talk_c");
    finish_dialog();
    EXPECT_EQ(ends, 1);
}

TEST_F(StorylineTest, RestartKeepsDisabledAndGivesTheFirstLetterOnlyWithTheStoryOn) {
    story->set_crafts_done(50);
    story->crafting_learned = true;
    story->travel_disabled = true;
    story->pass_event("first_starfall");
    story->pass_tutorial(3);
    // The values set above are cleared in the first round. The flag itself must survive restart,
    // and it decides whether the welcome letter is given.
    for (bool disabled : {true, false}) {
        story->disabled = disabled;
        story->restart();
        EXPECT_EQ(story->disabled, disabled);
        EXPECT_EQ(story->unread_messages, disabled ? std::vector<std::string>{} : std::vector<std::string>{"welcome_message"});
        EXPECT_TRUE(story->passed_events.empty());
        EXPECT_TRUE(story->passed_tutorials.empty());
        EXPECT_FALSE(story->crafting_learned);
        EXPECT_FALSE(story->travel_disabled);
        EXPECT_EQ(story->crafts_done(), 0);
        EXPECT_TRUE(story->achievements()->achievements.empty());
        EXPECT_EQ(story->events_forecast.size(), 6u);
        EXPECT_EQ(story->current_day_event, Storyline::NONE);
    }
    // Only the gate of a dialogue is cleared.
    utils->set_menu_active("Popup");
    story->restart();
    EXPECT_EQ(utils->get_menu_active(), "Popup");
}

// --- messages ---

TEST_F(StorylineTest, MessagesStaySingleWhileUnreadAndComeBackOnceRead) {
    EXPECT_EQ(story->unread_messages, (std::vector<std::string>{"welcome_message"}));
    story->append_message("welcome_message");
    // An unread letter is not added twice.
    EXPECT_EQ(story->unread_messages.size(), 1u);
    int flags = 0;
    story->new_message.connect([&] { ++flags; });
    story->check_for_new_message();
    EXPECT_EQ(flags, 1);
    story->read_message();
    EXPECT_TRUE(story->unread_messages.empty());
    EXPECT_EQ(story->current_dialog()->get_timeline_name(), "welcome_message");
    // With nothing unread the check raises no flag, so the count stays at 1.
    story->check_for_new_message();
    EXPECT_EQ(flags, 1);
    // Reading removed the letter from the list, so the same name is accepted again.
    story->append_message("welcome_message");
    EXPECT_EQ(story->unread_messages.size(), 1u);
    finish_dialog();
    story->read_message();
    // The first read empties the list, and the second finds nothing and must leave it empty.
    story->read_message();
    EXPECT_TRUE(story->unread_messages.empty());
}

// --- the forecast ---

TEST_F(StorylineTest, TheForecastHoldsSixAfterEveryStepAndTheDayTakesItsFirst) {
    ASSERT_EQ(story->events_forecast.size(), 6u);
    for (int step = 0; step < 20; ++step) {
        // Read before the step, because advance_cycle takes the front entry as the new day's event
        // and adds another at the back to keep six.
        const int next = story->events_forecast.front();
        story->advance_cycle();
        EXPECT_EQ(story->current_day_event, next);
        // The event's number is also its index into the table of price factors.
        EXPECT_DOUBLE_EQ(story->current_day_prices_modifier, Storyline::kPriceFactors[static_cast<size_t>(next)]);
        EXPECT_EQ(story->events_forecast.size(), 6u);
    }
}

TEST_F(StorylineTest, DailyPicksFollowTheirWeights) {
    // A fixed seed gives the same picks in each run, so the tolerance below can't fail by chance
    // from one run to the next.
    Random::global().seed(4242);
    std::map<int, int> counts;
    const int draws = 39000;
    for (int i = 0; i < draws; ++i) {
        // Clearing first makes the front entry a newly drawn one, so each round counts one draw.
        story->events_forecast.clear();
        story->generate_events_forecast();
        ++counts[story->events_forecast.front()];
    }
    for (int event = Storyline::NONE; event <= Storyline::BEE_DAY; ++event) {
        // 39000 draws are 20 for each of the 1950 weight units. A weight of 5 would expect 100
        // picks and allow 5 * 10 + 1 = 51 either way.
        const double expected = draws * Storyline::kEventWeights[static_cast<size_t>(event)] / 1950.0;
        EXPECT_NEAR(counts[event], expected, 5.0 * std::sqrt(expected) + 1.0) << event;
    }
}

// --- the record ---

TEST_F(StorylineTest, TheRecordRoundTripsItsTwentyNineKeys) {
    story->set_shippings_done(4);
    story->set_crafts_done(11);
    story->set_plants_harvested(12);
    story->set_trees_destroyed(16);
    story->set_rocks_destroyed(17);
    story->set_fish_caught(3);
    story->track_fish_caught("fishA");
    story->set_rescues_done(2);
    story->set_travels_done(1);
    story->set_money_earned(5000);
    story->farming_exp = 10.5;
    story->fishing_exp = 250.0;
    story->crafting_learned = true;
    story->zuro_met = true;
    story->unread_messages = {"crafting"};
    story->pass_event("first_rainy_day");
    story->pass_tutorial(2);
    story->current_day_event = Storyline::BEE_DAY;
    const Value saved = story->persist_save();
    EXPECT_EQ(saved.size(), 29u);
    for (const char* key : {"filename", "parent", "path", "disabled", "unread_messages", "passed_events", "passed_tutorials",
                            "events_forecast", "current_day_event", "achievements", "fish_cought_ids", "basement_setup"}) {
        EXPECT_TRUE(saved.contains(key)) << key;
    }
    EXPECT_EQ(saved["filename"], Storyline::kSceneName);
    const std::vector<std::string> earned = story->achievements()->achievements;
    // The setters above award these as their thresholds are passed, so the list goes into the
    // comparison already filled.
    EXPECT_EQ(earned, (std::vector<std::string>{"ZxaCK", "a6clz", "PINlh", "h_iFo", "MUjm3"}));
    // Through text, as a slot keeps it, into a fresh story.
    const Value reread = *Json::parse(Json::stringify(saved));
    story->restart();
    // Emptied so that the last check can show that loading a record with its achievements listed
    // asks for no notices again.
    bar->queue.clear();
    story->persist_load(reread);
    Value again = story->persist_save();
    // The forecast is copied over to leave it out of the comparison. All other keys have to match
    // as text.
    again["events_forecast"] = saved["events_forecast"];
    EXPECT_EQ(Json::stringify(again), Json::stringify(saved));
    EXPECT_DOUBLE_EQ(story->todays_prices_modifier(), 1.0);
    EXPECT_TRUE(bar->queue.empty());
}

// Wrong types and out-of-range values count as missing; lists keep each entry once.
TEST_F(StorylineTest, DamagedRecordsLoadWithTheirDefaults) {
    struct Case {
        const char* what;
        const char* json;
        std::function<void(const Storyline&)> check;
    };
    // Event numbers must be whole and in range: 9, the text "5" and 2.5 all load as NONE. The
    // forecast keeps its first six valid entries, so the text, -1 and 7 at its end never get in.
    // Tutorials keep one 3 and the 10, and drop 11, -1 and 2.5.
    const Case cases[] = {
        {"event out of range", R"({"disabled": false, "unread_messages": [], "passed_events": [], "current_day_event": 9})",
         [](const Storyline& s) { EXPECT_EQ(s.current_day_event, Storyline::NONE); }},
        {"event as text", R"({"disabled": false, "unread_messages": [], "passed_events": [], "current_day_event": "5"})",
         [](const Storyline& s) { EXPECT_EQ(s.current_day_event, Storyline::NONE); }},
        {"event with a fraction", R"({"disabled": false, "unread_messages": [], "passed_events": [], "current_day_event": 2.5})",
         [](const Storyline& s) { EXPECT_EQ(s.current_day_event, Storyline::NONE); }},
        {"forecast too long and damaged",
         R"({"disabled": false, "unread_messages": [], "passed_events": [], "events_forecast": [1, 2, 3, 4, 5, 0, 1, 2, "x", -1, 7]})",
         [](const Storyline& s) { EXPECT_EQ(s.events_forecast, (std::vector<int>{1, 2, 3, 4, 5, 0})); }},
        {"tutorials repeated and out of range",
         R"({"disabled": false, "unread_messages": [], "passed_events": [], "passed_tutorials": [3, 3, 11, -1, 10, 2.5]})",
         [](const Storyline& s) { EXPECT_EQ(s.passed_tutorials, (std::vector<int>{3, 10})); }},
        {"ten copies of one fish",
         R"({"disabled": false, "unread_messages": [], "passed_events": [], "fish_cought_ids": ["a","a","a","a","a","a","a","a","a","a"]})",
         [](const Storyline& s) {
             // Ten copies count as a single fish. Counting entries without removing repeats could
             // award an achievement that was not earned.
             EXPECT_EQ(s.fish_cought_ids().size(), 1u);
             EXPECT_FALSE(s.achievements()->has_achievement("3O5an"));
         }},
        {"messages repeated and not texts",
         R"({"disabled": false, "unread_messages": ["crafting", "crafting", 4], "passed_events": ["x", "x"]})",
         [](const Storyline& s) {
             // The repeated letter is kept once and the number 4 is dropped, while the rest of the
             // list still loads.
             EXPECT_EQ(s.unread_messages, (std::vector<std::string>{"crafting"}));
             EXPECT_EQ(s.passed_events, (std::vector<std::string>{"x"}));
         }},
        {"story off ignores its messages", R"({"disabled": true, "unread_messages": ["crafting"], "passed_events": []})",
         [](const Storyline& s) {
             // The record names a letter, but with the story off the mailbox stays empty.
             EXPECT_TRUE(s.disabled);
             EXPECT_TRUE(s.unread_messages.empty());
         }},
        {"always-written keys missing", R"({})",
         [](const Storyline& s) {
             // An empty record is accepted and gives the defaults, with the story on and no
             // letters, not even the welcome one.
             EXPECT_FALSE(s.disabled);
             EXPECT_TRUE(s.unread_messages.empty());
             EXPECT_EQ(s.shippings_done(), 0);
             EXPECT_EQ(s.events_forecast.size(), 6u);
         }},
        {"counters as reals, strings and huge",
         R"({"disabled": false, "unread_messages": [], "passed_events": [], "crafts_done": 9.9, "shippings_done": "3", "money_earned": 1e30, "fishing_exp": -5, "mining_exp": 2e9})",
         [](const Storyline& s) {
             // A real is cut to its whole part, so 9.9 gives 9. A text counts as missing even when
             // it reads as a number. 1e30 is held to the largest 32-bit int, and experience is
             // held between 0 and kMaxExp, so -5 gives 0.
             EXPECT_EQ(s.crafts_done(), 9);
             EXPECT_EQ(s.shippings_done(), 0);
             EXPECT_EQ(s.money_earned(), 2147483647);
             EXPECT_DOUBLE_EQ(s.fishing_exp, 0.0);
             EXPECT_DOUBLE_EQ(s.mining_exp, Storyline::kMaxExp);
         }},
        {"flags of the wrong kind", R"({"disabled": false, "unread_messages": [], "passed_events": [], "zuro_met": "yes", "basement_setup": true})",
         [](const Storyline& s) {
             // Only a real boolean sets a flag, so the text "yes" leaves it false.
             EXPECT_FALSE(s.zuro_met);
             EXPECT_TRUE(s.basement_setup);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh story, so nothing loaded by the one before can satisfy a
        // check.
        story->restart();
        story->persist_load(*Json::parse(c.json));
        c.check(*story);
        // Holds for the cases without a forecast in their record too, as missing days are filled
        // up to six.
        EXPECT_EQ(story->events_forecast.size(), 6u);
    }
}

// The list comes first, so the counters' signals award only what is missing, with its notice.
TEST_F(StorylineTest, ALoadAwardsAPassedThresholdMissingFromTheList) {
    story->persist_load(*Json::parse(
        R"({"disabled": false, "unread_messages": [], "passed_events": [], "shippings_done": 3, "crafts_done": 200, "achievements": ["a6clz"]})"));
    // The listed achievement is held before the counters load, so it keeps its place and is
    // neither repeated nor announced. The two missing ones are added behind it.
    EXPECT_EQ(story->achievements()->achievements, (std::vector<std::string>{"a6clz", "ZxaCK", "rC2tJ"}));
    EXPECT_EQ(notices(), (std::vector<std::string>{"ZxaCK", "rC2tJ"}));
}

TEST_F(StorylineTest, TheSkipMarkSkipsTheRulesOfOneLevelCheckOnly) {
    weather->raining = true;
    story->skip_advance();
    story->level_ready(level);
    run(Storyline::kDelayCheckSeconds + 0.1);
    // The first check uses up the mark without queuing the rain's call. The second level_ready has
    // no mark left, so the same rain now brings it.
    EXPECT_FALSE(story->has_skip_mark());
    EXPECT_TRUE(story->timeline()->events_queue().empty());
    story->level_ready(level);
    run(Storyline::kDelayCheckSeconds + 0.1);
    EXPECT_EQ(story->timeline()->events_queue(), (std::vector<StoryTimeline::EventKind>{StoryTimeline::FIRST_RAINY_DAY}));
}

}  // namespace
}  // namespace qm::test
