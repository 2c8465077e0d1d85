#pragma once
#include <optional>
#include <string>

#include "Level/DailyParticipants.h"
#include "engine/core/Node2D.h"
#include "engine/core/Value.h"

namespace qm {

class AnimationPlayer;
class GenericObject;
class PopupControl;
class ShopMenu;
class Sprite;

// The house's order desk: its book opens the catalogue over the paused game. The cart is an
// order for the next morning: at wake-up it is paid and goes to the mailbox when the coins
// cover it, else it is dropped; a house style in it is built overnight. The range of goods
// grows in tiers on fixed days, each told by a letter.
class OrderDeskController : public Node2D, public DailyParticipant, public HouseOrder {
public:
    static constexpr const char* kSceneName = "src/Objects/OrderDesk";
    static constexpr const char* kGroup = "OrderDesk";
    static constexpr const char* kPopupName = "ShopPopup";
    static constexpr const char* kTierKey = "tier";
    static constexpr const char* kOrderKey = "pending_order";
    static constexpr int kDeskFrame = 7;
    static constexpr int kDebugTier = 10;
    static constexpr int kMaxTier = 10;
    // The book on the desk opens in three frames.
    static constexpr const char* kBookSheet = "assets/objects/order_book.png";
    static constexpr int kBookFrames = 3;
    static constexpr double kOpenSeconds = 0.3;
    static constexpr Vector2 kBookAt{0.0, -14.0};

    struct TierDay {
        int days_passed;
        int tier;
        const char* letter;
    };
    static constexpr TierDay kTierDays[] = {{15, 2, "new_stock_backpack"}, {30, 3, "new_stock_chest"}, {50, 4, "new_stock_1"},
                                            {75, 5, "new_stock_2"},        {105, 6, "new_stock_3"},    {140, 7, "new_stock_2"},
                                            {180, 8, "new_stock_1"},       {225, 9, "new_stock_3"}};

    OrderDeskController();
    static void register_scene();
    static std::unique_ptr<GenericObject> make_desk();

    void _ready() override;

    int tier = 1;

    void order_show();
    void order_hide();
    // The wake-up: the day's tier and letter, then the order paid and sent, or dropped.
    void advance_cycle() override;
    // The cart's house style while the player's coins cover the cart's total.
    std::optional<std::string> get_ordered_house() override;

    void read_meta();
    void write_meta();

    PopupControl* get_popup() const { return popup_; }
    ShopMenu* get_menu() const { return menu_; }
    AnimationPlayer* get_animation() const { return animation_; }

private:
    GenericObject* root() const;
    static int player_coins();
    static void set_player_coins(int coins);

    PopupControl* popup_ = nullptr;
    ShopMenu* menu_ = nullptr;
    Sprite* book_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    bool opening_ = false;
};

}  // namespace qm
