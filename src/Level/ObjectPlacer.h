#pragma once
#include <string>

#include "engine/core/Value.h"
#include "engine/core/Vector2.h"

namespace qm {

class Node;
class Node2D;

// Puts a world object of the island by its scene name into the level's object container:
// generation and the daily regrowth place every tree, stone, plant, boat and floating thing
// this way. The metadata is set before the object enters the tree, since its controller reads
// it when ready.
class ObjectPlacer {
public:
    // One metadata pair for the new object; no key, no metadata.
    struct Meta {
        const char* key;
        Value value;
    };

    // The placed object, or null (with one printed line per scene) for a scene not registered.
    static Node2D* place(Node* container, const std::string& scene, const Vector2& position, const Meta& meta = {nullptr, Value()});
};

}  // namespace qm
