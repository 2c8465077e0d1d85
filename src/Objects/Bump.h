#pragma once
#include "Utils/Persistent.h"
#include "engine/core/Node2D.h"

namespace qm {

// A hoed mound on a tilled cell: a crop planted on it grows a little faster. It holds nothing
// but its position; the farm ground owns it.
class Bump : public Node2D, public Persistent {
public:
    static constexpr const char* kSceneName = "src/Objects/Bump";
    static constexpr const char* kSheet = "assets/objects/mound.png";
    // The mound's picture: 16 pixels square, the mound's foot at (8, 5) of its cell.
    static constexpr double kAnchorX = 8.0;
    static constexpr double kAnchorY = 5.0;

    Bump();

    static void register_scene();

    Value persist_save() const override;
    void persist_load(const Value& data) override;
};

}  // namespace qm
