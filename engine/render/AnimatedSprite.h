#pragma once
#include <memory>
#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/render/SpriteFrames.h"

namespace qm {

// A sprite that plays the named frame sequences of its SpriteFrames. A looping animation starts
// over after its last frame and reports `animation_finished` each time round; one that does
// not loop stays on its last frame, stops playing and reports it once.
class AnimatedSprite : public Node2D {
public:
    explicit AnimatedSprite(std::string name = "AnimatedSprite") : Node2D(std::move(name)) {}

    const std::shared_ptr<SpriteFrames>& get_sprite_frames() const { return frames_; }
    void set_sprite_frames(std::shared_ptr<SpriteFrames> frames);

    const std::string& get_animation() const { return animation_; }
    // Switches to another animation from its first frame (the same one carries on).
    void set_animation(const std::string& name);
    // Plays `name` (empty: the current animation). Playing the animation that already plays
    // changes nothing; a stopped or finished one starts from its first frame, or from its last
    // one backwards.
    void play(const std::string& name = "", bool backwards = false);
    void stop() { playing_ = false; }
    bool is_playing() const { return playing_; }

    int get_frame() const { return frame_; }
    void set_frame(int frame);
    double get_speed_scale() const { return speed_scale_; }
    void set_speed_scale(double scale) { speed_scale_ = scale; }

    bool is_centered() const { return centered_; }
    void set_centered(bool on) { centered_ = on; }
    const Vector2& get_offset() const { return offset_; }
    void set_offset(const Vector2& offset) { offset_ = offset; }
    bool is_flipped_h() const { return flip_h_; }
    void set_flip_h(bool on) { flip_h_ = on; }
    bool is_flipped_v() const { return flip_v_; }
    void set_flip_v(bool on) { flip_v_ = on; }

    // Advances the animation; subclasses that override _process must call this one too.
    void _process(double delta) override;
    // Advances by `delta` seconds of animation time (used by _process).
    void advance(double delta);
    void _draw(Canvas& canvas) override;

    Signal<> animation_finished;
    Signal<> frame_changed;

private:
    int frame_count() const;
    void show_frame(int frame);

    std::shared_ptr<SpriteFrames> frames_;
    std::string animation_ = "default";
    int frame_ = 0;
    bool playing_ = false;
    bool backwards_ = false;
    bool finished_ = false;
    double speed_scale_ = 1.0;
    double elapsed_ = 0.0;
    bool centered_ = true;
    Vector2 offset_{};
    bool flip_h_ = false;
    bool flip_v_ = false;
};

}  // namespace qm
