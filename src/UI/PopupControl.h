#pragma once
#include <memory>
#include <string>

#include "UI/ClosableWindow.h"
#include "UI/PopPanel.h"
#include "engine/core/Signal.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

class ColorRect;
class Control;
class Timer;
class Tween;

// The base of the game's modal windows: it dims the game, pops its content panel (`Menu`) in,
// pauses the game while open, claims the menu gate ("Popup") and reports what the user did.
// A content panel that is also `PopupAnswers` answers through it: yes confirms, no declines,
// close hides. Cancel ("ui_cancel") declines and hides. It runs while the game is paused.
class PopupControl : public CanvasLayer, public ClosableWindow {
public:
    // Above the level, its loading screen and the menus; below the notices and the screen cover.
    static constexpr int kLayer = 105;
    static constexpr double kPopSeconds = PopPanel::kSeconds;
    static constexpr double kSilentHideSeconds = 0.1;
    static constexpr double kCooldownSeconds = 0.3;
    static constexpr double kMenuStartScale = PopPanel::kInScale;
    static constexpr double kMenuEndScale = PopPanel::kOutScale;
    static constexpr const char* kMenuGate = "Popup";
    static constexpr const char* kCancelAction = "ui_cancel";
    // The dimming: the palette's outline plum, part see-through.
    static constexpr double kBackgroundAlpha = 0.55;

    explicit PopupControl(std::string name = "PopupControl");
    ~PopupControl() override;

    // Makes `menu` the content panel `Menu`, centred on the screen (before the popup is ready).
    Control* set_menu(std::unique_ptr<Control> menu);
    Control* get_menu() const { return menu_; }
    ColorRect* get_background() const { return background_; }
    Timer* get_cooldown_timer() const { return cooldown_; }

    void _ready() override;
    void _input(InputEvent& event) override;

    // Open and close the window (these stand in for the layer's own show and hide: a popup's
    // layer stays visible, its Background and Menu come and go).
    void show();
    void hide();
    void silent_hide();
    void interrupt();
    void restore();
    // The node at `content_node`, or null.
    Node* get_content_node() const;

    // The node (a path from the popup) that `get_content_node` gives.
    std::string content_node;
    bool disable_sound = false;
    bool free_on_hide = false;
    bool prevent_input_hide = false;

    bool is_active() const { return active_; }
    bool is_interrupted() const { return interrupted_; }
    bool is_window_open() const override { return active_; }
    void close_window() override { hide(); }
    // Something runs on the popup's tween now.
    bool is_animating() const;

    Signal<> shown;
    Signal<> hidden;
    Signal<> confirmed;
    Signal<> declined;

private:
    // Closes for `hide` and `silent_hide` alike: the signal, the gate and the pause.
    void close_state();
    // A fresh tween for the next animation, ending the one before it.
    Tween& new_tween();
    void fade_to(double alpha, double seconds);
    void on_animation_finished();
    void set_game_paused(bool paused);

    ColorRect* background_ = nullptr;
    Control* menu_ = nullptr;
    Timer* cooldown_ = nullptr;
    std::shared_ptr<Tween> tween_;
    bool active_ = false;
    bool interrupted_ = false;
};

}  // namespace qm
