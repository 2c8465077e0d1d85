/*
 * Builds the settings menu in code and runs it as the pause window over the game. Each box or
 * slider is tied to a preference key and a change operation of Settings, so a player's change goes
 * from control to store at once, while restore_controls carries stored values the other way.
 * Showing and hiding share one tween and one cooldown: ui_show pauses the game, and ui_hide starts
 * an animation whose end, finish_hide, unpauses, saves and reports. The `active` flag falls when
 * closing begins, but the panel stays visible until the animation is over, so input code tests
 * both. The pause key opens the codex book instead when a level is running.
 */
#include "UI/SettingsWindow.h"

#include <charconv>

#include "Game.h"
#include "Level/LevelGenerator.h"
#include "Level/Storyline.h"
#include "UI/CodexBook.h"
#include "UI/LangSelect.h"
#include "UI/PopPanel.h"
#include "UI/ScreenCover.h"
#include "UI/ScreenPlacement.h"
#include "UI/Settings.h"
#include "UI/UiCheckButton.h"
#include "UI/UiCues.h"
#include "UI/UiDialogueButton.h"
#include "Utils/DebugConsole.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/app/Application.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Gui.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/HSlider.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/LineEdit.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/TabContainer.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/input/InputEvent.h"
#include "engine/render/RenderServer.h"
#include "engine/render/ViewportStretch.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
constexpr int kLabelFontSize = 20;
constexpr double kRowSeparation = 6.0;

// True whenever the command line named a mode, including one that asks for a window, since only
// the presence of the option counts and not its value.
bool window_mode_from_command_line() {
    const Application* app = Application::instance();
    return app && app->options().fullscreen.has_value();
}

// The fallback stands in when there is no render server to ask.
bool window_is_fullscreen(bool fallback) {
    const RenderServer* render = RenderServer::instance();
    return render ? render->is_fullscreen() : fallback;
}
}  // namespace

// Only the reference is kept and captured here, since Settings makes this window from its own
// constructor. No preference is read until restore_controls() or _ready().
SettingsWindow::SettingsWindow(Settings& settings) : CanvasLayer(kNodeName), settings_(settings) {
    set_layer(kLayer);
    set_process_mode(ProcessMode::Always);
    build_scene();
}

SettingsWindow::~SettingsWindow() = default;

// Returns the whole row, label included, so that hiding it leaves no orphaned label. The page
// takes ownership of the row and the row of the control; callers that need the control must take
// its pointer before handing it over.
Control* SettingsWindow::add_row(Control& page, const std::string& label_key, std::unique_ptr<Control> control) {
    auto row = std::make_unique<HBoxContainer>(label_key);
    row->set_custom_minimum_size({0.0, kRowHeight});
    auto label = std::make_unique<LabelControl>("Label");
    label->set_text(label_key);
    label->set_font_size(kLabelFontSize);
    // The label takes up the spare width, which pushes the controls of all rows to the same
    // right-hand column.
    label->set_h_size_flags(SIZE_EXPAND_FILL);
    label->set_valign(VerticalAlignment::Center);
    row->add_child(std::move(label));
    // Replaces whatever minimum size the caller had given the control.
    control->set_custom_minimum_size({kControlWidth, 0.0});
    control->set_v_size_flags(SIZE_SHRINK_CENTER);
    row->add_child(std::move(control));
    return page.add_child(std::move(row));
}

// The key ties the box to its preference for restore_controls() and the lookups. The change
// callback also runs during a restore, where only the sound is held back, because a box that flips
// is how its stored value gets applied.
void SettingsWindow::add_check(Control& page, const std::string& key, const std::string& label_key,
                               std::function<void(bool)> change) {
    // The holder takes the column width that add_row() sets, so the button inside keeps its own
    // size.
    auto holder = std::make_unique<HBoxContainer>("Holder");
    BaseButton* button = holder->add_child(std::make_unique<UiCheckButton>("CheckButton"));
    Control* row = add_row(page, label_key, std::move(holder));
    // The list keeps plain pointers; the tree owns the nodes, and they live as long as this window
    // does.
    checks_.push_back({key, button, row});
    button->toggled.connect(this, [this, change = std::move(change)](bool on) {
        if (!restoring_ && is_visible()) UiCues::play("switch");
        change(on);
    });
}

