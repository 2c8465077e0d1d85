/*
 * Turns spans into placed glyphs in stages: the text is decoded into one list of characters that
 * remember their span, each gets a face and an advance, paragraphs are cut into lines by width,
 * and each line is then positioned and finally shifted for alignment. Hit-testing and truncation
 * work on the stored result without laying out again. The layout copies the spans but only points
 * to the font and its faces, so these must outlive it.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {

// A no-break space (U+00A0) is not one of these, so it counts toward a line's width like a letter.
bool is_space(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Punctuation that must not start a line in Chinese and Japanese text.
bool is_closing(char32_t c) {
    constexpr std::u32string_view kClosing = U"、。，．：；？！）」』】〉》〕〙〛ー…・ゝゞヽヾ々ぁぃぅぇぉっゃゅょァィゥェォッャュョ)]},.:;?!";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool is_opening(char32_t c) {
    constexpr std::u32string_view kOpening = U"（「『【〈《〔〘〚([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

}  // namespace

// Tells whether a line may end with item i; `end` is exclusive, and the last item is refused
// because nothing follows it. In a run of spaces only the last one allows a break, so the whole
// run stays on the upper line.
bool TextLayout::can_break_after(const std::vector<Item>& items, size_t i, size_t end) {
    if (i + 1 >= end) return false;
    const char32_t c = items[i].code;
    const char32_t next = items[i + 1].code;
    if (is_space(c)) return !is_space(next);
    if (is_closing(next) || is_opening(c)) return false;
    return Font::is_cjk(c) || Font::is_cjk(next);
}

TextLayout TextLayout::build(Font& font, std::string_view text, const TextLayoutOptions& options) {
    return build(font, std::vector<TextSpan>{TextSpan{std::string(text), std::nullopt, ""}}, options);
}

Vector2 TextLayout::measure(Font& font, std::string_view text, double max_width) {
    TextLayoutOptions options;
    options.max_width = max_width;
    return build(font, text, options).get_size();
}

// Counts spaces but not line breaks or carriage returns, so it can be less than the number of
// characters in the text.
size_t TextLayout::get_glyph_count() const {
    size_t n = 0;
    for (const LayoutLine& line : lines_) n += line.glyphs.size();
    return n;
}

// Works on a copy and spends the allowance line by line: with lines of 5 and 4 glyphs, 7 keeps 5
// and 2. Line widths and the total size stay those of the full text, so nothing moves as more is
// shown.
TextLayout TextLayout::truncated(size_t glyphs) const {
    TextLayout out = *this;
    size_t left = glyphs;
    for (LayoutLine& line : out.lines_) {
        const size_t keep = std::min(left, line.glyphs.size());
        left -= keep;
        line.glyphs.resize(keep);
        // Runs beyond the cut must go first, since `keep - run.first` below is unsigned and would
        // wrap around for them.
        std::erase_if(line.runs, [keep](const GlyphRun& run) { return run.first >= keep; });
        for (GlyphRun& run : line.runs) run.count = std::min(run.count, keep - run.first);
    }
    return out;
}

// The right and bottom edges are exclusive, so neighbouring glyphs do not share a point. Where
// lines overlap, the upper one is asked first.
int TextLayout::span_at(const Vector2& point) const {
    for (const LayoutLine& line : lines_) {
        if (point.y < line.top || point.y >= line.top + line.height) continue;
        for (const LayoutGlyph& g : line.glyphs) {
            if (point.x >= g.position.x && point.x < g.position.x + g.advance) return g.span;
        }
    }
    return -1;
}

TextLayout TextLayout::build(Font& font, const std::vector<TextSpan>& spans, const TextLayoutOptions& options) {
    TextLayout layout;
    layout.font_ = &font;
    layout.spans_ = spans;
    std::u32string all;
    std::vector<std::pair<char32_t, int>> codes;
    for (size_t s = 0; s < spans.size(); ++s) {
        size_t pos = 0;
        while (pos < spans[s].text.size()) {
            const char32_t c = utf8::decode(spans[s].text, pos);
            if (c == '\r') continue;
            codes.emplace_back(c, static_cast<int>(s));
            all.push_back(c);
        }
    }
    const std::string language = options.language.empty() ? TranslationServer::get_language() : options.language;
    // The variant is chosen from the text of all spans together, so a change of colour or link
    // does not switch the faces of Chinese characters.
    const CjkVariant variant = Font::variant_for(all, language);

    std::vector<Item> items;
    items.reserve(codes.size());
    for (const auto& [code, span] : codes) {
        if (code == '\n') {
            // A line break stays in the list only to end its paragraph; it never becomes a glyph.
            items.push_back({code, span, nullptr, 0.0});
            continue;
        }
        // Fonts have no tab glyph: a tab is as wide as a few spaces.
        const char32_t shape = code == '\t' ? U' ' : code;
        const FontFace* face = font.face_for(shape, variant);
        if (!face) ++layout.missing_;
        const double advance = face ? face->get_advance(shape) * (code == '\t' ? kTabSpaces : 1) : 0.0;
        items.push_back({code, span, face, advance});
    }

    double top = 0.0;
    size_t start = 0;
    // The `<=` gives empty text one line and a closing "\n" an empty line after it: "a\n" has two
    // items and makes two lines.
    while (start <= items.size()) {
        size_t end = start;
        while (end < items.size() && items[end].code != '\n') ++end;
        // One paragraph, [start, end), broken greedily.
        size_t line_start = start;
        do {
            size_t line_end = end;
            if (options.max_width > 0) {
                double x = 0.0;
                size_t last_break = end;  // none yet
                for (size_t i = line_start; i < end; ++i) {
                    double advance = items[i].advance;
                    // Kerning is counted exactly as in add_line, including none for a line's first
                    // glyph; if the two differed, lines would wrap at another width than they are
                    // placed with.
                    if (i > line_start && items[i].face && items[i].face == items[i - 1].face) {
                        advance += items[i].face->get_kerning(items[i - 1].code, items[i].code);
                    }
                    // Spaces may hang past the edge, and the first item is always accepted, so
                    // each line makes progress. With advances of 10 and a limit of 35, "ab cd"
                    // reaches 40 at the c, so the line ends after the space at index 2; without an
                    // earlier break it would end before the c.
                    if (!is_space(items[i].code) && i > line_start && x + advance > options.max_width) {
                        line_end = last_break != end ? last_break + 1 : i;
                        break;
                    }
                    x += advance;
                    if (can_break_after(items, i, end)) last_break = i;
                }
            }
            layout.add_line(items, line_start, line_end, top, options);
            line_start = line_end;
            while (line_start < end && is_space(items[line_start].code)) ++line_start;
        } while (line_start < end);
        start = end + 1;
    }

    // Centred and right-aligned text fills the wrap width; with no wrap width, the widest line
    // decides.
    double width = options.align == HorizontalAlignment::Left ? 0.0 : options.max_width;
    for (const LayoutLine& line : layout.lines_) width = std::max(width, line.width);
    for (LayoutLine& line : layout.lines_) {
        const double share = options.align == HorizontalAlignment::Center  ? 0.5
                             : options.align == HorizontalAlignment::Right ? 1.0
                                                                             : 0.0;
        // Rounded down to keep whole-pixel steps: a line of 61 centred in 100 moves by 19, not
        // 19.5.
        const double shift = std::floor((width - line.width) * share);
        line.left += shift;
        for (LayoutGlyph& g : line.glyphs) g.position.x += shift;
    }
    // Each line added its spacing to `top`, so the one after the last line is taken off again.
    layout.size_ = {width, top - (layout.lines_.empty() ? 0.0 : options.line_spacing)};
    return layout;
}

// Places items [from, to) as one line and moves `top` to the next. The glyphs get their height
// only at the end, because the baseline depends on the tallest face in the line.
void TextLayout::add_line(const std::vector<Item>& items, size_t from, size_t to, double& top,
                          const TextLayoutOptions& options) {
    LayoutLine line;
    double ascent = 0.0, descent = 0.0;
    double x = 0.0;
    for (size_t i = from; i < to; ++i) {
        const Item& item = items[i];
        if (i > from && item.face && item.face == items[i - 1].face) {
            x += item.face->get_kerning(items[i - 1].code, item.code);
        }
        line.glyphs.push_back({item.code, item.face, {x, 0.0}, item.advance, item.span});
        x += item.advance;
        // Trailing spaces get glyphs but do not widen the line, so they do not disturb alignment.
        if (!is_space(item.code)) line.width = x;
        if (item.face) {
            ascent = std::max(ascent, static_cast<double>(item.face->get_ascent()));
            descent = std::max(descent, static_cast<double>(item.face->get_descent()));
        }
        if (line.runs.empty() || line.runs.back().face != item.face || line.runs.back().span != item.span) {
            line.runs.push_back({item.face, item.span, line.glyphs.size() - 1, 0});
        }
        ++line.runs.back().count;
    }
    // An empty line, or one with no face at all, takes its height from the primary face, so blank
    // lines keep their room.
    if (ascent == 0.0 && descent == 0.0) {
        if (const FontFace* primary = font_->get_primary_face()) {
            ascent = primary->get_ascent();
            descent = primary->get_descent();
        } else {
            ascent = font_->get_pixel_size();
        }
    }
    line.top = top;
    line.baseline = top + ascent;
    line.height = ascent + descent;
    for (LayoutGlyph& g : line.glyphs) g.position.y = line.baseline;
    lines_.push_back(std::move(line));
    top += ascent + descent + options.line_spacing;
}

}  // namespace qm
