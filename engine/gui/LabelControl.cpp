/*
 * Lays out a text lazily, caches the result, and uses that one layout for measuring, placing and
 * drawing. Setters that change the shown text, its wrapping or its font go through invalidate(),
 * which drops the cache and tells the parent if the minimum size moved. Colours and vertical
 * alignment are read at draw time and leave the cache alone.
 */
#include "engine/gui/LabelControl.h"

#include <algorithm>
#include <cmath>

#include "engine/text/TextDrawer.h"
#include "engine/text/TranslationServer.h"
#include "engine/text/UnicodeCase.h"

namespace qm {

LabelControl::LabelControl(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Ignore);
    TranslationServer::locale_changed().connect(this, [this] {
        if (translate_) invalidate();
    });
    resized.connect(this, [this] {
        // Wrapped text needs another height at another width.
        if (autowrap_) refresh_minimum();
    });
}

void LabelControl::invalidate() {
    layout_valid_ = false;
    refresh_minimum();
}

void LabelControl::refresh_minimum() {
    // Measuring rebuilds a stale layout at once, so the comparison uses the new text.
    const Vector2 now = get_minimum_size();
    if (now == last_minimum_) return;
    // Stored before the parent is told: if that resizes this label, the resized listener comes
    // back here and must compare against the new size.
    last_minimum_ = now;
    update_minimum_size();
}

void LabelControl::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

void LabelControl::set_translate(bool on) {
    translate_ = on;
    invalidate();
}

void LabelControl::set_uppercase(bool on) {
    uppercase_ = on;
    invalidate();
}

void LabelControl::set_autowrap(bool on) {
    autowrap_ = on;
    invalidate();
}

void LabelControl::set_align(HorizontalAlignment align) {
    // Horizontal alignment is an option the layout is built with, so the cached one no longer
    // fits.
    align_ = align;
    layout_valid_ = false;
}

void LabelControl::set_valign(VerticalAlignment align) { valign_ = align; }

void LabelControl::set_outline(int size, const Color& color) {
    outline_size_ = size;
    outline_color_ = color;
}

void LabelControl::set_font_color(const Color& color) { font_color_ = color; }

void LabelControl::set_font_size(int pixel_size) {
    own_font_ = pixel_size > 0 ? Font::get_default(pixel_size) : nullptr;
    invalidate();
}

Font& LabelControl::font() const { return own_font_ ? *own_font_ : theme_font(); }

std::string LabelControl::get_shown_text() const {
    // Translation comes first because text_ is the lookup key; upper-casing it beforehand would
    // look up a different key.
    std::string shown = translate_ ? tr(text_) : text_;
    return uppercase_ ? UnicodeCase::to_upper(shown) : shown;
}

std::vector<TextSpan> LabelControl::make_spans(const std::string& shown) const { return {TextSpan{shown, {}, ""}}; }

// The returned reference is to the cache itself, which the next rebuild overwrites in place.
const TextLayout& LabelControl::get_layout() const {
    Font& f = font();
    const double width = wrap_width();
    const uint64_t revision = TranslationServer::get_revision();
    // Width, translation revision and font can change without a call to invalidate(), so each is
    // checked against what the cached layout was built from.
    if (layout_valid_ && width == layout_width_ && revision == layout_revision_ && &f == layout_font_) return layout_;
    TextLayoutOptions options;
    options.max_width = width;
    options.align = align_;
    layout_ = TextLayout::build(f, make_spans(get_shown_text()), options);
    layout_valid_ = true;
    layout_width_ = width;
    layout_revision_ = revision;
    layout_font_ = &f;
    return layout_;
}

// The outline adds its size on both sides: a 40.3 by 12 text with an outline of 2 needs 45 by 16
// on one line.
Vector2 LabelControl::get_minimum_size() const {
    const Vector2 text = get_layout().get_size();
    const double pad = 2.0 * outline_size_;
    // Wrapped text can be narrowed down to nothing; its height follows.
    return {autowrap_ ? 0.0 : std::ceil(text.x) + pad, std::ceil(text.y) + pad};
}

Vector2 LabelControl::get_text_origin() const {
    const TextLayout& layout = get_layout();
    const Vector2 size = get_size();
    const Vector2 text = layout.get_size();
    Vector2 at{static_cast<double>(outline_size_), static_cast<double>(outline_size_)};
    // Wrapped lines are aligned by the layout within the width; one-line text is placed here.
    if (!autowrap_) {
        // A text 41 wide in a control 100 wide starts at floor(59 / 2) = 29; the floor keeps it on
        // a whole pixel.
        if (align_ == HorizontalAlignment::Center) at.x = std::floor((size.x - text.x) / 2);
        if (align_ == HorizontalAlignment::Right) at.x = size.x - text.x - outline_size_;
    }
    if (valign_ == VerticalAlignment::Center) at.y = std::floor((size.y - text.y) / 2);
    if (valign_ == VerticalAlignment::Bottom) at.y = size.y - text.y - outline_size_;
    return at;
}

TextStyle LabelControl::make_style() const {
    TextStyle style;
    // The theme is asked on every call, so a label without its own colour follows the current
    // theme.
    style.color = font_color_ ? *font_color_ : theme_color("font_color");
    style.outline_size = outline_size_;
    style.outline_color = outline_color_;
    return style;
}

void LabelControl::set_visible_characters(int count) {
    // Any negative count becomes -1, the value for drawing everything.
    const int clamped = std::max(count, -1);
    visible_characters_ = clamped;
}

int LabelControl::get_total_character_count() const { return static_cast<int>(get_layout().get_glyph_count()); }

void LabelControl::_draw(Canvas& canvas) {
    const TextLayout& layout = get_layout();
    if (visible_characters_ < 0 || static_cast<size_t>(visible_characters_) >= layout.get_glyph_count()) {
        TextDrawer::draw(canvas, layout, get_text_origin(), make_style());
        return;
    }
    // The origin comes from the full layout, not the truncated one, so centred or right-aligned
    // text stays put while its characters are revealed.
    TextDrawer::draw(canvas, layout.truncated(static_cast<size_t>(visible_characters_)), get_text_origin(), make_style());
}

}  // namespace qm
