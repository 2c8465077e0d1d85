/*
 * Checks on which dates the seasonal events are running. The Easter tests call static functions
 * with a plain date, so they need neither the tree nor the services. The other tests put a
 * TimedEvents node in the tree and move the fixture's `os` date around it, then ask the node's
 * window predicates or its date dictionary.
 */
#include "TimedEvents.h"

#include <gtest/gtest.h>

#include "ServicesFixture.h"

namespace qm::test {
namespace {

TEST(Easter, SundayByTheComputus) {
    // Published Easter Sundays, the earliest and latest possible among them.
    const std::tuple<int, int, int> cases[] = {
        {2024, 3, 31}, {2025, 4, 20}, {2026, 4, 5},  {2027, 3, 28}, {2038, 4, 25},
        {2285, 3, 22}, {2000, 4, 23}, {1818, 3, 22}, {2019, 4, 21}, {2008, 3, 23},
    };
    for (const auto& [year, month, day] : cases) {
        // The table lists month before day, the order in which get_easter returns its pair, so
        // {2024, 3, 31} expects {3, 31}. The year is printed on failure because the pair alone
        // would not tell which row broke.
        EXPECT_EQ(TimedEvents::get_easter(year), (std::array<int, 2>{month, day})) << year;
    }
}

TEST(Easter, WindowRunsFromSundayForFiveDays) {
    // Easter on 31 March 2024: 31 March to 5 April.
    EXPECT_FALSE(TimedEvents::is_in_easter_window(2024, 3, 30));
    // Both ends belong to the window: 31 March plus five days is 5 April, which makes six dates,
    // and 6 April is the first one outside.
    EXPECT_TRUE(TimedEvents::is_in_easter_window(2024, 3, 31));
    EXPECT_TRUE(TimedEvents::is_in_easter_window(2024, 4, 5));
    EXPECT_FALSE(TimedEvents::is_in_easter_window(2024, 4, 6));
    // Easter on 28 March 2027: 28 March to 2 April.
    EXPECT_TRUE(TimedEvents::is_in_easter_window(2027, 3, 28));
    EXPECT_TRUE(TimedEvents::is_in_easter_window(2027, 4, 2));
    EXPECT_FALSE(TimedEvents::is_in_easter_window(2027, 4, 3));
    // Easter on 20 April 2025: 20 to 25 April.
    EXPECT_FALSE(TimedEvents::is_in_easter_window(2025, 4, 19));
    EXPECT_TRUE(TimedEvents::is_in_easter_window(2025, 4, 25));
    EXPECT_FALSE(TimedEvents::is_in_easter_window(2025, 4, 26));
    // A date in the next month, for a window that lies wholly inside April.
    EXPECT_FALSE(TimedEvents::is_in_easter_window(2025, 5, 1));
}

class TimedEventsTest : public ServicesFixture {
protected:
    TimedEvents* make() { return add(std::make_unique<TimedEvents>()); }
};

TEST_F(TimedEventsTest, SeasonalWindowBorders) {
    TimedEvents* events = make();
    using Check = bool (TimedEvents::*)() const;
    struct Case {
        int month, day;
        // A pointer to the predicate under test, so that one table and one loop serve every
        // window.
        Check window;
        bool inside;
    };
    // Rows sit on the borders, where an off-by-one would show. Christmas wraps round the new year:
    // 25 December and 8 January are both inside although the loop gives them the same year, 2026.
    // Easter 2026 falls on 5 April, hence 5 to 10 April.
    const Case cases[] = {
        {2, 13, &TimedEvents::is_valentines_time, false}, {2, 14, &TimedEvents::is_valentines_time, true},
        {2, 18, &TimedEvents::is_valentines_time, true},  {2, 19, &TimedEvents::is_valentines_time, false},
        {3, 16, &TimedEvents::is_st_patricks_time, false}, {3, 17, &TimedEvents::is_st_patricks_time, true},
        {3, 20, &TimedEvents::is_st_patricks_time, true}, {3, 21, &TimedEvents::is_st_patricks_time, false},
        {8, 7, &TimedEvents::is_cat_day_time, false},     {8, 8, &TimedEvents::is_cat_day_time, true},
        {8, 10, &TimedEvents::is_cat_day_time, true},     {8, 11, &TimedEvents::is_cat_day_time, false},
        {10, 28, &TimedEvents::is_halloween_time, false}, {10, 29, &TimedEvents::is_halloween_time, true},
        {11, 5, &TimedEvents::is_halloween_time, true},   {11, 6, &TimedEvents::is_halloween_time, false},
        {12, 24, &TimedEvents::is_christmas_time, false}, {12, 25, &TimedEvents::is_christmas_time, true},
        {1, 1, &TimedEvents::is_christmas_time, true},    {1, 8, &TimedEvents::is_christmas_time, true},
        {1, 9, &TimedEvents::is_christmas_time, false},   {4, 5, &TimedEvents::is_easter_time, true},
        {4, 10, &TimedEvents::is_easter_time, true},      {4, 11, &TimedEvents::is_easter_time, false},
    };
    for (const Case& c : cases) {
        // The node was made before the loop, so its answers have to follow the current date and
        // not one remembered from its creation.
        os.set_date(2026, c.month, c.day);
        EXPECT_EQ((events->*c.window)(), c.inside) << c.month << "/" << c.day;
    }
}

TEST_F(TimedEventsTest, DateDictionaryAndTheSwitch) {
    os.set_date(2026, 12, 25);
    // 25 December 2026 is a Friday, which is 5 when Sunday counts as 0.
    os.date.weekday = 5;
    TimedEvents* events = make();
    EXPECT_EQ(events->get_date_dict(),
              (Value{{"year", 2026}, {"month", 12}, {"day", 25}, {"weekday", 5}, {"dst", false}}));

    // The date is still Christmas Day, so the false answer and the zeroed dictionary below come
    // from the switch and not from the calendar.
    ProjectSettings::set("custom/general/timed_events", false);
    TimedEvents* off = make();
    EXPECT_FALSE(off->enabled);
    EXPECT_FALSE(off->is_christmas_time());
    EXPECT_EQ(off->get_date_dict(), (Value{{"year", 0}, {"month", 0}, {"day", 0}, {"weekday", 0}, {"dst", false}}));
}

}  // namespace
}  // namespace qm::test
