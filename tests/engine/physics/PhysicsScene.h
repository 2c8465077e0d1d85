/*
 * Sets up small physics scenes for tests: a scene tree with one Node2D under its root, builders
 * that hang bodies and areas there with a single collision shape, a tile source made of square
 * cells, and a recorder for an area's signals. A test builds its objects, calls step() to advance
 * the world belonging to the tree by one default step, then reads positions or empties the log.
 * Nodes are handed over to the tree, so the pointers the builders return are borrowed and end with
 * it.
 */
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/StaticBody.h"
#include "engine/physics/TileCollisionSource.h"

namespace qm::test {

// A tile map stand-in: a set of solid 16-pixel cells at the node's place.
class FakeTiles : public Node2D, public TileCollisionSource {
public:
    static constexpr double CELL = 16.0;

    explicit FakeTiles(std::string name = "Tiles") : Node2D(std::move(name)) {}

    void set_cell(int x, int y, bool solid = true) {
        if (solid) {
            // A set holds a cell once, so setting it twice changes nothing, and clearing an absent
            // cell is harmless.
            cells_.insert({x, y});
        } else {
            cells_.erase({x, y});
        }
    }
    void set_layer(uint32_t layer) { layer_ = layer; }

    uint32_t get_collision_layer() const override { return layer_; }
    void collect_solid_shapes(const Rect2& r, std::vector<ConvexOutline>& out) const override {
        const Vector2 at = get_global_position();
        for (const auto& [x, y] : cells_) {
            // The node's rotation and scale are left out. With the node at (100, 0), cell (2, 1)
            // covers x 132 to 148 and y 16 to 32.
            const Rect2 cell{at.x + x * CELL, at.y + y * CELL, CELL, CELL};
            // The comparisons are inclusive, so a cell that merely touches the area is reported as
            // well: with the node at the origin, an area ending at x = 16 still yields cells in
            // column 1.
            if (cell.position.x <= r.end().x && r.position.x <= cell.end().x && cell.position.y <= r.end().y &&
                r.position.y <= cell.end().y) {
                out.push_back(ConvexOutline::rectangle(cell));
            }
        }
    }

private:
    std::set<std::pair<int, int>> cells_;
    uint32_t layer_ = 1;
};

// A tree with a 2D scene root and builders for the usual collision objects.
class PhysicsScene {
public:
    PhysicsScene() { scene = tree.get_root()->add_child(std::make_unique<Node2D>("Scene")); }

    PhysicsWorld& world() { return PhysicsWorld::of(tree); }
    void step() { world().step(PhysicsWorld::DEFAULT_STEP); }

    template <typename T>
    T* add(Node* parent, const Vector2& position, const Shape2D& shape, std::string name = "") {
        // An empty name picks T's default constructor and so its own default name.
        auto node = name.empty() ? std::make_unique<T>() : std::make_unique<T>(std::move(name));
        node->set_position(position);
        // The shape goes in first and so becomes child 0, which shape_of() depends on.
        node->add_child(std::make_unique<CollisionShape>("Shape", shape));
        return parent->add_child(std::move(node));
    }
    StaticBody* wall(const Vector2& centre, const Vector2& extents) {
        return add<StaticBody>(scene, centre, Shape2D::rectangle(extents));
    }
    KinematicBody* mover(const Vector2& position, const Shape2D& shape = Shape2D::rectangle({4.0, 4.0})) {
        return add<KinematicBody>(scene, position, shape);
    }
    Area* area(const Vector2& position, const Shape2D& shape, Node* parent = nullptr) {
        return add<Area>(parent ? parent : scene, position, shape);
    }
    // Meant for objects made by add(). The cast is unchecked, so another kind of node as first
    // child would be misread.
    static CollisionShape* shape_of(Node* object) { return static_cast<CollisionShape*>(object->get_child(0)); }

    SceneTree tree;
    Node2D* scene = nullptr;
};

// Every signal of an area, written down as "+name" (entered) or "-name" (exited). The list
// outlives the log, since leaving areas still report while the tree is torn down.
struct AreaLog {
    explicit AreaLog(Area& area) : events(std::make_shared<std::vector<std::string>>()) {
        // Each connected slot copies this lambda and with it a share of the list, so no slot
        // refers back to the AreaLog.
        auto note = [list = events](const char* sign, const Node* n) { list->push_back(sign + n->get_name()); };
        area.body_entered.connect([note](Node* n) { note("+", n); });
        area.body_exited.connect([note](Node* n) { note("-", n); });
        area.area_entered.connect([note](Area* a) { note("+", a); });
        area.area_exited.connect([note](Area* a) { note("-", a); });
    }
    // Empties the shared vector in place, so the slots go on writing to the same list and the next
    // call returns just the newer events.
    std::vector<std::string> take() { return std::exchange(*events, {}); }

    std::shared_ptr<std::vector<std::string>> events;
};

}  // namespace qm::test
