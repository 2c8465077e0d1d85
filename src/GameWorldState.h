#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "engine/core/WeakRef.h"

namespace qm {

class CellObject;

// Which world object stands on which cell of the island grid. Objects are held weakly, so a
// freed object is simply no longer found. An important object keeps its cell: a newcomer
// there is destroyed, and an important newcomer destroys what stood there before. Objects
// that came from a construction give their item back when destroyed here. Rebuilt from the
// group "GenericObject" whenever a level finishes loading; never saved. The singleton is the
// node "WorldState".
class GameWorldState : public Node {
public:
    static constexpr const char* kName = "WorldState";
    static constexpr const char* kObjectsGroup = "GenericObject";
    static constexpr const char* kConstructionMeta = "construction_id";
    // A given-back construction lands this far around the middle of its cell, each way.
    static constexpr double kGiveBackSpread = 8.0;

    GameWorldState() : Node(kName) {}

    // The player node; the player sets it when ready.
    WeakRef<Node> player;

    // The cell of a position: each coordinate divided by the tile size, rounded down.
    static Vector2i world_to_map(const Vector2& pos);

    // Registers `obj` on `cell` and, with `check_extended`, on the further cells it covers.
    void add_object(const Vector2i& cell, Node* obj, bool check_extended = true);
    // The live object on the cell, or null.
    Node* get_object(const Vector2i& cell) const;
    // Moves a registration after its object moved (without the important rules).
    void move_object(const Vector2i& from, const Vector2i& to, Node* obj);
    // Destroys the object, giving back the item of the construction it came from.
    void force_destruct_object(const Vector2i& cell, Node* obj);
    void clear_objects();
    // Rebuilds the map from every object of the group "GenericObject", in tree order.
    void collect_objects();

    // Cells with an entry, live or not.
    size_t entry_count() const { return objects_map_.size(); }

private:
    // The rule for one cell; false when the newcomer was destroyed instead.
    bool register_cell(const Vector2i& cell, Node* obj);
    void register_covered(const Vector2i& cell, Node* obj);

    std::unordered_map<Vector2i, WeakRef<Node>, Vector2iHash> objects_map_;
    // Objects destroyed here, so none is destroyed (and given back) twice.
    std::vector<WeakRef<Node>> destroyed_;
};

}  // namespace qm
