/*
 * Keeps the player's preferences as one JSON object in memory and carries them between the
 * settings file, the engine and the rest of the game. Loading reads the file, mends the object key
 * by key, then applies it through the window's controls, the display, the frame-rate cap and the
 * sound buses. A change operation updates the object first and then, where something follows from
 * it, the engine or a signal; it leaves the file alone, which is written by save_state. The sound
 * fades share one tween and only read the stored volumes, so fading never alters a preference.
 */
#include "UI/Settings.h"

#include <cmath>

#include "UI/SettingsWindow.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtils.h"
#include "engine/core/Paths.h"
#include "engine/core/SafeSave.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/render/RenderServer.h"
#include "engine/render/ViewportStretch.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {

// The kind picks the test in checked(). Bool and Text need the matching JSON type, the other four
// a finite number; Volume, Zoom and Fps are also held in a range, Real is not.
enum class Kind { Bool, Real, Volume, Zoom, Fps, Text };

struct KeyRule {
    const char* key;
    Kind kind;
};

// The preferences in the order a new file lists them.
constexpr KeyRule kKeys[] = {
    {"fullscreen", Kind::Bool},      {"vsync", Kind::Bool},         {"tutorials", Kind::Bool},
    {"always_show_ui", Kind::Bool},  {"targeting", Kind::Bool},     {"targeting_pin", Kind::Bool},
    {"extra_scale", Kind::Bool},     {"targeting_opacity", Kind::Real}, {"vjoy", Kind::Bool},
    {"vjoy_dpad", Kind::Bool},       {"vjoy_scale", Kind::Real},    {"vjoy_opacity", Kind::Real},
    {"music_vol", Kind::Volume},     {"amb_vol", Kind::Volume},     {"sfx_vol", Kind::Volume},
    {"target_fps", Kind::Fps},       {"camera_zoom", Kind::Zoom},   {"language", Kind::Text},
};

// Keys an older file may lack that take the value a new file would hold on this device,
// filled before the others (the ambience volume follows the effects volume filled here).
constexpr const char* kFilledWithDefault[] = {"fullscreen", "tutorials", "vjoy",    "vjoy_scale",
                                              "vjoy_opacity", "music_vol", "sfx_vol"};

// What a key holds when the file lacks it and it is not one of kFilledWithDefault. An older
// file never had the targeting marker, so it comes back off.
Value fill_value(const std::string& key, const Value& data) {
    if (key == "vsync") return true;
    if (key == "targeting_opacity") return 1.0;
    // repair() has filled sfx_vol before this runs, so a file with effects at 0.3 and no ambience
    // volume gets an ambience of 0.3.
    if (key == "amb_vol") return data["sfx_vol"];
    if (key == "target_fps") return Settings::kDefaultFps;
    if (key == "camera_zoom") return Settings::zoom_default;
    if (key == "language") return "";
    return false;
}

// The stored value made sound, or null when it cannot stand for the key at all.
Value checked(Kind kind, const Value& v) {
    switch (kind) {
        case Kind::Bool: return v.is_boolean() ? v : Value();
        case Kind::Text: return v.is_string() ? v : Value();
        default: break;
    }
    if (!v.is_number()) return Value();
    const double d = v.get<double>();
    // NaN compares false with everything, so a clamp could let it through; it has to be turned
    // away before the ranges below.
    if (!std::isfinite(d)) return Value();
    switch (kind) {
        case Kind::Volume: return math::clamp(d, 0.0, 1.0);
        case Kind::Zoom: return math::clamp(d, Settings::zoom_min, Settings::zoom_max);
        // Rounded down and clamped while still a double, because casting a double beyond the range
        // of int is undefined: 59.9 gives 59, -5 gives 0, 5000 gives 1000.
        case Kind::Fps: return static_cast<int>(math::clamp(std::floor(d), 0.0, Settings::kMaxFps));
        default: return d;
    }
}

}  // namespace

Settings::Settings() : Node(kName) {
    // The sound fades and the settings window run while the game is paused.
    set_process_mode(ProcessMode::Always);
    // The object is whole from the start, with the values for a desktop; load_state() replaces it
    // in _ready(), when the kind of device can be asked for.
    settings_data = default_settings(false);
    // The tree owns the window and window_ only points at it. The window receives a Settings that
    // is still being constructed, so its constructor may keep the reference but must not rely on a
    // finished object.
    window_ = add_child(std::make_unique<SettingsWindow>(*this));
    restore_menu = [this] { window_->restore_controls(); };
}

