#include "engine/text/TextDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"

namespace qm {

namespace {

// Every glyph of the layout once, in one colour or in the colours of their spans.
void draw_pass(Canvas& canvas, const TextLayout& layout, const Vector2& origin, int outline, const Color& color,
               bool span_colors) {
    if (color.a <= 0.0 && !span_colors) return;
    Font& font = *layout.get_font();
    const auto& spans = layout.get_spans();
    for (const LayoutLine& line : layout.get_lines()) {
        for (const GlyphRun& run : line.runs) {
            if (!run.face) continue;
            const TextSpan& span = spans[static_cast<size_t>(run.span)];
            const Color tint = span_colors && span.color ? *span.color : color;
            for (size_t i = run.first; i < run.first + run.count; ++i) {
                const LayoutGlyph& g = line.glyphs[i];
                const GlyphAtlas::Glyph& glyph = font.get_atlas().get(*run.face, g.code, outline);
                if (!glyph.texture) continue;
                const Vector2 at = origin + g.position + glyph.offset;
                canvas.draw_texture_rect_region(*glyph.texture, Rect2(at, glyph.region.size), glyph.region, tint);
            }
        }
    }
}

// Renders every glyph the passes will need before any is drawn: a page changed after it was
// drawn is uploaded again, so adding glyphs between draws would upload it once per glyph.
void prepare(const TextLayout& layout, int outline) {
    GlyphAtlas& atlas = layout.get_font()->get_atlas();
    for (const LayoutLine& line : layout.get_lines()) {
        for (const LayoutGlyph& g : line.glyphs) {
            if (!g.face) continue;
            atlas.get(*g.face, g.code);
            if (outline > 0) atlas.get(*g.face, g.code, outline);
        }
    }
}

}  // namespace

void TextDrawer::draw(Canvas& canvas, const TextLayout& layout, const Vector2& position, const TextStyle& style) {
    if (!layout.get_font()) return;
    const Vector2 origin(std::round(position.x), std::round(position.y));
    const int outline = std::max(0, style.outline_size);
    prepare(layout, outline);
    if ((style.shadow_offset.x != 0.0 || style.shadow_offset.y != 0.0) && style.shadow_color.a > 0.0) {
        draw_pass(canvas, layout, origin + style.shadow_offset, outline, style.shadow_color, false);
    }
    if (outline > 0) draw_pass(canvas, layout, origin, outline, style.outline_color, false);
    draw_pass(canvas, layout, origin, 0, style.color, true);
}

}  // namespace qm
