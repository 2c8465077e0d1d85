/*
 * Builds the on-screen stick, pad and buttons and turns touches on them into named input actions,
 * signals and a walking direction that can be polled. _ready applies the saved settings through
 * the same handlers that later answer their change signals, and follows dialogues and the parent
 * player's holding state. Touches take two paths: watch sees a press early and may skip a dialogue
 * line, while _input comes after the controls and turns an unclaimed tap into a click. What is
 * visible depends on both enabled and buttons_enabled.
 */
#include "UI/PlayerJoystick.h"

#include <algorithm>

#include "Actor/Player.h"
#include "Level/Storyline.h"
#include "UI/DPad.h"
#include "UI/JoystickButton.h"
#include "UI/Settings.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/Node2D.h"
#include "engine/core/Tween.h"
#include "engine/gui/TouchScreenButton.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventAction.h"
#include "engine/input/InputEventScreenTouch.h"
#include "engine/input/InputRouter.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

constexpr double kButtonRadius = 24.0;
// Each button's place round the interact button, and its faces: the sheet and the plain frame
// (the pressed one follows it).
struct ButtonLook {
    Vector2 at;
    bool more_sheet;
    int frame;
};
// Read by position: the order must match the Button enum and kButtonNames, since the constructor
// uses one index for all three.
constexpr std::array<ButtonLook, 5> kLooks{{
    {{-44.0, -44.0}, false, 4},   // run
    {{8.0, -64.0}, true, 0},      // tool wheel
    {{-104.0, -12.0}, true, 2},   // backpack
    {{0.0, 0.0}, false, 2},       // interact
    {{-58.0, 14.0}, false, 6},    // improved action (its special face)
}};
constexpr int kSpecialFrame = 6;
// Shown in place of the special face while the player holds something; its pressed face is frame
// 9.
constexpr int kCancelFrame = 8;

// Cuts one square out of a single-row sheet: frame 4 starts at x = 192. A sheet that did not load
// gives an empty region.
TextureRegion frame_of(const std::shared_ptr<Texture>& sheet, int frame) {
    if (!sheet) return {};
    return TextureRegion(sheet, {frame * PlayerJoystick::kFrameSide, 0.0, PlayerJoystick::kFrameSide,
                                 PlayerJoystick::kFrameSide});
}

}  // namespace

PlayerJoystick::PlayerJoystick() : CanvasLayer("Joystick") {
    set_layer(kLayer);
    joystick_container_ = add_child(std::make_unique<Node2D>("JoystickContainer"));
    joystick_container_->add_to_group("UI");
    stick_container_ = joystick_container_->add_child(std::make_unique<Node2D>("Container"));
    stick_container_->set_position(kStickAt);
    stick_ = stick_container_->add_child(std::make_unique<JoystickButton>());
    dpad_ = joystick_container_->add_child(std::make_unique<DPad>());
    // Same spot as the stick: the two replace each other, and _on_vjoy_dpad_changed shows one and
    // hides the other.
    dpad_->set_position(kStickAt);
    dpad_->hide();

    buttons_container_ = add_child(std::make_unique<Node2D>("ButtonsConainer"));
    buttons_container_->add_to_group("UI");
    auto* holder = buttons_container_->add_child(std::make_unique<Node2D>("Container"));
    holder->set_position(kButtonsAt);
    const auto sheet = TextureCache::instance().get(kSheet);
    const auto more = TextureCache::instance().get(kMoreSheet);
    for (size_t k = 0; k < buttons_.size(); ++k) {
        auto* button = holder->add_child(std::make_unique<TouchScreenButton>(kButtonNames[k]));
        const ButtonLook& look = kLooks[k];
        button->set_position(look.at);
        button->set_circle({}, kButtonRadius);
        const auto& faces = look.more_sheet ? more : sheet;
        button->set_normal_texture(frame_of(faces, look.frame));
        button->set_pressed_texture(frame_of(faces, look.frame + 1));
        buttons_[k] = button;
    }
    // Gives the groups a valid scale and place even when there are no settings for _ready to read.
    _on_vjoy_scale_changed(1.0);
    // Hidden until _ready knows whether the controls are switched on.
    show_groups(false);
}

// The fade's steps write to the two groups, which are children of this layer, so it must not
// outlive them.
PlayerJoystick::~PlayerJoystick() {
    if (tween_) tween_->kill();
}