// Works like add_check(), except that a restore doesn't go through the callback: a slider may
// round to its step, and the rounded value must not replace the stored one.
void SettingsWindow::add_slider(Control& page, const std::string& key, const std::string& label_key, double min,
                                double max, double step, std::function<void(double)> change) {
    auto made = std::make_unique<HSlider>("HSlider");
    made->set_min(min);
    made->set_max(max);
    made->set_step(step);
    HSlider* slider = made.get();
    Control* row = add_row(page, label_key, std::move(made));
    sliders_.push_back({key, slider, row});
    slider->value_changed.connect(this, [this, change = std::move(change)](double value) {
        // Restoring applies the stored value itself (see restore_controls).
        if (restoring_) return;
        // A value changed by code while the panel is hidden still reaches the store, but makes no
        // sound.
        if (is_visible()) UiCues::play("focus");
        change(value);
    });
}

void SettingsWindow::build_scene() {
    auto background = std::make_unique<ColorRect>("Background");
    background->set_color(Color(0.0, 0.0, 0.0, kBackgroundAlpha));
    background->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    background_ = add_child(std::move(background));
    background_->hide();

    auto panel = std::make_unique<PanelContainer>("SettingsMenu");
    ScreenPlacement::place(*panel, kPanelSize);
    auto box = std::make_unique<VBoxContainer>("Box");
    auto top = std::make_unique<HBoxContainer>("Top");
    top->set_alignment(BoxContainer::Alignment::End);
    auto close = std::make_unique<UiDialogueButton>("CloseButton");
    close->set_text("MENU_CLOSE");
    close_ = top->add_child(std::move(close));
    box->add_child(std::move(top));

    auto tabs = std::make_unique<TabContainer>("TabContainer");
    tabs->set_v_size_flags(SIZE_EXPAND_FILL);
    // The callbacks below capture s by reference. It names the Settings object and not a local
    // copy, so it stays valid after this method returns.
    Settings& s = settings_;
    std::array<VBoxContainer*, 4> pages{};
    // The order has to match the page indexes used below and the titles further down, as all three
    // address a tab by its position.
    const char* page_names[] = {"Graphics", "Interface", "Gameplay", "Sound"};
    for (size_t i = 0; i < pages.size(); ++i) {
        auto page = std::make_unique<VBoxContainer>(page_names[i]);
        page->set_separation(kRowSeparation);
        pages[i] = tabs->add_child(std::move(page));
    }
    add_check(*pages[GRAPHICS], "fullscreen", "SETTINGS_FULLSCREEN", [&s](bool on) { s.set_fullscreen(on); });
    add_check(*pages[GRAPHICS], "vsync", "SETTINGS_VSYNC", [&s](bool on) { s.set_vsync(on); });
    auto fps = std::make_unique<LineEdit>("TargetFps");
    // Five characters leave room for the highest cap of 1000 and for some larger entries, which
    // fps_from_entry() brings down to it.
    fps->set_max_length(5);
    fps_ = fps.get();
    fps_row_ = add_row(*pages[GRAPHICS], "SETTINGS_TARGET_FPS", std::move(fps));

    add_check(*pages[INTERFACE], "extra_scale", "SETTINGS_EXTRA_SCALE", [&s](bool on) { s.set_extra_scale(on); });
    add_check(*pages[INTERFACE], "always_show_ui", "SETTINGS_ALWAYS_SHOW_UI", [&s](bool on) { s.set_always_show_ui(on); });
    add_check(*pages[INTERFACE], "targeting", "SETTINGS_TARGETING", [&s](bool on) { s.set_targeting(on); });
    add_check(*pages[INTERFACE], "targeting_pin", "SETTINGS_TARGETING_PIN", [&s](bool on) { s.set_targeting_pin(on); });
    add_slider(*pages[INTERFACE], "targeting_opacity", "SETTINGS_TARGETING_OPACITY", kOpacityMin, 1.0, kOpacityStep,
               [&s](double v) { s.set_targeting_opacity(v); });
    // The three joystick rows below are of use only with the joystick on, so this box also shows
    // or hides them.
    add_check(*pages[INTERFACE], "vjoy", "SETTINGS_VJOY", [this, &s](bool on) {
        s.set_vjoy(on);
        update_vjoy_rows(on);
    });
    add_check(*pages[INTERFACE], "vjoy_dpad", "SETTINGS_VJOY_DPAD", [&s](bool on) { s.set_vjoy_dpad(on); });
    add_slider(*pages[INTERFACE], "vjoy_scale", "SETTINGS_VJOY_SCALE", kJoyScaleMin, kJoyScaleMax, kJoyScaleStep,
               [&s](double v) { s.set_vjoy_scale(v); });
    add_slider(*pages[INTERFACE], "vjoy_opacity", "SETTINGS_VJOY_OPACITY", 0.0, kJoyOpacityMax, kJoyOpacityStep,
               [&s](double v) { s.set_vjoy_opacity(v); });
    auto lang = std::make_unique<LangSelect>("LangSelect");
    lang_ = lang.get();
    add_row(*pages[INTERFACE], "SETTINGS_LANGUAGE", std::move(lang));

    add_check(*pages[GAMEPLAY], "tutorials", "SETTINGS_DISABLE_TUTORIALS",
              [&s](bool on) { s.set_tutorials_disabled(on); });
    // This slider works in its own positions, not in zoom values; Settings converts them in both
    // directions.
    add_slider(*pages[GAMEPLAY], "camera_zoom", "SETTINGS_CAMERA_ZOOM", 0.0, kZoomSliderMax, 1.0,
               [&s](double v) { s.set_camera_zoom_slider(v); });

    add_slider(*pages[SOUND], "music_vol", "SETTINGS_MUSIC", 0.0, 1.0, kVolumeStep, [&s](double v) { s.set_music_volume(v); });
    add_slider(*pages[SOUND], "sfx_vol", "SETTINGS_SFX", 0.0, 1.0, kVolumeStep, [&s](double v) { s.set_sfx_volume(v); });
    add_slider(*pages[SOUND], "amb_vol", "SETTINGS_AMBIENCE", 0.0, 1.0, kVolumeStep,
               [&s](double v) { s.set_ambience_volume(v); });
    const char* titles[] = {"SETTINGS_TAB_GRAPHICS", "SETTINGS_TAB_INTERFACE", "SETTINGS_TAB_GAMEPLAY", "SETTINGS_TAB_SOUND"};
    for (int i = 0; i < 4; ++i) tabs->set_tab_title(i, titles[i]);
    tabs_ = box->add_child(std::move(tabs));

    auto actions = std::make_unique<HBoxContainer>("Actions");
    actions->set_alignment(BoxContainer::Alignment::Center);
    // Adds a button to the row and returns the plain pointer that the members keep; the row owns
    // the button. It captures actions by reference, so it must not be used once the row has been
    // moved into the box.
    auto action = [&actions](const char* name, const char* text) {
        auto made = std::make_unique<UiDialogueButton>(name);
        made->set_text(text);
        return actions->add_child(std::move(made));
    };
    restart_ = action("RestartButton", "SETTINGS_RESTART");
    rescue_ = action("RescueButton", "SETTINGS_RESCUE");
    exit_ = action("ExitButton", "MENU_EXIT");
    console_ = action("ConsoleButton", "SETTINGS_CONSOLE");
    box->add_child(std::move(actions));
    panel->add_child(std::move(box));
    panel_ = add_child(std::move(panel));
    panel_->hide();

    auto cooldown = std::make_unique<Timer>("CooldownTimer", kCooldownSeconds, true);
    // The window pauses the game while it is open, and ui_hide() refuses to act until the cooldown
    // has run out. A timer that stopped with the game would leave the window stuck open.
    cooldown->set_process_mode(ProcessMode::Always);
    cooldown_ = add_child(std::move(cooldown));
}

