/*
 * Shows stamina as a share of the maximum on a ring that fades in on a change and out again after
 * two seconds. Stats signals drive the display, while charges travel the other way, from the
 * GameUtils signal into Stats. Shaking and the upgrade pulse go through short timers, and their
 * handlers play the clips built in the constructor. set_stats has to be called before shares mean
 * anything, as without Stats every share is 0.
 */
#include "Actor/PlayerStaminaController.h"

#include "Actor/Player.h"
#include "Actor/StaminaBar.h"
#include "Actor/Stats.h"
#include "UI/Tutorial.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"

namespace qm {

PlayerStaminaController::PlayerStaminaController() : Node2D("StaminaController") {
    set_position(kOffset);
    bar_ = add_child(std::make_unique<StaminaBar>());
    animation_ = add_child(std::make_unique<AnimationPlayer>());
    // "shake": the ring jerks left and right; "upgrade": it swells and settles.
    Animation& shake_clip = animation_->add_animation("shake", kShakeLength);
    const int sx = shake_clip.add_value_track(CanvasProperties::position(bar_));
    // Seven keys, 0.05 s apart, with x at 0, 2, -2, 2, -2, 2 and 0, so the ring ends where it
    // began.
    for (int i = 0; i <= 6; ++i) {
        const double dx = i == 0 || i == 6 ? 0.0 : (i % 2 ? kShakeReach : -kShakeReach);
        shake_clip.add_key(sx, kShakeLength * i / 6.0, Vector2{dx, 0.0});
    }
    // Swells to 1.4 times its size in the first 0.2 s and takes the remaining 0.4 s to settle
    // back.
    Animation& upgrade_clip = animation_->add_animation("upgrade", kUpgradeLength);
    const int us = upgrade_clip.add_value_track(CanvasProperties::scale(bar_));
    upgrade_clip.add_key(us, 0.0, Vector2{1.0, 1.0});
    upgrade_clip.add_key(us, kUpgradeLength / 3.0, Vector2{kUpgradeScale, kUpgradeScale});
    upgrade_clip.add_key(us, kUpgradeLength, Vector2{1.0, 1.0});
    shake_timer_ = add_child(std::make_unique<Timer>("ShakeTimer", kShakeSeconds, true));
    show_timer_ = add_child(std::make_unique<Timer>("ShowTimer", kShowSeconds, true));
    upgraded_timer_ = add_child(std::make_unique<Timer>("UpgradedTimer", kUpgradedSeconds, true));
}

PlayerStaminaController::~PlayerStaminaController() {
    if (fade_) fade_->kill();
}

void PlayerStaminaController::_ready() {
    set_z_index(kDrawOrder);
    // The ring starts transparent, and later fades change nothing but alpha. They therefore do not
    // undo the hide() below when the interface is set to be hidden.
    set_modulate({1.0, 1.0, 1.0, 0.0});
    if (ProjectSettings::get_bool("custom/ui/hide")) hide();
    if (GameUtils* utils = singleton<GameUtils>()) {
        utils->stamina_action.connect(this, [this](double amount) { _on_GameUtils_stamina_action(amount); });
    }
    show_timer_->timeout.connect(this, [this] { fade_to(0.0); });
    // The 0.05 s delay leaves time for cancel_shake to call it off. A shake already playing is
    // left to finish, without a second error sound. The share is shown first because stamina may
    // not have changed, and the ring could still be faded out.
    shake_timer_->timeout.connect(this, [this] {
        if (animation_->get_current_animation() == "shake") return;
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->error();
        if (const Stats* stats = stats_.get()) show_share(share(stats->get_stamina()));
        animation_->play("shake");
    });
    upgraded_timer_->timeout.connect(this, [this] {
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->upgrade();
        fade_to(1.0);
        show_timer_->start();
        animation_->play("upgrade");
    });
}

void PlayerStaminaController::set_stats(Stats* stats) {
    stats_ = stats;
    if (!stats) return;
    // The bar is filled before the signal is connected, so the starting value does not make the
    // ring appear.
    bar_->set_value(share(stats->get_stamina()));
    stats->stamina_changed.connect(this, [this](double v) { _on_stamina_changed(v); });
    stats->stamina_upgraded.connect(this, [this] { upgraded_timer_->start(); });
}

// A stamina of 45 with a maximum of 150 gives 30. A maximum of zero gives 0 instead of a division
// by zero.
double PlayerStaminaController::share(double value) const {
    const Stats* stats = stats_.get();
    return stats && stats->max_stamina > 0.0 ? value / stats->max_stamina * 100.0 : 0.0;
}

void PlayerStaminaController::fade_to(double alpha) {
    fade_ = Tween::create(this);
    fade_->tween_property(CanvasProperties::modulate_alpha(this), alpha, kFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
}

// An unchanged share does not bring the ring up again, except at 0, where each report shows the
// empty ring.
void PlayerStaminaController::_on_stamina_changed(double value) {
    const double p = share(value);
    if (p != bar_->get_value() || p == 0.0) show_share(p);
}

void PlayerStaminaController::show_share(double p) {
    bar_->set_value(p);
    fade_to(1.0);
    show_timer_->start();
    // Both bounds are exclusive: 28 asks for the tutorial, 26 and 30 do not.
    if (p > kEnergyTutorialLow && p < kEnergyTutorialHigh) {
        if (Tutorial* tutorial = singleton<Tutorial>()) tutorial->ui_show(Tutorial::ENERGY);
    }
}

void PlayerStaminaController::shake() { shake_timer_->start(); }

void PlayerStaminaController::cancel_shake() { shake_timer_->stop(); }

void PlayerStaminaController::_on_GameUtils_stamina_action(double amount) {
    Stats* stats = stats_.get();
    if (!stats) return;
    // PlayerImprovedAction sets this lock around the extra cells of its higher levels, so their
    // hits cost nothing here.
    if (const auto* player = dynamic_cast<const Player*>(get_parent()); player && player->stamina_locked) return;
    stats->set_stamina(stats->get_stamina() - amount);
}

}  // namespace qm