void PlayerJoystick::_ready() {
    connect_buttons();
    InputRouter::add_watcher([this](const InputEvent& event) { watch(event); }, this);
    Settings* settings = singleton<Settings>();
    enabled = settings && settings->get_bool("vjoy");
    show_groups(enabled);
    touch_handling_ = enabled;
    if (settings) {
        // The current values are applied by hand because the signals connected below report later
        // changes.
        _on_vjoy_dpad_changed(settings->get_bool("vjoy_dpad"));
        _on_vjoy_scale_changed(settings->get_real("vjoy_scale"));
        _on_vjoy_opacity_changed(settings->get_real("vjoy_opacity"));
        settings->vjoy_changed.connect(this, [this](bool on) { _on_vjoy_changed(on); });
        settings->vjoy_dpad_changed.connect(this, [this](bool on) { _on_vjoy_dpad_changed(on); });
        settings->vjoy_scale_changed.connect(this, [this](double v) { _on_vjoy_scale_changed(v); });
        settings->vjoy_opacity_changed.connect(this, [this](double v) { _on_vjoy_opacity_changed(v); });
    }
    if (Storyline* story = singleton<Storyline>()) {
        story->dialog_start.connect(this, [this] {
            // Leaves the groups' alpha alone when the controls are switched off.
            if (enabled) fade_groups(0.0);
        });
        story->dialog_end.connect(this, [this] {
            if (enabled) fade_groups(rest_opacity());
        });
    }
    // The cancel face needs a Player as the parent; under another node the improved action keeps
    // its special face.
    if (auto* player = dynamic_cast<Player*>(get_parent())) {
        player->enter_hold.connect(this, [this] { set_holding_face(true); });
        player->exit_hold.connect(this, [this] { set_holding_face(false); });
    }
}

// Pairs each action press with a release, so that no action stays down after the finger lifts. The
// run button feeds no action: it emits its signal and is otherwise polled through is_run_pressed.
void PlayerJoystick::connect_buttons() {
    auto on = [this](Button b, std::function<void()> press, std::function<void()> release) {
        buttons_[static_cast<size_t>(b)]->pressed.connect(this, std::move(press));
        buttons_[static_cast<size_t>(b)]->released.connect(this, std::move(release));
    };
    on(TOOL, [this] { simulate_event("ui_select_tool", true); tools_pressed.emit(); },
       [] { simulate_event("ui_select_tool", false); });
    on(INVENTORY, [this] { simulate_event("ui_inventory", true); inventory_pressed.emit(); },
       [] { simulate_event("ui_inventory", false); });
    on(INTERACT,
       [this] {
           // One button stands for two actions, so both must go down here and both must come up in
           // the release below.
           simulate_event("ui_interact", true);
           simulate_event("ui_accept", true);
           interact_pressed.emit();
       },
       [] {
           simulate_event("ui_interact", false);
           simulate_event("ui_accept", false);
       });
    on(IMPROVED_ACTION, [this] { on_improved_pressed(); }, [this] { on_improved_released(); });
    on(RUN, [this] { run_pressed.emit(); }, [] {});
}

// While the player holds something the press ends the holding and sends no action. improved_sent_
// then stays false, and the release that follows sends nothing either. Otherwise the flag is set
// and the release sends the matching action, even if the player has picked something up in
// between.
void PlayerJoystick::on_improved_pressed() {
    auto* player = dynamic_cast<Player*>(get_parent());
    if (player && player->is_holding) {
        player->exit_holding();
        return;
    }
    improved_sent_ = true;
    simulate_event("ui_improved_action", true);
    improved_action_pressed.emit();
}

// The release follows the press, whatever the player came to hold meanwhile: a press left
// standing would repeat every tool action.
void PlayerJoystick::on_improved_released() {
    if (!improved_sent_) return;
    improved_sent_ = false;
    simulate_event("ui_improved_action", false);
}

// Swaps both faces of the button: frames 8 and 9 while holding, 6 and 7 otherwise.
void PlayerJoystick::set_holding_face(bool holding) {
    const auto sheet = TextureCache::instance().get(kSheet);
    const int frame = holding ? kCancelFrame : kSpecialFrame;
    TouchScreenButton* button = buttons_[IMPROVED_ACTION];
    button->set_normal_texture(frame_of(sheet, frame));
    button->set_pressed_texture(frame_of(sheet, frame + 1));
}

void PlayerJoystick::simulate_event(const std::string& name, bool action_pressed) {
    Input::get().parse_input_event(InputEventAction(name, action_pressed));
}

// --- queries ---

Vector2 PlayerJoystick::get_direction() const {
    // How far the stick is pushed does not matter, just the direction: (0.3, 0.4) comes out as
    // (0.6, 0.8). Zero is handled apart, as it has no direction to normalize.
    const Vector2 raw = dpad_on_ ? dpad_->get_direction() : stick_->get_direction();
    return raw.length() > 0.0 ? raw.normalized() : Vector2{};
}

bool PlayerJoystick::is_moving() const { return dpad_on_ ? dpad_->is_touching : stick_->is_dragging || stick_->is_touching; }

bool PlayerJoystick::is_run_pressed() const { return buttons_[RUN]->is_pressed(); }

// The improved action counts as interacting too, so a caller polling this cannot tell the two
// buttons apart.
bool PlayerJoystick::is_interact_pressed() const {
    return buttons_[INTERACT]->is_pressed() || buttons_[IMPROVED_ACTION]->is_pressed();
}

bool PlayerJoystick::is_any_button_pressed() const {
    return std::any_of(buttons_.begin(), buttons_.end(), [](const TouchScreenButton* b) { return b->is_pressed(); });
}

// --- settings ---

void PlayerJoystick::set_buttons_enabled(bool on) {
    // Kept apart from enabled, so the choice survives the controls being switched off and on:
    // show_groups reads it again.
    buttons_enabled = on;
    buttons_container_->set_visible(on && enabled);
}

