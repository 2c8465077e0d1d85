/*
 * Checks what the pages of the codex book show for a given state of the story, clock and weather:
 * the calendar, counters, notes and achievements, and the character page over a real player. Most
 * tests change the state while a page is out of view and then open the book or switch tabs, since
 * that is when the pages read their data. Others call a page's own update directly or build a
 * single item outside the tree. Expected labels are often bare translation keys.
 */
#include <gtest/gtest.h>

#include "../Actor/PlayerFixture.h"
#include "CodexFixture.h"
#include "Actor/Stats.h"
#include "Level/StoryAchievements.h"
#include "UI/CodexAchievement.h"
#include "UI/CodexAchievementItem.h"
#include "UI/CodexAchievements.h"
#include "UI/CodexAchievementsItem.h"
#include "UI/CodexCalendar.h"
#include "UI/CodexCalendarDay.h"
#include "UI/CodexCharacterCounters.h"
#include "UI/CodexCharacterExp.h"
#include "UI/CodexCharacterInfo.h"
#include "UI/CodexNote.h"
#include "UI/CodexNotes.h"
#include "UI/CodexRow.h"
#include "UI/CodexUniqueAchievementItem.h"
#include "UI/ExpStars.h"
#include "UI/GameEventsBar.h"
#include "Utils/DebugConsole.h"
#include "engine/core/Timer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/TextureButton.h"
#include "engine/gui/TextureRect.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/text/Label.h"

