/*
 * Runs a modal window as a small state machine over active_ and interrupted_. show, hide,
 * silent_hide, interrupt and restore set the state and the pause at once, then start an animation
 * through new_tween, which replaces the one in progress. When an animation ends,
 * on_animation_finished looks at active_ to decide whether the nodes are hidden. The menu has to
 * be set before _ready, since that is where its answers are connected.
 */
#include "UI/PopupControl.h"

#include <algorithm>

#include "UI/PopPanel.h"
#include "UI/PopupAnswers.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Gui.h"
#include "engine/input/InputEvent.h"

namespace qm {

namespace {

// The dimming's strength lives in this colour; the animations fade the node's modulate between 0
// and 1 on top of it.
constexpr Color kBackgroundColor{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0, PopupControl::kBackgroundAlpha};

}  // namespace

PopupControl::PopupControl(std::string name) : CanvasLayer(std::move(name)) {
    set_layer(kLayer);
    // A popup pauses the game and must go on answering while it does.
    set_process_mode(ProcessMode::Always);
    background_ = add_child(std::make_unique<ColorRect>("Background"));
    background_->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    background_->set_color(kBackgroundColor);
    // The game under the dimming takes no clicks.
    background_->set_mouse_filter(MouseFilter::Stop);
    cooldown_ = add_child(std::make_unique<Timer>("CooldownTimer", kCooldownSeconds, true));
}

PopupControl::~PopupControl() = default;

Control* PopupControl::set_menu(std::unique_ptr<Control> menu) {
    if (menu_) menu_->free();
    menu->set_name("Menu");
    menu_ = add_child(std::move(menu));
    const Vector2 least = menu_->get_combined_minimum_size();
    // Takes the larger of minimum and current size on each axis: a minimum of 300 by 200 and a
    // size of 400 by 150 give 400 by 200, with offsets of -200, -100, 200 and 100 from the centre.
    const Vector2 size(std::max(least.x, menu_->get_size().x), std::max(least.y, menu_->get_size().y));
    menu_->set_anchors_preset(Control::Preset::Center);
    menu_->set_offset(Side::Left, -size.x / 2.0);
    menu_->set_offset(Side::Top, -size.y / 2.0);
    menu_->set_offset(Side::Right, size.x / 2.0);
    menu_->set_offset(Side::Bottom, size.y / 2.0);
    return menu_;
}

void PopupControl::_ready() {
    background_->hide();
    if (!menu_) return;
    menu_->hide();
    if (auto* answers = dynamic_cast<PopupAnswers*>(menu_)) {
        answers->yes.connect(this, [this] { confirmed.emit(); });
        answers->no.connect(this, [this] { declined.emit(); });
        answers->close.connect(this, [this] { hide(); });
    }
}

Node* PopupControl::get_content_node() const { return content_node.empty() ? nullptr : get_node(content_node); }

bool PopupControl::is_animating() const { return tween_ && tween_->is_valid(); }

void PopupControl::set_game_paused(bool paused) {
    if (SceneTree* tree = get_tree()) tree->set_paused(paused);
}

Tween& PopupControl::new_tween() {
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    tween_->set_parallel(true);
    tween_->finished.connect(this, [this] { on_animation_finished(); });
    return *tween_;
}

void PopupControl::show() {
    // A call during the cooldown is dropped, not queued. The cooldown lasts as long as the pop, so
    // show and hide don't cut each other's animation short.
    if (active_ || !cooldown_->is_stopped() || !menu_) return;
    Gui::get().release_focus();
    shown.emit();
    if (GameUtils* utils = singleton<GameUtils>()) utils->set_menu_active(kMenuGate);
    active_ = true;
    interrupted_ = false;
    cooldown_->start();
    set_game_paused(true);

    background_->set_modulate(background_->get_modulate().with_alpha(0.0));
    menu_->set_modulate(menu_->get_modulate().with_alpha(0.0));
    background_->show();
    menu_->show();

    Tween& tween = new_tween();
    tween.tween_property(CanvasProperties::modulate_alpha(background_), 1.0, kPopSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    PopPanel::add_pop_in(tween, menu_);
    if (!disable_sound) {
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->popup();
    }
}

// Listeners of `hidden` still see is_active() as true. The pause is left to the callers, which
// lift it straight afterwards.
void PopupControl::close_state() {
    hidden.emit();
    if (GameUtils* utils = singleton<GameUtils>()) utils->set_menu_active("");
    active_ = false;
    interrupted_ = false;
}

void PopupControl::hide() {
    if (!active_ || !cooldown_->is_stopped()) return;
    close_state();
    cooldown_->start();
    set_game_paused(false);
    Tween& tween = new_tween();
    tween.tween_property(CanvasProperties::modulate_alpha(background_), 0.0, kPopSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    PopPanel::add_pop_out(tween, menu_);
    if (!disable_sound) {
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->popdown();
    }
}

void PopupControl::silent_hide() {
    if (!active_) return;
    close_state();
    set_game_paused(false);
    fade_to(0.0, kSilentHideSeconds);
}

// Steps aside without closing: active_ stays true and `hidden` is not emitted, so the fade's end
// leaves both nodes shown but transparent, ready for restore to fade them back.
void PopupControl::interrupt() {
    interrupted_ = true;
    set_game_paused(false);
    fade_to(0.0, kPopSeconds);
}

void PopupControl::restore() {
    interrupted_ = false;
    set_game_paused(true);
    fade_to(1.0, kPopSeconds);
}

void PopupControl::fade_to(double alpha, double seconds) {
    Tween& tween = new_tween();
    // The cast gives both list entries one type, which the braced list needs.
    for (Control* part : {static_cast<Control*>(background_), menu_}) {
        tween.tween_property(CanvasProperties::modulate_alpha(part), alpha, seconds)
            .set_trans(TransitionType::Quad)
            .set_ease(EaseType::Out);
    }
}

// Ends opening and closing alike. After show, interrupt or restore active_ is true and nothing is
// hidden; after a close the nodes go, and with free_on_hide the popup too.
void PopupControl::on_animation_finished() {
    tween_.reset();
    if (active_) return;
    background_->hide();
    menu_->hide();
    if (free_on_hide) queue_free();
}

void PopupControl::_input(InputEvent& event) {
    if (interrupted_ || prevent_input_hide || !menu_ || !menu_->is_visible()) return;
    if (!event.is_action_pressed(kCancelAction)) return;
    event.set_handled();
    declined.emit();
    hide();
}

}  // namespace qm
