#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace qm {

// The background of a panel, button or field: a nine-slice picture of the skin, or a flat
// pixel-art box (fill, a one-pixel outline with open corners, a light top edge and a shaded
// bottom edge). Content margins keep text and children off the border.
class StyleBox {
public:
    StyleBox() = default;
    static StyleBox flat(const Color& fill, const Color& outline, const Color& light, const Color& shade,
                         double content_margin);
    // `region` is the frame of the sheet; `margins` the nine-slice borders in texture pixels.
    static StyleBox textured(std::shared_ptr<Texture> texture, const Rect2& region, const NinePatchMargins& margins,
                             double content_margin);

    bool is_empty() const { return !texture_ && fill_.a <= 0.0 && outline_.a <= 0.0; }
    bool is_textured() const { return texture_ != nullptr; }
    void draw(Canvas& canvas, const Rect2& rect, const Color& modulate = {}) const;
    // The rectangle inside the content margins.
    Rect2 content_rect(const Rect2& rect) const;
    // The smallest size that shows the border whole.
    Vector2 get_minimum_size() const;
    double get_content_margin() const { return content_margin_; }
    void set_content_margin(double margin) { content_margin_ = margin; }

private:
    std::shared_ptr<Texture> texture_;
    Rect2 region_{};
    NinePatchMargins margins_{};
    Color fill_{0, 0, 0, 0};
    Color outline_{0, 0, 0, 0};
    Color light_{0, 0, 0, 0};
    Color shade_{0, 0, 0, 0};
    double content_margin_ = 0.0;
};

}  // namespace qm
