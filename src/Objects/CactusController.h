#pragma once
#include "Objects/OneStrokeController.h"

namespace qm {

// A cactus on the sand (scene "src/Objects/Cactus", root in the group "Cactus"): one axe stroke
// cuts it for two or three cactus pieces.
class CactusController : public OneStrokeController {
public:
    static constexpr const char* kSceneName = "src/Objects/Cactus";
    static constexpr const char* kGroup = "Cactus";

    CactusController();

    static void register_scene();

    void _on_Cactus_player_swing_axe() { _on_player_swing_axe(); }
};

}  // namespace qm
