/*
 * Shows an icon in a bubble that pops up, bobs and shrinks away, driven by three clips on one
 * AnimationPlayer. pop_up() plays the first clip, whose end leads to the looping bob if
 * `keep_showing` agrees; show_waiting() skips straight to the bob, and go() plays the exit. Scale
 * and alpha belong to the whole node and the bob to the inner sprite, so the movements do not
 * overwrite each other.
 */
#include "Objects/NotifyBubble.h"

#include "Objects/ProductionScene.h"
#include "Objects/ProductionSheet.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/render/Sprite.h"

namespace qm {

namespace {

constexpr Color kShown{1.0, 1.0, 1.0, 1.0};
constexpr Color kGone{1.0, 1.0, 1.0, 0.0};
// The icon sits a little above the bubble's tail.
constexpr Vector2 kIconAt{0.0, -1.0};
constexpr double kIconScale = 0.75;

}  // namespace

NotifyBubble::NotifyBubble() : Node2D("NotifyBubble") {
    bubble_ = production_scene::add_part(*this, "Bubble", {}, production_sheet::kBubble);
    // The icon is added to the bubble sprite, not to this node, so that it bobs along.
    icon_ = production_scene::add_icon(*bubble_, "Icon", kIconAt, kIconScale);
    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    build_animations();
    // Starts transparent, so nothing shows before pop_up() or show_waiting().
    set_modulate(kGone);
}

void NotifyBubble::build_animations() {
    Animation& start = animation_->add_animation("notify_start", kPopSeconds);
    const int start_scale = start.add_value_track(CanvasProperties::scale(this));
    start.add_key(start_scale, 0.0, Vector2{kStartScale, kStartScale});
    start.add_key(start_scale, kPopSeconds, Vector2{1.0, 1.0});
    const int start_alpha = start.add_value_track(CanvasProperties::modulate(this));
    start.add_key(start_alpha, 0.0, kGone);
    start.add_key(start_alpha, kPopSeconds, kShown);

    Animation& idle = animation_->add_animation("notify", kBobSeconds, true);
    const int bob = idle.add_value_track(CanvasProperties::position(bubble_));
    idle.add_key(bob, 0.0, Vector2{0.0, 0.0});
    // Negative y is up: the bubble is 1.5 pixels higher at 0.6 seconds and back at 1.2, where the
    // loop joins without a jump.
    idle.add_key(bob, kBobSeconds / 2.0, Vector2{0.0, -kBobPixels});
    idle.add_key(bob, kBobSeconds, Vector2{0.0, 0.0});
    const int idle_alpha = idle.add_value_track(CanvasProperties::modulate(this));
    // Single keys for alpha and scale hold the bubble opaque and full size, whatever the clip
    // before it left.
    idle.add_key(idle_alpha, 0.0, kShown);
    const int idle_scale = idle.add_value_track(CanvasProperties::scale(this));
    idle.add_key(idle_scale, 0.0, Vector2{1.0, 1.0});

    Animation& end = animation_->add_animation("notify_end", kEndSeconds);
    const int end_scale = end.add_value_track(CanvasProperties::scale(this));
    end.add_key(end_scale, 0.0, Vector2{1.0, 1.0});
    end.add_key(end_scale, kEndSeconds, Vector2{kStartScale, kStartScale});
    const int end_alpha = end.add_value_track(CanvasProperties::modulate(this));
    end.add_key(end_alpha, 0.0, kShown);
    end.add_key(end_alpha, kEndSeconds, kGone);
}

void NotifyBubble::_ready() {
    animation_->animation_finished.connect(this, [this](const std::string& name) {
        // An unset `keep_showing` counts as yes.
        if (name == "notify_start" && (!keep_showing || keep_showing())) animation_->play("notify");
    });
}

void NotifyBubble::set_icon_frame(int frame) { icon_->set_frame(frame); }

int NotifyBubble::get_icon_frame() const { return icon_->get_frame(); }

void NotifyBubble::pop_up() { animation_->play("notify_start"); }

void NotifyBubble::go() { animation_->play("notify_end"); }

void NotifyBubble::show_waiting() {
    set_modulate(kShown);
    set_scale({1.0, 1.0});
    animation_->play("notify");
}

bool NotifyBubble::is_showing() const {
    const std::string current = animation_->get_current_animation();
    // A bubble on its way out counts as gone even while still visible. With no clip playing the
    // alpha decides, and "notify_end" leaves that at 0.
    return current == "notify_start" || current == "notify" || (current.empty() && get_modulate().a > 0.0);
}

}  // namespace qm
