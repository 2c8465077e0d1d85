/*
 * Answers whether today lies in a seasonal window. The fixed windows compare today() with a day
 * range inside one month, while the Easter window first computes the date of Easter Sunday for the
 * year. The enabled flag, read from the project settings in _ready, turns the date into zeros, and
 * since no month is 0 every window then stays shut.
 */
#include "TimedEvents.h"

#include "engine/core/OsServices.h"
#include "engine/core/ProjectSettings.h"

namespace qm {

TimedEvents::TimedEvents() : Node(kName) {}

void TimedEvents::_ready() { enabled = ProjectSettings::get_bool("custom/general/timed_events", true); }

Value TimedEvents::get_date_dict() const {
    if (!enabled) return Value{{"year", 0}, {"month", 0}, {"day", 0}, {"weekday", 0}, {"dst", false}};
    const OsServices::DateTime now = OsServices::get().get_datetime();
    return Value{{"year", now.year}, {"month", now.month}, {"day", now.day}, {"weekday", now.weekday}, {"dst", now.dst}};
}

TimedEvents::Date TimedEvents::today() const {
    // The default Date is all zeros, which today_between can't match for a real month.
    if (!enabled) return {};
    const OsServices::DateTime now = OsServices::get().get_datetime();
    return {now.year, now.month, now.day};
}

bool TimedEvents::today_between(int month, int first, int last) const {
    const Date d = today();
    return d.month == month && d.day >= first && d.day <= last;
}

bool TimedEvents::is_valentines_time() const { return today_between(2, 14, 18); }

bool TimedEvents::is_st_patricks_time() const { return today_between(3, 17, 20); }

bool TimedEvents::is_cat_day_time() const { return today_between(8, 8, 10); }

// today_between covers a single month, so a window across a month's end takes two calls: 3
// November fails the first and passes the second.
bool TimedEvents::is_halloween_time() const { return today_between(10, 29, 31) || today_between(11, 1, 5); }

bool TimedEvents::is_christmas_time() const { return today_between(12, 25, 31) || today_between(1, 1, 8); }

bool TimedEvents::is_easter_time() const {
    if (!enabled) return false;
    const Date d = today();
    return is_in_easter_window(d.year, d.month, d.day);
}

// For 2024: g = 10, k = 20, h = 4, i = 4, j = 1, so l = 3, which gives month 3 and day 31. For
// 2025, l = 23 gives month 4 and day 20; month / 4 is 1 only in April and takes off March's 31
// days.
std::array<int, 2> TimedEvents::get_easter(int year) {
    // The Gregorian computus in Oudin's form; every division is a whole-number division.
    const int g = year % 19;
    const int k = year / 100;
    const int h = (k - k / 4 - (8 * k + 13) / 25 + 19 * g + 15) % 30;
    const int i = h - (h / 28) * (1 - (29 / (h + 1)) * ((21 - g) / 11));
    const int j = (year + year / 4 + i + 2 - k + k / 4) % 7;
    const int l = i - j;
    const int month = 3 + (l + 40) / 44;
    const int day = l + 28 - 31 * (month / 4);
    return {month, day};
}

bool TimedEvents::is_in_easter_window(int year, int month, int day) {
    const auto [easter_month, easter_day] = get_easter(year);
    const int left_in_month = 31 - easter_day;
    // Only a March Easter gets here, as the latest one, 25 April, leaves 6. With Easter on 31
    // March nothing is left in the month, so the window runs to 5 April; with 28 March, 3 days are
    // left and it ends on 2 April.
    if (left_in_month < kEasterDaysAfter) {
        // Easter late in March: the window runs on into April.
        if (month == easter_month) return day >= easter_day && day <= 31;
        return month == easter_month + 1 && day >= 1 && day <= kEasterDaysAfter - left_in_month;
    }
    return month == easter_month && day >= easter_day && day <= easter_day + kEasterDaysAfter;
}

}  // namespace qm
