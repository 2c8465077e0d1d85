#pragma once
#include "engine/core/Node2D.h"
#include "engine/core/Rect2.h"
#include "engine/core/Signal.h"

namespace qm {

// Tells when a rectangle (in this node's coordinates) leaves the current camera's view and
// when it comes back. It looks once a frame, in its process update, at the view as the first
// notifier of the frame found it; listeners start out told it is on screen, so the first look
// that finds it outside reports `screen_exited`. Entering the tree it looks at once without
// telling anyone, so a node just added (a bee picking its state in its first moment) gets the
// true answer from `is_on_screen` before its first frame. Without a current camera everything
// counts as on screen.
class VisibilityNotifier2D : public Node2D {
public:
    static constexpr Rect2 kDefaultRect{-10.0, -10.0, 20.0, 20.0};

    explicit VisibilityNotifier2D(std::string name = "VisibilityNotifier2D") : Node2D(std::move(name)) {}

    const Rect2& get_rect() const { return rect_; }
    void set_rect(const Rect2& rect) { rect_ = rect; }
    bool is_on_screen() const { return on_screen_; }

    // Looks now (the process update does it every frame).
    void update_on_screen();
    void _enter_tree() override;
    void _process(double delta) override;

    Signal<> screen_entered;
    Signal<> screen_exited;

private:
    // Whether the rectangle meets the current camera's view now.
    bool look() const;

    Rect2 rect_ = kDefaultRect;
    bool on_screen_ = true;
    // What the signals last told.
    bool reported_on_screen_ = true;
};

}  // namespace qm
