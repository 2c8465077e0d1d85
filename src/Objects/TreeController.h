#pragma once
#include <memory>
#include <string>

#include "Objects/FruitPlantController.h"

namespace qm {

class Tween;

// A fruit tree (scene "src/Objects/Tree", root in the group "Tree"): the axe shakes it and
// throws off wood, brings its fruit down on the day's harvesting strike and fells it with a
// crash and three logs, leaving plain sand. Fruit grows back after the kind's produceTime
// nights; the day's wood, strike count and toughness come back every night. The leaves turn
// see-through while someone stands behind them, and sway in the wind.
class TreeController : public FruitPlantController {
public:
    static constexpr const char* kSceneName = "src/Objects/Tree";
    static constexpr const char* kGroup = "Tree";
    static constexpr const char* kAppleTreeId = "zpBTQ";
    static constexpr int kRipeFrame = 12;
    static constexpr double kSwayHeight = 0.8;
    static constexpr double kSwayScale = 100.0;
    static constexpr double kWoodExp = 0.33;
    static constexpr double kHarvestExp = 0.5;
    static constexpr double kLogExpEach = 3.0;
    static constexpr double kSeeThroughAlpha = 0.65;
    static constexpr double kSeeThroughSeconds = 0.15;

    TreeController();
    ~TreeController() override;

    // Registers the tree scene.
    static void register_scene();

    std::string tree_id;
    int splash_amount = 3;
    bool harvestable_wood = true;
    int struck = 0;
    int struck_count = 3;

    void _ready() override;

    void set_tree_id(const std::string& value);
    void update_texture();
    // The day clock's nightly step, and the same grown by `multiplier` nights.
    void advance_cycle() override { advance_cycle(1.0); }
    void advance_cycle(double multiplier);
    void harvest();
    void drop_wood();
    void splash_wood();
    void destroy();

    void _on_Tree_player_swing_axe();
    void _on_AnimationPlayer_fruits_fall_finished() override;
    void _on_AnimationPlayer_destroy_finished();

    // The metadata written after every change.
    void write_meta();

private:
    void read_meta();
    void see_through(bool on);

    std::shared_ptr<Tween> leaves_tween_;
};

}  // namespace qm
