#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/gui/Control.h"
#include "engine/gui/TextureRegion.h"

namespace qm {

class LabelControl;
class ShopController;
class TextureRect;
class Tween;

// Beside the catalogue's house list: the focused house style's name, description, picture and
// ground plan (five by five cells), whether the player lives in it, whether the coins reach,
// and the order's notices, which type themselves in after a change of the cart.
class ShopHousePreview : public Control {
public:
    static constexpr int kPlanColumns = 5;
    static constexpr int kPlanCells = 25;
    static constexpr double kPlanCellSize = 24.0;
    static constexpr double kTypeSeconds = 0.6;
    static constexpr const char* kOwnedKey = "SHOP_HOUSE_OWNED";
    static constexpr const char* kOrderedKey = "SHOP_HOUSE_ORDERED";
    static constexpr const char* kCancelledKey = "SHOP_HOUSE_CANCELLED";
    static constexpr const char* kNotEnoughKey = "ORDER_HOUSE_NOT_ENOUGH";
    // The six styles' pictures, in this order on the sheet; other ids have none.
    static constexpr const char* kPicturesSheet = "assets/ui/house_pictures.png";
    static constexpr std::array<const char*, 6> kPictureIds{"7eF2-", "Z5Q1-", "kJto6", "nIFZF", "wJ76c", "M38OG"};
    static constexpr double kPictureWidth = 64.0;
    static constexpr double kPictureHeight = 48.0;

    explicit ShopHousePreview(ShopController* controller);

    void _ready() override;

    ShopController* const controller;

    void refresh();
    // The houses list focused an id.
    void on_focus_changed(const std::string& item_id);
    // Whether a plan cell shows for a house record (its size and open cells).
    static std::array<bool, kPlanCells> plan_of(const Value& house);
    static TextureRegion picture_of(const std::string& house_id);

    const std::string& get_house_id() const { return house_id_; }
    LabelControl* get_name() const { return name_; }
    LabelControl* get_owned() const { return owned_; }
    LabelControl* get_ordered() const { return ordered_; }
    LabelControl* get_cancelled() const { return cancelled_; }
    LabelControl* get_not_enough() const { return not_enough_; }
    TextureRect* get_picture() const { return picture_; }
    const std::array<TextureRect*, kPlanCells>& get_plan() const { return plan_; }

private:
    void check_order_notices(bool after_cart_change);
    void type_in(LabelControl* label);

    std::string current_house_id_;
    std::string house_id_;
    LabelControl* name_ = nullptr;
    LabelControl* description_ = nullptr;
    TextureRect* picture_ = nullptr;
    LabelControl* owned_ = nullptr;
    LabelControl* ordered_ = nullptr;
    LabelControl* cancelled_ = nullptr;
    LabelControl* not_enough_ = nullptr;
    std::array<TextureRect*, kPlanCells> plan_{};
    std::shared_ptr<Tween> typing_;
};

}  // namespace qm