void SettingsWindow::_ready() {
    close_->pressed.connect(this, [this] { ui_hide(); });
    close_->button_down.connect(this, [] { UiCues::play("focus"); });
    restart_->pressed.connect(this, [this] { _on_RestartButton_pressed(); });
    rescue_->pressed.connect(this, [this] { _on_RescueButton_pressed(); });
    exit_->pressed.connect(this, [this] { _on_ExitButton_pressed(); });
    console_->pressed.connect(this, [this] { _on_ConsoleButton_pressed(); });
    for (Button* button : {restart_, rescue_, exit_, console_}) button->button_down.connect(this, [] { UiCues::play("click"); });
    tabs_->tab_changed.connect(this, [this](int tab) {
        // Tabs can also be changed by code while the panel is hidden; that needs neither sound nor
        // fade.
        if (!is_visible()) return;
        UiCues::play("focus");
        fade_page(tab);
    });
    fps_->text_entered.connect(this, [this](const std::string&) { enter_fps(); });
    // The signal reports focus from the whole interface, so the handler sorts out what belongs to
    // this panel.
    Gui::get().focus_changed.connect(this, [this](Control* focus) { on_focus_changed(focus); });
    apply_visibility_rules();
}

// Asks the panel and not the layer, so it stays true through the closing animation, when `active`
// is already false.
bool SettingsWindow::is_visible() const { return panel_->is_visible(); }

