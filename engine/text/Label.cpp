/*
 * Holds a text with its settings and lays it out when needed. Setters that affect the layout mark
 * it stale; get_layout then translates, parses, upper-cases and builds it again. Drawing,
 * measuring and get_shown_text go through get_layout.
 */
#include "engine/text/Label.h"

#include "engine/text/RichText.h"
#include "engine/text/TextDrawer.h"
#include "engine/text/TranslationServer.h"
#include "engine/text/UnicodeCase.h"

namespace qm {

void Label::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

void Label::set_translate(bool on) {
    translate_ = on;
    invalidate();
}

void Label::set_rich(bool on) {
    rich_ = on;
    invalidate();
}

void Label::set_uppercase(bool on) {
    uppercase_ = on;
    invalidate();
}

// Also drops a font given through set_font, so the default chain at the new size takes its place.
void Label::set_font_size(int pixel_size) {
    if (pixel_size < 1) return;
    font_size_ = pixel_size;
    font_.reset();
    invalidate();
}

void Label::set_font(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    invalidate();
}

// Loaded on first use; passing null to set_font brings the default back the same way.
const std::shared_ptr<Font>& Label::get_font() const {
    if (!font_) font_ = Font::get_default(font_size_);
    return font_;
}

// The layout is built from font, spans and options, so a style change needs no invalidate.
void Label::set_outline(int size, const Color& color) {
    style_.outline_size = size;
    style_.outline_color = color;
}

void Label::set_shadow(const Vector2& offset, const Color& color) {
    style_.shadow_offset = offset;
    style_.shadow_color = color;
}

void Label::set_align(HorizontalAlignment align) {
    options_.align = align;
    invalidate();
}

void Label::set_wrap_width(double width) {
    options_.max_width = std::max(0.0, width);
    invalidate();
}

void Label::set_line_spacing(double pixels) {
    options_.line_spacing = pixels;
    invalidate();
}

std::string Label::get_shown_text() const {
    std::string shown;
    for (const TextSpan& span : get_layout().get_spans()) shown += span.text;
    return shown;
}

const TextLayout& Label::get_layout() const {
    const uint64_t revision = TranslationServer::get_revision();
    // A new translation revision makes the layout stale without any setter being called.
    if (layout_valid_ && layout_revision_ == revision) return layout_;
    const std::string translated = translate_ ? TranslationServer::translate(text_) : text_;
    // Without rich, the text becomes a single span, so markup characters are shown as written.
    std::vector<TextSpan> spans = rich_ ? RichText::parse(translated) : std::vector<TextSpan>{{translated, std::nullopt, ""}};
    // Upper case after the markup is read, so tags and colour names stay as written.
    if (uppercase_) {
        for (TextSpan& span : spans) span.text = UnicodeCase::to_upper(span.text);
    }
    layout_ = TextLayout::build(*get_font(), spans, options_);
    layout_valid_ = true;
    layout_revision_ = revision;
    return layout_;
}

void Label::_draw(Canvas& canvas) { TextDrawer::draw(canvas, get_layout(), {}, style_); }

}  // namespace qm
