#pragma once
#include <string>
#include <vector>

#include "Level/DailyParticipants.h"
#include "engine/core/Node.h"
#include "engine/core/WeakRef.h"

namespace qm {

class Sprite;

// The growth stages of a flower: one stage a night, the last frame kept once reached. The
// progress lives on as the root's metadata "grow_progress", so it is saved with the flower.
// The flower scenes `Flower1` to `Flower4` are built here.
class GrowthController : public Node, public DailyParticipant {
public:
    static constexpr const char* kNodeName = "GrowthController";
    static constexpr const char* kFlowerGroup = "Flower";
    static constexpr const char* kProgressMeta = "grow_progress";
    static constexpr const char* kFlowersSheet = "assets/objects/flowers.png";
    // The flowers sheet: a row per colour, a column per stage (sprout, bud, bloom).
    static constexpr int kFlowerKinds = 4;
    static constexpr int kStagesPerFlower = 3;
    static constexpr int kFrameSide = 16;
    static constexpr double kAnchorX = 8.0;
    static constexpr double kAnchorY = 12.0;

    GrowthController() : Node(kNodeName) {}

    // "src/Objects/Flower1" to "src/Objects/Flower4".
    static std::string flower_scene(int kind);
    // Registers the four flower scenes.
    static void register_scenes();

    // The sprite driven, relative to this node; none drawn when empty or wrong.
    std::string sprite_path;
    // One frame per stage.
    std::vector<int> sprites;
    double grow_progress = 0.0;

    void _ready() override;
    void advance_cycle() override { advance_cycle(1.0); }
    void advance_cycle(double multiplier);
    void update_growth_state();
    Sprite* get_sprite() const { return sprite_.get(); }

private:
    WeakRef<Sprite> sprite_;
};

}  // namespace qm
