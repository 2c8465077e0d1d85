/*
 * Simulates a rope by Verlet integration: a point's velocity is not stored but read from the gap
 * between its current and previous positions. Laying the rope sizes the per-point arrays together,
 * with one rest length fewer than points. Each step first moves the free points by inertia and
 * gravity, then sweeps the links several times to pull overlong ones back. Pinned points hold
 * still throughout a step.
 */
#include "engine/physics/Rope.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtils.h"

namespace qm {

void Rope::lay(const Vector2& from, const Vector2& to, int links, double slack) {
    links = std::clamp(links, 1, MAX_LINKS);
    slack = std::max(slack, 0.0);
    const size_t n = static_cast<size_t>(links) + 1;
    points_.resize(n);
    for (size_t i = 0; i < n; ++i) points_[i] = from.lerp(to, static_cast<double>(i) / links);
    // Equal positions mean the rope starts at rest.
    previous_ = points_;
    before_step_ = points_;
    inverse_mass_.assign(n, 1.0);
    pinned_.assign(n, false);
    pinned_.front() = pinned_.back() = true;
    // A distance of 100 over 4 links with slack 1.2 gives each link a rest length of 30, so the
    // rope can sag; slack below 1 keeps it taut.
    rest_.assign(n - 1, from.distance_to(to) / links * slack);
}

void Rope::lay_by_length(const Vector2& from, const Vector2& to, double link_length, double slack) {
    const double distance = from.distance_to(to);
    // A link length near zero asks for more links than any line needs, or an int holds.
    const double wanted = link_length > 0.0 ? std::round(distance / link_length) : 0.0;
    const int links = math::to_int_or(std::min(wanted, double{MAX_LINKS}), 0);
    // A distance under half a link rounds to no links and empties the rope: 4 over 10 gives 0,
    // while 26 over 10 gives 3.
    if (links < 1) {
        points_.clear();
        previous_.clear();
        before_step_.clear();
        inverse_mass_.clear();
        pinned_.clear();
        rest_.clear();
        return;
    }
    lay(from, to, links, slack);
}

void Rope::pin(int index, const Vector2& position, bool pinned) {
    if (!valid(index)) return;
    const size_t i = static_cast<size_t>(index);
    pinned_[i] = pinned;
    if (!pinned) return;
    points_[i] = position;
    // Without this, the jump to the new place would count as velocity once the point is released.
    previous_[i] = position;
}

bool Rope::is_pinned(int index) const { return valid(index) && pinned_[static_cast<size_t>(index)]; }

void Rope::set_point_mass(int index, double mass) {
    if (!valid(index)) return;
    // Zero or negative mass falls back to 1.
    inverse_mass_[static_cast<size_t>(index)] = mass > 0.0 ? 1.0 / mass : 1.0;
}

double Rope::get_point_mass(int index) const {
    return valid(index) ? 1.0 / inverse_mass_[static_cast<size_t>(index)] : 0.0;
}

void Rope::set_damping(double damping) { damping_ = std::clamp(damping, 0.0, 1.0); }

void Rope::set_stiffness(double stiffness) { stiffness_ = std::clamp(stiffness, 0.01, 1.0); }

Vector2 Rope::get_point(int index) const { return valid(index) ? points_[static_cast<size_t>(index)] : Vector2{}; }

Vector2 Rope::get_sag(int index) const {
    if (!valid(index) || points_.size() < 2) return {};
    // Sag is measured from the straight line between the end points; index 1 of 5 points compares
    // with a quarter of the way.
    const double t = static_cast<double>(index) / static_cast<double>(points_.size() - 1);
    return points_[static_cast<size_t>(index)] - points_.front().lerp(points_.back(), t);
}

Vector2 Rope::get_point_motion(int index) const {
    return valid(index) ? points_[static_cast<size_t>(index)] - before_step_[static_cast<size_t>(index)] : Vector2{};
}

void Rope::step(double delta) {
    if (points_.empty() || delta <= 0.0) return;
    // Kept apart from previous_, which pin() overwrites, so get_point_motion() still sees a pinned
    // point being moved.
    before_step_ = points_;
    const Vector2 fall = gravity_ * (delta * delta);
    for (size_t i = 0; i < points_.size(); ++i) {
        if (pinned_[i]) continue;
        const Vector2 velocity = (points_[i] - previous_[i]) * damping_;
        // Saved before the links are relaxed, so their corrections carry into the next step's
        // velocity.
        previous_[i] = points_[i];
        points_[i] += velocity + fall;
    }
    for (int pass = 0; pass < iterations_; ++pass) relax_links(pass % 2 == 1);
}

void Rope::relax_links(bool backward) {
    // Sweeping both ways in turn keeps the line from leaning toward one end.
    const size_t links = points_.size() - 1;
    for (size_t k = 0; k < links; ++k) {
        const size_t i = backward ? links - 1 - k : k;
        Vector2& a = points_[i];
        Vector2& b = points_[i + 1];
        const double wa = pinned_[i] ? 0.0 : inverse_mass_[i];
        const double wb = pinned_[i + 1] ? 0.0 : inverse_mass_[i + 1];
        const double w = wa + wb;
        // Two pinned ends cannot move, and the shares below would divide by zero.
        if (w == 0.0) continue;
        const Vector2 ab = b - a;
        const double length = ab.length();
        // Links only pull; a slack link hangs loose.
        if (length <= rest_[i] || length == 0.0) continue;
        // With length 12, rest 10 and stiffness 1 the excess is 2: equal masses move 1 each, and a
        // pinned end leaves all 2 to the other.
        const Vector2 fix = ab * ((length - rest_[i]) / length * stiffness_);
        a += fix * (wa / w);
        b -= fix * (wb / w);
    }
}

}  // namespace qm
