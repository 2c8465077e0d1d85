#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace qm {

// How a laid-out text is painted. Spans with a colour of their own override `color`.
struct TextStyle {
    Color color{1, 1, 1, 1};
    // Pixels of outline around every glyph; 0 for none.
    int outline_size = 0;
    Color outline_color{0, 0, 0, 1};
    // A copy of the text (with its outline) drawn first, offset; none while the offset is zero
    // or the colour transparent.
    Vector2 shadow_offset{};
    Color shadow_color{0, 0, 0, 0.5};
};

}  // namespace qm
