/*
 * Builds a label inside an inner node and runs two clocks over it: a tween lifts, scales and tilts
 * the inner node, while the "up" animation fades the label and decides when the notice ends. The
 * text and the position have to be set before _ready, which reads the text and starts both clocks.
 * The notice's own position is left alone, so the inner node rises relative to wherever the
 * creator put it.
 */
#include "Effects/BuffNumber.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/MathUtils.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Tween.h"
#include "engine/text/Label.h"

namespace qm {

BuffNumber::BuffNumber() : Node2D("BuffNumber") {
    container_ = add_child(std::make_unique<Node2D>("Container"));
    label_ = container_->add_child(std::make_unique<Label>("Label"));
    label_->set_translate(false);
    label_->set_font_size(kFontSize);
    label_->set_outline(2, Color(0, 0, 0, 0.75));
    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    Animation& up = animation_->add_animation("up", kUpSeconds);
    // With 1.2 seconds in all and a 0.4 second fade, the keys fall at 0.8 and 1.2.
    const int alpha = up.add_value_track(CanvasProperties::modulate_alpha(label_));
    up.add_key(alpha, kUpSeconds - kFadeSeconds, 1.0);
    up.add_key(alpha, kUpSeconds, 0.0);
}

void BuffNumber::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<BuffNumber>(); });
}

void BuffNumber::_ready() {
    // The text goes in before the centring, which halves a label size that depends on it.
    label_->set_text(value);
    // Centred over the spot it was placed at.
    label_->set_position(Vector2(-label_->get_size().x / 2.0, -label_->get_size().y / 2.0));

    // A generator of its own: a notice shown while an island is generated leaves the world
    // seed's draws alone.
    static Random looks;
    const double tilt = math::deg_to_rad(looks.randf_range(-kMaxTiltDegrees, kMaxTiltDegrees));
    auto tween = Tween::create(this);
    tween->set_parallel(true).set_trans(TransitionType::Quad).set_ease(EaseType::InOut);
    tween->tween_property(CanvasProperties::position(container_), Vector2(0.0, -kRise), kRiseSeconds)
        .from(Vector2(0.0, 0.0));
    tween->tween_property(CanvasProperties::scale(container_), Vector2(kSwellScale, kSwellScale), kSwingSeconds)
        .from(Vector2(1.0, 1.0));
    tween->tween_property(CanvasProperties::rotation(container_), tilt, kSwingSeconds).from(0.0);
    // Parallel steps start together, so the delay is what puts the settling after the swell: the
    // scale goes from 1.0 to 1.2 in the first 0.25 seconds, then restarts at 1.1 and reaches 1.0
    // at 0.5 seconds, just as the rise ends.
    tween->tween_property(CanvasProperties::scale(container_), Vector2(1.0, 1.0), kSwingSeconds)
        .from(Vector2(kSettleScale, kSettleScale))
        .set_delay(kSwingSeconds);
    tween->tween_property(CanvasProperties::rotation(container_), 0.0, kSwingSeconds).from(tilt).set_delay(kSwingSeconds);

    animation_->animation_finished.connect(this, [this](const std::string&) { queue_free(); });
    animation_->play("up");
}

}  // namespace qm
