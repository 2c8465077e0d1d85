#pragma once
#include <string>

#include "engine/core/Node2D.h"

namespace qm {

class GenericObject;

// A mushroom (scene "src/Objects/Mushroom", root in the group "Mushroom") that springs up on
// foggy days and is picked by hand. Its kind is the root's metadata "mushroom_id".
class MushroomController : public Node2D {
public:
    static constexpr const char* kSceneName = "src/Objects/Mushroom";
    static constexpr const char* kGroup = "Mushroom";
    static constexpr const char* kDefaultMushroomId = "F66Pg";
    static constexpr int kLooks = 4;
    static constexpr double kPickExp = 0.25;

    MushroomController() : Node2D("MushroomController") {}

    static void register_scene();

    std::string mushroom_id = kDefaultMushroomId;

    void _ready() override;

    void drop_shroom();
    void _on_Mushroom_interact();
    void _on_Mushroom_destroyed();

private:
    GenericObject* get_root() const;
};

}  // namespace qm
