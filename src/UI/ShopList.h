#pragma once
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace qm {

class LabelControl;
class PickMenuScrollContainer;
class ShopController;
class ShopRow;
class StackedList;

// One list of the catalogue: the goods of one kind (`shop_type`) that the cart's tier lists,
// by name, each row adding to the cart. The coop, the barn and the cheese press join the
// machines' list once more than 15 days have passed.
class ShopList : public Control {
public:
    static constexpr int kAnimalHousesAfterDays = 15;
    static constexpr int kMachinesType = 3;
    static constexpr const char* kEmptyKey = "SHOP_EMPTY";

    ShopList(ShopController* controller, int shop_type, int shop_tab);

    ShopController* const controller;
    const int shop_type;
    const int shop_tab;

    void refresh();
    void focus_first_item();
    // The catalogue's tab changed to `index`.
    void on_tab_changed(int index);
    // The ids the list shows, in order (the item table's, then by name).
    std::vector<std::string> listed_ids() const;
    std::vector<ShopRow*> get_rows() const;
    PickMenuScrollContainer* get_scroll() const { return scroll_; }
    LabelControl* get_empty_notice() const { return empty_notice_; }

    // `focus_changed(item_id)`.
    Signal<const std::string&> focus_changed;

private:
    PickMenuScrollContainer* scroll_ = nullptr;
    StackedList* list_ = nullptr;
    LabelControl* empty_notice_ = nullptr;
    int current_tab_ = 0;
};

}  // namespace qm
