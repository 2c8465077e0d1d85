#pragma once

namespace qm {

// What a control does with the pointer over it.
enum class MouseFilter {
    Stop,    // takes the event: nothing behind it and nothing in the world hears it
    Pass,    // hears it, then hands what it did not use on to its parent control
    Ignore,  // is not hit at all (its children still are)
};

// How a control takes the keyboard and gamepad focus.
enum class FocusMode {
    None,   // never
    Click,  // only by a pointer press or grab_focus
    All,    // also by navigation with keys and gamepad
};

// The sides of a rectangle, in the order anchors, offsets and focus neighbours use.
enum class Side { Left = 0, Top = 1, Right = 2, Bottom = 3 };

// How a container places a child along one axis: filled or shrunk to its minimum, and whether
// it takes a share of the room left over.
enum SizeFlags : int {
    SIZE_SHRINK_BEGIN = 0,
    SIZE_FILL = 1,
    SIZE_EXPAND = 2,
    SIZE_EXPAND_FILL = SIZE_FILL | SIZE_EXPAND,
    SIZE_SHRINK_CENTER = 4,
    SIZE_SHRINK_END = 8,
};

// Where a text or picture sits vertically inside its control.
enum class VerticalAlignment { Top, Center, Bottom };

}  // namespace qm