Settings::~Settings() = default;

bool Settings::is_window_open() const { return window_->active; }

void Settings::close_window() { window_->ui_hide(); }

void Settings::enable_console_button() { window_->enable_console_button(); }

void Settings::_ready() { load_state(); }

// Without a GameUtils singleton the device counts as a desktop.
bool Settings::is_mobile() const {
    const GameUtils* utils = singleton<GameUtils>();
    return utils && utils->is_mobile;
}

// Builds a fresh object on each call. The mobile flag changes four keys: extra_scale and vjoy come
// on, the frame rate is 30 instead of 144 and the zoom 0.18 instead of 0.16. A new preference
// needs an entry here and in kKeys, or repair() will neither check nor fill it.
Value Settings::default_settings(bool mobile) {
    Value d = Json::object(18);
    d["fullscreen"] = true;
    d["vsync"] = true;
    d["tutorials"] = true;
    d["always_show_ui"] = false;
    d["targeting"] = true;
    d["targeting_pin"] = false;
    d["extra_scale"] = mobile;
    d["targeting_opacity"] = 1.0;
    d["vjoy"] = mobile;
    d["vjoy_dpad"] = false;
    d["vjoy_scale"] = 1.0;
    d["vjoy_opacity"] = 0.2;
    d["music_vol"] = 0.45;
    d["amb_vol"] = 0.7;
    d["sfx_vol"] = 0.7;
    d["target_fps"] = mobile ? kPhoneFps : kDefaultFps;
    d["camera_zoom"] = mobile ? kPhoneZoom : zoom_default;
    d["language"] = "";
    return d;
}

// The slider runs against the zoom value: 0 gives 0.3, 50 gives 0.21 and 100 gives 0.12. Input
// outside 0 to 100 leaves the zoom range, so set_camera_zoom_slider() clamps the result.
double Settings::zoom_from_slider(double slider) { return zoom_max - slider * (zoom_max - zoom_min) / 100.0; }

// The exact inverse, without rounding: the default zoom of 0.16 lands at about 77.8, between two
// whole slider steps.
double Settings::slider_from_zoom(double zoom) { return 100.0 * (zoom_max - zoom) / (zoom_max - zoom_min); }

void Settings::load_state() {
    const Value defaults = default_settings(is_mobile());
    std::string text;
    const FileAccess::UserRead read = FileAccess::read_user_file(Paths::user_file(kFileName), kMaxFileBytes, text);
    if (read == FileAccess::UserRead::NotFound) {
        settings_data = defaults;
        save_state();
        restore_settings();
        return;
    }
    std::optional<Value> parsed;
    // Only the first line is parsed. With no newline, find() returns npos and substr() takes the
    // whole text.
    if (read == FileAccess::UserRead::Ok) parsed = Json::parse(std::string_view(text).substr(0, text.find('\n')));
    if (parsed && parsed->is_object()) {
        settings_data = std::move(*parsed);
    } else {
        // A damaged or refused file never stops the game, and is left as it is: the defaults
        // stand until the player next changes a setting.
        Log::warning(std::string("'") + kFileName + "' is not a settings object; the defaults are used");
        settings_data = defaults;
    }
    // Has to come before the two calls below: apply_locale() takes the language as a string
    // without testing it, and the getters turn a missing key into false or 0.
    repair(defaults);
    apply_locale();
    restore_settings();
    loaded.emit();
}

void Settings::repair(const Value& defaults) {
    // A value of the wrong kind counts as missing; numbers are held in their ranges.
    for (const KeyRule& rule : kKeys) {
        const auto it = settings_data.find(rule.key);
        if (it == settings_data.end()) continue;
        Value sound = checked(rule.kind, *it);
        // The loop walks kKeys and not the object, so erasing disturbs no iteration. Keys that
        // kKeys doesn't list are left alone and go back into the file with the next save.
        if (sound.is_null()) settings_data.erase(rule.key);
        else *it = std::move(sound);
    }
    for (const char* key : kFilledWithDefault) {
        if (!settings_data.contains(key)) settings_data[key] = defaults[key];
    }
    // Runs last because fill_value() reads other keys of the object. After it every key of kKeys
    // is present.
    for (const KeyRule& rule : kKeys) {
        if (!settings_data.contains(rule.key)) settings_data[rule.key] = fill_value(rule.key, settings_data);
    }
}

