/*
 * Turns markup into spans, colours and underlines those with a link, and reports presses on them.
 * Spans made by make_spans come back through get_layout(), which both the hit test and the
 * underlines read, so the two match.
 */
#include "engine/gui/RichTextLabel.h"

#include "engine/input/InputEventMouseButton.h"
#include "engine/render/Canvas.h"
#include "engine/text/RichText.h"

namespace qm {

namespace {
// The underline of links sits this far below the baseline.
constexpr double kUnderlineDrop = 2.0;
}  // namespace

RichTextLabel::RichTextLabel(std::string name) : LabelControl(std::move(name)) {
    set_mouse_filter(MouseFilter::Stop);
    set_autowrap(true);
}

std::vector<TextSpan> RichTextLabel::make_spans(const std::string& shown) const {
    std::vector<TextSpan> spans = RichText::parse(shown);
    const Color link = theme_color("link_color");
    for (TextSpan& span : spans) {
        // Only spans without a colour of their own get the link colour, so colour markup inside a
        // link wins.
        if (!span.link.empty() && !span.color) span.color = link;
    }
    return spans;
}

std::string RichTextLabel::link_at(const Vector2& local) const {
    const TextLayout& layout = get_layout();
    // span_at takes a point relative to the text, hence the origin is subtracted. An index outside
    // the spans counts as no link.
    const int span = layout.span_at(local - get_text_origin());
    if (span < 0 || span >= static_cast<int>(layout.get_spans().size())) return "";
    return layout.get_spans()[static_cast<size_t>(span)].link;
}

void RichTextLabel::_gui_input(InputEvent& event) {
    auto* mb = dynamic_cast<InputEventMouseButton*>(&event);
    if (!mb || mb->get_button_index() != MOUSE_BUTTON_LEFT || !mb->is_pressed()) return;
    const std::string target = link_at(mb->get_position());
    // Presses beside a link stay unhandled.
    if (target.empty()) return;
    event.set_handled();
    meta_clicked.emit(target);
}

void RichTextLabel::_draw(Canvas& canvas) {
    LabelControl::_draw(canvas);
    const TextLayout& layout = get_layout();
    const Vector2 origin = get_text_origin();
    for (const LayoutLine& line : layout.get_lines()) {
        // One underline per run, so a link wrapped over two lines gets a line under each part.
        for (const GlyphRun& run : line.runs) {
            const TextSpan& span = layout.get_spans()[static_cast<size_t>(run.span)];
            // The empty-run check also guards the index of the last glyph below, which needs a
            // count of at least 1.
            if (span.link.empty() || run.count == 0) continue;
            const LayoutGlyph& first = line.glyphs[run.first];
            const LayoutGlyph& last = line.glyphs[run.first + run.count - 1];
            const double y = origin.y + line.baseline + kUnderlineDrop;
            // The last glyph's advance is added so that the line reaches its far side.
            const double x0 = origin.x + first.position.x, x1 = origin.x + last.position.x + last.advance;
            canvas.draw_rect(Rect2(x0, y, x1 - x0, 1), span.color.value_or(make_style().color));
        }
    }
}

}  // namespace qm