bool SettingsWindow::is_cooling_down() const { return !cooldown_->is_stopped(); }

// Returns null for a key that has no box, including the keys of sliders.
BaseButton* SettingsWindow::check(const std::string& key) const {
    for (const CheckRow& c : checks_) {
        if (c.key == key) return c.button;
    }
    return nullptr;
}

HSlider* SettingsWindow::slider(const std::string& key) const {
    for (const SliderRow& s : sliders_) {
        if (s.key == key) return s.slider;
    }
    return nullptr;
}

// The frame-rate field is in neither list and is answered first. The language row isn't kept, so
// its key gives null like an unknown one.
Control* SettingsWindow::row(const std::string& key) const {
    if (key == "target_fps") return fps_row_;
    for (const CheckRow& c : checks_) {
        if (c.key == key) return c.row;
    }
    for (const SliderRow& s : sliders_) {
        if (s.key == key) return s.row;
    }
    return nullptr;
}

// Runs in _ready() and again at each ui_show(), because being in a level and being allowed to exit
// change during play. The rows are used without a null test, so the keys named here must match
// those given in build_scene().
void SettingsWindow::apply_visibility_rules() {
    const GameUtils* utils = singleton<GameUtils>();
    const bool desktop = utils && utils->is_desktop;
    row("fullscreen")->set_visible(desktop);
    row("vsync")->set_visible(desktop);
    const bool level = in_level();
    restart_->set_visible(level);
    rescue_->set_visible(level);
    // Any one of three is enough: a minigame turned the button on, there is no GameUtils to forbid
    // it, or GameUtils allows leaving.
    exit_->set_visible(exit_enabled_by_minigame_ || !utils || utils->can_exit_game);
    console_->set_visible(ProjectSettings::is_debug_build() || console_enabled_);
    update_vjoy_rows(settings_.get_bool("vjoy"));
}

void SettingsWindow::update_vjoy_rows(bool on) {
    for (const char* key : {"vjoy_dpad", "vjoy_scale", "vjoy_opacity"}) row(key)->set_visible(on);
}

