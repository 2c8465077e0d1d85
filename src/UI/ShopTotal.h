#pragma once
#include <string>
#include <vector>

#include "engine/gui/Control.h"

namespace qm {

class LabelControl;
class PickMenuScrollContainer;
class ShopController;
class ShopTotalRow;
class StackedList;

// The cart's page of the catalogue: the coins to spend, the total, the day's discount and a
// row per cart entry, whose presses take pieces out again.
class ShopTotal : public Control {
public:
    static constexpr const char* kFundsKey = "SHOP_FUNDS";
    static constexpr const char* kTotalKey = "SHIPPING_TOTAL";
    static constexpr const char* kDiscountKey = "SHIPPING_DISCOUNT";
    static constexpr const char* kEmptyKey = "SHOP_CART_EMPTY";
    static constexpr double kHeaderHeight = 96.0;

    explicit ShopTotal(ShopController* controller);

    void _ready() override;

    ShopController* const controller;

    void refresh();
    void on_tab_changed(int index);
    // "15% off today" for a factor of 0.85; empty at 1.0.
    static std::string discount_text(double factor);

    std::vector<ShopTotalRow*> get_rows() const;
    LabelControl* get_funds() const { return funds_; }
    LabelControl* get_total() const { return total_; }
    LabelControl* get_discount() const { return discount_; }
    LabelControl* get_empty_notice() const { return empty_notice_; }
    PickMenuScrollContainer* get_scroll() const { return scroll_; }

private:
    void on_items_updated();
    void update_labels();
    ShopTotalRow* add_row(const std::string& item_id, int count);
    void drop_row(ShopTotalRow* row);

    LabelControl* funds_ = nullptr;
    LabelControl* total_ = nullptr;
    LabelControl* discount_ = nullptr;
    LabelControl* empty_notice_ = nullptr;
    PickMenuScrollContainer* scroll_ = nullptr;
    StackedList* list_ = nullptr;
};

}  // namespace qm
