#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

class BaseButton;
class Button;
class ColorRect;
class Control;
class HSlider;
class LangSelect;
class LineEdit;
class PanelContainer;
class Settings;
class TabContainer;
class Timer;
class Tween;

// The settings window of the `Settings` singleton: four tabs of options that act at once
// (written to the file when the window closes), the language switch, and the actions Restart,
// Rescue, Exit and Console. It owns the pause key: on the title screens (and in a level until
// the codex book is there) the key opens and closes it. It never takes the menu gate, and the
// game is paused while it is open.
class SettingsWindow : public CanvasLayer {
public:
    static constexpr const char* kNodeName = "SettingsWindow";
    static constexpr const char* kRescueConfirmKey = "SETTINGS_RESCUE_CONFIRM";
    // Above the menus and the pickers, below the popups (105) it asks its questions in.
    static constexpr int kLayer = 100;
    static constexpr double kCooldownSeconds = 0.3;
    static constexpr double kTabFadeSeconds = 0.3;
    static constexpr Vector2 kPanelSize{760.0, 560.0};
    static constexpr double kRowHeight = 44.0;
    static constexpr double kControlWidth = 300.0;
    static constexpr double kBackgroundAlpha = 0.6;
    // Slider ranges and steps.
    static constexpr double kVolumeStep = 0.05;
    static constexpr double kOpacityMin = 0.1;
    static constexpr double kOpacityStep = 0.05;
    static constexpr double kJoyScaleMin = 0.5;
    static constexpr double kJoyScaleMax = 2.0;
    static constexpr double kJoyScaleStep = 0.1;
    static constexpr double kJoyOpacityMax = 0.9;
    static constexpr double kJoyOpacityStep = 0.05;
    static constexpr double kZoomSliderMax = 100.0;
    // The frame-rate field: 0 (no cap) or kMinFps to the store's highest cap.
    static constexpr int kMinFps = 30;
    // The rescue's dialogues: the first call, the next ones, and every call from the fifth on.
    static constexpr int kRescueRepeatCalls = 5;
    static constexpr std::array<const char*, 3> kRescueTimelines = {"rescue_service_1", "rescue_service_2",
                                                                   "rescue_service_3"};
    enum Tab { GRAPHICS = 0, INTERFACE = 1, GAMEPLAY = 2, SOUND = 3 };

    explicit SettingsWindow(Settings& settings);
    ~SettingsWindow() override;

    void _ready() override;
    void _input(InputEvent& event) override;

    // False while pausing is blocked, the splash shows or a transition runs, or a menu holds
    // the gate.
    bool can_show() const;
    void ui_show();
    void ui_hide(bool unpause = true);
    // Closes at once for a hand-over (a question, the codex, the console): no sound, nothing
    // written or announced, the game stays paused.
    void ui_silent_hide();
    // The pause key's own action; also the MENU tap hint's when it opens.
    void pause_key_released();
    // Opens the codex book in a level where there is one, else this window, if `can_show`.
    void open_pause_menu();

    void _on_ExitButton_pressed();
    void _on_RescueButton_pressed();
    void _on_RestartButton_pressed();
    void _on_ConsoleButton_pressed();

    void enable_exit_button();
    void disable_exit_button();
    void restore_exit_button();
    void enable_console_button();

    // Puts every control to its stored value, silently; a control whose value changes runs its
    // change operation.
    void restore_controls();
    // The frame-rate field's entry made a cap: 0, or kMinFps to the highest; other entries go
    // to the nearest of those, and a word keeps the cap.
    static int fps_from_entry(const std::string& text, int current);

    bool active = false;
    bool restarted = false;
    bool is_custom_exit_connected = false;

    Signal<> ui_shown;
    Signal<> ui_hidden;
    Signal<> exit_confirm;

    bool is_visible() const;
    bool is_cooling_down() const;
    ColorRect* background() const { return background_; }
    PanelContainer* panel() const { return panel_; }
    TabContainer* tabs() const { return tabs_; }
    Button* close_button() const { return close_; }
    Button* restart_button() const { return restart_; }
    Button* rescue_button() const { return rescue_; }
    Button* exit_button() const { return exit_; }
    Button* console_button() const { return console_; }
    LangSelect* lang_select() const { return lang_; }
    LineEdit* fps_field() const { return fps_; }
    // The check box or slider of a setting ("vsync", "music_vol", "tutorials", ...).
    BaseButton* check(const std::string& key) const;
    HSlider* slider(const std::string& key) const;
    // The row holding a setting's control.
    Control* row(const std::string& key) const;
    Timer* cooldown_timer() const { return cooldown_; }

private:
    struct CheckRow {
        std::string key;
        BaseButton* button;
        Control* row;
    };
    struct SliderRow {
        std::string key;
        HSlider* slider;
        Control* row;
    };

    void build_scene();
    Control* add_row(Control& page, const std::string& label_key, std::unique_ptr<Control> control);
    void add_check(Control& page, const std::string& key, const std::string& label_key, std::function<void(bool)> change);
    void add_slider(Control& page, const std::string& key, const std::string& label_key, double min, double max,
                    double step, std::function<void(double)> change);
    void apply_visibility_rules();
    void update_vjoy_rows(bool on);
    void finish_hide(bool unpause);
    void back_to_title();
    void fade_page(int tab);
    void on_focus_changed(Control* focus);
    bool in_level() const;
    void set_game_paused(bool paused);
    void enter_fps();

    Settings& settings_;
    ColorRect* background_ = nullptr;
    PanelContainer* panel_ = nullptr;
    TabContainer* tabs_ = nullptr;
    Button* close_ = nullptr;
    Button* restart_ = nullptr;
    Button* rescue_ = nullptr;
    Button* exit_ = nullptr;
    Button* console_ = nullptr;
    LangSelect* lang_ = nullptr;
    LineEdit* fps_ = nullptr;
    Control* fps_row_ = nullptr;
    Timer* cooldown_ = nullptr;
    std::shared_ptr<Tween> tween_;
    std::shared_ptr<Tween> page_tween_;
    std::vector<CheckRow> checks_;
    std::vector<SliderRow> sliders_;
    bool restoring_ = false;
    bool exit_enabled_by_minigame_ = false;
    bool console_enabled_ = false;
};

}  // namespace qm
