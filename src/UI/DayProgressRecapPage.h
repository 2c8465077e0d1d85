#pragma once
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/gui/Control.h"

namespace qm {

class AudioStreamPlayer;
class LabelControl;
class ScrollContainer;
class Timer;
class Tween;
class UiDialogueButton;
class VBoxContainer;

// What the recap's two pages share: a title, a scrolling list, the OK button that reports `done`
// once the page has shown for MinimumShowTimer, the page sound, the fade in, and scrolling by the
// right stick above half strength.
class DayProgressRecapPage : public Control {
public:
    static constexpr double kMinimumShowSeconds = 0.8;
    static constexpr double kFadeSeconds = 0.3;
    static constexpr double kScrollThreshold = 0.5;
    static constexpr double kPitchLow = 0.9;
    static constexpr double kPitchHigh = 1.1;
    static constexpr double kPadding = 24.0;
    static constexpr double kTitleHeight = 40.0;
    static constexpr double kOkWidth = 140.0;
    static constexpr double kOkHeight = 40.0;
    static constexpr int kTitleFontSize = 26;
    static constexpr const char* kOkKey = "RECAP_OK";

    DayProgressRecapPage(std::string name, const char* page_sound);

    void _ready() override;
    void _process(double delta) override;

    // Shows one event.
    virtual void display(const Value& event) = 0;

    double scroll_speed = 750.0;
    Signal<> done;

    UiDialogueButton* get_ok_button() const { return ok_; }
    Timer* get_minimum_show_timer() const { return minimum_show_timer_; }
    ScrollContainer* get_scroll() const { return scroll_; }
    VBoxContainer* get_list() const { return list_; }
    LabelControl* get_title() const { return title_; }

protected:
    void play_page_sound();
    void fade_in();
    void clear_list();
    void on_ok();

    LabelControl* title_ = nullptr;
    ScrollContainer* scroll_ = nullptr;
    VBoxContainer* list_ = nullptr;
    UiDialogueButton* ok_ = nullptr;
    Timer* minimum_show_timer_ = nullptr;
    AudioStreamPlayer* sound_ = nullptr;
    std::shared_ptr<Tween> fade_;
    std::string page_sound_;
};

}  // namespace qm
