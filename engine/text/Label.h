#pragma once
#include <memory>
#include <string>

#include "engine/core/Node2D.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace qm {

// A text in the world or on a layer, its top-left corner on the node. Shown texts come from
// translation keys: with `translate` on (the default) the text is a key and is looked up
// again whenever the locale changes. Rich texts read colour and link markup (RichText).
class Label : public Node2D {
public:
    static constexpr int kDefaultFontSize = 16;

    explicit Label(std::string name = "Label") : Node2D(std::move(name)) {}

    const std::string& get_text() const { return text_; }
    void set_text(std::string text);
    bool is_translating() const { return translate_; }
    void set_translate(bool on);
    bool is_rich() const { return rich_; }
    void set_rich(bool on);
    bool is_uppercase() const { return uppercase_; }
    void set_uppercase(bool on);

    // The game's default chain at the size unless a font of its own is given.
    void set_font_size(int pixel_size);
    void set_font(std::shared_ptr<Font> font);
    const std::shared_ptr<Font>& get_font() const;

    TextStyle& edit_style() { return style_; }
    const TextStyle& get_style() const { return style_; }
    void set_color(const Color& color) { style_.color = color; }
    void set_outline(int size, const Color& color);
    void set_shadow(const Vector2& offset, const Color& color);

    HorizontalAlignment get_align() const { return options_.align; }
    void set_align(HorizontalAlignment align);
    // Lines wrap at this width; 0 keeps each paragraph on one line.
    double get_wrap_width() const { return options_.max_width; }
    void set_wrap_width(double width);
    void set_line_spacing(double pixels);

    // What is shown: the translation, upper-cased when asked, without markup.
    std::string get_shown_text() const;
    const TextLayout& get_layout() const;
    Vector2 get_size() const { return get_layout().get_size(); }

    void _draw(Canvas& canvas) override;

private:
    void invalidate() { layout_valid_ = false; }

    std::string text_;
    bool translate_ = true;
    bool rich_ = false;
    bool uppercase_ = false;
    mutable std::shared_ptr<Font> font_;
    int font_size_ = kDefaultFontSize;
    TextStyle style_;
    TextLayoutOptions options_;
    mutable TextLayout layout_;
    mutable bool layout_valid_ = false;
    mutable uint64_t layout_revision_ = 0;
};

}  // namespace qm
