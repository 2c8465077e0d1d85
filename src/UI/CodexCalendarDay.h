#pragma once
#include "engine/gui/Control.h"

namespace qm {

class LabelControl;
class TextureRect;

// One day of the codex's month: its number (today's in blue), and the marks of a sale, a bee
// day and the weather (rain, thunder or fog).
class CodexCalendarDay : public Control {
public:
    static constexpr const char* kSheet = "assets/ui/codex/calendar_day.png";
    // The sheet's frames: the cell, then the marks.
    enum Frames { CELL = 0, RAIN = 1, THUNDER = 2, FOG = 3, SALE = 4, BEE = 5 };
    static constexpr double kFrame = 24.0;
    static constexpr double kSize = 48.0;
    static constexpr int kFontSize = 16;

    explicit CodexCalendarDay(int day_number);

    void clear_visuals();
    void set_current();
    // A story event of the day (`Storyline::GlobalEvents`).
    void set_event(int type);
    // A weather of the day (`Weather::WeatherTypes`).
    void set_weather(int type);

    int day = 1;

    LabelControl* number() const { return number_; }
    TextureRect* sale_mark() const { return sale_; }
    TextureRect* bee_mark() const { return bee_; }
    TextureRect* weather_icon() const { return weather_; }
    // The weather icon's frame (RAIN, THUNDER or FOG) while it shows.
    int weather_frame() const { return weather_frame_; }
    // The number's colour: the book's ink, or today's blue.
    const Color& number_color() const { return number_color_; }

private:
    void set_number_color(const Color& color);

    TextureRect* sale_ = nullptr;
    TextureRect* bee_ = nullptr;
    TextureRect* weather_ = nullptr;
    LabelControl* number_ = nullptr;
    int weather_frame_ = CELL;
    Color number_color_;
};

}  // namespace qm
