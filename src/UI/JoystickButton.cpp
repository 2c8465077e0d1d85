/*
 * Turns touch and drag events into a knob position and a direction. A press within reach moves the
 * parent node under the finger and records the touch centre; drags then move the knob, and
 * get_direction measures the knob's centre against that recorded point. An infinite touch_center
 * means there is none, and -1 marks a finger slot as free. Drags do nothing until a press has set
 * the centre.
 */
#include "UI/JoystickButton.h"

#include <cmath>

#include "engine/core/Tween.h"
#include "engine/input/InputEventScreenDrag.h"
#include "engine/input/InputEventScreenTouch.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
constexpr int kSheetFrames = 10;
}  // namespace

JoystickButton::JoystickButton() : Node2D("JoystickButton") {
    const auto sheet = TextureCache::instance().get(kSheet);
    auto* base = add_child(std::make_unique<Sprite>("Base"));
    base->set_texture(sheet);
    base->set_hframes(kSheetFrames);
    base->set_frame(kBaseFrame);
    knob_ = add_child(std::make_unique<Sprite>("Knob"));
    knob_->set_texture(sheet);
    knob_->set_hframes(kSheetFrames);
    knob_->set_frame(kKnobFrame);
    center_ = knob_->add_child(std::make_unique<Node2D>("CenterPosition"));
}

JoystickButton::~JoystickButton() {
    // The homing tween's callback captures this and writes to the knob, so it must not run on
    // after the stick is gone.
    if (tween_) tween_->kill();
}

double JoystickButton::scale_x() const {
    const double s = get_global_transform().x.length();
    // A stick scaled to zero counts as unscaled, so the reach and dead zone never shrink to
    // nothing.
    return s > 0.0 ? s : 1.0;
}

Node2D* JoystickButton::container() const { return dynamic_cast<Node2D*>(get_parent()); }

bool JoystickButton::has_touch_center() const { return std::isfinite(touch_center.x) && std::isfinite(touch_center.y); }

void JoystickButton::_input(InputEvent& event) {
    if (!is_visible_in_tree()) return;
    if (const auto* touch = dynamic_cast<const InputEventScreenTouch*>(&event)) {
        if (touch->is_pressed()) {
            press(touch->get_index(), touch->get_position());
            return;
        }
        // The finger that put the stick down and dragged it runs both steps.
        const int index = touch->get_index();
        // The touch step goes first: it still sees ongoing_drag set and leaves the centre for the
        // drag step to clear.
        if (index == ongoing_touch) release_touch();
        if (index == ongoing_drag) release_drag();
        return;
    }
    if (const auto* motion = dynamic_cast<const InputEventScreenDrag*>(&event)) drag(motion->get_index(), motion->get_position());
}

void JoystickButton::press(int index, const Vector2& at) {
    Node2D* holder = container();
    if (!holder || ongoing_drag != -1 || ongoing_touch != -1) return;
    if (holder->get_global_position().distance_to(at) > boundary * scale_x()) return;
    touch_center = at;
    // Saved before the move below, so release_touch can put the parent back.
    orig_position = holder->get_position();
    has_orig_position = true;
    holder->set_global_position(at);
    is_touching = true;
    ongoing_touch = index;
}

void JoystickButton::drag(int index, const Vector2& at) {
    if (!has_touch_center()) return;
    const double scale = scale_x();
    // A new finger must start within reach of the centre, but the one already dragging may leave
    // it: at scale 2 the reach is 24 * 2 = 48.
    if (touch_center.distance_to(at) > boundary * scale && index != ongoing_drag) return;
    if (tween_) tween_->kill();
    // The knob follows the finger, held on the boundary circle.
    Vector2 knob = to_local(at);
    // Local units, so no scale here: (30, 40) has length 50 and becomes (14.4, 19.2).
    if (knob.length() > boundary) knob = knob.normalized() * boundary;
    knob_->set_position(knob);
    if (touch_center.distance_to(at) > deadzone * scale) is_dragging = true;
    ongoing_drag = index;
}

void JoystickButton::release_touch() {
    is_touching = false;
    ongoing_touch = -1;
    Node2D* holder = container();
    if (holder && has_orig_position) holder->set_position(orig_position);
    has_orig_position = false;
    // A tap that never dragged leaves no centre behind for another finger's drag to use.
    if (ongoing_drag == -1) touch_center = kNoTouch;
}

void JoystickButton::release_drag() {
    ongoing_drag = -1;
    ongoing_touch = -1;
    is_dragging = false;
    is_touching = false;
    touch_center = kNoTouch;
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    tween_->tween_method<Vector2>([this](const Vector2& p) { knob_->set_position(p); }, knob_->get_position(), {},
                                  kKnobHomeSeconds)
        .set_trans(TransitionType::Expo)
        .set_ease(EaseType::Out);
}

Vector2 JoystickButton::get_direction() const {
    if (!is_dragging || !has_touch_center()) return {};
    const Vector2 offset = center_->get_global_position() - touch_center;
    const Transform2D t = get_global_transform();
    if (offset.length() < deadzone * scale_x()) return {};
    // Dividing by the scaled boundary gives length 1 at full tilt: at scale 2, an offset of 48 to
    // the right gives 48 / (24 * 2) = 1.
    return {offset.x / (boundary * t.x.length()), offset.y / (boundary * t.y.length())};
}

}  // namespace qm