namespace qm::test {
namespace {

class CodexPagesTest : public CodexFixture {
protected:
    void SetUp() override {
        CodexFixture::SetUp();
        make_book();
        run(0.02);
    }
    CodexCalendar* calendar() const { return codex->calendar(); }
    // Reads the labels in index order, which is the newest note first, so a comparison with a list
    // checks both the contents and the order.
    std::vector<std::string> note_keys() const {
        std::vector<std::string> keys;
        for (int i = 0; i < codex->notes()->note_count(); ++i) keys.push_back(codex->notes()->note(i)->label()->get_text());
        return keys;
    }
};

TEST_F(CodexPagesTest, TheCalendarNamesTheYearAndMonthAndMarksToday) {
    // The field today is a cell index counted from 0, one less than the number written on that
    // cell.
    struct Case {
        int days;
        const char* header;
        int today;
    };
    // A month has 28 days and a year twelve months, 336 days. Day 365 is 336 + 28 + 1, so it falls
    // in the second year, second month, cell 1. Day 3360 is ten full years, after which the year
    // names have come round to Ox again.
    const Case cases[] = {
        {0, "CALENDAR_YEAR Ox, Ahi", 0},     {27, "CALENDAR_YEAR Ox, Ahi", 27},    {28, "CALENDAR_YEAR Ox, Be", 0},
        {336, "CALENDAR_YEAR Snail, Ahi", 0}, {3360, "CALENDAR_YEAR Ox, Ahi", 0}, {365, "CALENDAR_YEAR Snail, Be", 1},
    };
    // Entry 0 of either forecast belongs to tomorrow and entry 1 to the day after, so with today
    // at cell 0 the rain and the bee day fall on cell 1, the fog and the sale on cell 2.
    weather->forecast = {Weather::RAIN, Weather::FOG};
    story->events_forecast = {Storyline::BEE_DAY, Storyline::ZURI_SALE_10};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        calendar()->show_days(c.days);
        EXPECT_EQ(calendar()->header()->get_text(), c.header);
        for (int i = 0; i < CodexCalendar::days_in_month; ++i) {
            const Color expected = i == c.today ? GameUtils::COLOR_CLEAR_CHILL : GameUtils::COLOR_AMPHORA;
            EXPECT_EQ(calendar()->cell(i)->number_color(), expected) << i;
            EXPECT_EQ(calendar()->cell(i)->number()->get_text(), std::to_string(i + 1));
        }
        // The forecast is checked as far as the month has cells for it. With today at 27 there is
        // no later cell and both checks fall away.
        const bool room = c.today + 2 < CodexCalendar::days_in_month;
        if (c.today + 1 < CodexCalendar::days_in_month) {
            EXPECT_EQ(calendar()->cell(c.today + 1)->weather_frame(), CodexCalendarDay::RAIN);
            EXPECT_TRUE(calendar()->cell(c.today + 1)->bee_mark()->is_visible());
        }
        if (room) {
            EXPECT_EQ(calendar()->cell(c.today + 2)->weather_frame(), CodexCalendarDay::FOG);
            EXPECT_TRUE(calendar()->cell(c.today + 2)->sale_mark()->is_visible());
        }
    }
    // The month's last day: the forecast does not carry over.
    calendar()->show_days(27);
    // Day 365 was shown last and put marks on cells 2 and 3, so this also proves that show_days()
    // clears old marks. Nothing may wrap round to the first cells either. Cell 27 is today and is
    // left out of the loop.
    for (int i = 0; i < 27; ++i) {
        EXPECT_FALSE(calendar()->cell(i)->weather_icon()->is_visible()) << i;
        EXPECT_FALSE(calendar()->cell(i)->bee_mark()->is_visible()) << i;
    }
}

TEST_F(CodexPagesTest, DayMarksFollowTheWeatherAndTheEvent) {
    // This cell hides the fixture's day clock of the same name, and it works without being added
    // to the tree.
    CodexCalendarDay day(5);
    struct Case {
        int weather;
        int frame;
    };
    // The icon does not tell heavy rain from plain rain, but thunder has its own frame at either
    // strength. Clear weather keeps the CELL frame, and its icon is hidden.
    for (const Case& c : {Case{Weather::CLEAR, CodexCalendarDay::CELL}, Case{Weather::RAIN, CodexCalendarDay::RAIN},
                          Case{Weather::HEAVY_RAIN, CodexCalendarDay::RAIN}, Case{Weather::RAIN_THUNDER, CodexCalendarDay::THUNDER},
                          Case{Weather::HEAVY_RAIN_THUNDER, CodexCalendarDay::THUNDER}, Case{Weather::FOG, CodexCalendarDay::FOG}}) {
        day.clear_visuals();
        day.set_weather(c.weather);
        EXPECT_EQ(day.weather_frame(), c.frame) << c.weather;
        EXPECT_EQ(day.weather_icon()->is_visible(), c.frame != CodexCalendarDay::CELL);
    }
    // Leans on the order of the enum: the loop runs from NONE to BEE_DAY, and the sales from 5 to
    // 20 must lie side by side within it. The cell is not cleared between events, so set_event()
    // has to take away the mark of the one before.
    for (int event = Storyline::NONE; event <= Storyline::BEE_DAY; ++event) {
        day.set_event(event);
        const bool sale = event >= Storyline::ZURI_SALE_5 && event <= Storyline::ZURI_SALE_20;
        EXPECT_EQ(day.sale_mark()->is_visible(), sale) << event;
        EXPECT_EQ(day.bee_mark()->is_visible(), event == Storyline::BEE_DAY) << event;
    }
}

TEST_F(CodexPagesTest, TheCalendarReadsTodayFromTheClockWeatherAndStory) {
    // Day 30 is 28 + 2, hence cell 2 of the second month. Both forecasts are emptied, so the sale
    // mark there can come from today's own event and nothing else.
    day->days_passed = 30;
    weather->forecast.clear();
    story->events_forecast.clear();
    story->current_day_event = Storyline::ZURI_SALE_20;
    open_book();
    EXPECT_EQ(calendar()->cell(2)->number_color(), GameUtils::COLOR_CLEAR_CHILL);
    EXPECT_TRUE(calendar()->cell(2)->sale_mark()->is_visible());
}

TEST_F(CodexPagesTest, CountersAndSkillsComeFromTheStory) {
    // Set while the book is closed, as opening it fills the rows. The values are long enough to
    // need one separator here and two for the money.
    story->set_shippings_done(1234);
    story->set_crafts_done(5);
    story->set_money_earned(1234567);
    open_book();
    CodexCharacterCounters* counters = codex->counters();
    EXPECT_EQ(counters->row(0)->value_label()->get_name(), "ShippingsValue");
    EXPECT_EQ(counters->row(0)->value_label()->get_text(), "1,234");
    EXPECT_EQ(counters->row(1)->value_label()->get_text(), "5");
    EXPECT_EQ(counters->row(2)->value_label()->get_text(), "0") << "a counter without its feeder reads 0";
    EXPECT_EQ(counters->row(6)->value_label()->get_name(), "CoinsValue");
    EXPECT_EQ(counters->row(6)->value_label()->get_text(), "1,234,567");
    EXPECT_DOUBLE_EQ(codex->character_exp()->stars(0)->stars, story->get_farming_level_part());
}

TEST_F(CodexPagesTest, WithoutAPlayerTheCharacterPageKeepsItsValues) {
    open_book();
    EXPECT_EQ(codex->character_info()->stamina()->value_label()->get_text(), "0/0");
    EXPECT_EQ(codex->character_info()->coins()->value_label()->get_text(), "0");
}

TEST_F(CodexPagesTest, NotesGrowWithTheStoryNewestFirst) {
    open_book();
    EXPECT_EQ(note_keys(), std::vector<std::string>{"NOTES_ARRIVE"});
    codex->hide();
    run(0.5);
    day->days_passed = 1;
    open_book();
    EXPECT_EQ(note_keys(), (std::vector<std::string>{"NOTES_MET_ZURI", "NOTES_ARRIVE"}));
    // The style belongs to the note and not to its place: NOTES_ARRIVE has style 3 here in second
    // place and keeps it below in tenth.
    EXPECT_EQ(codex->notes()->note(1)->style, 3);
    codex->hide();
    run(0.5);
    // The list has an order of its own and does not follow the order in which things are set here.
    // The starfall call is passed before crafting is learned, yet NOTES_STARFALL_CALL stands above
    // NOTES_CRAFTING, on the newer side.
    for (const char* event : {"first_rainy_day", "first_foggy_day", "first_starfall", "starfall_call"}) story->pass_event(event);
    story->crafting_learned = true;
    story->set_rescues_done(1);
    story->zuro_met = true;
    story->basement_setup = true;
    open_book();
    EXPECT_EQ(note_keys(), (std::vector<std::string>{"NOTES_BASEMENT_SETUP", "NOTES_ZURO_MET", "NOTES_STARFALL_CALL",
                                                     "NOTES_STARFALL", "NOTES_RESCUE", "NOTES_CRAFTING", "NOTES_FOG",
                                                     "NOTES_RAINING", "NOTES_MET_ZURI", "NOTES_ARRIVE"}));
    const std::vector<int> styles{0, 1, 2, 2, 2, 2, 0, 2, 1, 3};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(codex->notes()->note(i)->style, styles[static_cast<size_t>(i)]) << i;
}

TEST_F(CodexPagesTest, SixPushesTheLastHeldEnableTheConsole) {
    // A bar of the test's own, which hides the fixture's member of the same name. The notice about
    // the console is read from it at the end.
    auto* bar = add(std::make_unique<GameEventsBar>());
    auto* console = add(std::make_unique<DebugConsole>());
    console->enabled = false;
    open_book();
    CodexNote* note = codex->notes()->note(0);
    // Down and up with no time between them, so a push counts but can never pass for a hold.
    auto push = [note] {
        note->button()->button_down.emit();
        note->button()->button_up.emit();
    };
    // Released early: the count starts over.
    for (int i = 0; i < 5; ++i) push();
    // Five finished pushes came before, so this sixth one starts the long-press timer. It is let
    // go at half the time, which sets the count back to 0 and leaves the console off.
    note->button()->button_down.emit();
    EXPECT_FALSE(note->long_press_timer()->is_stopped());
    run(CodexNote::kLongPressSeconds / 2.0);
    note->button()->button_up.emit();
    EXPECT_EQ(note->pressed_counter, 0);
    // Counts as the first push of the new round. With the four below it makes five, and the press
    // after those is the sixth, which is held to the end.
    note->button()->button_down.emit();
    EXPECT_TRUE(note->long_press_timer()->is_stopped()) << "five more pushes first";
    note->button()->button_up.emit();
    // Five pushes, then a sixth held.
    for (int i = 0; i < 4; ++i) push();
    note->button()->button_down.emit();
    run(CodexNote::kLongPressSeconds + 0.05);
    EXPECT_TRUE(console->enabled);
    EXPECT_EQ(note->pressed_counter, 0);
    EXPECT_EQ(plays("upgrade"), 1);
    EXPECT_EQ(bar->get_label()->get_text(), CodexNote::kNotice);
}

TEST_F(CodexPagesTest, CategoryFramesShowTheEarnedStars) {
    StoryAchievements* earned = story->achievements();
    open_book();
    tabs()->set_active_tab(2);
    CodexAchievements* grid = codex->achievements();
    EXPECT_EQ(grid->item(0)->frame(), 0) << "fishing with none earned";
    EXPECT_EQ(grid->item(CodexAchievementsItem::MINE)->frame(), 5);
    EXPECT_EQ(grid->item(CodexAchievementsItem::UNIQUE)->frame(), CodexAchievementsItem::kUniqueFrame);
    for (const char* id : StoryAchievements::kTiers[StoryAchievements::HARVESTING].ids) earned->achievements.push_back(id);
    earned->achievements.push_back(StoryAchievements::kTiers[StoryAchievements::SHIPPING].ids[0]);
    earned->achievements.push_back(StoryAchievements::kRescue);
    // The ids were pushed straight into the list, so the grid is left and shown again to renew its
    // frames.
    tabs()->set_active_tab(0);
    tabs()->set_active_tab(2);
    // A frame is the category's first frame plus the stars earned: harvesting starts at 10 and has
    // three, 10 + 3 = 13, and shipping starts at 35 and has one, 35 + 1 = 36. The unique category
    // keeps a single frame whatever has been earned.
    EXPECT_EQ(grid->item(CodexAchievementsItem::HARVEST)->frame(), 13) << "harvesting with all three";
    EXPECT_EQ(grid->item(CodexAchievementsItem::SELL)->frame(), 36);
    EXPECT_EQ(grid->item(CodexAchievementsItem::UNIQUE)->frame(), CodexAchievementsItem::kUniqueFrame);
    // The blocks lie five frames apart but not in the order of the types: type 1 starts at 20 and
    // type 4 at 5. Reordering the enum would therefore show the wrong pictures unless this mapping
    // moves with it.
    const int firsts[] = {0, 20, 15, 10, 5, 30, 25, 35};
    for (int t = 0; t < 8; ++t) EXPECT_EQ(CodexAchievementsItem::first_frame(static_cast<CodexAchievementsItem::Types>(t)), firsts[t]);
}

TEST_F(CodexPagesTest, TheGridLinksItsNeighboursAndFocusesTheFirstSilently) {
    open_book();
    run(0.5);
    const int focus = plays("focus");
    tabs()->set_active_tab(2);
    run(0.02);
    CodexAchievements* grid = codex->achievements();
    EXPECT_TRUE(grid->item(0)->has_focus());
    EXPECT_TRUE(grid->item(0)->outline()->is_visible());
    EXPECT_EQ(plays("focus"), focus);
    auto n = [grid](int i) { return static_cast<Control*>(grid->item(i)); };
    CodexAchievementsItem* centre = grid->item(4);
    // The grid is three wide, so item 4 has 4 - 3 = 1 above it, 4 + 3 = 7 below, and 3 and 5
    // beside it.
    EXPECT_EQ(centre->get_focus_neighbor(Side::Top), n(1));
    EXPECT_EQ(centre->get_focus_neighbor(Side::Bottom), n(7));
    EXPECT_EQ(centre->get_focus_neighbor(Side::Left), n(3));
    EXPECT_EQ(centre->get_focus_neighbor(Side::Right), n(5));
    // The edges have no neighbour set and do not wrap: item 2 ends its row and does not lead on to
    // item 3.
    EXPECT_EQ(grid->item(0)->get_focus_neighbor(Side::Top), nullptr);
    EXPECT_EQ(grid->item(0)->get_focus_neighbor(Side::Left), nullptr);
    EXPECT_EQ(grid->item(2)->get_focus_neighbor(Side::Right), nullptr);
    EXPECT_EQ(grid->item(8)->get_focus_neighbor(Side::Bottom), nullptr);
    EXPECT_EQ(grid->item(3)->get_focus_neighbor(Side::Right), n(4));
    grid->item(1)->grab_focus();
    EXPECT_FALSE(grid->item(0)->outline()->is_visible());
}

TEST_F(CodexPagesTest, TheDetailPageShowsACategorysWayToItsNextGoal) {
    CodexAchievement* detail = codex->achievement_detail();
    EXPECT_FALSE(detail->detail()->is_visible()) << "hidden until the first pick";
    EXPECT_FALSE(detail->uniques_list()->is_visible());
    // Set before show_category(), which reads the counter. With no harvesting achievement earned,
    // the bar runs up to the first threshold.
    story->set_plants_harvested(4);
    detail->show_category(CodexAchievementsItem::HARVEST);
    EXPECT_TRUE(detail->detail()->is_visible());
    EXPECT_FALSE(detail->uniques_list()->is_visible());
    EXPECT_EQ(detail->detail()->progress_bar()->get_value(), 4.0);
    EXPECT_EQ(detail->detail()->progress_bar()->get_max(), StoryAchievements::kTiers[StoryAchievements::HARVESTING].thresholds[0]);
    // Entry 0 is the name shown for the category now, entry 2 the name of the next goal and entry
    // 3 its description.
    const auto goal = story->achievements()->get_harvesting_goal();
    EXPECT_EQ(detail->detail()->name_label()->get_text(), tr(goal[0]));
    EXPECT_EQ(detail->detail()->goal_name_label()->get_text(), tr(goal[2]));
    EXPECT_EQ(detail->detail()->goal_description_label()->get_text(), tr(goal[3]));
}

TEST_F(CodexPagesTest, UniqueItemsFadeUntilEarnedAndStayWithoutARecord) {
    story->achievements()->achievements.push_back(StoryAchievements::kRescue);
    CodexAchievement* detail = codex->achievement_detail();
    detail->show_category(CodexAchievementsItem::UNIQUE);
    EXPECT_TRUE(detail->uniques_list()->is_visible());
    EXPECT_FALSE(detail->detail()->is_visible());
    EXPECT_EQ(detail->unique(0)->achievement_id, "3O5an");
    EXPECT_EQ(detail->unique(1)->achievement_id, "OhVjO");
    // The rescue alone has been earned, so entry 1 is at full alpha while entry 0 is faded.
    EXPECT_NEAR(detail->unique(0)->icon()->get_modulate().a, CodexUniqueAchievementItem::kUnearnedAlpha, 1e-9);
    EXPECT_NEAR(detail->unique(1)->icon()->get_modulate().a, 1.0, 1e-9);
    EXPECT_EQ(detail->unique(0)->name_label()->get_text(), "ACHIEVEMENT_FISH4");

    // An id without a record leaves the item untouched: the label keeps its text, and the icon
    // stays at full alpha although nothing was earned.
    CodexUniqueAchievementItem unknown("no-such-id", 0);
    unknown.name_label()->set_text("kept");
    unknown.update_progress();
    EXPECT_EQ(unknown.name_label()->get_text(), "kept");
    EXPECT_NEAR(unknown.icon()->get_modulate().a, 1.0, 1e-9);
}

// The character page over a real player.
class CodexCharacterInfoTest : public PlayerFixture {};

TEST_F(CodexCharacterInfoTest, StaminaInWholePointsCoinsGroupedDaysPlain) {
    auto* info = add(std::make_unique<CodexCharacterInfo>());
    stats->max_stamina = 100.0;
    stats->set_stamina(49.7);
    stats->max_coins = 1e9;
    stats->set_coins(1234567.0);
    info->refresh();
    // Stamina is cut to whole points and not rounded, so 49.7 reads 49 and never shows a point the
    // player does not fully have.
    EXPECT_EQ(info->stamina()->value_label()->get_text(), "49/100");
    EXPECT_EQ(info->coins()->value_label()->get_text(), "1,234,567");
    EXPECT_EQ(info->days()->value_label()->get_text(), "0");
}

}  // namespace
}  // namespace qm::test
