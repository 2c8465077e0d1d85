/*
 * Lays a rope between two points and redraws it after each physics step. The anchors are held
 * weakly and give the rope its ends.
 */
#include "Actor/PlayerFishingRodLine.h"

#include <cmath>

namespace qm {

PlayerFishingRodLine::PlayerFishingRodLine() : Line2D("FishingRodLine") {
    set_width(kLineWidth);
    set_default_color({1.0, 1.0, 1.0, 1.0});
}

void PlayerFishingRodLine::set_anchors(Node2D* start, Node2D* end) {
    start_ = WeakRef<Node2D>(start);
    end_ = WeakRef<Node2D>(end);
}

void PlayerFishingRodLine::spawn_line(const Vector2& start, const Vector2& end) {
    clear_line();
    const double distance = start.distance_to(end);
    const int n = piece_length > 0.0 ? static_cast<int>(std::round(distance / piece_length)) : 0;
    // A gap under half a piece rounds to none and leaves the line cleared.
    if (n <= 0) return;
    // Pieces go one after another from the start; the last is the first that ends near the end.
    int pieces = 0;
    // With a gap of 8, pieces of 3 and tolerance 3, n is 3, but after two pieces only 2 remain, so
    // it stops at 2.
    while (pieces < n) {
        ++pieces;
        if (distance - pieces * piece_length <= tolerance) break;
    }
    pieces_ = pieces;
    // A straight line of one piece is taut; longer ones hang.
    rope_.lay(start, end, pieces_ + 1, pieces_ > 1 ? kSlack : 1.0);
    laid_ = true;
    refresh_points();
}

void PlayerFishingRodLine::clear_line() {
    laid_ = false;
    pieces_ = 0;
    clear_points();
}

void PlayerFishingRodLine::_physics_process(double delta) {
    if (!laid_) return;
    // An anchor that is gone leaves its end where it was.
    if (const Node2D* s = start_.get()) rope_.set_start(s->get_global_position());
    if (const Node2D* e = end_.get()) rope_.set_end(e->get_global_position());
    rope_.step(delta);
    refresh_points();
}

void PlayerFishingRodLine::refresh_points() {
    std::vector<Vector2> points;
    points.reserve(rope_.get_points().size());
    // The rope works in global points, while the line draws in its own space.
    for (const Vector2& p : rope_.get_points()) points.push_back(to_local(p));
    if (points.size() < 2) points.clear();
    set_points(std::move(points));
}

}  // namespace qm
