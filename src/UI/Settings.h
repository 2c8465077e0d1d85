#pragma once
#include <functional>
#include <memory>
#include <string>

#include "UI/ClosableWindow.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"

namespace qm {

class SettingsWindow;
class Tween;

// The player's preferences: kept in "settings.cfg" of the user directory (one line of JSON),
// applied to the window, the frame-rate cap, the picture scale and the music, effects and
// ambience buses, and announced to the parts of the game that show them. It also fades all
// the game's sound out and in around scene changes. The settings window sits on top of this
// store (its child `SettingsWindow`) and drives it through the change operations.
class Settings : public Node, public ClosableWindow {
public:
    static constexpr const char* kName = "Settings";
    static constexpr const char* kFileName = "settings.cfg";
    static constexpr const char* kExitConfirmKey = "SETTINGS_EXIT_CONFIRM";
    // A settings file is a few hundred bytes; anything past this is not one.
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;

    // Audio buses (0 is the master and is left alone).
    static constexpr int kMusicBus = 1;
    static constexpr int kSfxBus = 2;
    static constexpr int kAmbienceBus = 3;
    static constexpr double kSoundFadeSeconds = 0.8;

    static constexpr double zoom_min = 0.12;
    static constexpr double zoom_max = 0.3;
    static constexpr double zoom_default = 0.16;
    static constexpr double kPhoneZoom = 0.18;
    static constexpr int kDefaultFps = 144;
    static constexpr int kPhoneFps = 30;
    // The highest frame-rate cap a file may ask for; higher values are held here.
    static constexpr int kMaxFps = 1000;
    // The picture is drawn this much larger with "extra_scale".
    static constexpr double kExtraScale = 1.2;

    Settings();
    ~Settings() override;

    void _ready() override;

    // The 18 preferences, and whatever other keys the file holds.
    Value settings_data;
    // Linear volumes (0 to 1) that the sound fades move.
    double music_channel_db = 0.0;
    double sfx_channel_db = 0.0;
    double amb_channel_db = 0.0;

    // The preferences of a new file on this kind of device.
    static Value default_settings(bool mobile);
    // Camera zoom from the menu's slider (0 the widest view, 100 the closest) and back.
    static double zoom_from_slider(double slider);
    static double slider_from_zoom(double zoom);

    // Reads the file (writing a new one when there is none) and applies it.
    void load_state();
    // Writes the whole of settings_data as one line. False when the file could not be written.
    bool save_state();
    // Applies every value: the menu's controls through `restore_menu`, then the display,
    // the frame-rate cap and the bus volumes.
    void restore_settings();
    // Set by the settings window: puts its controls to the values of settings_data.
    std::function<void()> restore_menu;

    // The settings window, with the pause key.
    SettingsWindow* window() const { return window_; }
    bool is_window_open() const override;
    void close_window() override;
    // Shows the window's Console button (the console was enabled by other means).
    void enable_console_button();

    // --- change operations of the settings window ---
    void set_fullscreen(bool on);
    void set_vsync(bool on);
    void set_extra_scale(bool on);
    void set_tutorials_disabled(bool disabled);
    void set_always_show_ui(bool on);
    void set_targeting(bool on);
    void set_targeting_pin(bool on);
    void set_targeting_opacity(double value);
    void set_vjoy(bool on);
    void set_vjoy_dpad(bool on);
    void set_vjoy_scale(double value);
    void set_vjoy_opacity(double value);
    void set_music_volume(double volume);
    void set_sfx_volume(double volume);
    void set_ambience_volume(double volume);
    void set_camera_zoom_slider(double slider);
    void set_target_fps(int fps);

    // Fades the three buses to silence, or back up to the settings, over kSoundFadeSeconds.
    void disable_all_sound();
    void enable_all_sound();
    void disable_all_sound_instant();
    void enable_all_sound_instant();

    // The window's Exit (also the main menu's): asks "SETTINGS_EXIT_CONFIRM" and quits the
    // game on Yes.
    void _on_ExitButton_pressed();

    bool get_bool(const std::string& key) const;
    double get_real(const std::string& key) const;

    Signal<> loaded;
    Signal<bool> always_show_ui_changed;
    Signal<bool> targeting_changed;
    Signal<bool> targeting_pin_changed;
    Signal<double> targeting_opacity_changed;
    Signal<bool> vjoy_changed;
    Signal<bool> vjoy_dpad_changed;
    Signal<double> vjoy_scale_changed;
    Signal<double> vjoy_opacity_changed;
    Signal<double> camera_zoom_changed;
    // The player confirmed the rescue in the settings menu and its dialogue has ended.
    Signal<> rescue;

private:
    // Makes settings_data whole: wrong or missing keys filled, values held in range.
    void repair(const Value& defaults);
    void apply_locale();
    void apply_bus_volumes(double music, double sfx, double ambience);
    void fade_sound(bool to_silence);
    bool is_mobile() const;

    std::shared_ptr<Tween> all_sound_tween_;
    SettingsWindow* window_ = nullptr;
};

}  // namespace qm
