/*
 * Turns a count of days passed into a year, a month and a cell, then fills a fixed grid of day
 * cells. The cells are made once and reused for whichever month is shown, so each pass wipes them
 * before it marks today and the forecast days. Weather and story are optional: without one, its
 * marks stay off.
 */
#include "UI/CodexCalendar.h"

#include "Level/DayCycle.h"
#include "Level/Storyline.h"
#include "UI/CodexCalendarDay.h"
#include "UI/CodexText.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/LabelControl.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
constexpr double kCellSpacing = 4.0;
constexpr int kDaysInYear = CodexCalendar::days_in_month * CodexCalendar::kMonths;
}  // namespace

CodexCalendar::CodexCalendar() : VBoxContainer("CodexCalendar") {
    auto header = CodexText::title("Header", "");
    header->set_translate(false);
    header_ = add_child(std::move(header));
    auto* grid = add_child(std::make_unique<GridContainer>("Days"));
    grid->set_columns(kColumns);
    grid->set_h_separation(kCellSpacing);
    grid->set_v_separation(kCellSpacing);
    grid->set_h_size_flags(SIZE_SHRINK_CENTER);
    for (int i = 0; i < days_in_month; ++i) cells_[static_cast<size_t>(i)] = grid->add_child(std::make_unique<CodexCalendarDay>(i + 1));
}

void CodexCalendar::refresh() {
    const DayCycle* clock = singleton<DayCycle>();
    show_days(clock ? clock->days_passed : 0);
}

// The count starts at 0 and negatives are treated as 0. For 400: the year is 400 / 336 = 1
// (Snail), the month 14 % 12 = 2 (Ezb) and today 400 % 28 = 8, the cell numbered 9. The year names
// repeat after ten years.
void CodexCalendar::show_days(int d) {
    d = std::max(d, 0);
    const int year = (d / kDaysInYear) % static_cast<int>(years.size());
    const int month = (d / days_in_month) % kMonths;
    const int today = d % days_in_month;
    header_->set_text(tr(kYearKey) + " " + years[static_cast<size_t>(year)] + ", " + months[static_cast<size_t>(month)]);
    // Needed before any marks are set, since set_weather leaves the old icon in place for a clear
    // day.
    for (CodexCalendarDay* cell : cells_) cell->clear_visuals();
    CodexCalendarDay* current = cells_[static_cast<size_t>(today)];
    current->set_current();
    const Weather* weather = singleton<Weather>();
    const Storyline* story = singleton<Storyline>();
    if (weather) current->set_weather(weather->get_today_weather());
    if (story) current->set_event(story->current_day_event);
    // The forecasts stop at the month's end.
    if (weather) {
        // Entry 0 is tomorrow. On the month's last day today is 27, so tomorrow would be cell 28,
        // past the end, and is dropped.
        for (size_t i = 0; i < weather->forecast.size(); ++i) {
            const size_t at = static_cast<size_t>(today) + i + 1;
            if (at < cells_.size()) cells_[at]->set_weather(weather->forecast[i]);
        }
    }
    if (story) {
        for (size_t i = 0; i < story->events_forecast.size(); ++i) {
            const size_t at = static_cast<size_t>(today) + i + 1;
            if (at < cells_.size()) cells_[at]->set_event(story->events_forecast[i]);
        }
    }
}

}  // namespace qm
