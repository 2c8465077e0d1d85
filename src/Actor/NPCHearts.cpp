/*
 * Turns a friendship number into sprite frames and drives two separate tweens, one fading the
 * whole node and one popping single hearts. set_hearts stores the clamped value, lets
 * update_sprites compare it with the old one, then calls ui_show, whose timer leads to ui_hide
 * once _ready has connected it. A running fade is killed before the next one is made, so a fade in
 * and a fade out don't pull on the same alpha.
 */
#include "Actor/NPCHearts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

NPCHearts::NPCHearts() : Node2D("NPCHearts") {
    set_position(kPosition);
    set_modulate(Color(1, 1, 1, 0));
    const auto sheet = TextureCache::instance().get(kSheet);
    for (int i = 0; i < kHeartCount; ++i) {
        auto* heart = add_child(std::make_unique<Sprite>("Heart" + std::to_string(i + 1)));
        heart->set_texture(sheet);
        heart->set_hframes(kFrames);
        // With i running from 0 to 2 the offsets are -9, 0 and 9, which centres the row on the
        // node.
        heart->set_position({(i - 1) * kSpacing, 0.0});
        heart->set_scale({kHeartScale, kHeartScale});
        hearts_sprites_[static_cast<size_t>(i)] = heart;
    }
    show_timer_ = add_child(std::make_unique<Timer>("ShowTimer", kShowSeconds, true));
}

NPCHearts::~NPCHearts() = default;

void NPCHearts::_ready() {
    show_timer_->timeout.connect(this, [this] { ui_hide(); });
}

void NPCHearts::set_hearts(double value) {
    value = std::clamp(value, 0.0, kMaxHearts);
    // An unchanged value returns before the fade: at 3.0 hearts, a request for 3.5 clamps to 3.0
    // and shows nothing.
    if (value == hearts_) return;
    const double old_value = hearts_;
    hearts_ = value;
    update_sprites(old_value);
    ui_show();
}

// Each half step reached takes its heart to half (x.5) or full (whole); frames only go up.
void NPCHearts::update_sprites(double old_value) {
    if (pop_) pop_->kill();
    pop_.reset();
    int popped = 0;
    for (int i = 0; i < kHeartCount; ++i) {
        Sprite* heart = hearts_sprites_[static_cast<size_t>(i)];
        bool gained = false;
        for (int half = 1; half <= 2; ++half) {
            // The heart at i = 1 has thresholds 1.5 and 2.0. Going from 1.0 to 1.5 gives it the
            // half frame and marks it gained, while the heart at i = 0 was already past both of
            // its own.
            const double threshold = i + half * 0.5;
            if (hearts_ < threshold) break;
            const int frame = half == 1 ? kHalfFrame : kFullFrame;
            if (frame > heart->get_frame()) heart->set_frame(frame);
            if (threshold > old_value) gained = true;
        }
        if (!gained) continue;
        // Made at the first gained heart, so a change that gains none creates no tween.
        if (!pop_) pop_ = Tween::create(this);
        pop_->set_parallel(true);
        // The delay grows with each popped heart: going from 0 to 3 starts them at 0, 0.05 and 0.1
        // seconds.
        pop_->tween_property(CanvasProperties::scale(heart), Vector2{kHeartScale, kHeartScale}, kPopSeconds)
            .from(Vector2{kPopFromScale, kPopFromScale})
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::Out)
            .set_delay(kPopStagger * popped);
        ++popped;
    }
}

void NPCHearts::clear() {
    hearts_ = 0.0;
    for (Sprite* heart : hearts_sprites_) heart->set_frame(0);
    // The fade must stop before the alpha is set, or it would go on writing over the zero.
    if (fade_) fade_->kill();
    set_modulate(Color(1, 1, 1, 0));
}

void NPCHearts::ui_show() {
    if (fade_) fade_->kill();
    fade_ = Tween::create(this);
    fade_->tween_property(CanvasProperties::modulate_alpha(this), 1.0, kFadeSeconds).set_trans(TransitionType::Quad);
    show_timer_->start();
}

void NPCHearts::ui_hide() {
    if (fade_) fade_->kill();
    fade_ = Tween::create(this);
    fade_->tween_property(CanvasProperties::modulate_alpha(this), 0.0, kFadeSeconds).set_trans(TransitionType::Quad);
}

}  // namespace qm
