#pragma once
#include "engine/gui/Range.h"
#include "engine/gui/TextureRegion.h"

namespace qm {

// A range shown by pictures: the under picture, the share of the progress picture the value
// fills, and the over picture on top. The fill runs along a side or round the centre (radial,
// clockwise or counter-clockwise from an initial angle over a number of degrees: the
// stamina ring).
class TextureProgress : public Range {
public:
    enum class Fill { LeftToRight, RightToLeft, TopToBottom, BottomToTop, Clockwise, CounterClockwise };
    // Segments of a full turn in the radial fill's outline.
    static constexpr int kRadialSegments = 64;

    explicit TextureProgress(std::string name = "TextureProgress");

    void set_under_texture(TextureRegion t);
    void set_progress_texture(TextureRegion t);
    void set_over_texture(TextureRegion t) { over_ = std::move(t); }
    void set_tint_progress(const Color& c) { tint_progress_ = c; }
    Fill get_fill_mode() const { return fill_; }
    void set_fill_mode(Fill fill) { fill_ = fill; }
    // Degrees, 0 at the top, growing clockwise.
    void set_radial_initial_angle(double degrees) { radial_initial_ = degrees; }
    void set_radial_fill_degrees(double degrees) { radial_fill_ = degrees; }
    // The part of the progress picture's rectangle (0..1 of it) that the fill covers, for
    // the fills along a side.
    Rect2 get_fill_share() const;
    // The outline of a radial fill, in the control's coordinates: the centre, then the arc.
    std::vector<Vector2> get_radial_outline() const;

    Vector2 get_minimum_size() const override;
    void _draw(Canvas& canvas) override;

private:
    bool is_radial() const { return fill_ == Fill::Clockwise || fill_ == Fill::CounterClockwise; }
    void draw_radial(Canvas& canvas) const;

    TextureRegion under_, progress_, over_;
    Color tint_progress_{};
    Fill fill_ = Fill::LeftToRight;
    double radial_initial_ = 0.0;
    double radial_fill_ = 360.0;
};

}  // namespace qm