// Brings the controls in line with the store. Boxes apply their value through their own toggled
// signal, while sliders are kept silent by restoring_ and applied by hand below.
void SettingsWindow::restore_controls() {
    restoring_ = true;
    for (const CheckRow& c : checks_) {
        bool wanted = settings_.get_bool(c.key);
        // The key says whether tutorials are on, the box whether they are disabled, so the value
        // is turned round.
        if (c.key == "tutorials") wanted = !wanted;
        if (c.key == "fullscreen" && window_mode_from_command_line()) {
            // The mode asked for on the command line rules this run; the box shows it.
            c.button->set_pressed(window_is_fullscreen(wanted), false);
            continue;
        }
        // A box that already shows the right state is left alone, so its change operation doesn't
        // run a second time.
        if (c.button->is_pressed() != wanted) c.button->set_pressed(wanted);
    }
    for (const SliderRow& s : sliders_) {
        const double stored = settings_.get_real(s.key);
        const double shown = s.key == "camera_zoom" ? Settings::slider_from_zoom(stored) : stored;
        if (s.slider->get_value() == shown) continue;
        // Unsnapped, because the step would lose the exact value: a zoom of 0.16 sits at about
        // 77.8, and snapping to 78 would stand for 0.1596. It also lets the comparison above
        // recognise the same value at the next restore.
        s.slider->set_value_unsnapped(shown);
        // The change operation with the stored value, so a restore never moves a setting.
        if (s.key == "targeting_opacity") settings_.set_targeting_opacity(stored);
        else if (s.key == "vjoy_scale") settings_.set_vjoy_scale(stored);
        else if (s.key == "vjoy_opacity") settings_.set_vjoy_opacity(stored);
        else if (s.key == "camera_zoom") settings_.camera_zoom_changed.emit(stored);
        else if (s.key == "music_vol") settings_.set_music_volume(stored);
        else if (s.key == "sfx_vol") settings_.set_sfx_volume(stored);
        else if (s.key == "amb_vol") settings_.set_ambience_volume(stored);
    }
    fps_->set_text(std::to_string(static_cast<int>(settings_.get_real("target_fps"))));
    // The flag has to drop before the method ends, or the sliders would ignore the player from
    // then on.
    restoring_ = false;
    // A vjoy box that needed no change sent no signal, so the rows that depend on it are set here
    // as well.
    update_vjoy_rows(settings_.get_bool("vjoy"));
}

// Turns typed text into a cap, or keeps the current one when the text isn't a whole number, such
// as "", "abc" or "60x". Negative numbers become 0, and 5000 becomes 1000.
int SettingsWindow::fps_from_entry(const std::string& text, int current) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so ptr short of the end means trailing
    // text. An overflowing number still consumes all its digits and passes on to the next line.
    if (text.empty() || ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) return current;
    // value is left unset on overflow, so the sign decides which end of the range the entry meant.
    if (ec == std::errc::result_out_of_range) return text[0] == '-' ? 0 : Settings::kMaxFps;
    if (value <= 0) return 0;
    // Entries between 0 and the minimum go to the nearer of the two, and one exactly halfway goes
    // up to the minimum.
    if (value < kMinFps) return value * 2 < kMinFps ? 0 : kMinFps;
    return value > Settings::kMaxFps ? Settings::kMaxFps : static_cast<int>(value);
}

// Called on Enter and by ui_hide(). The field is rewritten in each case, so the player sees the
// cap that is in force: after "abc" the old number returns, after 5000 it shows 1000.
void SettingsWindow::enter_fps() {
    const int current = static_cast<int>(settings_.get_real("target_fps"));
    const int fps = fps_from_entry(fps_->get_text(), current);
    fps_->set_text(std::to_string(fps));
    if (fps != current) settings_.set_target_fps(fps);
}

bool SettingsWindow::in_level() const {
    // get_tree() isn't const; the cast only serves to call it, and nothing is changed through it.
    SceneTree* tree = const_cast<SettingsWindow*>(this)->get_tree();
    return tree && tree->get_first_node_in_group(LevelGenerator::kGroup) != nullptr;
}

void SettingsWindow::set_game_paused(bool paused) {
    if (SceneTree* tree = get_tree()) tree->set_paused(paused);
}

