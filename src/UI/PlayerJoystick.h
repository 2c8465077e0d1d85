#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

class DPad;
class JoystickButton;
class Node2D;
class TouchScreenButton;
class Tween;

// The touch controls of the island (and the arena): a floating stick or an eight-way pad to
// walk, and five buttons (run, tool wheel, backpack, interact, improved action). They speak in
// the same input actions as keys and pads; a tap nothing takes is a click (or closes the open
// backpack), and any press skips a dialogue line.
class PlayerJoystick : public CanvasLayer {
public:
    static constexpr int kLayer = 90;
    static constexpr const char* kSheet = "assets/ui/touch_controls.png";
    static constexpr const char* kMoreSheet = "assets/ui/touch_buttons.png";
    static constexpr double kFrameSide = 48.0;
    static constexpr double kFadeSeconds = 0.3;
    // The settings menu's ranges.
    static constexpr double kMinScale = 0.5;
    static constexpr double kMaxScale = 2.0;
    static constexpr double kMinOpacity = 0.0;
    static constexpr double kMaxOpacity = 0.9;
    // Placement on the 1280 x 720 screen, before "vjoy_scale".
    static constexpr double kBaseScale = 3.0;
    static constexpr Vector2 kStickAt{200.0, 540.0};
    static constexpr Vector2 kButtonsAt{1080.0, 540.0};

    enum Button { RUN = 0, TOOL, INVENTORY, INTERACT, IMPROVED_ACTION };
    static constexpr std::array<const char*, 5> kButtonNames{"RunButton", "ToolButton", "InventoryButton",
                                                             "InteractButton", "ImprovedActionButton"};

    PlayerJoystick();
    ~PlayerJoystick() override;

    bool buttons_enabled = true;
    bool enabled = false;

    void _ready() override;
    void _input(InputEvent& event) override;

    void set_buttons_enabled(bool on);
    Vector2 get_direction() const;
    bool is_moving() const;
    bool is_run_pressed() const;
    bool is_interact_pressed() const;
    bool is_any_button_pressed() const;
    // Feeds an action press or release into the input, as a device would.
    static void simulate_event(const std::string& name, bool action_pressed);

    // --- settings ---
    void _on_vjoy_changed(bool value);
    void _on_vjoy_dpad_changed(bool value);
    void _on_vjoy_scale_changed(double value);
    void _on_vjoy_opacity_changed(double value);
    bool handles_touches() const { return touch_handling_; }
    bool uses_dpad() const { return dpad_on_; }

    Node2D* get_joystick_container() const { return joystick_container_; }
    Node2D* get_stick_container() const { return stick_container_; }
    Node2D* get_buttons_container() const { return buttons_container_; }
    JoystickButton* get_stick() const { return stick_; }
    DPad* get_dpad() const { return dpad_; }
    TouchScreenButton* get_button(Button b) const { return buttons_[static_cast<size_t>(b)]; }

    Signal<> tools_pressed;
    Signal<> inventory_pressed;
    Signal<> interact_pressed;
    Signal<> improved_action_pressed;
    Signal<> run_pressed;

private:
    void connect_buttons();
    void on_improved_pressed();
    void on_improved_released();
    void set_holding_face(bool holding);
    void show_groups(bool on);
    void fade_groups(double to);
    double rest_opacity() const;
    void watch(const InputEvent& event);
    bool controls_hold(int finger) const;

    Node2D* joystick_container_ = nullptr;
    Node2D* stick_container_ = nullptr;
    Node2D* buttons_container_ = nullptr;
    JoystickButton* stick_ = nullptr;
    DPad* dpad_ = nullptr;
    std::array<TouchScreenButton*, 5> buttons_{};
    std::shared_ptr<Tween> tween_;
    bool touch_handling_ = false;
    bool dpad_on_ = false;
    double opacity_setting_ = 0.0;
    // The improved action sent with the press, so its release goes out too.
    bool improved_sent_ = false;
    // The finger whose tap is a click, until it lifts.
    int click_finger_ = -1;
};

}  // namespace qm
