#pragma once
#include "Objects/OneStrokeController.h"

namespace qm {

// A clump of bamboo on dark grass (scene "src/Objects/Bamboo", root in the group "Bamboo"): one
// axe stroke cuts it for two or three bamboo.
class BambooController : public OneStrokeController {
public:
    static constexpr const char* kSceneName = "src/Objects/Bamboo";
    static constexpr const char* kGroup = "Bamboo";

    BambooController();

    static void register_scene();

    void _on_Bamboo_player_swing_axe() { _on_player_swing_axe(); }
};

}  // namespace qm
