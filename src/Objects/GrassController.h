#pragma once
#include <string>

#include "engine/core/Node2D.h"

namespace qm {

class GenericObject;
class Timer;

// A tuft of grass (scenes "src/Objects/Grass1" to "Grass4", root in the group "Grass"): it
// shivers when someone walks through it and gives a fiber when picked by hand or hoed off.
class GrassController : public Node2D {
public:
    static constexpr const char* kGroup = "Grass";
    static constexpr int kSceneCount = 4;
    static constexpr double kFiberExp = 0.25;
    // The shiver: the sway shader's parameters, and how long it lasts.
    static constexpr double kSwayHeight = 10.0;
    static constexpr double kSwaySpeed = 20.0;
    static constexpr double kSwayStrength = 0.05;
    static constexpr double kSwayOffsetRange = 10.0;
    static constexpr double kElasticSeconds = 1.2;

    GrassController();

    static std::string scene_name(int n);
    static void register_scenes();

    void _ready() override;

    void drop_fiber();
    void _on_Grass_interact();
    void _on_Grass_destroyed();
    void _on_GenericInteractionArea_player_entered();
    void _on_ElasticTimer_timeout();

    bool is_swaying() const;
    Timer* get_elastic_timer() const { return elastic_timer_; }

private:
    GenericObject* get_root() const;

    Timer* elastic_timer_ = nullptr;
};

}  // namespace qm
