#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Rect2.h"
#include "engine/physics/ConvexOutline.h"

namespace qm {

// Something made of cells whose solid ones act as static colliders: a tile map.
//
// A Node subclass implements it (class TileMap : public Node2D, public TileCollisionSource).
// The physics world notices such a node when it enters the tree and forgets it when it
// leaves; it asks for shapes on demand at every query, so cells set or cleared and layer
// bits changed count from the next query on, with nothing to refresh. Collisions with the
// cells report the node itself as the collider, so its groups tell what was hit.
class TileCollisionSource {
public:
    virtual ~TileCollisionSource() = default;

    // The collision layer bits the solid cells sit on; 0 switches them off for every query.
    virtual uint32_t get_collision_layer() const = 0;

    // Appends, in world coordinates, every solid shape of a cell that overlaps `world_rect`
    // (a cell's whole square is ConvexOutline::rectangle). Shapes just touching the edge of
    // the rectangle may be included or not.
    virtual void collect_solid_shapes(const Rect2& world_rect, std::vector<ConvexOutline>& out) const = 0;
};

}  // namespace qm
