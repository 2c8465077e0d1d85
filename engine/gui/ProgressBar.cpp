/*
 * Draws a background, a fill as wide as get_ratio() says and, on request, a centred percentage.
 */
#include "engine/gui/ProgressBar.h"

#include <cmath>
#include <string>

#include "engine/text/TextDrawer.h"
#include "engine/text/TextLayout.h"

namespace qm {

ProgressBar::ProgressBar(std::string name) : Range(std::move(name)) { set_mouse_filter(MouseFilter::Ignore); }

void ProgressBar::set_percent_visible(bool on) {
    percent_visible_ = on;
    update_minimum_size();
}

Vector2 ProgressBar::get_minimum_size() const {
    double h = theme_constant("progress_height");
    // Measured on a fixed text, so the height does not change with the value.
    if (percent_visible_) h = std::max(h, TextLayout::measure(theme_font(), "100%").y);
    return {h, h};
}

void ProgressBar::_draw(Canvas& canvas) {
    const Rect2 whole({}, get_size());
    const StyleBox& background = stylebox("progress_background");
    background.draw(canvas, whole);
    const Rect2 inner = background.content_rect(whole);
    // Rounded to whole units: 98 wide at a ratio of 0.33 fills 32. A width that rounds to zero
    // draws no fill.
    const double filled = std::round(inner.size.x * get_ratio());
    if (filled > 0) stylebox("progress_fill").draw(canvas, Rect2(inner.position, {filled, inner.size.y}));
    if (!percent_visible_) return;
    // The share of the range, not the value: 100 in a range of 50 to 150 reads "50%".
    const std::string text = std::to_string(static_cast<int>(std::round(get_ratio() * 100))) + "%";
    const TextLayout layout = TextLayout::build(theme_font(), text);
    // Floored so that the text starts on whole coordinates.
    const Vector2 at = ((get_size() - layout.get_size()) * 0.5).floor();
    TextStyle style;
    style.color = theme_color("font_color_light");
    style.outline_size = 1;
    style.outline_color = theme_color("font_outline_color");
    TextDrawer::draw(canvas, layout, at, style);
}

}  // namespace qm
