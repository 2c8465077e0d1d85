#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/gui/Panel.h"

namespace qm {

class CraftsIngredientItem;
class CraftsMenuItem;
class LabelControl;
class PickMenuScrollContainer;
class Player;
class PopupControl;
class ScrollContainer;
class TextureRect;
class Timer;
class UiSelect;
class StackedList;

// The crafting bench's menu, the content of its popup: the recipes the skill levels allow, by
// category, the focused one's description and ingredients, and the craft itself: the
// ingredients go, the player works the pose while the popup fades, and `produced` tells the
// bench what to drop.
class CraftsMenu : public Panel {
public:
    static constexpr double kWidth = 960.0;
    static constexpr double kHeight = 560.0;
    static constexpr int kIngredientSlots = 4;
    static constexpr double kAutofocusSeconds = 0.1;
    static constexpr double kCraftingSeconds = 1.6;
    static constexpr double kDropSeconds = 0.4;
    static constexpr double kPickupSeconds = 0.5;
    // Pixels the description scrolls per "ui_aup" or "ui_adown" event.
    static constexpr double kDescriptionStep = 3.0;
    static constexpr int kTitleFontSize = 24;
    static constexpr int kTextFontSize = 16;
    static constexpr const char* kEmptyKey = "CRAFTING_EMPTY";
    static constexpr const char* kHintKey = "CRAFTING_HINT";
    // The selector's values and the category each shows (-1: every row).
    static constexpr std::array<const char*, 8> kCategories{"CRAFTING_ALL",        "CRAFTING_MATERIALS",
                                                            "CRAFTING_ACCESSORIES", "CRAFTING_PATHS",
                                                            "CRAFTING_FURNITURE",  "CRAFTING_DECORATIONS",
                                                            "CRAFTING_LIGHTS",     "CRAFTING_SIGNS"};

    explicit CraftsMenu(PopupControl* popup);

    void _ready() override;
    void _input(InputEvent& event) override;

    // Rebuilds the list from the skill levels (each time the popup shows).
    void build_list();
    // The rows of the list, in its order.
    std::vector<CraftsMenuItem*> get_rows() const;
    std::vector<CraftsMenuItem*> visible_rows() const;
    bool is_crafting() const { return crafting_; }

    UiSelect* get_category_select() const { return select_; }
    PickMenuScrollContainer* get_scroll() const { return scroll_; }
    LabelControl* get_empty_notice() const { return empty_notice_; }
    LabelControl* get_hint() const { return hint_; }
    LabelControl* get_description() const { return description_; }
    ScrollContainer* get_description_scroll() const { return description_scroll_; }
    TextureRect* get_product_icon() const { return product_icon_; }
    LabelControl* get_product_badge() const { return product_badge_label_; }
    const std::array<CraftsIngredientItem*, kIngredientSlots>& get_slots() const { return slots_; }
    Timer* get_autofocus_timer() const { return autofocus_timer_; }
    Timer* get_crafting_timer() const { return crafting_timer_; }
    Timer* get_drop_timer() const { return drop_timer_; }
    Timer* get_pickup_timer() const { return pickup_timer_; }

    // `produced(item_id, recipe_id, count)`: a craft is done; count = the recipe's count x the
    // multiplier.
    Signal<const std::string&, const std::string&, int> produced;

private:
    void build_overview();
    void clear_rows();
    void reset_slots();
    void fill_slots(const std::string& recipe_id, double multiplier);
    void show_product(const std::string& recipe_id, int pieces);
    void filter(const std::string& value);
    void focus_first_visible();
    void on_row_focused(CraftsMenuItem* row);
    void on_multiplier_changed(const std::string& recipe_id, double multiplier);
    void on_accepted(const std::string& recipe_id, int quantity);
    void on_crafting_timeout();
    void on_drop_timeout();
    void on_pickup_timeout();
    // Ends a craft: the rows come back, and the popup with them while it still waits.
    void finish_craft();
    void set_rows_disabled(bool disabled);
    static Player* player();
    static bool is_travel_supplies(const std::string& recipe_id);

    PopupControl* popup_ = nullptr;
    UiSelect* select_ = nullptr;
    PickMenuScrollContainer* scroll_ = nullptr;
    StackedList* list_ = nullptr;
    LabelControl* empty_notice_ = nullptr;
    TextureRect* product_icon_ = nullptr;
    TextureRect* product_badge_ = nullptr;
    LabelControl* product_badge_label_ = nullptr;
    LabelControl* product_name_ = nullptr;
    ScrollContainer* description_scroll_ = nullptr;
    LabelControl* description_ = nullptr;
    LabelControl* hint_ = nullptr;
    std::array<CraftsIngredientItem*, kIngredientSlots> slots_{};
    Timer* autofocus_timer_ = nullptr;
    Timer* crafting_timer_ = nullptr;
    Timer* drop_timer_ = nullptr;
    Timer* pickup_timer_ = nullptr;
    bool crafting_ = false;
    std::string craft_recipe_;
    std::string craft_product_;
    int craft_count_ = 0;
};

}  // namespace qm