void Settings::apply_locale() {
    // get_ref hands out the stored string itself, so the entry must already be a string; repair()
    // sees to that.
    const std::string& language = settings_data["language"].get_ref<const std::string&>();
    TranslationServer::set_locale(language.empty() ? TranslationServer::kFallbackLocale : language);
}

bool Settings::save_state() {
    // The newline ends the one line that load_state() reads back.
    const std::string line = Json::stringify(settings_data) + "\n";
    if (!SafeSave::write(Paths::user_file(kFileName), line)) {
        Log::warning(std::string("the settings could not be written to '") + kFileName + "'");
        return false;
    }
    return true;
}

void Settings::_on_ExitButton_pressed() { window_->_on_ExitButton_pressed(); }

// A missing key or a value of another type reads as false, so callers need no test of their own.
bool Settings::get_bool(const std::string& key) const {
    const auto it = settings_data.find(key);
    return it != settings_data.end() && it->is_boolean() && it->get<bool>();
}

// A missing key or a value that is not a number reads as 0, which for a volume means silence.
double Settings::get_real(const std::string& key) const {
    const auto it = settings_data.find(key);
    return it != settings_data.end() && it->is_number() ? it->get<double>() : 0.0;
}

void Settings::restore_settings() {
    // The window's controls take the values; each control that changes applies its own. The
    // picture's scale is applied whatever the box showed before.
    if (restore_menu) restore_menu();
    set_extra_scale(get_bool("extra_scale"));
    if (RenderServer* render = RenderServer::instance()) {
        // The mode is set only when it differs, so a restore that changes nothing doesn't touch
        // the display.
        if (render->is_vsync() != get_bool("vsync")) render->set_vsync(get_bool("vsync"));
    }
    const int fps = static_cast<int>(get_real("target_fps"));
    // A stored 0 leaves the application with the cap it already has.
    if (fps != 0) {
        if (Application* app = Application::instance()) app->set_max_fps(fps);
    }
    // The window skips a slider that already shows its stored value, so the buses are set here in
    // any case. This also ends a fade that is still running.
    enable_all_sound_instant();
}

// --- change operations ---

void Settings::set_fullscreen(bool on) {
    settings_data["fullscreen"] = on;
    const GameUtils* utils = singleton<GameUtils>();
    // The preference is stored even on a device whose window can't change mode; only the engine
    // call is skipped.
    if (utils && !utils->is_desktop) return;
    SceneTree* tree = get_tree();
    if (!tree) return;
    // The window changes mode a frame later, once the menu that asked has been drawn.
    tree->call_deferred(this, [on] {
        if (RenderServer* render = RenderServer::instance()) render->set_fullscreen(on);
    });
}

void Settings::set_vsync(bool on) {
    settings_data["vsync"] = on;
    if (RenderServer* render = RenderServer::instance()) render->set_vsync(on);
}

void Settings::set_extra_scale(bool on) {
    settings_data["extra_scale"] = on;
    ViewportStretch::main().set_base_size(ViewportStretch::kBaseSize);
    ViewportStretch::main().set_shrink(on ? kExtraScale : 1.0);
}

// The menu's box says "disable" while the key says "enabled", so a ticked box stores false.
// restore_controls() turns the value round again.
void Settings::set_tutorials_disabled(bool disabled) { settings_data["tutorials"] = !disabled; }

void Settings::set_always_show_ui(bool on) {
    settings_data["always_show_ui"] = on;
    always_show_ui_changed.emit(on);
}

void Settings::set_targeting(bool on) {
    settings_data["targeting"] = on;
    targeting_changed.emit(on);
}

void Settings::set_targeting_pin(bool on) {
    settings_data["targeting_pin"] = on;
    targeting_pin_changed.emit(on);
}

void Settings::set_targeting_opacity(double value) {
    settings_data["targeting_opacity"] = value;
    targeting_opacity_changed.emit(value);
}

void Settings::set_vjoy(bool on) {
    settings_data["vjoy"] = on;
    vjoy_changed.emit(on);
}

