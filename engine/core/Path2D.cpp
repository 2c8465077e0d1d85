/*
 * Turns a list of points into a way that can be sampled by distance. Setting the points measures a
 * running distance for each of them, and sampling brings the request into range, searches those
 * distances for the right piece and interpolates along it.
 */
#include "engine/core/Path2D.h"

#include <algorithm>
#include <cmath>

namespace qm {

void Path2D::set_points(std::vector<Vector2> points, bool closed) {
    points_ = std::move(points);
    closed_ = closed;
    measure();
}

// Moving all points equally leaves the distances between them alone, so nothing is measured again.
// Followers stay where they were until refreshed.
void Path2D::shift(const Vector2& by) {
    for (Vector2& point : points_) point += by;
}

void Path2D::measure() {
    reached_.assign(points_.size(), 0.0);
    length_ = 0.0;
    for (size_t i = 1; i < points_.size(); ++i) {
        length_ += (points_[i] - points_[i - 1]).length();
        reached_[i] = length_;
    }
    // The closing piece has no entry in `reached_`; it exists just as the gap between the last
    // entry and `length_`.
    if (closed_ && points_.size() > 1) length_ += (points_.front() - points_.back()).length();
}

double Path2D::wrap(double distance) const {
    if (!std::isfinite(distance) || length_ <= 0.0) return 0.0;
    if (!closed_) return std::clamp(distance, 0.0, length_);
    // `fmod` keeps the sign of its input: on a closed path of length 10, -3 stays -3 and becomes
    // 7.
    const double round = std::fmod(distance, length_);
    return round < 0.0 ? round + length_ : round;
}

Vector2 Path2D::sample(double distance) const {
    if (points_.empty()) return {};
    if (points_.size() == 1 || length_ <= 0.0) return points_.front();
    const double at = wrap(distance);
    // The piece that holds `at`: the last point reached at or before it.
    const auto next = std::upper_bound(reached_.begin(), reached_.end(), at);
    // The first entry is 0 and `at` is never negative, so the search lands past the beginning and
    // the subtraction cannot underflow. With entries 0, 4, 9 and `at` 6, `from` is 1 and the point
    // lies 2/5 along that piece.
    const size_t from = static_cast<size_t>(next - reached_.begin()) - 1;
    const Vector2& a = points_[from];
    const Vector2& b = from + 1 < points_.size() ? points_[from + 1] : points_.front();
    const double piece_end = from + 1 < points_.size() ? reached_[from + 1] : length_;
    const double piece = piece_end - reached_[from];
    // Reached at the end of an open path, where no piece follows, and it avoids dividing by zero.
    if (piece <= 0.0) return a;
    return a + (b - a) * ((at - reached_[from]) / piece);
}

}  // namespace qm
