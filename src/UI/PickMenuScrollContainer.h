#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/gui/ScrollContainer.h"

namespace qm {

class Tween;

// A scroll area that the finger or the mouse drags directly, and that flicks on in the
// direction of the last tenth of a second of the drag when it is let go.
class PickMenuScrollContainer : public ScrollContainer {
public:
    // Only the samples this recent make up the flick.
    static constexpr uint64_t kFlickWindowMs = 100;
    static constexpr double kMaxFlickSeconds = 0.3;
    // The flick lasts its travel over this many pixels a second...
    static constexpr double kFlickPixelsPerSecond = 1000.0;
    // ...and goes on this many times its travel per second of flick.
    static constexpr double kFlickTravelFactor = 15.0;

    struct Flick {
        double seconds = 0.0;
        // Added to the scroll offsets (the content follows the finger, so it runs against it).
        Vector2 scroll_change{};
    };
    // The flick at a release at `release` and `now_ms`, from the drag's samples.
    static Flick flick_for(const std::vector<uint64_t>& times, const std::vector<Vector2>& positions,
                           uint64_t now_ms, const Vector2& release);

    explicit PickMenuScrollContainer(std::string name = "PickMenuScrollContainer");

    void _ready() override;
    // Every input event, before the controls inside it hear it.
    void watch_input(const InputEvent& event);
    // The drag is this container's own; the base's drag stays out.
    bool _wants_pointer_drag(const Vector2& /*screen_motion*/) const override { return false; }

    bool swiping = false;
    Vector2 swipe_start{};
    Vector2 swipe_mouse_start{};
    std::vector<uint64_t> swipe_mouse_times;
    std::vector<Vector2> swipe_mouse_positions;

private:
    Vector2 scroll_offsets() const { return {get_h_scroll(), get_v_scroll()}; }
    void set_scroll_offsets(const Vector2& offsets);

    std::shared_ptr<Tween> flick_;
};

}  // namespace qm
