#pragma once
#include <string>

#include "engine/core/Node2D.h"

namespace qm {

class Area;
class GenericObject;
class SceneTree;
class Cutscene;
class CollisionShape;

// An area that starts a story cutscene when the player walks in, if the story allows it at
// that moment. Every kind but NONE fires once and switches itself off, whether or not a
// cutscene came of it; whoever wants it again enables it.
class CutsceneTrigger : public Node2D {
public:
    enum Kind { NONE = 0, ZURO_MEETING, BASEMENT_SETUP, PART_DONE, PARTS_FINISHED };
    static constexpr const char* kAreaName = "TriggerArea";

    CutsceneTrigger(std::string name, Kind kind, const Vector2& half_extents);

    Kind cutscene = NONE;
    bool enabled = true;

    void _ready() override;

    // The area watches (or stops watching) at the end of the physics step; a player already
    // inside an enabled area is seen at the next step.
    void enable_area();
    void disable_area();
    bool is_area_enabled() const;

    void _on_TriggerArea_body_entered(Node* body);

    // The scene a kind plays, "" for NONE.
    static std::string scene_for(Kind kind);
    // The scene of a kind as a trigger makes it, conditions unchecked: origin, actors and the
    // ids of `owner` (the supply crate) set, positions captured; null for NONE.
    static std::unique_ptr<Cutscene> make(Kind kind, SceneTree* tree, const GenericObject* owner);
    std::unique_ptr<Cutscene> make_cutscene() const;

    Area* get_area() const { return area_; }

private:
    bool condition_holds() const;
    void set_monitoring_deferred(bool on);

    Area* area_ = nullptr;
};

}  // namespace qm