// The conditions for opening from the pause key or the pause button. ui_show() doesn't test them
// itself, so a caller that goes straight to it decides alone. Without GameUtils the answer is no.
bool SettingsWindow::can_show() const {
    const GameUtils* utils = singleton<GameUtils>();
    if (!utils) return false;
    if (utils->pause_disabled || utils->splash_active || ScreenCover::is_playing()) return false;
    return utils->get_menu_active().empty();
}

void SettingsWindow::ui_show() {
    // The cooldown is shared with closing, so a quick second press can't reverse the window in the
    // middle of its animation.
    if (is_cooling_down() || active) return;
    active = true;
    Gui::get().release_focus();
    apply_visibility_rules();
    BaseButton* fullscreen = check("fullscreen");
    // The window's mode can change without this menu, so the box takes the real one; without a
    // render server it keeps what it shows.
    fullscreen->set_pressed(window_is_fullscreen(fullscreen->is_pressed()), false);
    cooldown_->start();
    UiCues::play("popup");
    // A closing animation still under way would end in finish_hide() and hide the panel that is
    // being opened.
    if (tween_) tween_->kill();
    // The dimming covers the screen as it is now (the window may have changed shape).
    background_->set_position({0.0, 0.0});
    background_->set_size(ViewportStretch::main().get_visible_size());
    // Both parts are made transparent before they are shown, so they don't flash at full strength
    // before the fade begins.
    background_->set_modulate(background_->get_modulate().with_alpha(0.0));
    background_->show();
    panel_->set_modulate(panel_->get_modulate().with_alpha(0.0));
    panel_->show();
    tween_ = Tween::create(this);
    // The game is paused at the end of this method, and the animation has to go on regardless.
    tween_->set_pause_mode(TweenPauseMode::Process);
    tween_->set_parallel(true);
    tween_->tween_property(CanvasProperties::modulate_alpha(background_), 1.0, PopPanel::kSeconds)
        .from(0.0)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    PopPanel::add_pop_in(*tween_, panel_);
    ui_shown.emit();
    set_game_paused(true);
}

