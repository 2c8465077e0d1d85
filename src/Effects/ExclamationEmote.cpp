/*
 * Drives one sprite from two sides: a tween handles its scale and alpha, the animations its frame
 * and height, so both can run at once. ui_show starts the tween and "pop", whose last key moves on
 * to the looping "idle". ui_hide tweens back to small and transparent, and the end of that tween
 * frees the node. The sprite starts out transparent, so nothing is seen before ui_show.
 */
#include "Effects/ExclamationEmote.h"

#include "engine/audio/AudioStreamCache.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
constexpr int kPopFrame = 0;
constexpr int kSettledFrame = 1;
}  // namespace

ExclamationEmote::ExclamationEmote() : Node2D("ExclamationEmote") {
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    sprite_->set_hframes(2);
    sprite_->set_position({0.0, kRaise});
    sprite_->set_scale({kHiddenScale, kHiddenScale});
    sprite_->set_modulate(Color(1, 1, 1, 0));
    sound_ = add_child(std::make_unique<AudioStreamPlayer2D>("NotificationSound"));
    sound_->set_bus("SFX");
    sound_->set_stream(AudioStreamCache::load(kSound));

    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    // Both animations set the frame through this helper. The track is discrete because a frame
    // number has to jump from one whole value to the next, not blend.
    const auto frame_track = [this](Animation& anim) {
        return anim.add_value_track<int>(sprite_, "frame", [this](const int& f) { sprite_->set_frame(f); },
                                         Animation::UpdateMode::Discrete);
    };
    Animation& pop = animation_->add_animation("pop", kPopSeconds);
    const int pop_frames = frame_track(pop);
    pop.add_key(pop_frames, 0.0, kPopFrame);
    pop.add_key(pop_frames, kSettleAt, kSettledFrame);
    const int calls = pop.add_method_track(this);
    pop.add_method_key(calls, kPopSeconds, "_play_idle", [this] { _play_idle(); });

    Animation& idle = animation_->add_animation("idle", kIdleSeconds);
    idle.set_loop(true);
    const int idle_frames = frame_track(idle);
    idle.add_key(idle_frames, 0.0, kSettledFrame);
    // The bob goes from -6 to -7.5 and back to -6; equal first and last keys keep the loop free of
    // a jump.
    const int bob = idle.add_value_track(CanvasProperties::position(sprite_));
    idle.add_key(bob, 0.0, Vector2(0.0, kRaise));
    idle.add_key(bob, kIdleSeconds / 2.0, Vector2(0.0, kRaise - kBobPixels));
    idle.add_key(bob, kIdleSeconds, Vector2(0.0, kRaise));
}

ExclamationEmote::~ExclamationEmote() = default;

void ExclamationEmote::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<ExclamationEmote>(); });
}

void ExclamationEmote::tween_sprite(double scale, double alpha) {
    // A running tween is stopped first, or a hide during a show would have two tweens pulling the
    // same scale and alpha in opposite directions. The new one has no start values, so it carries
    // on from the sprite's current state.
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    tween_->set_parallel(true).set_trans(TransitionType::Back).set_ease(EaseType::Out);
    tween_->tween_property(CanvasProperties::scale(sprite_), Vector2(scale, scale), kShowSeconds);
    tween_->tween_property(CanvasProperties::modulate_alpha(sprite_), alpha, kShowSeconds);
    tween_->finished.connect(this, [this] { on_tween_finished(); });
}

void ExclamationEmote::ui_show() {
    sound_->play();
    // Back to the hidden state first, so a show that interrupts a hide still pops up from the
    // start.
    sprite_->set_scale({kHiddenScale, kHiddenScale});
    sprite_->set_modulate(sprite_->get_modulate().with_alpha(0.0));
    tween_sprite(kShownScale, 1.0);
    animation_->play("pop");
}

void ExclamationEmote::ui_hide() { tween_sprite(kHiddenScale, 0.0); }

void ExclamationEmote::_play_idle() { animation_->play("idle"); }

void ExclamationEmote::on_tween_finished() {
    tween_.reset();
    // Showing and hiding both end here, and the alpha tells them apart: above zero after a show,
    // so the sign stays; zero after a hide, so it is freed.
    if (sprite_->get_modulate().a > 0.0) return;
    if (animation_) {
        animation_->queue_free();
        animation_ = nullptr;
    }
    queue_free();
}

}  // namespace qm
