#pragma once
#include <array>

#include "engine/gui/Panel.h"

namespace qm {

class LabelControl;
class Timer;
class PopupControl;
class ShopController;
class ShopHousePreview;
class ShopList;
class ShopTotal;
class UiTabContainer;

// The order desk's catalogue, the content of its popup: a book of tabs, the goods of each
// kind (seeds and saplings, supplies, machines and animal houses, furniture and decorations,
// house styles) and the cart, with the house preview beside the house list and the coins and
// total beside the others.
class ShopMenu : public Panel {
public:
    static constexpr double kWidth = 960.0;
    static constexpr double kHeight = 560.0;
    static constexpr int kLists = 5;
    // The book's rows take the focus once it is on screen.
    static constexpr double kAutofocusSeconds = 0.1;
    static constexpr int kHousesTab = 4;
    static constexpr int kCartTab = 5;
    static constexpr std::array<const char*, 6> kTabTitles{"SHOP_TAB_SEEDS",     "SHOP_TAB_SUPPLIES", "SHOP_TAB_MACHINES",
                                                           "SHOP_TAB_FURNITURE", "SHOP_TAB_HOUSES",   "SHOP_TAB_CART"};

    explicit ShopMenu(PopupControl* popup);

    void _ready() override;

    // Every list, the cart and the preview anew (when the catalogue shows).
    void refresh();

    ShopController* get_controller() const { return controller_; }
    UiTabContainer* get_tabs() const { return tabs_; }
    ShopList* get_list(int tab) const { return lists_[tab]; }
    ShopTotal* get_total() const { return total_; }
    ShopHousePreview* get_preview() const { return preview_; }

private:
    void on_tab_changed(int index);
    void update_summary();

    PopupControl* popup_ = nullptr;
    ShopController* controller_ = nullptr;
    UiTabContainer* tabs_ = nullptr;
    std::array<ShopList*, kLists> lists_{};
    ShopTotal* total_ = nullptr;
    ShopHousePreview* preview_ = nullptr;
    LabelControl* summary_funds_ = nullptr;
    LabelControl* summary_total_ = nullptr;
    Timer* autofocus_timer_ = nullptr;
};

}  // namespace qm
