/*
 * Builds a shaking sprite, a sound and a timer, and repeats the ring until it is answered. The
 * timer's timeout plays the next ring, which starts the timer again, and `ringing` decides whether
 * that loop goes on.
 */
#include "Actor/WalkieTalkie.h"

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
constexpr int kShakes = 6;
constexpr const char* kSfxBus = "SFX";
}  // namespace

WalkieTalkie::WalkieTalkie() : Node2D("WalkieTalkie") {
    set_position(kOffset);
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    sprite_->set_hframes(kFrames);
    animation_ = add_child(std::make_unique<AnimationPlayer>());
    // "ring": shown, shaking between the two ringing frames; "RESET": put away.
    struct Tracks {
        int shown;
        int frame;
    };
    // Both clips drive the same two sprite properties, so RESET can undo whatever the ring left
    // behind.
    auto tracks = [this](Animation& clip) {
        return Tracks{clip.add_value_track<bool>(
                          sprite_, "visible", [this](const bool& on) { sprite_->set_visible(on); },
                          Animation::UpdateMode::Discrete),
                      clip.add_value_track<int>(
                          sprite_, "frame", [this](const int& f) { sprite_->set_frame(f); },
                          Animation::UpdateMode::Discrete)};
    };
    Animation& ring = animation_->add_animation("ring", kShakeSeconds, false);
    const Tracks ringing_tracks = tracks(ring);
    ring.add_key(ringing_tracks.shown, 0.0, true);
    // Keys fall every 0.15 s, from 0 to 0.75, with frames 1, 2, 1, 2, 1, 2; the key after the loop
    // returns to frame 0 at 0.9 s.
    for (int i = 0; i < kShakes; ++i) ring.add_key(ringing_tracks.frame, kShakeSeconds * i / kShakes, 1 + i % 2);
    ring.add_key(ringing_tracks.frame, kShakeSeconds, 0);
    Animation& reset = animation_->add_animation("RESET", kResetSeconds, false);
    const Tracks rest = tracks(reset);
    reset.add_key(rest.shown, 0.0, false);
    reset.add_key(rest.frame, 0.0, 0);

    sound_ = add_child(std::make_unique<AudioStreamPlayer>("AudioStreamPlayer"));
    sound_->load_stream(kRingSound);
    sound_->set_bus(kSfxBus);
    ring_timer_ = add_child(std::make_unique<Timer>("RingTimer", kRingSeconds, true));
}

void WalkieTalkie::_ready() {
    // Only the sprite is hidden; the node itself stays shown so that the clips' visible track
    // alone decides.
    sprite_->hide();
    show();
    ring_timer_->timeout.connect(this, [this] {
        if (ringing) play_ring();
    });
}

void WalkieTalkie::play_ring() {
    animation_->stop();
    animation_->play("ring");
    sound_->play();
    // At 1.2 s against a 0.9 s shake, there is a 0.3 s pause between rings.
    ring_timer_->start();
}

void WalkieTalkie::ring() {
    ringing = true;
    play_ring();
}

void WalkieTalkie::answer() {
    // Cleared along with the timer, so no later timeout can ring again.
    ringing = false;
    ring_timer_->stop();
    animation_->play("RESET");
    sound_->stop();
}

}  // namespace qm