void PlayerJoystick::show_groups(bool on) {
    joystick_container_->set_visible(on);
    buttons_container_->set_visible(on && buttons_enabled);
}

void PlayerJoystick::_on_vjoy_changed(bool value) {
    enabled = value;
    show_groups(value);
    const GameUtils* utils = singleton<GameUtils>();
    // When the setting changes, taps become clicks and skip dialogue lines just on a mobile
    // device, while the controls themselves show or hide on any.
    touch_handling_ = value && utils && utils->is_mobile;
}

void PlayerJoystick::_on_vjoy_dpad_changed(bool value) {
    dpad_on_ = value;
    dpad_->set_visible(value);
    stick_container_->set_visible(!value);
}

void PlayerJoystick::_on_vjoy_scale_changed(double value) {
    // The setting is clamped before the base scale is applied: 1.0 gives 3.0, and 5.0 is held at
    // 2.0 and gives 6.0.
    const double s = std::clamp(value, kMinScale, kMaxScale) * kBaseScale;
    joystick_container_->set_scale({s, s});
    buttons_container_->set_scale({s, s});
    // The groups grow about their own corners of the screen.
    joystick_container_->set_position(kStickAt - kStickAt * s);
    // Shifts the group back by as much as scaling moves its anchor. At s = 1.5 the group sits at
    // (-540, -270), and the holder at (1080, 540) inside it lands on 1080 * 1.5 - 540 = 1080 and
    // 540 * 1.5 - 270 = 540, where it was.
    buttons_container_->set_position(kButtonsAt - kButtonsAt * s);
}

// The setting counts how see-through the controls are: 0 is solid, and the highest value, 0.9,
// leaves an alpha of 0.1.
double PlayerJoystick::rest_opacity() const { return 1.0 - opacity_setting_; }

void PlayerJoystick::_on_vjoy_opacity_changed(double value) {
    opacity_setting_ = std::clamp(value, kMinOpacity, kMaxOpacity);
    for (Node2D* group : {joystick_container_, buttons_container_}) group->set_modulate({1.0, 1.0, 1.0, rest_opacity()});
}

// Starts from each group's present alpha, so a dialogue that ends in the middle of the fade-out
// turns it round without a jump. The earlier tween is killed first, or both would write the same
// alpha.
void PlayerJoystick::fade_groups(double to) {
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    // Both groups fade together instead of one after the other.
    tween_->set_parallel();
    for (Node2D* group : {joystick_container_, buttons_container_}) {
        tween_->tween_method<double>([group](const double& a) { group->set_modulate({1.0, 1.0, 1.0, a}); },
                                     group->get_modulate().a, to, kFadeSeconds)
            .set_trans(TransitionType::Quad);
    }
}

// --- touches ---

bool PlayerJoystick::controls_hold(int finger) const {
    // The button test does not ask which finger is pressing: while any button is down, a tap by
    // another finger counts as taken and makes no click.
    if (is_any_button_pressed() || dpad_->holds_finger(finger) || stick_->holds_finger(finger)) return true;
    return false;
}

// Before anything takes it: a press while a dialogue shows skips its line.
void PlayerJoystick::watch(const InputEvent& event) {
    const auto* touch = dynamic_cast<const InputEventScreenTouch*>(&event);
    if (!touch || !touch->is_pressed() || !enabled || !touch_handling_) return;
    const GameUtils* utils = singleton<GameUtils>();
    const Storyline* story = singleton<Storyline>();
    // Either sign is enough: the active menu's name or a dialogue the story is running.
    const bool dialog = (utils && utils->get_menu_active() == "Dialog") || (story && story->current_dialog());
    if (!dialog) return;
    simulate_event("ui_skip_dialog", true);
    // Sent at once, so the skip is a single tap and does not wait for the finger to lift.
    simulate_event("ui_skip_dialog", false);
}

// After the controls have heard it (they are children, so they hear first): a tap no control
// took acts on the world.
void PlayerJoystick::_input(InputEvent& event) {
    const auto* touch = dynamic_cast<const InputEventScreenTouch*>(&event);
    if (!touch || !enabled || !touch_handling_) return;
    const int finger = touch->get_index();
    // Releases are handled before the checks below, because the click must end even if a button is
    // down by then. A finger that did not start the click is ignored.
    if (!touch->is_pressed()) {
        if (finger == click_finger_) {
            click_finger_ = -1;
            simulate_event("ui_click", false);
        }
        return;
    }
    // One click at a time: a second finger's tap is dropped until the first one lifts.
    if (controls_hold(finger) || click_finger_ != -1) return;
    const GameUtils* utils = singleton<GameUtils>();
    // With the backpack open the tap closes it in place of clicking. click_finger_ stays -1, so
    // lifting this finger sends no click release.
    if (utils && utils->get_menu_active() == "Inventory") {
        simulate_event("ui_cancel", true);
        simulate_event("ui_cancel", false);
        return;
    }
    // Remembered so that the release of this same finger, and no other, ends the click.
    click_finger_ = finger;
    simulate_event("ui_click", true);
}

}  // namespace qm
