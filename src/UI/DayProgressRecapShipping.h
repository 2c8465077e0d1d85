#pragma once
#include <deque>
#include <memory>

#include "UI/DayProgressRecapPage.h"

namespace qm {

// The recap's sale page: the total counting up, then a row per item sold, one after another,
// then the OK button bouncing in.
class DayProgressRecapShipping : public DayProgressRecapPage {
public:
    static constexpr double kCountSeconds = 0.6;
    static constexpr double kNextItemSeconds = 0.15;
    static constexpr double kOkFadeSeconds = 0.3;
    static constexpr double kOkGrowSeconds = 0.4;
    static constexpr double kOkStartScale = 0.25;
    static constexpr double kTotalHeight = 34.0;
    static constexpr int kTotalFontSize = 22;
    static constexpr const char* kTitleKey = "RECAP_SHIPPING_TITLE";
    static constexpr const char* kTotalKey = "SHIPPING_TOTAL";
    static constexpr const char* kPageSound = "assets/sounds/ui/book_flip.wav";

    DayProgressRecapShipping();

    void display(const Value& event) override;

    std::deque<Value> queue;
    int total = 0;

    LabelControl* get_total_label() const { return total_label_; }
    Timer* get_next_item_timer() const { return next_item_timer_; }

private:
    void set_total(int value);
    void add_next_row();
    void bring_in_ok();

    LabelControl* total_label_ = nullptr;
    Timer* next_item_timer_ = nullptr;
    std::shared_ptr<Tween> count_;
    std::shared_ptr<Tween> ok_tween_;
};

}  // namespace qm
