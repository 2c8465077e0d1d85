/*
 * Steps through the frames of a named animation by collecting elapsed time and spending it one
 * frame length at a time. Frame changes made by playback, by set_frame and by switching animation
 * go through show_frame, which emits only when the index differs. _draw then looks up the current
 * frame by animation name and index.
 */
#include "engine/render/AnimatedSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"

namespace qm {

void AnimatedSprite::set_sprite_frames(std::shared_ptr<SpriteFrames> frames) {
    frames_ = std::move(frames);
    // Written directly, not through show_frame, so swapping the frames emits no frame_changed.
    // Whether the sprite is playing is left as it was.
    frame_ = 0;
    elapsed_ = 0.0;
    finished_ = false;
}

int AnimatedSprite::frame_count() const { return frames_ ? frames_->get_frame_count(animation_) : 0; }

void AnimatedSprite::set_animation(const std::string& name) {
    if (name == animation_) return;
    if (frames_ && !frames_->has_animation(name)) Log::error("AnimatedSprite " + get_name() + ": no animation " + name);
    animation_ = name;
    elapsed_ = 0.0;
    finished_ = false;
    show_frame(0);
}

void AnimatedSprite::play(const std::string& name, bool backwards) {
    const std::string wanted = name.empty() ? animation_ : name;
    if (playing_ && wanted == animation_ && backwards == backwards_) return;
    set_animation(wanted);
    const bool restart = !playing_ || finished_;
    backwards_ = backwards;
    playing_ = true;
    if (restart) {
        finished_ = false;
        elapsed_ = 0.0;
        show_frame(backwards ? std::max(0, frame_count() - 1) : 0);
    }
}

void AnimatedSprite::set_frame(int frame) {
    const int count = frame_count();
    if (count == 0) return;
    show_frame(std::clamp(frame, 0, count - 1));
    elapsed_ = 0.0;
    finished_ = false;
}

void AnimatedSprite::show_frame(int frame) {
    if (frame == frame_) return;
    frame_ = frame;
    frame_changed.emit();
}

void AnimatedSprite::_process(double delta) { advance(delta); }

void AnimatedSprite::advance(double delta) {
    if (!playing_ || !frames_) return;
    const int count = frame_count();
    // The sign of the speed scale is dropped; only backwards_ decides the direction.
    const double fps = frames_->get_animation_speed(animation_) * std::fabs(speed_scale_);
    if (count == 0 || fps <= 0.0) return;
    const double step = 1.0 / fps;
    // Taken before anything is emitted, because a handler may destroy the sprite and no member may
    // be touched after that.
    const std::weak_ptr<int> alive = lifetime();
    elapsed_ += delta;
    // A long frame may pass several animation frames; the loop keeps them all in order.
    while (playing_ && elapsed_ >= step) {
        // The remainder carries over: at 10 fps a delta of 0.25 passes two frames and leaves 0.05
        // for the next call.
        elapsed_ -= step;
        const bool at_end = backwards_ ? frame_ <= 0 : frame_ >= count - 1;
        if (!at_end) {
            show_frame(frame_ + (backwards_ ? -1 : 1));
            if (alive.expired()) return;
            continue;
        }
        if (frames_->get_animation_loop(animation_)) {
            show_frame(backwards_ ? count - 1 : 0);
            if (alive.expired()) return;
        } else {
            playing_ = false;
            finished_ = true;
            elapsed_ = 0.0;
        }
        animation_finished.emit();
        // Handlers may free the sprite.
        if (alive.expired()) return;
    }
}

void AnimatedSprite::_draw(Canvas& canvas) {
    const SpriteFrames::Frame* f = frames_ ? frames_->get_frame(animation_, frame_) : nullptr;
    if (!f || !f->texture) return;
    // A region without a positive width and height stands for the whole texture.
    const Rect2 src = f->region.size.x > 0 && f->region.size.y > 0 ? f->region : Rect2({}, f->texture->get_size());
    Vector2 pos = offset_;
    // Rounded down to keep whole-pixel offsets: a 15 pixel wide frame moves left by 7, not 7.5.
    if (centered_) pos -= (src.size * 0.5).floor();
    canvas.draw_texture_rect_region(*f->texture, {pos, src.size}, src, {}, flip_h_, flip_v_);
}

}  // namespace qm
