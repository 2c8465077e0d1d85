/*
 * Builds the clips of the face once, in the constructor, and from then on only switches between
 * them by name. A mood plays until the reset timer calls normal(), and the appear clip hands over
 * to normal when it finishes. Each clip keys both the frame and the scale, because it has to
 * overwrite whatever the clip before it left behind, above all the zero scale of RESET.
 */
#include "Minigames/VuzuZodIrev/StatusEmote.h"

#include "Minigames/VuzuZodIrev/ArenaUi.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/render/Sprite.h"

namespace qm::vuzuzodirev {

StatusEmote::StatusEmote() : Node2D("StatusEmote") {
    sprite_ = add_child(ArenaUi::sprite("Sprite", ArenaUi::kFaceSheet, kFrames, 1, NORMAL));
    animation_ = add_child(std::make_unique<AnimationPlayer>());
    reset_timer_ = add_child(std::make_unique<Timer>("EmoteResetTimer", kResetSeconds, true));
    // Discrete, as a sheet frame has to switch at its key; values in between would show other
    // faces.
    auto frames = [this](Animation& clip) {
        return clip.add_value_track<int>(
            this, "Sprite:frame", [this](const int& f) { sprite_->set_frame(f); }, Animation::UpdateMode::Discrete);
    };
    auto scale = [this](Animation& clip) { return clip.add_value_track(CanvasProperties::scale(sprite_)); };
    const Vector2 one{1.0, 1.0};

    Animation& appear = animation_->add_animation("appear", kAppearSeconds);
    appear.add_key(frames(appear), 0.0, int{NORMAL});
    const int pop = scale(appear);
    appear.add_key(pop, 0.0, Vector2{0.0, 0.0});
    // Overshoots to 1.2 at 0.35 s of the 0.5 s clip, then settles at full size.
    appear.add_key(pop, kAppearSeconds * 0.7, Vector2{1.2, 1.2});
    appear.add_key(pop, kAppearSeconds, one);

    Animation& normal_clip = animation_->add_animation("normal", kNormalSeconds, true);
    const int blink = frames(normal_clip);
    normal_clip.add_key(blink, 0.0, int{NORMAL});
    // The blink frame takes over at 2.85 s and holds for the last 0.15 s.
    normal_clip.add_key(blink, kNormalSeconds - 0.15, int{BLINK});
    normal_clip.add_key(scale(normal_clip), 0.0, one);

    const std::pair<const char*, int> moods[]{{"hype", HYPE}, {"sweat", SWEAT}, {"angry", ANGRY},
                                              {"love", LOVE},  {"yawn", YAWN},   {"sleep", SLEEP}};
    for (const auto& [name, frame] : moods) {
        Animation& clip = animation_->add_animation(name, kMoodSeconds, true);
        clip.add_key(frames(clip), 0.0, frame);
        const int bob = scale(clip);
        clip.add_key(bob, 0.0, one);
        clip.add_key(bob, kMoodSeconds / 2.0, Vector2{1.1, 0.92});
        clip.add_key(bob, kMoodSeconds, one);
    }
    Animation& reset_clip = animation_->add_animation("RESET", 0.01);
    reset_clip.add_key(frames(reset_clip), 0.0, int{NORMAL});
    reset_clip.add_key(scale(reset_clip), 0.0, Vector2{0.0, 0.0});
}

void StatusEmote::_ready() {
    reset_timer_->timeout.connect(this, [this] { normal(); });
    animation_->animation_finished.connect(this, [this](const std::string& name) {
        if (name == "appear") normal();
    });
}

void StatusEmote::appear() { animation_->play("appear"); }

void StatusEmote::normal() { animation_->play("normal"); }

// Shrinks the face to nothing until another clip plays. The timer has to stop as well, or a mood
// begun less than two seconds earlier would time out into normal() and bring the face back.
void StatusEmote::reset() {
    reset_timer_->stop();
    animation_->play("RESET");
}

// The way back to normal is left to the timer, since the animation_finished handler reacts to
// appear alone.
void StatusEmote::mood(const std::string& name) {
    animation_->play(name);
    reset_timer_->start();
}

std::string StatusEmote::get_current() const { return animation_->get_assigned_animation(); }

}  // namespace qm::vuzuzodirev
