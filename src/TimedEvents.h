#pragma once
#include <array>

#include "engine/core/Node.h"
#include "engine/core/Value.h"

namespace qm {

// Tells, from the system's local date, whether today falls into one of the six seasonal
// windows. With the project setting "custom/general/timed_events" off every window is shut.
class TimedEvents : public Node {
public:
    static constexpr const char* kName = "TimedEvents";
    // Days of the Easter window after Easter Sunday.
    static constexpr int kEasterDaysAfter = 5;

    TimedEvents();

    void _ready() override;

    bool enabled = true;

    // {"year", "month", "day", "weekday", "dst"} of today; all zero (and false) when disabled.
    Value get_date_dict() const;

    bool is_valentines_time() const;
    bool is_halloween_time() const;
    bool is_christmas_time() const;
    bool is_st_patricks_time() const;
    bool is_cat_day_time() const;
    bool is_easter_time() const;

    // [month, day] of Gregorian Easter Sunday.
    static std::array<int, 2> get_easter(int year);
    // Whether the date lies within Easter Sunday and the kEasterDaysAfter days after it.
    static bool is_in_easter_window(int year, int month, int day);

private:
    struct Date {
        int year = 0;
        int month = 0;
        int day = 0;
    };
    Date today() const;
    // Within `month` from day `first` to day `last`, both included.
    bool today_between(int month, int first, int last) const;
};

}  // namespace qm
