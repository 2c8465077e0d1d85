#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/Control.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextSpan.h"
#include "engine/text/TextStyle.h"

namespace qm {

// A text in a GUI rectangle: aligned both ways, on one line or wrapped to the control's
// width (autowrap, which makes its minimum height follow the width), with an outline. With
// `translate` on (the default) the text is a translation key, shown again in the new language
// when the locale changes. It lets the pointer through to what is under it.
class LabelControl : public Control {
public:
    explicit LabelControl(std::string name = "Label");

    const std::string& get_text() const { return text_; }
    void set_text(std::string text);
    bool is_translating() const { return translate_; }
    void set_translate(bool on);
    bool is_uppercase() const { return uppercase_; }
    void set_uppercase(bool on);
    bool has_autowrap() const { return autowrap_; }
    void set_autowrap(bool on);
    HorizontalAlignment get_align() const { return align_; }
    void set_align(HorizontalAlignment align);
    VerticalAlignment get_valign() const { return valign_; }
    void set_valign(VerticalAlignment align);
    void set_outline(int size, const Color& color);
    int get_outline_size() const { return outline_size_; }
    // The theme's "font_color" unless set.
    void set_font_color(const Color& color);
    // The theme's font unless a size of its own is set (0 goes back to the theme's).
    void set_font_size(int pixel_size);

    // How many characters of the text are drawn (characters, not bytes); -1 draws them all.
    int get_visible_characters() const { return visible_characters_; }
    void set_visible_characters(int count);
    // The characters the text lays out to (what a visible count of -1 shows).
    int get_total_character_count() const;

    // The text as shown: translated, upper-cased when asked, without markup.
    std::string get_shown_text() const;
    const TextLayout& get_layout() const;
    // Where the layout's top-left corner is drawn, in the control's coordinates.
    Vector2 get_text_origin() const;

    Vector2 get_minimum_size() const override;
    void _draw(Canvas& canvas) override;

protected:
    // The spans of the shown text; rich text reads its markup here.
    virtual std::vector<TextSpan> make_spans(const std::string& shown) const;
    TextStyle make_style() const;
    void invalidate();

private:
    Font& font() const;
    // Tells the parent when the minimum size moved.
    void refresh_minimum();
    double wrap_width() const { return autowrap_ ? get_size().x : 0.0; }

    std::string text_;
    bool translate_ = true;
    bool uppercase_ = false;
    bool autowrap_ = false;
    HorizontalAlignment align_ = HorizontalAlignment::Left;
    VerticalAlignment valign_ = VerticalAlignment::Top;
    int outline_size_ = 0;
    Color outline_color_{};
    std::optional<Color> font_color_;
    std::shared_ptr<Font> own_font_;
    int visible_characters_ = -1;

    // The last layout and what it was made from.
    mutable TextLayout layout_;
    mutable bool layout_valid_ = false;
    mutable double layout_width_ = -1.0;
    mutable uint64_t layout_revision_ = 0;
    mutable const Font* layout_font_ = nullptr;
    Vector2 last_minimum_{};
};

}  // namespace qm