void Settings::set_vjoy_dpad(bool on) {
    settings_data["vjoy_dpad"] = on;
    vjoy_dpad_changed.emit(on);
}

void Settings::set_vjoy_scale(double value) {
    settings_data["vjoy_scale"] = value;
    vjoy_scale_changed.emit(value);
}

void Settings::set_vjoy_opacity(double value) {
    settings_data["vjoy_opacity"] = value;
    vjoy_opacity_changed.emit(value);
}

void Settings::set_music_volume(double volume) {
    volume = math::clamp(volume, 0.0, 1.0);
    settings_data["music_vol"] = volume;
    AudioMixer::get().set_bus_volume_linear(kMusicBus, volume);
}

void Settings::set_sfx_volume(double volume) {
    volume = math::clamp(volume, 0.0, 1.0);
    settings_data["sfx_vol"] = volume;
    AudioMixer::get().set_bus_volume_linear(kSfxBus, volume);
}

void Settings::set_ambience_volume(double volume) {
    volume = math::clamp(volume, 0.0, 1.0);
    settings_data["amb_vol"] = volume;
    AudioMixer::get().set_bus_volume_linear(kAmbienceBus, volume);
}

void Settings::set_camera_zoom_slider(double slider) {
    // The preference holds the zoom and not the slider position, so listeners and the file share
    // one unit. Slider 50 stores and announces 0.21.
    const double zoom = math::clamp(zoom_from_slider(slider), zoom_min, zoom_max);
    settings_data["camera_zoom"] = zoom;
    camera_zoom_changed.emit(zoom);
}

void Settings::set_target_fps(int fps) {
    fps = static_cast<int>(math::clampi(fps, 0, kMaxFps));
    settings_data["target_fps"] = fps;
    if (Application* app = Application::instance()) app->set_max_fps(fps);
}

// --- sound fades ---

void Settings::apply_bus_volumes(double music, double sfx, double ambience) {
    AudioMixer& mixer = AudioMixer::get();
    mixer.set_bus_volume_linear(kMusicBus, music);
    mixer.set_bus_volume_linear(kSfxBus, sfx);
    mixer.set_bus_volume_linear(kAmbienceBus, ambience);
}

// Both directions run between 0 and the stored volume, not from the level a bus has now. With
// music_vol at 0.45, fading out starts at 0.45 even if an earlier fade was cut short at 0.2.
void Settings::fade_sound(bool to_silence) {
    // Two live fades would write the same buses in turn, so the old one ends first.
    if (all_sound_tween_) all_sound_tween_->kill();
    const double music = get_real("music_vol");
    const double sfx = get_real("sfx_vol");
    const double ambience = get_real("amb_vol");
    all_sound_tween_ = Tween::create(this);
    Tween& tween = *all_sound_tween_;
    // The three buses move together; in sequence the fade would last three times
    // kSoundFadeSeconds.
    tween.set_parallel(true);
    auto fade = [&](double& channel, int bus, double full) {
        // The callback outlives this call. It may hold channel by reference because that names a
        // member of this object, while bus is a plain parameter and is copied.
        tween.tween_method<double>(
            [&channel, bus](const double& v) {
                channel = v;
                AudioMixer::get().set_bus_volume_linear(bus, v);
            },
            to_silence ? full : 0.0, to_silence ? 0.0 : full, kSoundFadeSeconds);
    };
    fade(music_channel_db, kMusicBus, music);
    fade(sfx_channel_db, kSfxBus, sfx);
    fade(amb_channel_db, kAmbienceBus, ambience);
}

void Settings::disable_all_sound() { fade_sound(true); }

void Settings::enable_all_sound() { fade_sound(false); }

// The running fade has to be killed first, or its next step would raise the buses again. The
// stored volumes stay, which lets enable_all_sound_instant() bring them back.
void Settings::disable_all_sound_instant() {
    if (all_sound_tween_) all_sound_tween_->kill();
    apply_bus_volumes(0.0, 0.0, 0.0);
}

void Settings::enable_all_sound_instant() {
    if (all_sound_tween_) all_sound_tween_->kill();
    apply_bus_volumes(get_real("music_vol"), get_real("sfx_vol"), get_real("amb_vol"));
}

}  // namespace qm
