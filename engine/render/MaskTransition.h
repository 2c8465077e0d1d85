#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/render/Texture.h"

namespace qm {

// A screen cover shaped by a greyscale mask picture: a pixel is painted in `masking_color`
// where the mask's grey value lies between `cutoff_two` (below) and `cutoff_one` (above),
// with a soft edge `smooth_size` wide, and left clear elsewhere. Moving a cut-off from -0.1 to
// 1.1 sweeps the cover on or off the screen in the order of the mask's values. The cover is
// worked out on the CPU at a reduced size and stretched over the rectangle (or the whole view).
class MaskTransition : public Node2D {
public:
    // The cover is worked out at most this wide; masks are scaled down to it.
    static constexpr int kMaxCoverWidth = 480;
    static constexpr double kDefaultSmoothSize = 0.001;

    explicit MaskTransition(std::string name = "MaskTransition") : Node2D(std::move(name)) {}

    // The grey of each pixel is its red channel. Null removes the mask (nothing is drawn).
    void set_mask(const std::shared_ptr<Texture>& mask);
    bool has_mask() const { return mask_w_ > 0; }
    const Color& get_masking_color() const { return color_; }
    void set_masking_color(const Color& c);
    double get_smooth_size() const { return smooth_; }
    void set_smooth_size(double s);
    double get_cutoff_one() const { return cutoff_one_; }
    void set_cutoff_one(double c);
    double get_cutoff_two() const { return cutoff_two_; }
    void set_cutoff_two(double c);

    const Vector2& get_size() const { return size_; }
    void set_size(const Vector2& size) { size_ = size; }
    bool is_covering_view() const { return cover_view_; }
    void set_cover_view(bool on) { cover_view_ = on; }

    // The cover's opacity (0 to 1) for a mask grey value.
    double coverage(double grey) const;
    // The cover as it stands, brought up to date; null without a mask.
    const Texture* get_cover();
    // Draws the cover over `rect` (for controls that hold a transition without adding it).
    void draw_cover(Canvas& canvas, const Rect2& rect);
    void _draw(Canvas& canvas) override;

private:
    void refresh();

    // The mask's greys (0 to 255) at the cover's size.
    std::vector<uint8_t> grey_;
    int mask_w_ = 0;
    int mask_h_ = 0;
    std::shared_ptr<Texture> cover_;
    bool dirty_ = true;
    Color color_{};
    double smooth_ = kDefaultSmoothSize;
    double cutoff_one_ = -0.1;
    double cutoff_two_ = -0.1;
    Vector2 size_{};
    bool cover_view_ = true;
};

}  // namespace qm
