#pragma once
#include "Level/SkyParticipants.h"
#include "engine/core/Node2D.h"
#include "engine/core/WeakRef.h"

namespace qm {

// The crickets of a clear evening (the level's node "WildLife/Crickets"): a few around every
// tree and bush, added under the container the level names, and sent away at the day's end.
class Crickets : public Node2D, public CricketSwarm {
public:
    static constexpr const char* kTreeGroup = "Tree";
    static constexpr const char* kBushGroup = "Bush";
    // Up to this many crickets by a tree, in this box around its foot.
    static constexpr double kTreeMost = 3.0;
    static constexpr double kTreeHalfWidth = 10.0;
    static constexpr double kTreeTop = -20.0;
    static constexpr double kTreeBottom = -10.0;
    static constexpr double kBushMost = 4.0;
    static constexpr double kBushHalfWidth = 6.0;
    static constexpr double kBushTop = -8.0;
    static constexpr double kBushBottom = 0.0;

    Crickets() : Node2D("Crickets") {}

    // Where the crickets go (this node when none is set or it has gone).
    void set_container(Node* container) { container_ = WeakRef<Node>(container); }
    Node* get_container() const;

    void spawn_crickets() override;
    // Every member of "Cricket" fades out and frees itself.
    void despawn_crickets() override;

private:
    void spawn_around(Node* root, double most, double half_width, double top, double bottom);

    WeakRef<Node> container_;
};

}  // namespace qm
