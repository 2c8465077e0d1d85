#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/KinematicCollision.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/RayIntersection.h"
#include "engine/physics/RoundedHull.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/SpatialHash.h"

namespace qm {

class Area;
class CollisionObject;
class CollisionShape;
class KinematicBody;
class Node;
class Node2D;
class RayCast;
class SceneTree;
class TileCollisionSource;

// The collision world of one scene tree.
//
// There is one world per tree, made the first time it is asked for (`of`): by the first
// body, area or ray to enter the tree, by the physics server, or by a test. It takes in
// what the tree already holds and from then on follows every node that enters or leaves:
// bodies, areas, their shapes, rays, and nodes that are TileCollisionSources (tile maps).
// It keeps each shape's place in the world in a spatial hash and hears, through
// TransformLog, which nodes moved, so queries always see the tree as it is now.
//
// `step` is the physics step: it recomputes the enabled rays and the areas' overlaps and
// sends the areas' signals. While the tree is paused the step does nothing; queries and
// moves still work.
class PhysicsWorld {
public:
    static constexpr double DEFAULT_STEP = 1.0 / 60.0;

    static PhysicsWorld& of(SceneTree& tree);
    // The world of a tree, or null when none was made for it yet.
    static PhysicsWorld* find(const SceneTree& tree);

    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    void step(double delta);
    // The length of the last step (the fixed step until one ran).
    double get_step_delta() const { return step_delta_; }

    // The nearest body, area or tile map the segment meets.
    std::optional<RayIntersection> intersect_ray(const Vector2& from, const Vector2& to, const PhysicsQuery& query = {},
                                                 bool hit_from_inside = true);
    // Every body, area or tile map containing the point (edges included), each once, oldest first.
    std::vector<Node*> intersect_point(const Vector2& point, const PhysicsQuery& query = {});
    // Every body, area or tile map whose inside overlaps the shape placed by `xform`.
    std::vector<Node*> intersect_shape(const Shape2D& shape, const Transform2D& xform, const PhysicsQuery& query = {});

    // For the physics nodes.
    std::optional<KinematicCollision> move_body(KinematicBody& body, const Vector2& motion, bool test_only);
    void object_changed(const CollisionObject& object);
    // Drops every overlap of the area, reporting each as gone when `report`.
    void forget_overlaps(Area& area, bool report);

private:
    // A body, an area or a tile map, by its slot.
    struct Collider {
        Node* node = nullptr;
        CollisionObject* object = nullptr;           // null for a tile map
        const TileCollisionSource* tiles = nullptr;  // null for a body or area
        uint64_t serial = 0;                         // order of arrival
        std::vector<RoundedHull> hulls;              // enabled shapes, in world coordinates
        Rect2 bounds{};
        std::vector<Node2D*> watched;  // the nodes whose moves move these shapes
        std::vector<Area*> seen_by;    // areas that hold this collider as an overlap
        uint64_t mark = 0;
        bool dirty = false;
        bool live = false;
    };
    struct Obstacle {
        int slot;
        RoundedHull hull;
    };
    struct PendingSignal {
        WeakRef<Area> area;
        WeakRef<Node> other;
        bool is_area;
        bool entered;
        bool cancelled = false;
    };
    // Signals being sent, with the next one to go; batches nest when a handler frees a node.
    struct Batch {
        std::vector<PendingSignal>* signals;
        size_t next;
        Batch* outer;
    };

    explicit PhysicsWorld(SceneTree& tree);
    // Drops the world of a tree whose root is leaving.
    static void forget(const PhysicsWorld* world);

    void take_in(Node* node);
    void on_node_added(Node* node);
    void on_node_removed(Node* node);
    void add_object(CollisionObject& object);
    void remove_object(CollisionObject& object);
    void add_shape(CollisionShape& shape);
    void remove_shape(CollisionShape& shape);
    void add_tiles(Node& node, const TileCollisionSource& tiles);
    void remove_tiles(const Node& node);
    int new_slot();
    void free_slot(int slot);
    void watch(int slot, Node2D& node);
    void unwatch_all(int slot);

    void sync();
    void refresh(int slot);
    void mark_dirty(int slot);
    // Moves a body and, since it only slides, shifts the shapes hanging from it in place.
    void move_node(KinematicBody& body, const Vector2& delta);

    bool accepts(const Collider& c, uint32_t mask, bool bodies, bool areas) const;
    // The grid's colliders near `box` on a layer of `mask`, followed by every tile map, unsorted.
    void candidates(const Rect2& box, uint32_t mask, std::vector<int>& out);
    // The shapes of a collider near `box` (a tile map's are collected into `scratch`).
    const std::vector<RoundedHull>& hulls_near(const Collider& c, const Rect2& box, std::vector<RoundedHull>& scratch);
    void gather_obstacles(const KinematicBody& body, const Rect2& box, std::vector<Obstacle>& out);
    bool excluded(const Node* node, const PhysicsQuery& query) const;
    // The colliders the query accepts near `box` whose shapes pass `test`, oldest first.
    template <typename Test>
    std::vector<Node*> collect(const Rect2& box, const PhysicsQuery& query, Test test);
    void sort_by_arrival(std::vector<int>& slots) const;

    void update_area(int slot, std::vector<PendingSignal>& signals);
    // Takes a leaving collider out of every area that holds it.
    void drop_from_areas(int slot, std::vector<PendingSignal>& signals);
    void forget_overlaps(Area& area, std::vector<PendingSignal>* signals);
    // Queues the report that `other` left `area`, unless its coming in was not sent yet:
    // then neither is.
    void report_exit(Area& area, Node* other, bool is_area, std::vector<PendingSignal>& signals);
    void send(std::vector<PendingSignal>& signals);

    SceneTree* tree_;
    const Node* root_;
    std::weak_ptr<void> root_life_;
    ConnectionId added_connection_ = 0;
    ConnectionId removed_connection_ = 0;

    std::vector<Collider> colliders_;
    std::vector<int> free_slots_;
    std::unordered_map<const Node*, int> tile_slot_of_;
    std::unordered_map<const Node2D*, std::vector<int>> watchers_;
    std::vector<int> tile_slots_;
    std::vector<int> area_slots_;
    std::vector<RayCast*> rays_;
    std::vector<int> dirty_;
    SpatialHash grid_;
    uint64_t log_cursor_ = 0;
    uint64_t next_serial_ = 1;
    uint64_t mark_ = 0;
    double step_delta_ = DEFAULT_STEP;

    Batch* sending_ = nullptr;

    std::vector<int> scratch_ids_;
    std::vector<ConvexOutline> scratch_outlines_;
    std::vector<RoundedHull> scratch_hulls_;
    std::vector<RoundedHull> scratch_mine_;
    std::vector<Obstacle> scratch_obstacles_;
};

}  // namespace qm