// With unpause false the game stays as it is, for a caller that puts something else on the screen.
// A call during the cooldown or on a closed window does nothing.
void SettingsWindow::ui_hide(bool unpause) {
    if (is_cooling_down() || !active) return;
    // A number typed without Enter still counts. It is taken over now, ahead of the save in
    // finish_hide().
    if (fps_->has_focus()) enter_fps();
    active = false;
    cooldown_->start();
    UiCues::play("popdown");
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    tween_->set_pause_mode(TweenPauseMode::Process);
    tween_->set_parallel(true);
    tween_->tween_property(CanvasProperties::modulate_alpha(background_), 0.0, PopPanel::kSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    PopPanel::add_pop_out(*tween_, panel_);
    // chain() makes the callback wait for the parallel fades, so the panel isn't hidden before
    // they are done.
    tween_->chain().tween_callback([this, unpause] { finish_hide(unpause); });
}

// The second half of ui_hide(). Listeners of ui_hidden find the panel gone, the pause already
// lifted if it was to be, and the file written.
void SettingsWindow::finish_hide(bool unpause) {
    panel_->hide();
    panel_->set_scale({1.0, 1.0});
    background_->hide();
    if (unpause) set_game_paused(false);
    // The change operations only touch memory; this is where the player's changes reach the file.
    settings_.save_state();
    ui_hidden.emit();
    // Leaving for the title waits until here, so the menu has closed completely and its listeners
    // have been told.
    if (restarted) back_to_title();
    restarted = false;
}

// Closes at once, without animation, sound or signal, and ignores the cooldown. The pause is left
// untouched and ui_hidden is not emitted; the exit dialogue emits it from its own answers.
void SettingsWindow::ui_silent_hide() {
    active = false;
    cooldown_->start();
    // Also drops a pending finish_hide(), which would otherwise unpause the game behind the
    // dialogue that follows.
    if (tween_) tween_->kill();
    panel_->set_scale({PopPanel::kOutScale, PopPanel::kOutScale});
    panel_->set_modulate(panel_->get_modulate().with_alpha(0.0));
    panel_->hide();
    background_->hide();
}

void SettingsWindow::back_to_title() {
    SceneTree* tree = get_tree();
    // The game is found by its group. When none is in the tree, as the cast of null also shows,
    // nothing happens.
    auto* game = tree ? dynamic_cast<Game*>(tree->get_first_node_in_group(Game::kGroup)) : nullptr;
    if (game) game->back_to_title();
}

void SettingsWindow::_on_ExitButton_pressed() {
    ui_silent_hide();
    GameUtils* utils = singleton<GameUtils>();
    if (!utils) return;
    utils->show_confirm(
        tr(Settings::kExitConfirmKey),
        [this] {
            // With a custom exit connected, a listener of exit_confirm decides what leaving means
            // and the program keeps running. ui_hidden comes after it, so the listener acts first.
            if (is_custom_exit_connected) {
                exit_confirm.emit();
                ui_hidden.emit();
                return;
            }
            if (SceneTree* tree = get_tree()) tree->quit();
        },
        [this] { ui_hidden.emit(); });
}

void SettingsWindow::_on_RescueButton_pressed() {
    Storyline* story = singleton<Storyline>();
    GameUtils* utils = singleton<GameUtils>();
    // One rescue at a time: the flag is raised on Yes and lowered when the dialogue has ended.
    if (!story || !utils || story->rescuing) return;
    ui_silent_hide();
    utils->show_confirm(TranslationServer::translate(kRescueConfirmKey, {GameUtils::RESCUE_COST}), [this] {
        Storyline* s = singleton<Storyline>();
        // The answer comes some time after the question, so the singleton is fetched again and the
        // flag tested again.
        if (!s || s->rescuing) return;
        s->rescuing = true;
        const int done = s->rescues_done();
        // The first rescue plays timeline 0, later ones timeline 1 while done is below
        // kRescueRepeatCalls, and from then on timeline 2. done is the count before this rescue,
        // read before it is raised.
        const char* timeline = done == 0 ? kRescueTimelines[0] : done < kRescueRepeatCalls ? kRescueTimelines[1] : kRescueTimelines[2];
        s->set_rescues_done(done + 1);
        s->start_timeline(timeline, [this] {
            // The flag is cleared before the signal, so a listener of rescue already finds the
            // story free for another one.
            if (Storyline* after = singleton<Storyline>()) after->rescuing = false;
            settings_.rescue.emit();
        });
    });
}

void SettingsWindow::_on_RestartButton_pressed() {
    restarted = true;
    ui_hide();
}

void SettingsWindow::_on_ConsoleButton_pressed() {
    // The game stays paused under the console.
    ui_hide(false);
    if (DebugConsole* console = singleton<DebugConsole>()) {
        // ui_show() has to come first, since the next step copies the state the console is in
        // afterwards.
        console->ui_show();
        // Typing in the console must not reach the pause key.
        if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = console->active;
    }
}

// The flag is remembered because apply_visibility_rules() runs at each opening and would otherwise
// decide from can_exit_game alone.
void SettingsWindow::enable_exit_button() {
    exit_enabled_by_minigame_ = true;
    exit_->show();
}

// Takes back the minigame's permission and hides the button now; the next opening decides again
// from can_exit_game.
void SettingsWindow::disable_exit_button() {
    exit_enabled_by_minigame_ = false;
    exit_->hide();
}

// Ends the minigame's say without forcing a result: the button is hidden only where GameUtils
// forbids leaving, and otherwise stays as it is.
void SettingsWindow::restore_exit_button() {
    exit_enabled_by_minigame_ = false;
    const GameUtils* utils = singleton<GameUtils>();
    if (utils && !utils->can_exit_game) exit_->hide();
}

// The flag keeps the button in later openings, also in a build that isn't a debug one.
void SettingsWindow::enable_console_button() {
    console_enabled_ = true;
    console_->show();
}

// In a level with a codex the key works the book, elsewhere this window. An open book or window is
// closed without asking can_show(), which governs opening only.
void SettingsWindow::pause_key_released() {
    SceneTree* tree = get_tree();
    auto* codex = tree ? dynamic_cast<CodexBook*>(tree->get_singleton(CodexBook::kName)) : nullptr;
    if (codex && in_level()) {
        if (codex->is_book_open()) {
            codex->hide_book();
        } else if (can_show()) {
            // The window hands over to the book: its closing leaves the game paused under it.
            if (is_visible()) ui_hide(false);
            codex->show_book();
        }
        return;
    }
    if (is_visible()) ui_hide();
    else if (can_show()) ui_show();
}

// Unlike the pause key this only opens and never closes, so repeating it is harmless to a menu
// already up.
void SettingsWindow::open_pause_menu() {
    if (!can_show()) return;
    SceneTree* tree = get_tree();
    auto* codex = tree ? dynamic_cast<CodexBook*>(tree->get_singleton(CodexBook::kName)) : nullptr;
    if (codex && in_level()) {
        if (!codex->is_book_open()) codex->show_book();
        return;
    }
    ui_show();
}

void SettingsWindow::_input(InputEvent& event) {
    // Tested before the visibility check below, because this action also has to open the window.
    if (event.is_action_released("ui_pause")) {
        pause_key_released();
        return;
    }
    // Both are needed: during the closing animation the panel is still visible, but the keys no
    // longer belong to it.
    if (!is_visible() || !active) return;
    if (event.is_action_pressed("ui_cancel")) {
        event.set_handled();
        ui_hide();
        return;
    }
    const int count = tabs_->get_tab_count();
    if (event.is_action_pressed("ui_pg_up")) {
        event.set_handled();
        // Adding count before the modulo avoids a negative index: with four tabs, going back from
        // 0 gives (0 + 4 - 1) % 4 = 3.
        tabs_->set_current_tab((tabs_->get_current_tab() + count - 1) % count);
        return;
    }
    if (event.is_action_pressed("ui_pg_down")) {
        event.set_handled();
        // Wraps the other way: from tab 3 of four, (3 + 1) % 4 gives 0.
        tabs_->set_current_tab((tabs_->get_current_tab() + 1) % count);
        return;
    }
    const Control* focus = Gui::get().get_focus_owner();
    const bool ours = focus && panel_->is_ancestor_of(focus);
    // ui_show() releases the focus, so the first up or down key has nowhere to start from. The
    // close button gives it a place inside the panel.
    if (!ours && (event.is_action_released("ui_up") || event.is_action_released("ui_down"))) close_->grab_focus();
}

void SettingsWindow::fade_page(int tab) {
    std::vector<Control*> pages;
    for (Node* child : tabs_->get_children()) {
        // Only controls count as pages, so the index from the tab bar is matched against this list
        // and not against the raw children.
        if (auto* page = dynamic_cast<Control*>(child)) pages.push_back(page);
    }
    if (tab < 0 || tab >= static_cast<int>(pages.size())) return;
    Control* page = pages[static_cast<size_t>(tab)];
    // A page left half faded by this is mended when it is next chosen, because each fade runs from
    // 0 to 1.
    if (page_tween_) page_tween_->kill();
    page_tween_ = Tween::create(this);
    page_tween_->set_pause_mode(TweenPauseMode::Process);
    page_tween_->tween_property(CanvasProperties::modulate_alpha(page), 1.0, kTabFadeSeconds)
        .from(0.0)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
}

void SettingsWindow::on_focus_changed(Control* focus) {
    // The same signal fires for controls elsewhere in the interface and, with null, when the focus
    // is released; neither may sound here.
    if (is_visible() && focus && panel_->is_ancestor_of(focus)) UiCues::play("focus");
}

}  // namespace qm
