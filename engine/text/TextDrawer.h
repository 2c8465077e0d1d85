#pragma once
#include "engine/core/Vector2.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace qm {

class Canvas;

// Paints a TextLayout on a canvas: shadow, then outline, then the glyphs, each from the
// font's glyph atlas.
class TextDrawer {
public:
    // `position` is the layout's top-left corner in the canvas' current coordinates.
    static void draw(Canvas& canvas, const TextLayout& layout, const Vector2& position, const TextStyle& style);
};

}  // namespace qm
