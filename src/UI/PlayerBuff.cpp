/*
 * Shows one buff's icon for a limited time, first steady, then blinking, then fading out before
 * the node frees itself. The constructor builds the icon, two timers and the animation clips;
 * _ready connects the timers and starts them. A refresh restarts both timers, and the expiry runs
 * a tween whose last step queues the node for deletion.
 */
#include "UI/PlayerBuff.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
// Keys in one round of the blink clip: alpha 0.2 at 0 s and 1.0 at 0.2 s, repeating every 0.4 s.
constexpr int kBlinks = 2;
}  // namespace

PlayerBuff::PlayerBuff(Buffs buff_type, double buff_duration)
    : Control("PlayerBuff"), type(buff_type), duration(buff_duration) {
    set_custom_minimum_size({kIconSize, kIconSize});
    set_mouse_filter(MouseFilter::Ignore);
    icon_ = add_child(std::make_unique<TextureRect>("Icon"));
    icon_->set_mouse_filter(MouseFilter::Ignore);
    icon_->set_size({kIconSize, kIconSize});
    if (const auto icons = TextureCache::instance().get(kIcons)) {
        // The frames lie in one row in the order of the enum: a type of value 2 is frame 10, cut
        // out at x = 160.
        const double frame = kFirstBuffFrame + static_cast<int>(type);
        icon_->set_texture(TextureRegion(icons, {frame * kIconSize, 0.0, kIconSize, kIconSize}));
    }
    expire_timer_ = add_child(std::make_unique<Timer>("ExpireTimer", 1.0, true));
    blink_timer_ = add_child(std::make_unique<Timer>("BlinkTimer", 1.0, true));
    animation_ = add_child(std::make_unique<AnimationPlayer>());
    // The clips drive the icon's own alpha while the final fade drives the whole control's, so the
    // two never write the same value.
    auto alpha_track = [this](Animation& clip) {
        return clip.add_value_track<double>(
            icon_, "modulate:a", [this](const double& a) { icon_->set_modulate({1.0, 1.0, 1.0, a}); },
            Animation::UpdateMode::Discrete);
    };
    Animation& reset = animation_->add_animation("RESET", kBlinkPeriod / 2.0, false);
    reset.add_key(alpha_track(reset), 0.0, 1.0);
    // The blink: on and off, again and again until the buff ends.
    Animation& blink = animation_->add_animation("blink", kBlinkPeriod, true);
    const int track = alpha_track(blink);
    for (int i = 0; i < kBlinks; ++i) blink.add_key(track, kBlinkPeriod * i / kBlinks, i % 2 == 0 ? 0.2 : 1.0);
}

PlayerBuff::~PlayerBuff() {
    if (expire_tween_) expire_tween_->kill();
}

void PlayerBuff::_ready() {
    expire_timer_->timeout.connect(this, [this] { expire(); });
    blink_timer_->timeout.connect(this, [this] { animation_->play("blink"); });
    start_timers();
}

// A duration of 10 starts the blink after 8 seconds and the fade after 10. Zero or less goes
// straight to the fade.
void PlayerBuff::start_timers() {
    if (duration <= 0.0) {
        expire();
        return;
    }
    expire_timer_->start(duration);
    blink_timer_->start(duration * kBlinkAt);
}

void PlayerBuff::refresh_duration(double time) {
    duration = time;
    // The blink may have left the icon at alpha 0.2; this clip's single key puts it back to 1.0.
    animation_->play("RESET");
    start_timers();
}

// Runs once: a second call would start another fade and queue another deletion. Nothing clears
// expiring_, so a refresh that comes during the fade does not bring the icon back.
void PlayerBuff::expire() {
    if (expiring_) return;
    expiring_ = true;
    animation_->stop();
    expire_tween_ = Tween::create(this);
    expire_tween_->tween_property(CanvasProperties::modulate_alpha(this), 0.0, kFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    expire_tween_->tween_callback([this] { queue_free(); });
}

}  // namespace qm
