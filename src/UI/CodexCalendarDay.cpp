/*
 * A day cell stacks full-size pictures cut from one sheet and a number label, and then works by
 * showing and hiding them. All marks exist from the start, so marking a day creates no controls. A
 * cell is reused for other months, so clear_visuals comes first, then the setters for whatever
 * that day has.
 */
#include "UI/CodexCalendarDay.h"

#include "Level/Storyline.h"
#include "Utils/GameUtils.h"
#include "Weather/Weather.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
// Frames lie in a single row: FOG, frame 3, starts at x = 72.
TextureRegion frame_of(int frame) {
    return TextureRegion(TextureCache::instance().get(CodexCalendarDay::kSheet),
                         Rect2(CodexCalendarDay::kFrame * frame, 0.0, CodexCalendarDay::kFrame, CodexCalendarDay::kFrame));
}

// The pictures ignore the mouse, so they don't take its input from the cell beneath them.
TextureRect* picture(Control& parent, const char* name, int frame) {
    auto* made = parent.add_child(std::make_unique<TextureRect>(name));
    made->set_texture(frame_of(frame));
    made->set_ignore_texture_size(true);
    made->set_stretch(TextureRect::Stretch::Scale);
    made->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    made->set_mouse_filter(MouseFilter::Ignore);
    return made;
}
}  // namespace

CodexCalendarDay::CodexCalendarDay(int day_number) : Control("CodexCalendarDay"), day(day_number) {
    set_custom_minimum_size({kSize, kSize});
    set_size({kSize, kSize});
    picture(*this, "Cell", CELL);
    weather_ = picture(*this, "WeatherIcon", RAIN);
    sale_ = picture(*this, "SaleMark", SALE);
    bee_ = picture(*this, "BeeMark", BEE);
    number_ = add_child(std::make_unique<LabelControl>("Day"));
    number_->set_translate(false);
    number_->set_text(std::to_string(day));
    number_->set_font_size(kFontSize);
    number_->set_position({5.0, 2.0});
    number_->set_size({kSize - 10.0, kFontSize + 4.0});
    // Comes last because it uses the marks and the number made above.
    clear_visuals();
}

void CodexCalendarDay::clear_visuals() {
    sale_->hide();
    bee_->hide();
    weather_->hide();
    // CELL stands for no weather icon here, as it is not one of the weather frames.
    weather_frame_ = CELL;
    set_number_color(GameUtils::COLOR_AMPHORA);
}

void CodexCalendarDay::set_current() { set_number_color(GameUtils::COLOR_CLEAR_CHILL); }

void CodexCalendarDay::set_number_color(const Color& color) {
    number_color_ = color;
    number_->set_font_color(color);
}

// Both marks are set on each call, so an event that is neither a sale nor a bee day hides them.
void CodexCalendarDay::set_event(int type) {
    const bool sale = type == Storyline::ZURI_SALE_5 || type == Storyline::ZURI_SALE_10 ||
                      type == Storyline::ZURI_SALE_15 || type == Storyline::ZURI_SALE_20;
    sale_->set_visible(sale);
    bee_->set_visible(type == Storyline::BEE_DAY);
}

// Heavy and ordinary rain share an icon, with or without thunder. Other types return before
// anything is touched, so an icon already shown stays until clear_visuals.
void CodexCalendarDay::set_weather(int type) {
    int frame = CELL;
    switch (type) {
        case Weather::RAIN:
        case Weather::HEAVY_RAIN: frame = RAIN; break;
        case Weather::RAIN_THUNDER:
        case Weather::HEAVY_RAIN_THUNDER: frame = THUNDER; break;
        case Weather::FOG: frame = FOG; break;
        default: return;  // a clear day draws no icon
    }
    weather_frame_ = frame;
    weather_->set_texture(frame_of(frame));
    weather_->show();
}

}  // namespace qm
