#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "engine/gui/Button.h"

namespace qm {

class LabelControl;
class TextureButton;
class TextureRect;
class Timer;

// One recipe of the crafting menu's list: the product's icon and name, a badge with the
// pieces a craft gives, and, while focused, two arrows that set the multiplier (1 to 10
// batches) with "ui_left" and "ui_right" or a touch, held to repeat. A press counts only once
// the row has been focused for a moment.
class CraftsMenuItem : public Button {
public:
    static constexpr double kWidth = 420.0;
    static constexpr double kHeight = 44.0;
    static constexpr double kIconSize = 32.0;
    static constexpr double kArrowSize = 32.0;
    // Phones and tablets get larger arrows for a finger.
    static constexpr double kArrowSizeMobile = 44.0;
    static constexpr double kBadgeSize = 20.0;
    static constexpr int kNameFontSize = 18;
    static constexpr int kBadgeFontSize = 12;
    static constexpr double kFocusDelaySeconds = 0.2;
    static constexpr double kHoldSeconds = 0.4;
    static constexpr double kRepeatSeconds = 0.08;
    static constexpr double kPressedSeconds = 0.1;
    static constexpr double min_multiplier = 1.0;
    static constexpr double max_multiplier = 10.0;

    CraftsMenuItem(std::string item_id, std::string recipe_id, int category, int quantity);

    void _ready() override;
    void _gui_input(InputEvent& event) override;
    void _input(InputEvent& event) override;
    void _draw(Canvas& canvas) override;

    const std::string item_id;
    const std::string recipe_id;
    int category = -1;
    int quantity = 1;
    bool focused = false;
    bool delay_focused = false;
    bool disabled_focused = false;

    double get_multiplier() const { return multiplier_; }
    // Held to 1..10; a change redraws the badge, clicks while a step key or arrow is held and
    // emits `multiplier_changed`.
    void set_multiplier(double value);
    // One step in a direction (-1 or +1), as a key or arrow makes it.
    void step(int direction);

    void focus();
    // Remembers whether it had the focus, and gives it up.
    void disable();
    // Takes the focus back when it had it.
    void enable();

    LabelControl* get_name_label() const { return name_; }
    LabelControl* get_badge_label() const { return badge_label_; }
    TextureRect* get_badge() const { return badge_; }
    TextureRect* get_icon() const { return icon_; }
    TextureButton* get_left_arrow() const { return left_; }
    TextureButton* get_right_arrow() const { return right_; }
    Timer* get_focus_timer() const { return focus_timer_; }
    Timer* get_hold_timer() const { return hold_timer_; }
    Timer* get_repeat_timer() const { return repeat_timer_; }

    // `focused(recipe_id)`: the row took the focus.
    Signal<const std::string&> row_focused;
    Signal<const std::string&, int> accepted;
    Signal<const std::string&, double> multiplier_changed;

private:
    void show_badge(int pieces);
    void on_focus_entered();
    void on_focus_exited();
    void start_hold(int direction);
    void stop_hold();
    bool step_held() const;
    void show_arrow_pressed(int direction);
    void place_arrows();

    TextureRect* icon_ = nullptr;
    LabelControl* name_ = nullptr;
    TextureRect* badge_ = nullptr;
    LabelControl* badge_label_ = nullptr;
    TextureButton* left_ = nullptr;
    TextureButton* right_ = nullptr;
    Timer* focus_timer_ = nullptr;
    Timer* hold_timer_ = nullptr;
    Timer* repeat_timer_ = nullptr;
    Timer* pressed_timer_ = nullptr;
    double multiplier_ = min_multiplier;
    int hold_direction_ = 0;
    // A reset that must stay silent (a change of focus).
    bool silent_ = false;
};

}  // namespace qm
