#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node2D.h"

namespace qm {

class Area;
class AudioStreamPlayer2D;
class BaseButton;
class Control;
class GenericObject;
class LabelControl;
class PlayerEmotesController;
class Random;
class TextureRect;
class Timer;
class Tween;

// The travelling merchant's stall on some temporary islands: four random offers for coins. Its
// menu opens when the player walks up and closes when the player walks off (or with cancel);
// the merchant greets the player once and, after a purchase, says goodbye once. Never saved:
// the offers are drawn anew whenever the stall is made.
class TravelerShopController : public Node2D {
public:
    static constexpr const char* kSceneName = "src/Objects/TravelerShop";
    static constexpr const char* kMenuGate = "Inventory";
    static constexpr int kSlots = 4;
    static constexpr double kShownScale = 0.3;
    static constexpr double kMenuSeconds = 0.3;
    static constexpr double kDisabledSeconds = 1.5;
    static constexpr double kWatchRadius = 26.0;
    static constexpr double kNoticeRadius = 60.0;
    static constexpr double kDropSpread = 5.0;
    static constexpr int kPriceStep = 10;
    static constexpr double kFactorMin = 0.6;
    static constexpr double kFactorMax = 1.8;
    // The menu floats over the stall's counter, drawn above the world objects, where it stays
    // in view of a player standing at the stall.
    static constexpr Vector2 kMenuAt{0.0, -6.0};
    static constexpr int kMenuZ = 10;
    static constexpr const char* kCashRegisterSound = "assets/sounds/objects/cash_register.wav";
    static constexpr const char* kStallSheet = "assets/objects/traveler_shop.png";

    // The offers and their weights; the valentine rows are always in.
    static const std::vector<std::pair<std::string, double>>& offer_table();

    TravelerShopController();
    static void register_scene();
    static std::unique_ptr<GenericObject> make_stall();

    void _ready() override;
    void _input(InputEvent& event) override;
    void _exit_tree() override;

    bool active = false;
    bool greeted = false;
    bool farewelled = false;
    bool bought = false;
    std::vector<std::pair<std::string, double>> weights_bag;

    void randomize_contents();
    void randomize_contents(Random& random);
    void pick_random_item(int slot, Random& random);
    void set_item(int slot, const std::string& item_id, int price, int count);
    void ui_show();
    void ui_hide();
    // A press of a slot's button: buys from the slot holding the focus.
    void buy();
    // The price of one piece: "buy" times the factor, to the nearest ten (a half up).
    static int price_for(double buy, double factor);

    // The emotes of the greeting (draw 0..99) and of the farewell.
    static void greet(PlayerEmotesController& emotes, int draw);
    static void farewell(PlayerEmotesController& emotes, int draw);

    void _on_PlayerWatchArea_body_entered(Node* body);
    void _on_PlayerWatchArea_body_exited(Node* body);
    void _on_PlayerNoticeArea_body_entered(Node* body);
    void _on_PlayerNoticeArea_body_exited(Node* body);

    Node2D* get_menu() const { return menu_; }
    BaseButton* get_slot_button(int slot) const { return slots_[slot].button; }
    LabelControl* get_count_label(int slot) const { return slots_[slot].count; }
    LabelControl* get_price_label(int slot) const { return slots_[slot].price; }
    TextureRect* get_slot_icon(int slot) const { return slots_[slot].icon; }
    Control* get_slot(int slot) const { return slots_[slot].root; }
    Timer* get_disabled_timer() const { return disabled_timer_; }
    Area* get_watch_area() const { return watch_area_; }
    Area* get_notice_area() const { return notice_area_; }
    PlayerEmotesController* get_emotes() const { return emotes_; }
    AudioStreamPlayer2D* get_cash_register() const { return cash_register_; }

private:
    struct Slot {
        Control* root = nullptr;
        BaseButton* button = nullptr;
        TextureRect* icon = nullptr;
        LabelControl* count = nullptr;
        LabelControl* price = nullptr;
    };
    void build_menu();
    void on_slot_focus(int slot);
    int focused_slot() const;
    static bool is_player(const Node* body);
    static void notice(const std::string& text);

    Node2D* menu_ = nullptr;
    std::array<Slot, kSlots> slots_{};
    Timer* disabled_timer_ = nullptr;
    Area* watch_area_ = nullptr;
    Area* notice_area_ = nullptr;
    PlayerEmotesController* emotes_ = nullptr;
    AudioStreamPlayer2D* cash_register_ = nullptr;
    std::shared_ptr<Tween> tween_;
};

}  // namespace qm
