/*
 * Pairs a keyed animation with motion worked out step by step. The constructor builds the "spawn"
 * animation; _ready draws the random speed, offset, velocity and gravity and starts it;
 * _physics_process then moves the node until the animation's last key calls despawn. The value and
 * the position must be set before _ready, while a velocity or gravity set that early is
 * overwritten there.
 */
#include "Effects/DamageNumber.h"

#include <string>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/text/Label.h"

namespace qm {

namespace {
// Cream on the outline plum, the palette's way of writing over the arena.
constexpr Color kTextColor{0xf6 / 255.0, 0xf0 / 255.0, 0xe4 / 255.0};
constexpr Color kOutlineColor{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
constexpr int kOutlineSize = 2;

// A generator of its own, so hits in the arena leave the game's seeded draws alone.
Random& looks() {
    // Made on the first call with a fixed seed and shared by all damage numbers, so the order of
    // the draws in _ready decides which number gets which look.
    static Random random(0x5EEDDA3A6Eull);
    return random;
}
}  // namespace

DamageNumber::DamageNumber() : Node2D("DamageNumber") {
    label_ = add_child(std::make_unique<Label>("Label"));
    label_->set_translate(false);
    label_->set_font_size(kFontSize);
    label_->set_color(kTextColor);
    label_->set_outline(kOutlineSize, kOutlineColor);
    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    Animation& spawn = animation_->add_animation(kSpawnAnimation, kSpawnSeconds);
    // The swell scales the whole node, 1.0 to 1.4 and back within 0.2 seconds, while the fade
    // touches only the label, from 0.5 to 0.8 seconds.
    const int scale = spawn.add_value_track(CanvasProperties::scale(this));
    spawn.add_key(scale, 0.0, Vector2(1.0, 1.0));
    spawn.add_key(scale, kSwellSeconds, Vector2(kSwellScale, kSwellScale));
    spawn.add_key(scale, 2.0 * kSwellSeconds, Vector2(1.0, 1.0));
    const int alpha = spawn.add_value_track(CanvasProperties::modulate_alpha(label_));
    spawn.add_key(alpha, kSpawnSeconds - kFadeSeconds, 1.0);
    spawn.add_key(alpha, kSpawnSeconds, 0.0);
    const int calls = spawn.add_method_track(this);
    spawn.add_method_key(calls, kSpawnSeconds, "despawn", [this] { despawn(); });
}

void DamageNumber::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<DamageNumber>(); });
}

void DamageNumber::_ready() {
    label_->set_text(std::to_string(value));
    // Centred on its spot, so it swells about its middle.
    label_->set_position(Vector2(-label_->get_size().x / 2.0, -label_->get_size().y / 2.0));
    Random& random = looks();
    // A faster animation also means a shorter life: 0.8 seconds at speed 1.0, about 0.53 at 1.5.
    // The flight does not speed up with it, as it runs on the physics delta.
    animation_->set_speed_scale(random.randf_range(kSpeedMin, kSpeedMax));
    animation_->play(kSpawnAnimation);
    set_position(get_position() + Vector2(random.randf_range(-kOffset, kOffset), random.randf_range(-kOffset, kOffset)));
    // Negative y is up. Starting at -200 with a gravity of 1000, a number peaks after 0.2 seconds,
    // about 20 units above its start, and then falls.
    velocity = Vector2(random.randf_range(-kVelocityX, kVelocityX), random.randf_range(kVelocityYMin, kVelocityYMax));
    gravity = random.randf_range(kGravityMin, kGravityMax);
}

void DamageNumber::_physics_process(double delta) {
    velocity.y += gravity * delta;
    set_position(get_position() + velocity * delta);
}

void DamageNumber::despawn() { queue_free(); }

}  // namespace qm
