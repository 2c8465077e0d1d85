/*
 * Works out the scale, offset and visible canvas area from the base size, shrink factor and output
 * size. Each setter limits its input and runs update, so the results follow the inputs at once and
 * the setters can be called in any order.
 */
#include "engine/render/ViewportStretch.h"

#include <algorithm>
#include <cmath>

namespace qm {

ViewportStretch& ViewportStretch::main() {
    static ViewportStretch stretch;
    return stretch;
}

void ViewportStretch::set_base_size(Vector2i size) {
    base_ = {std::max(1, size.x), std::max(1, size.y)};
    update();
}

void ViewportStretch::set_shrink(double shrink) {
    // Infinity has to be caught apart, because max would let it through.
    shrink_ = std::isfinite(shrink) ? std::max(1.0, shrink) : 1.0;
    update();
}

void ViewportStretch::set_output_size(Vector2i size) {
    output_ = {std::max(1, size.x), std::max(1, size.y)};
    update();
}

Transform2D ViewportStretch::get_transform() const { return {{scale_, 0.0}, {0.0, scale_}, offset_}; }

void ViewportStretch::update() {
    const double base_aspect = static_cast<double>(base_.x) / base_.y;
    const double out_aspect = static_cast<double>(output_.x) / output_.y;
    Vector2 area{static_cast<double>(base_.x), static_cast<double>(base_.y)};
    // A 1920 x 1200 output is narrower in aspect than a 1280 x 720 base, so the area grows to 1280
    // x 800 and the scale is 1.5.
    if (out_aspect > base_aspect) {
        area.x = base_.y * out_aspect;
    } else if (out_aspect < base_aspect) {
        area.y = base_.x / out_aspect;
    }
    visible_ = (area / shrink_).floor();
    visible_ = {std::max(1.0, visible_.x), std::max(1.0, visible_.y)};
    scale_ = std::min(output_.x / visible_.x, output_.y / visible_.y);
    const double whole = std::round(scale_);
    if (whole >= 1.0 && std::fabs(scale_ - whole) < kWholeScaleTolerance) {
        scale_ = whole;
        // The snapped scale may leave a sliver at an edge: show a little more canvas there.
        visible_ = {std::ceil(output_.x / scale_), std::ceil(output_.y / scale_)};
    }
    // After a snap the canvas can overhang the output: 2561 x 1440 gives scale 2, 1281 x 720 units
    // and an x offset of -1.
    offset_ = ((Vector2{static_cast<double>(output_.x), static_cast<double>(output_.y)} - visible_ * scale_) * 0.5).floor();
}

}  // namespace qm
