/*
 * Keeps a collision copy of a scene tree and answers queries, body moves and area overlaps from
 * it. Nodes that enter get a slot in colliders_; transform changes reach the world through
 * TransformLog and merely mark slots dirty, and sync() rebuilds those before the copy is read. A
 * grid narrows a query to nearby slots, then exact tests on hulls decide. Signals are gathered
 * while the records change and sent once they are consistent, since handlers may change the tree.
 * The scratch members are shared between the queries, so one query must finish with them before
 * another starts.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <limits>

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionObject.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/TileCollisionSource.h"
#include "engine/physics/TransformLog.h"

namespace qm {

namespace {

// The worlds of the live trees.
std::vector<std::unique_ptr<PhysicsWorld>>& worlds() {
    static std::vector<std::unique_ptr<PhysicsWorld>> all;
    return all;
}

// How often a body is pushed out of overlaps before it moves.
constexpr int kMaxRecoveries = 4;
// Overlaps shallower than this are left alone; the margin keeps surfaces apart anyway.
constexpr double kRecoveryTolerance = 1e-9;
// A hit this nearly side-on still backs the mover off, by at most its whole motion.
constexpr double kMinApproach = 1e-6;

}  // namespace

// The reference stays good while the list grows, since the list holds pointers and the worlds
// themselves do not move; it ends when the world is forgotten.
PhysicsWorld& PhysicsWorld::of(SceneTree& tree) {
    if (PhysicsWorld* w = find(tree)) return *w;
    // A world whose tree died without a word (its root never left) is dropped here.
    std::erase_if(worlds(), [](const std::unique_ptr<PhysicsWorld>& w) { return w->root_life_.expired(); });
    worlds().push_back(std::unique_ptr<PhysicsWorld>(new PhysicsWorld(tree)));
    return *worlds().back();
}

PhysicsWorld* PhysicsWorld::find(const SceneTree& tree) {
    for (const auto& w : worlds()) {
        // The address alone is not enough: a new tree may be allocated where a dead one was. The
        // root and its lifetime must match as well.
        if (w->tree_ == &tree && w->root_ == tree.get_root() && !w->root_life_.expired()) return w.get();
    }
    return nullptr;
}

void PhysicsWorld::forget(const PhysicsWorld* world) {
    // Erasing the entry destroys the world, so the caller must not touch it afterwards.
    std::erase_if(worlds(), [world](const std::unique_ptr<PhysicsWorld>& w) { return w.get() == world; });
}

PhysicsWorld::PhysicsWorld(SceneTree& tree)
    : tree_(&tree), root_(tree.get_root()), root_life_(node_lifetime(tree.get_root())) {
    TransformLog::install();
    // Older log entries can be skipped, because take_in below marks every object it files as
    // dirty, and the first sync then reads their present places.
    log_cursor_ = TransformLog::head();
    added_connection_ = tree.node_added.connect([this](Node* n) { on_node_added(n); });
    removed_connection_ = tree.node_removed.connect([this](Node* n) { on_node_removed(n); });
    take_in(tree.get_root());
}

PhysicsWorld::~PhysicsWorld() {
    if (root_life_.expired()) return;  // the tree and its nodes are gone
    tree_->node_added.disconnect(added_connection_);
    tree_->node_removed.disconnect(removed_connection_);
    // The nodes live on, so the pointers and watches that add_object and add_shape put on them are
    // taken back.
    for (size_t slot = 0; slot < colliders_.size(); ++slot) {
        Collider& c = colliders_[slot];
        if (!c.live) continue;
        unwatch_all(static_cast<int>(slot));
        if (c.object) {
            for (CollisionShape* s : c.object->shapes_) s->owner_ = nullptr;
            c.object->shapes_.clear();
            c.object->world_ = nullptr;
            c.object->slot_ = -1;
        }
    }
}

// --- following the tree ---

void PhysicsWorld::take_in(Node* node) {
    if (!node->is_inside_tree()) return;  // it comes with its own node_added
    on_node_added(node);
    for (size_t i = 0; i < node->get_child_count(); ++i) take_in(node->get_child(i));
}

// A node can be handed over both by take_in and by the tree's signal, so each branch checks that
// it is not filed already.
void PhysicsWorld::on_node_added(Node* node) {
    if (auto* object = dynamic_cast<CollisionObject*>(node)) {
        if (object->world_ != this) add_object(*object);
    } else if (auto* shape = dynamic_cast<CollisionShape*>(node)) {
        // add_object may have joined this shape already; its owner_ then keeps it from being
        // listed twice.
        if (!shape->owner_) add_shape(*shape);
    } else if (auto* ray = dynamic_cast<RayCast*>(node)) {
        if (std::find(rays_.begin(), rays_.end(), ray) == rays_.end()) rays_.push_back(ray);
    }
    // Tested apart from the chain above, so a node that is also one of those kinds still has its
    // tiles filed.
    if (const auto* tiles = dynamic_cast<const TileCollisionSource*>(node)) {
        if (!tile_slot_of_.count(node)) add_tiles(*node, *tiles);
    }
}

void PhysicsWorld::on_node_removed(Node* node) {
    if (node == root_) {
        // The tree is going: every other node has left already.
        forget(this);
        // This world has just been destroyed by forget, so no member may be used from here on.
        return;
    }
    if (auto* object = dynamic_cast<CollisionObject*>(node)) {
        if (object->world_ == this) remove_object(*object);
    } else if (auto* shape = dynamic_cast<CollisionShape*>(node)) {
        remove_shape(*shape);
    } else if (auto* ray = dynamic_cast<RayCast*>(node)) {
        std::erase(rays_, ray);
    }
    if (tile_slot_of_.count(node)) remove_tiles(*node);
}

int PhysicsWorld::new_slot() {
    int slot;
    // Freed slots are used again, so a slot number says nothing about age; the serial, which only
    // grows, does.
    if (!free_slots_.empty()) {
        slot = free_slots_.back();
        free_slots_.pop_back();
    } else {
        slot = static_cast<int>(colliders_.size());
        colliders_.emplace_back();
    }
    Collider& c = colliders_[static_cast<size_t>(slot)];
    c = Collider{};
    c.live = true;
    c.serial = next_serial_++;
    return slot;
}

void PhysicsWorld::free_slot(int slot) {
    // Expects the watches to be gone already: clearing the record loses the watched list that
    // unwatch_all needs.
    grid_.remove(slot);
    Collider& c = colliders_[static_cast<size_t>(slot)];
    c = Collider{};
    // A freed slot left in dirty_ would make refresh read a null object.
    std::erase(dirty_, slot);
    free_slots_.push_back(slot);
}

// Recorded both ways: watchers_ leads from a moved node to the slots to mark, and watched leads
// from a slot back to the nodes to let go. One node may serve many slots, as a parent of several
// bodies does.
void PhysicsWorld::watch(int slot, Node2D& node) {
    node.watch_transform();
    watchers_[&node].push_back(slot);
    colliders_[static_cast<size_t>(slot)].watched.push_back(&node);
}

void PhysicsWorld::unwatch_all(int slot) {
    Collider& c = colliders_[static_cast<size_t>(slot)];
    for (Node2D* n : c.watched) {
        // One unwatch for each entry in watched, matching the one watch_transform call made when
        // it was added.
        n->unwatch_transform();
        auto it = watchers_.find(n);
        if (it == watchers_.end()) continue;
        std::vector<int>& slots = it->second;
        if (auto pos = std::find(slots.begin(), slots.end(), slot); pos != slots.end()) slots.erase(pos);
        if (slots.empty()) watchers_.erase(it);
    }
    c.watched.clear();
}

void PhysicsWorld::add_object(CollisionObject& object) {
    const int slot = new_slot();
    Collider& c = colliders_[static_cast<size_t>(slot)];
    c.node = &object;
    c.object = &object;
    object.world_ = this;
    object.slot_ = slot;
    object.shapes_.clear();
    // The object's place follows its own moves and those of every 2D node above it.
    for (Node* n = &object; n; n = n->get_parent()) {
        if (auto* n2 = dynamic_cast<Node2D*>(n)) watch(slot, *n2);
    }
    // Slots are appended as areas arrive, so update_area runs for the older areas first.
    if (object.get_kind() == CollisionObject::Kind::Area) area_slots_.push_back(slot);
    // Shapes already inside (when the world takes in a tree that exists) join now.
    for (size_t i = 0; i < object.get_child_count(); ++i) {
        auto* shape = dynamic_cast<CollisionShape*>(object.get_child(i));
        if (shape && shape->is_inside_tree() && !shape->owner_) add_shape(*shape);
    }
    // An object without shapes is marked too; refresh then leaves it out of the grid.
    mark_dirty(slot);
}

// The order matters: the overlaps are undone while the record still tells bodies from areas, then
// the slot is freed, and the signals go out last, when handlers find no trace of the object in the
// world.
void PhysicsWorld::remove_object(CollisionObject& object) {
    const int slot = object.slot_;
    std::vector<PendingSignal> signals;
    drop_from_areas(slot, signals);
    if (auto* area = dynamic_cast<Area*>(&object)) {
        // An area that leaves reports everything that was inside it as gone.
        forget_overlaps(*area, &signals);
        std::erase(area_slots_, slot);
    }
    unwatch_all(slot);
    for (CollisionShape* s : object.shapes_) s->owner_ = nullptr;
    object.shapes_.clear();
    object.world_ = nullptr;
    object.slot_ = -1;
    free_slot(slot);
    send(signals);
}

void PhysicsWorld::add_shape(CollisionShape& shape) {
    auto* object = dynamic_cast<CollisionObject*>(shape.get_parent());
    // A shape whose parent is no collision object, or one not filed here yet, stays without an
    // owner. In the second case add_object picks it up when the parent is filed.
    if (!object || object->world_ != this) return;
    shape.owner_ = object;
    object->shapes_.push_back(&shape);
    // Shapes can arrive in another order than their places among the children, so the list is
    // sorted again after each one.
    std::sort(object->shapes_.begin(), object->shapes_.end(),
              [](const CollisionShape* a, const CollisionShape* b) { return a->get_index() < b->get_index(); });
    watch(object->slot_, shape);
    mark_dirty(object->slot_);
}

void PhysicsWorld::remove_shape(CollisionShape& shape) {
    CollisionObject* object = shape.owner_;
    if (!object || object->world_ != this) return;
    shape.owner_ = nullptr;
    std::erase(object->shapes_, &shape);
    const int slot = object->slot_;
    Collider& c = colliders_[static_cast<size_t>(slot)];
    // Only this shape's watch is taken back; the slot goes on watching the object and the nodes
    // above it.
    if (auto it = std::find(c.watched.begin(), c.watched.end(), &shape); it != c.watched.end()) {
        c.watched.erase(it);
        shape.unwatch_transform();
        if (auto w = watchers_.find(&shape); w != watchers_.end()) {
            std::erase(w->second, slot);
            if (w->second.empty()) watchers_.erase(w);
        }
    }
    // The hulls still hold the removed shape until the next sync rebuilds them.
    mark_dirty(slot);
}

// Tiles get no hulls, watches or grid entry. candidates() adds their slots to every search, and
// hulls_near() asks the source for the shapes around the box at that moment, so changed cells need
// no notice here.
void PhysicsWorld::add_tiles(Node& node, const TileCollisionSource& tiles) {
    const int slot = new_slot();
    Collider& c = colliders_[static_cast<size_t>(slot)];
    c.node = &node;
    c.tiles = &tiles;
    tile_slot_of_[&node] = slot;
    tile_slots_.push_back(slot);
}

void PhysicsWorld::remove_tiles(const Node& node) {
    const int slot = tile_slot_of_.at(&node);
    std::vector<PendingSignal> signals;
    // Done before the slot is freed, because the areas' lists name this collider by its slot.
    drop_from_areas(slot, signals);
    tile_slot_of_.erase(&node);
    std::erase(tile_slots_, slot);
    free_slot(slot);
    send(signals);
}

// --- keeping shapes where their nodes are ---

void PhysicsWorld::mark_dirty(int slot) {
    Collider& c = colliders_[static_cast<size_t>(slot)];
    // The flag keeps a slot from standing in dirty_ twice. Tile slots have no object and are
    // turned away, as refresh could not rebuild them.
    if (c.dirty || !c.object) return;
    c.dirty = true;
    dirty_.push_back(slot);
}

void PhysicsWorld::object_changed(const CollisionObject& object) {
    if (object.world_ == this && object.slot_ >= 0) mark_dirty(object.slot_);
}

// Brings the hulls and the grid up to date with moves logged since the last call. Cheap when
// nothing has moved: the head equals the cursor and dirty_ is empty. Queries and moves call it
// first, since nodes may have moved at any time between them.
void PhysicsWorld::sync() {
    const uint64_t head = TransformLog::head();
    if (head != log_cursor_) {
        const bool read = TransformLog::read_since(log_cursor_, [this](const Node2D* moved) {
            auto it = watchers_.find(moved);
            if (it == watchers_.end()) return;
            for (int slot : it->second) mark_dirty(slot);
        });
        // The log could not supply everything since the cursor, so which nodes moved is unknown
        // and every object is rebuilt.
        if (!read) {
            for (size_t slot = 0; slot < colliders_.size(); ++slot) {
                if (colliders_[slot].live) mark_dirty(static_cast<int>(slot));
            }
        }
        log_cursor_ = head;
    }
    for (int slot : dirty_) refresh(slot);
    dirty_.clear();
}

// Rebuilds the hulls from the shapes' present transforms. Needs a slot with an object, which
// mark_dirty ensures.
void PhysicsWorld::refresh(int slot) {
    Collider& c = colliders_[static_cast<size_t>(slot)];
    c.dirty = false;
    c.hulls.clear();
    bool first = true;
    for (const CollisionShape* s : c.object->shapes_) {
        if (s->is_disabled()) continue;
        RoundedHull hull = s->get_shape().to_world(s->get_global_transform());
        if (hull.empty()) continue;
        // The first hull sets the bounds outright; merging it with the old ones would keep the
        // place the object has left.
        c.bounds = first ? hull.bounds() : c.bounds.merge(hull.bounds());
        first = false;
        c.hulls.push_back(hull);
    }
    if (c.hulls.empty()) {
        c.bounds = {};
        // With no enabled, non-empty shape the object leaves the grid, so searches no longer come
        // upon it.
        grid_.remove(slot);
    } else {
        grid_.set(slot, c.bounds, c.object->get_collision_layer());
    }
}

// --- finding what is near ---

bool PhysicsWorld::accepts(const Collider& c, uint32_t mask, bool bodies, bool areas) const {
    if (!c.live) return false;
    if (c.tiles) return bodies && (c.tiles->get_collision_layer() & mask) != 0;
    if ((c.object->get_collision_layer() & mask) == 0) return false;
    if (c.object->is_body()) return bodies;
    return areas && static_cast<const Area*>(c.object)->is_monitorable();
}

// Gives slots that may be near, not hits: tile slots are added whatever their layer or place.
// Callers filter with accepts() and test the hulls. The grid must be in sync beforehand.
void PhysicsWorld::candidates(const Rect2& box, uint32_t mask, std::vector<int>& out) {
    out.clear();
    grid_.query(box, out, mask);
    out.insert(out.end(), tile_slots_.begin(), tile_slots_.end());
}

// Returns the collider's own hulls, or for tiles fills `scratch` and returns that. The result for
// tiles lasts until the next call with the same scratch, and covers just the surroundings of
// `box`.
const std::vector<RoundedHull>& PhysicsWorld::hulls_near(const Collider& c, const Rect2& box,
                                                         std::vector<RoundedHull>& scratch) {
    if (!c.tiles) return c.hulls;
    scratch_outlines_.clear();
    c.tiles->collect_solid_shapes(box, scratch_outlines_);
    scratch.clear();
    for (const ConvexOutline& o : scratch_outlines_) {
        RoundedHull h = RoundedHull::from_outline(o);
        if (!h.empty()) scratch.push_back(h);
    }
    return scratch;
}

bool PhysicsWorld::excluded(const Node* node, const PhysicsQuery& query) const {
    return std::find(query.exclude.begin(), query.exclude.end(), node) != query.exclude.end();
}

void PhysicsWorld::sort_by_arrival(std::vector<int>& slots) const {
    std::sort(slots.begin(), slots.end(), [this](int a, int b) {
        return colliders_[static_cast<size_t>(a)].serial < colliders_[static_cast<size_t>(b)].serial;
    });
}

// The shared path of the point and shape queries: sync, gather, filter, then run `test` on the
// hulls until one passes. A node is listed once however many of its hulls match, and the oldest
// collider comes first.
template <typename Test>
std::vector<Node*> PhysicsWorld::collect(const Rect2& box, const PhysicsQuery& query, Test test) {
    sync();
    candidates(box, query.collision_mask, scratch_ids_);
    std::vector<int> found;
    for (int slot : scratch_ids_) {
        const Collider& c = colliders_[static_cast<size_t>(slot)];
        if (!accepts(c, query.collision_mask, query.collide_with_bodies, query.collide_with_areas)) continue;
        if (excluded(c.node, query)) continue;
        const std::vector<RoundedHull>& hulls = hulls_near(c, box, scratch_hulls_);
        if (std::any_of(hulls.begin(), hulls.end(), test)) found.push_back(slot);
    }
    // The grid's own order is not meant to show in the result.
    sort_by_arrival(found);
    std::vector<Node*> out;
    out.reserve(found.size());
    for (int slot : found) out.push_back(colliders_[static_cast<size_t>(slot)].node);
    return out;
}

// --- queries ---

std::vector<Node*> PhysicsWorld::intersect_point(const Vector2& point, const PhysicsQuery& query) {
    // A box of no size at the point finds the candidates; a distance of 0 counts, so a point on
    // the edge is inside.
    return collect(Rect2{point, {}}, query, [&point](const RoundedHull& h) { return h.signed_distance(point) <= 0.0; });
}

std::vector<Node*> PhysicsWorld::intersect_shape(const Shape2D& shape, const Transform2D& xform,
                                                 const PhysicsQuery& query) {
    const RoundedHull probe = shape.to_world(xform);
    // An empty shape has no bounds to search with and finds nothing.
    if (probe.empty()) return {};
    return collect(probe.bounds(), query, [&probe](const RoundedHull& h) { return RoundedHull::overlaps(probe, h); });
}

// Keeps the nearest hit over the hulls along the way. Distances are fractions of the motion: from
// (0, 0) to (10, 0), a t of 0.4 is the point (4, 0). A ray starting inside a hull skips it unless
// hit_from_inside is set, and then reports a zero normal.
std::optional<RayIntersection> PhysicsWorld::intersect_ray(const Vector2& from, const Vector2& to,
                                                           const PhysicsQuery& query, bool hit_from_inside) {
    sync();
    const Vector2 motion = to - from;
    // The box spans both ends whichever way the ray points; for a level or upright ray it has no
    // height or no width.
    const Rect2 box = Rect2{from, {}}.merge(Rect2{to, {}});
    candidates(box, query.collision_mask, scratch_ids_);
    std::optional<RayIntersection> best;
    double best_t = std::numeric_limits<double>::infinity();
    uint64_t best_serial = 0;
    for (int slot : scratch_ids_) {
        const Collider& c = colliders_[static_cast<size_t>(slot)];
        if (!accepts(c, query.collision_mask, query.collide_with_bodies, query.collide_with_areas)) continue;
        if (excluded(c.node, query)) continue;
        for (const RoundedHull& h : hulls_near(c, box, scratch_hulls_)) {
            const RoundedHull::RayHit hit = h.cast_ray(from, motion);
            if (!hit.hit || (hit.inside && !hit_from_inside)) continue;
            // Equal distances go to the oldest collider, so results do not depend on the grid.
            if (hit.t > best_t || (hit.t == best_t && c.serial > best_serial)) continue;
            best_t = hit.t;
            best_serial = c.serial;
            best = RayIntersection{c.node, from + motion * hit.t, hit.inside ? Vector2{} : hit.normal};
        }
    }
    return best;
}

// --- moving bodies ---

void PhysicsWorld::gather_obstacles(const KinematicBody& body, const Rect2& box, std::vector<Obstacle>& out) {
    out.clear();
    candidates(box, body.get_collision_mask(), scratch_ids_);
    for (int slot : scratch_ids_) {
        if (slot == body.slot_) continue;
        const Collider& c = colliders_[static_cast<size_t>(slot)];
        if (!accepts(c, body.get_collision_mask(), true, false)) continue;
        if (body.has_collision_exception_with(c.node)) continue;
        for (const RoundedHull& h : hulls_near(c, box, scratch_hulls_)) {
            const Rect2 b = h.bounds();
            // Boxes that only touch still count: a wall may lie flat along the mover.
            if (b.position.x <= box.end().x && box.position.x <= b.end().x && b.position.y <= box.end().y &&
                box.position.y <= b.end().y) {
                // The hull is copied, because the next tile map in the loop overwrites
                // scratch_hulls_.
                out.push_back({slot, h});
            }
        }
    }
}

// Moves the node and, when that was the sole change, shifts the stored hulls by the same delta,
// which spares the next sync a rebuild.
void PhysicsWorld::move_node(KinematicBody& body, const Vector2& delta) {
    // A zero move must not reach the check on the log, which counts on exactly one new entry.
    if (delta.x == 0.0 && delta.y == 0.0) return;
    // Everything was in place (move_body synced); the one move logged below is this one.
    const bool in_step = TransformLog::head() == log_cursor_ && dirty_.empty();
    body.set_global_position(body.get_global_position() + delta);
    // More than one new entry means that something else moved along with the body, so a plain
    // shift might be wrong. The cursor stays behind and sync reads those entries.
    if (!in_step || TransformLog::head() != log_cursor_ + 1) return;  // the next sync rebuilds
    log_cursor_ = TransformLog::head();
    auto it = watchers_.find(&body);
    if (it == watchers_.end()) return;
    // These are the body's own slot and those of objects below it in the tree, so an area attached
    // to the body is shifted with it.
    for (int slot : it->second) {
        Collider& c = colliders_[static_cast<size_t>(slot)];
        if (c.hulls.empty()) continue;
        for (RoundedHull& h : c.hulls) h = h.translated(delta);
        c.bounds.position += delta;
        grid_.set(slot, c.bounds, c.object->get_collision_layer());
    }
}

// Works in two stages on copies of the hulls: first push the body out of what it overlaps, then
// cast it along the motion to the first surface. The node itself is moved once, at the end, and
// not at all with test_only. The body must be in this world, as its slot is used unchecked.
std::optional<KinematicCollision> PhysicsWorld::move_body(KinematicBody& body, const Vector2& motion, bool test_only) {
    sync();
    const Collider& me = colliders_[static_cast<size_t>(body.slot_)];
    // A body without usable shapes cannot hit anything and takes the whole motion.
    if (me.hulls.empty()) {
        if (!test_only) move_node(body, motion);
        return std::nullopt;
    }
    const double margin = body.get_safe_margin();
    scratch_mine_ = me.hulls;
    // Covers the start, the end and a border, 1.16 at a margin of 0.08, because both stages use
    // this one list of obstacles.
    Rect2 box = me.bounds.merge(Rect2{me.bounds.position + motion, me.bounds.size}).grow(margin * 2.0 + 1.0);
    gather_obstacles(body, box, scratch_obstacles_);

    // Out of any overlap first, the deepest one each time.
    Vector2 push{};
    int pushed_from = -1;
    Vector2 push_normal{};
    for (int round = 0; round < kMaxRecoveries; ++round) {
        // Starting just below zero makes a plain touch no overlap; a distance must be under -1e-9
        // to count.
        double deepest = -kRecoveryTolerance;
        int deepest_slot = -1;
        Vector2 normal{};
        for (const RoundedHull& mine : scratch_mine_) {
            const RoundedHull moved = mine.translated(push);
            for (const Obstacle& o : scratch_obstacles_) {
                Vector2 n;
                // The difference of obstacle and mover contains the origin exactly when the two
                // overlap. The signed distance there is then negative, its size is the depth, and
                // n points the way out.
                const double d = RoundedHull::difference(o.hull, moved).signed_distance(Vector2{}, &n);
                if (d < deepest) {
                    deepest = d;
                    deepest_slot = o.slot;
                    normal = n;
                }
            }
        }
        if (deepest_slot < 0) break;
        // For an overlap 2 deep and a margin of 0.08 this pushes 2.08, which leaves the margin as
        // a gap. The next round tests again from there, since the push may lead into another
        // obstacle.
        push += normal * (margin - deepest);
        pushed_from = deepest_slot;
        push_normal = normal;
    }

    // Then along the motion to the first surface it would enter.
    double best_t = std::numeric_limits<double>::infinity();
    int hit_slot = -1;
    Vector2 hit_normal{};
    const double length = motion.length();
    // A motion of zero has no direction to cast along, but the push above still applies.
    if (length > 0.0) {
        for (const RoundedHull& mine : scratch_mine_) {
            const RoundedHull moved = mine.translated(push);
            for (const Obstacle& o : scratch_obstacles_) {
                // Moving the mover by motion * t is the same as moving the origin through the
                // difference, so one ray gives the fraction at which they first touch.
                const RoundedHull::RayHit hit = RoundedHull::difference(o.hull, moved).cast_ray(Vector2{}, motion);
                if (!hit.hit) continue;
                // Still inside after the recovery: only moving deeper is stopped.
                if (hit.inside && motion.dot(hit.normal) >= 0.0) continue;
                const double t = hit.inside ? 0.0 : hit.t;
                // Of two surfaces met at the same t, the older collider wins, so the order of the
                // obstacles does not matter. hit_slot is read only on such a tie, which needs an
                // earlier hit.
                if (t < best_t || (t == best_t && colliders_[static_cast<size_t>(o.slot)].serial <
                                                      colliders_[static_cast<size_t>(hit_slot)].serial)) {
                    best_t = t;
                    hit_slot = o.slot;
                    hit_normal = hit.normal;
                }
            }
        }
    }

    std::optional<KinematicCollision> out;
    Vector2 travel = push + motion;
    if (hit_slot >= 0) {
        // Stop short so that the gap along the surface's normal is the safe margin.
        const double approach = std::max(-(motion / length).dot(hit_normal), kMinApproach);
        // With a motion 10 long, a hit at 0.5 and a margin of 0.08, a head-on approach stops at
        // 0.492, or 4.92 along. At an approach of 0.5 it stops at 0.484: 0.16 back along the
        // motion is again 0.08 along the normal. It never goes below 0, so the margin cannot drive
        // the mover backwards.
        const double stop = std::max(0.0, best_t - margin / (length * approach));
        travel = push + motion * stop;
        KinematicCollision hit;
        hit.collider = WeakRef<Node>(colliders_[static_cast<size_t>(hit_slot)].node);
        hit.normal = hit_normal;
        hit.travel = travel;
        // Includes the bit given up for the margin: stopping at 0.492 leaves 0.508 of the motion
        // for a slide.
        hit.remainder = motion * (1.0 - stop);
        // Taken at best_t, where the surfaces meet, and not at the stop short of it: the mover's
        // farthest point toward the surface.
        hit.position = scratch_mine_.front().translated(push + motion * best_t).support(-hit_normal);
        for (const RoundedHull& mine : scratch_mine_) {
            // The touching point is on the shape that reached the surface first; any is close.
            const Vector2 p = mine.translated(push + motion * best_t).support(-hit_normal);
            if (p.dot(-hit_normal) > hit.position.dot(-hit_normal)) hit.position = p;
        }
        out = hit;
    } else if (pushed_from >= 0) {
        // Free to move, but pushed out of something on the way: that is what it touched.
        KinematicCollision hit;
        hit.collider = WeakRef<Node>(colliders_[static_cast<size_t>(pushed_from)].node);
        hit.normal = push_normal;
        hit.travel = travel;
        // Nothing is left over, so move_and_slide records this contact and ends its loop.
        hit.remainder = Vector2{};
        hit.position = scratch_mine_.front().translated(push).support(-push_normal);
        out = hit;
    }
    if (!test_only) move_node(body, travel);
    return out;
}

// --- areas ---

void PhysicsWorld::update_area(int slot, std::vector<PendingSignal>& signals) {
    Collider& me = colliders_[static_cast<size_t>(slot)];
    auto* area = static_cast<Area*>(me.object);
    if (!area->is_monitoring()) return;

    // Marks: `old` on what was inside, `now` on what is inside at this step.
    mark_ += 2;
    // If mark_ goes from 4 to 6, old is 5 and now is 6. Marks left by areas handled earlier are 4
    // or less and match neither, so nothing has to be cleared.
    const uint64_t old = mark_ - 1;
    const uint64_t now = mark_;
    for (const Area::Overlap& o : area->bodies_) colliders_[static_cast<size_t>(o.slot)].mark = old;
    for (const Area::Overlap& o : area->areas_) colliders_[static_cast<size_t>(o.slot)].mark = old;

    std::vector<int> entered;
    if (!me.hulls.empty()) {
        const uint32_t mask = area->get_collision_mask();
        candidates(me.bounds, mask, scratch_ids_);
        for (int other : scratch_ids_) {
            if (other == slot) continue;
            Collider& c = colliders_[static_cast<size_t>(other)];
            // A collider already marked as inside needs no second test.
            if (c.mark == now || !accepts(c, mask, true, true)) continue;
            const std::vector<RoundedHull>& hulls = hulls_near(c, me.bounds, scratch_hulls_);
            const bool inside = std::any_of(hulls.begin(), hulls.end(), [&me](const RoundedHull& h) {
                return std::any_of(me.hulls.begin(), me.hulls.end(),
                                   [&h](const RoundedHull& mine) { return RoundedHull::overlaps(mine, h); });
            });
            if (!inside) continue;
            // Something that was inside before is marked again without a signal; anything else is
            // new.
            if (c.mark != old) entered.push_back(other);
            c.mark = now;
        }
    }

    // What left, in the order it came in.
    auto drop_gone = [&](std::vector<Area::Overlap>& list, bool is_area) {
        std::erase_if(list, [&](const Area::Overlap& o) {
            Collider& c = colliders_[static_cast<size_t>(o.slot)];
            if (c.mark == now) return false;
            // seen_by is the way back from a collider to the areas holding it and must change
            // together with their lists, since drop_from_areas relies on it.
            std::erase(c.seen_by, area);
            signals.push_back({WeakRef<Area>(area), WeakRef<Node>(o.node), is_area, false});
            return true;
        });
    };
    drop_gone(area->bodies_, false);
    drop_gone(area->areas_, true);

    // Enter signals follow the age of the colliders and not the order of the grid.
    sort_by_arrival(entered);
    for (int other : entered) {
        Collider& c = colliders_[static_cast<size_t>(other)];
        const bool is_area = c.object && !c.object->is_body();
        (is_area ? area->areas_ : area->bodies_).push_back({c.node, other});
        c.seen_by.push_back(area);
        signals.push_back({WeakRef<Area>(area), WeakRef<Node>(c.node), is_area, true});
    }
}

void PhysicsWorld::drop_from_areas(int slot, std::vector<PendingSignal>& signals) {
    Collider& c = colliders_[static_cast<size_t>(slot)];
    // Taken out of the record before the loop. Going through seen_by finds the areas concerned
    // without searching every area in the world.
    const std::vector<Area*> holders = std::move(c.seen_by);
    c.seen_by.clear();
    for (Area* area : holders) {
        const bool is_area = c.object && !c.object->is_body();
        std::vector<Area::Overlap>& list = is_area ? area->areas_ : area->bodies_;
        std::erase_if(list, [slot](const Area::Overlap& o) { return o.slot == slot; });
        report_exit(*area, c.node, is_area, signals);
    }
}

// Empties both lists and removes the area from the seen_by of what was inside. With null signals
// this happens silently.
void PhysicsWorld::forget_overlaps(Area& area, std::vector<PendingSignal>* signals) {
    auto forget_list = [&](std::vector<Area::Overlap>& list, bool is_area) {
        const std::vector<Area::Overlap> gone = std::move(list);
        list.clear();
        for (const Area::Overlap& o : gone) {
            std::erase(colliders_[static_cast<size_t>(o.slot)].seen_by, &area);
            if (signals) report_exit(area, o.node, is_area, *signals);
        }
    };
    forget_list(area.bodies_, false);
    forget_list(area.areas_, true);
}

void PhysicsWorld::forget_overlaps(Area& area, bool report) {
    std::vector<PendingSignal> signals;
    forget_overlaps(area, report ? &signals : nullptr);
    // Sent after the lists are empty, so a handler that asks the area finds nothing inside.
    send(signals);
}

// If the matching enter signal is still waiting in a batch being sent, that one is cancelled and
// no exit is queued. Say body B enters areas 1 and 2, and the handler of area 1 removes B: area 2
// then hears neither signal, instead of an exit without an enter.
void PhysicsWorld::report_exit(Area& area, Node* other, bool is_area, std::vector<PendingSignal>& signals) {
    for (Batch* b = sending_; b; b = b->outer) {
        for (size_t i = b->next; i < b->signals->size(); ++i) {
            PendingSignal& p = (*b->signals)[i];
            if (p.entered && !p.cancelled && p.area.address() == &area && p.other.address() == other) {
                p.cancelled = true;
                return;
            }
        }
    }
    signals.push_back({WeakRef<Area>(&area), WeakRef<Node>(other), is_area, false});
}

// Handlers may change the tree and so cause another send inside this one. Each call puts its batch
// on a chain through `outer`, which lets report_exit find signals still waiting at any depth.
void PhysicsWorld::send(std::vector<PendingSignal>& signals) {
    if (signals.empty()) return;
    Batch batch{&signals, 0, sending_};
    sending_ = &batch;
    while (batch.next < signals.size()) {
        // next moves on before the handler runs, so report_exit looks only at signals that have
        // not been handed out.
        const PendingSignal s = signals[batch.next++];
        Area* area = s.area.get();
        Node* other = s.other.get();
        // A handler before this one may have freed either side.
        if (s.cancelled || !area || !other) continue;
        if (s.is_area) {
            (s.entered ? area->area_entered : area->area_exited).emit(static_cast<Area*>(other));
        } else {
            (s.entered ? area->body_entered : area->body_exited).emit(other);
        }
    }
    // The batch lives on this call's stack, so the chain must stop pointing at it before
    // returning.
    sending_ = batch.outer;
}

// --- the step ---

void PhysicsWorld::step(double delta) {
    // While paused, rays and overlaps keep their last state; the first sync afterwards catches up
    // on any moves.
    if (tree_->is_paused()) return;
    step_delta_ = delta;
    sync();
    // Rays come before the signals, so a handler that reads an enabled ray gets this step's
    // result.
    for (RayCast* ray : rays_) {
        if (ray->is_enabled()) ray->force_raycast_update();
    }
    std::vector<PendingSignal> signals;
    // All areas are brought up to date before the first signal goes out. Handlers thus see the
    // finished lists, and an area they remove cannot disturb this loop.
    for (int slot : area_slots_) update_area(slot, signals);
    send(signals);
}

}  // namespace qm
