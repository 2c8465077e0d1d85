#pragma once
#include <vector>

#include "engine/core/Signal.h"
#include "engine/physics/CollisionObject.h"

namespace qm {

// A region that reports the bodies (including tile maps) and other areas its mask selects
// as they come in and go out. Overlaps are worked out once a physics step, before the
// nodes' physics updates, and the signals are sent then; a body or area leaving the tree
// is reported gone at once.
//
// Switching `monitoring` off forgets every overlap at once, reporting each as gone;
// switching it on reports, at the next step, everything already inside. An area that is
// not `monitorable` is invisible to other areas and to queries.
class Area : public CollisionObject {
public:
    explicit Area(std::string name = "Area") : CollisionObject(std::move(name), Kind::Area) {}

    bool is_monitoring() const { return monitoring_; }
    void set_monitoring(bool on);
    bool is_monitorable() const { return monitorable_; }
    void set_monitorable(bool on) { monitorable_ = on; }

    // In the order they came in.
    std::vector<Node*> get_overlapping_bodies() const;
    std::vector<Area*> get_overlapping_areas() const;
    bool has_overlapping_areas() const { return !areas_.empty(); }
    Area* get_first_overlapping_area() const { return areas_.empty() ? nullptr : static_cast<Area*>(areas_.front().node); }
    bool overlaps_body(const Node* body) const;
    bool overlaps_area(const Area* area) const;

    Signal<Node*> body_entered;
    Signal<Node*> body_exited;
    Signal<Area*> area_entered;
    Signal<Area*> area_exited;

private:
    friend class PhysicsWorld;

    // One thing inside, by its node and the world's record of it.
    struct Overlap {
        Node* node;
        int slot;
    };

    std::vector<Overlap> bodies_;
    std::vector<Overlap> areas_;
    bool monitoring_ = true;
    bool monitorable_ = true;
};

}  // namespace qm
