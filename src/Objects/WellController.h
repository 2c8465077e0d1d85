#pragma once
#include "engine/core/Node.h"

namespace qm {

class GenericObject;

// The well: interacting with it fills the player's can, facing the well. The scene `Well` (a
// world object three cells wide) is built here.
class WellController : public Node {
public:
    static constexpr const char* kSceneName = "src/Objects/Well";
    static constexpr const char* kNodeName = "WellController";
    static constexpr const char* kGroup = "Well";
    static constexpr const char* kSheet = "assets/objects/well.png";
    static constexpr double kAnchorX = 24.0;
    static constexpr double kAnchorY = 36.0;
    // The stone rim the player walks around: three cells wide, half a cell deep.
    static constexpr double kRimHalfWidth = 24.0;
    static constexpr double kRimHalfDepth = 5.0;
    static constexpr double kRimOffsetY = 2.0;

    WellController() : Node(kNodeName) {}

    static void register_scene();

    void _ready() override;
    void _on_Well_interact();
    // Asks the player's interaction area to refill the can from the well's position.
    void refill_water();

private:
    GenericObject* root() const;
};

}  // namespace qm
