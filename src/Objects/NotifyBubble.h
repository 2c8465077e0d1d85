#pragma once
#include <functional>

#include "engine/core/Node2D.h"
#include "engine/core/Vector2.h"

namespace qm {

class AnimationPlayer;
class Sprite;

// The bubble over a bee house or fish trap that shows an item's icon while something waits:
// "notify_start" pops it up, "notify" bobs it, "notify_end" lets it go.
class NotifyBubble : public Node2D {
public:
    static constexpr double kPopSeconds = 0.3;
    static constexpr double kBobSeconds = 1.2;
    static constexpr double kBobPixels = 1.5;
    static constexpr double kEndSeconds = 0.25;
    static constexpr double kStartScale = 0.25;

    NotifyBubble();

    void _ready() override;

    // Whether "notify" follows the pop-up (asked when "notify_start" ends).
    std::function<bool()> keep_showing;

    void set_icon_frame(int frame);
    int get_icon_frame() const;
    void pop_up();
    void go();
    // Shown at once, bobbing (a restored producer).
    void show_waiting();
    bool is_showing() const;

    AnimationPlayer* get_animation() const { return animation_; }

private:
    void build_animations();

    Sprite* bubble_ = nullptr;
    Sprite* icon_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace qm
