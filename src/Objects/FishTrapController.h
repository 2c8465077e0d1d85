#pragma once
#include <string>
#include <vector>

#include "Level/DailyParticipants.h"
#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer2D;
class GenericObject;
class Node2D;
class NotifyBubble;
class Sprite;
class Timer;

// The fish trap: it bobs on the water and catches one fish each morning, up to 50, shown by a
// bubble with the last fish's icon; interacting (or destroying it) drops the catch and gives a
// little fishing and foraging every time.
class FishTrapController : public Node, public DailyParticipant {
public:
    static constexpr const char* kSceneName = "src/Objects/FishTrap";
    static constexpr const char* kGroup = "FishTrap";
    static constexpr const char* kCaught = "caught";
    static constexpr size_t kMostCaught = 50;
    static constexpr double kCollectExp = 0.5;
    // Each trap starts bobbing within this long of entering, so neighbours bob out of step.
    static constexpr double kSpawnMostSeconds = 1.0;
    static constexpr double kFloatSeconds = 2.0;
    static constexpr double kFloatPixels = 1.0;
    static constexpr Vector2 kBubbleAt{0.0, -22.0};
    static constexpr Vector2 kDropAt{0.0, 10.0};

    FishTrapController();
    static void register_scene();

    void _ready() override;
    void advance_cycle() override;
    void collect();

    std::vector<std::string> caught;

    NotifyBubble* get_bubble() const { return bubble_; }
    Timer* get_spawn_timer() const { return spawn_timer_; }
    AnimationPlayer* get_animation() const { return animation_; }

private:
    GenericObject* root() const;
    void write_meta();
    void show_last_icon();
    void build_animations(Sprite& sprite);

    NotifyBubble* bubble_ = nullptr;
    Node2D* drop_point_ = nullptr;
    AudioStreamPlayer2D* drop_sound_ = nullptr;
    Timer* spawn_timer_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace qm
