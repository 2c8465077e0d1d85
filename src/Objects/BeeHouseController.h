#pragma once
#include <cstdint>

#include "Level/DailyParticipants.h"
#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

namespace qm {

class AudioStreamPlayer2D;
class GenericObject;
class Node2D;
class NotifyBubble;

// The bee house: every third morning one honeycomb waits in it (two to four on a bee day),
// shown by a bubble until the player takes them, which gives a little farming and foraging.
class BeeHouseController : public Node, public DailyParticipant {
public:
    static constexpr const char* kSceneName = "src/Objects/BeeHouse";
    static constexpr const char* kGroup = "BeeHouse";
    static constexpr const char* kCycle = "production_cycle";
    static constexpr const char* kCount = "production_count";
    static constexpr int kCycleLength = 3;
    static constexpr int kBeeDayLeast = 2;
    static constexpr int kBeeDayMost = 4;
    static constexpr double kCollectExp = 0.5;
    static constexpr Vector2 kBubbleAt{0.0, -26.0};
    static constexpr Vector2 kDropAt{0.0, 10.0};

    BeeHouseController() : Node("BeeHouseController") {}
    static void register_scene();

    void _ready() override;
    void advance_cycle() override;
    void collect();

    int64_t production_cycle = 0;
    int production_count = 0;

    NotifyBubble* get_bubble() const { return bubble_; }

private:
    GenericObject* root() const;
    void write_meta();

    NotifyBubble* bubble_ = nullptr;
    Node2D* drop_point_ = nullptr;
    AudioStreamPlayer2D* drop_sound_ = nullptr;
};

}  // namespace qm
