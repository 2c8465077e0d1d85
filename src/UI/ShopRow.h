#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "engine/gui/Button.h"

namespace qm {

class LabelControl;
class TextureRect;
class Timer;

// A row of the catalogue: the item's icon, name and price. A press adds one piece once the
// row's focus delay has passed; held down, it adds ten after half a second and again after
// each shorter interval (three quarters of the one before while that stays above 0.1 s), and
// the release after a hold adds nothing.
class ShopRow : public Button {
public:
    static constexpr double kWidth = 540.0;
    static constexpr double kHeight = 40.0;
    static constexpr double kIconSize = 32.0;
    static constexpr int kFontSize = 18;
    static constexpr double kFocusDelaySeconds = 0.2;
    static constexpr double kFirstHoldSeconds = 0.5;
    static constexpr double kHoldShrink = 0.75;
    static constexpr double kShortestHoldSeconds = 0.1;
    static constexpr int kHoldAmount = 10;

    explicit ShopRow(std::string item_id, std::string name = "ShopRow");

    void _ready() override;
    void _draw(Canvas& canvas) override;

    const std::string item_id;

    // Takes the focus without the focus cue.
    void grab_focus_silent();
    // The interval the hold waits next.
    double get_hold_interval() const { return hold_interval_; }
    LabelControl* get_name_label() const { return name_; }
    LabelControl* get_price_label() const { return price_; }
    Timer* get_hold_timer() const { return hold_timer_; }
    Timer* get_focus_timer() const { return focus_timer_; }

    // `added(item_id, count)`.
    Signal<const std::string&, int> added;
    Signal<> focus_updated;

protected:
    // Where a press or a hold's pieces go: `added` here, `removed` for a cart row.
    virtual void emit_amount(int count) { added.emit(item_id, count); }
    void set_price_text(const std::string& text);
    LabelControl* count_label() const { return count_; }

private:
    void on_hold_timeout();

    TextureRect* icon_ = nullptr;
    LabelControl* count_ = nullptr;
    LabelControl* name_ = nullptr;
    LabelControl* price_ = nullptr;
    Timer* focus_timer_ = nullptr;
    Timer* hold_timer_ = nullptr;
    double hold_interval_ = kFirstHoldSeconds;
    bool held_ = false;
    bool silent_ = false;
};

}  // namespace qm
