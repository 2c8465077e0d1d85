#pragma once
#include <array>
#include <string>

#include "engine/gui/VBoxContainer.h"

namespace qm {

class CodexCalendarDay;
class LabelControl;

// The month in the codex: 28 days, today in blue with its weather and event, and the forecasts
// of the days after it as far as the month goes. A year is 12 months of 28 days; the years
// and months have names of their own, written as they are in every language.
class CodexCalendar : public VBoxContainer {
public:
    static constexpr int days_in_month = 28;
    static constexpr int kMonths = 12;
    static constexpr int kColumns = 7;
    static constexpr const char* kYearKey = "CALENDAR_YEAR";
    static constexpr std::array<const char*, 10> years{"Ox",     "Snail",  "Deer",      "Orca", "Badger",
                                                       "Ferret", "Tortoise", "Butterfly", "Fox",  "Lion"};
    static constexpr std::array<const char*, kMonths> months{"Ahi",  "Be",   "Ezb",  "Fleost", "Igeh",  "Jabu",
                                                             "Juln", "Mibo", "Ryo",  "Sere",   "Ucuss", "Vazo"};

    CodexCalendar();

    void refresh();
    // Shows the month of `days_passed` with today's weather and event and the two forecasts.
    void show_days(int days_passed);

    LabelControl* header() const { return header_; }
    CodexCalendarDay* cell(int index) const { return cells_[static_cast<size_t>(index)]; }

private:
    LabelControl* header_ = nullptr;
    std::array<CodexCalendarDay*, days_in_month> cells_{};
};

}  // namespace qm
