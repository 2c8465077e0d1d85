#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/text/Font.h"
#include "engine/text/TextSpan.h"

namespace qm {

enum class HorizontalAlignment { Left, Center, Right };

struct TextLayoutOptions {
    // Lines wrap to stay within this width; 0 keeps each paragraph on one line.
    double max_width = 0.0;
    HorizontalAlignment align = HorizontalAlignment::Left;
    // Extra pixels between lines (negative draws them closer).
    double line_spacing = 0.0;
    // Picks the faces of Chinese characters ("ja", "zh", "ko"); empty: the current language.
    std::string language;
};

// One placed character. `position` is the pen on the baseline, from the layout's top left.
struct LayoutGlyph {
    char32_t code = 0;
    const FontFace* face = nullptr;  // null when no face has the character: nothing is drawn
    Vector2 position{};
    double advance = 0.0;
    int span = 0;  // index into TextLayout::get_spans()
};

// Consecutive glyphs of one line that share a face and a span.
struct GlyphRun {
    const FontFace* face = nullptr;
    int span = 0;
    size_t first = 0;
    size_t count = 0;
};

struct LayoutLine {
    std::vector<LayoutGlyph> glyphs;
    std::vector<GlyphRun> runs;
    double top = 0.0;
    double baseline = 0.0;
    double height = 0.0;
    // From the first glyph to the end of the last one that is not a space.
    double left = 0.0;
    double width = 0.0;
};

// Text broken into lines and placed glyph by glyph, apart from any drawing, so labels, rich
// text and controls measure and hit-test with the same numbers they draw with. Lines break at
// "\n", after spaces and between Chinese, Japanese or Korean characters (never before closing
// punctuation); a word wider than the line breaks where it must.
class TextLayout {
public:
    static constexpr int kTabSpaces = 4;

    TextLayout() = default;
    static TextLayout build(Font& font, const std::vector<TextSpan>& spans, const TextLayoutOptions& options = {});
    static TextLayout build(Font& font, std::string_view text, const TextLayoutOptions& options = {});
    // The size the text takes.
    static Vector2 measure(Font& font, std::string_view text, double max_width = 0.0);

    // The span under a point of the layout (links are clicked this way), -1 off the glyphs.
    int span_at(const Vector2& point) const;

    const std::vector<LayoutLine>& get_lines() const { return lines_; }
    const std::vector<TextSpan>& get_spans() const { return spans_; }
    // The widest line (or the wrap width for centred and right-aligned text) by the height of all lines.
    const Vector2& get_size() const { return size_; }
    size_t get_glyph_count() const;
    // The same layout with only its first `glyphs` characters (typed text shows this way); the
    // lines keep their places.
    TextLayout truncated(size_t glyphs) const;
    // Characters that no face of the font has.
    size_t get_missing_count() const { return missing_; }
    Font* get_font() const { return font_; }

private:
    struct Item {
        char32_t code;
        int span;
        const FontFace* face;
        double advance;
    };
    void add_line(const std::vector<Item>& items, size_t from, size_t to, double& top, const TextLayoutOptions& options);
    static bool can_break_after(const std::vector<Item>& items, size_t i, size_t end);

    Font* font_ = nullptr;
    std::vector<TextSpan> spans_;
    std::vector<LayoutLine> lines_;
    Vector2 size_{};
    size_t missing_ = 0;
};

}  // namespace qm
