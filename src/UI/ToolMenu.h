#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UI/ClosableWindow.h"
#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"

namespace qm {

class Control;
class GenericObject;
class Player;
class TextureButton;
class TextureProgress;
class Timer;
class Tween;

// The player's tool selector: a wheel of six buttons (bare hands and five tools) that fans
// out around the player, quick switching with the mouse wheel or the page keys, the axe or
// pickaxe picked for the object ahead, the locks on tools not found yet, and the watering
// can's water. A child of the player.
class ToolMenu : public Node2D, public ClosableWindow {
public:
    enum Tools { HOE = 0, AXE = 1, WATERING_CAN = 2, PICKAXE = 3, FISHING_ROD = 4 };
    static constexpr int kHand = -1;
    static constexpr int kToolCount = 5;
    static constexpr std::array<int, 6> tools_circle{kHand, HOE, AXE, PICKAXE, FISHING_ROD, WATERING_CAN};
    // The buttons in `Buttons`, in the wheel's order (the first straight up, then clockwise).
    static constexpr std::array<const char*, 6> kButtonNames{"Hand",       "HoeButton",  "AxeButton",
                                                             "Pickaxe",    "FishingRod", "WateringCanButton"};

    static constexpr int kDrawOrder = 5;
    static constexpr double kWheelSeconds = 0.15;
    static constexpr double kScrollHoldSeconds = 0.3;
    static constexpr double kTutorialSeconds = 2.0;
    static constexpr double kTutorialSeconds2 = 8.0;
    static constexpr double kLockedOpacity = 0.4;
    static constexpr double kFoldedScale = 0.5;
    static constexpr double kStickTilt = 0.6;
    static constexpr double kStickReach = 15.0;
    static constexpr double kMaxWater = 100.0;
    static constexpr double kButtonSize = 16.0;
    // The wheel's centre, above the player's head.
    static constexpr Vector2 kWheelOffset{0.0, -14.0};
    static constexpr const char* kIcons = "assets/ui/tools.png";
    static constexpr const char* kWaterGauge = "assets/ui/water_gauge.png";

    ToolMenu();
    ~ToolMenu() override;

    int radius = 18;
    double speed = 0.25;
    int num = 0;
    bool active = false;
    int active_tool = kHand;
    bool prevent_hide = false;

    void _ready() override;
    void _input(InputEvent& event) override;

    void show_menu();
    void hide_menu();
    bool is_window_open() const override { return active; }
    void close_window() override { hide_menu(); }
    void tool_wheel_up();
    void tool_wheel_down();
    void switch_active_tool(int tool_id);
    // Selects a tool (or the hand) as its button does, folding the wheel unless prevented.
    void select_tool(int tool_id);

    const std::vector<int>& get_disabled() const { return disabled_; }
    // Keeps the known tools, each once; the rest is dropped as damaged.
    void set_disabled(const std::vector<int>& tools);
    void erase_disabled(int tool);
    bool any_locked() const { return !disabled_.empty(); }
    bool is_locked(int tool) const;

    void guess_tool(const GenericObject* obj);

    double get_water_level() const;
    void set_water_level(double value);
    void spend_water(double value);
    void reset_holding();

    void _on_InteractionArea_refill_water(const Vector2& from_pos);

    TextureButton* get_button(int tool) const;
    // The tool's frame in the icon sheet (bare hands for any value that is no tool).
    static int icon_frame(int tool);
    Timer* get_wheel_timer() const { return wheel_timer_; }
    Timer* get_scroll_hold_timer() const { return scroll_hold_timer_; }
    Timer* get_tutorial_timer() const { return tutorial_timer_; }
    Timer* get_tutorial_timer2() const { return tutorial_timer2_; }
    bool is_tweening() const;

    // The tool, or none for bare hands.
    Signal<std::optional<int>> tool_changed;
    Signal<double> water_level_changed;

private:
    Player* player() const;
    void step_wheel(int direction);
    static int button_index(int tool);
    Vector2 fanned_position(int index) const;

    Control* buttons_ = nullptr;
    std::array<TextureButton*, 6> button_nodes_{};
    TextureProgress* water_level_ = nullptr;
    std::vector<int> disabled_;
    std::shared_ptr<Tween> tween_;
    Timer* wheel_timer_ = nullptr;
    Timer* scroll_hold_timer_ = nullptr;
    Timer* tutorial_timer_ = nullptr;
    Timer* tutorial_timer2_ = nullptr;
};

}  // namespace qm
