#pragma once
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/physics/Rope.h"
#include "engine/render/Line2D.h"

namespace qm {

// The fishing line between the rod's tip and the bobber (node "FishingRodLine"): a rope of
// short pieces laid from one anchor to the other that hangs and sways as the ends move,
// drawn as a white line one pixel wide.
class PlayerFishingRodLine : public Line2D {
public:
    static constexpr double kDefaultPieceLength = 3.0;
    static constexpr double kDefaultTolerance = 3.0;
    // The laid line is a little longer than the gap, so it hangs.
    static constexpr double kSlack = 1.04;
    static constexpr double kLineWidth = 1.0;

    PlayerFishingRodLine();

    void _physics_process(double delta) override;

    double piece_length = kDefaultPieceLength;
    double tolerance = kDefaultTolerance;
    // The anchors the line hangs between.
    void set_anchors(Node2D* start, Node2D* end);

    // Lays a new line from `start` to `end` (global points): as many pieces as fit, stopping
    // early once a piece ends within `tolerance` of the end; none when they are too close.
    void spawn_line(const Vector2& start, const Vector2& end);
    // Frees the line: nothing is drawn until the next spawn.
    void clear_line();

    // The pieces between the two anchors.
    int get_piece_count() const { return pieces_; }
    const std::vector<Vector2>& line_points() const { return get_points(); }

private:
    void refresh_points();

    Rope rope_;
    WeakRef<Node2D> start_;
    WeakRef<Node2D> end_;
    int pieces_ = 0;
    bool laid_ = false;
};

}  // namespace qm
