#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Level/DailyParticipants.h"
#include "Objects/FarmPlant.h"
#include "engine/core/WeakRef.h"

namespace qm {

class AnimationPlayer;
class Node2D;
class Random;
class Sprite;
class Timer;

// A crop on tilled soil: it grows night by night through its record's stages, doubles as a
// flower bees spray (a sprayed night grows three times as much) and gives its produce to the
// hoe once ripe.
class Plant : public FarmPlant, public GrowingPlant, public SprayableFlower {
public:
    static constexpr const char* kSceneName = "src/Objects/Plant";
    static constexpr const char* kGroup = "Plant";
    static constexpr const char* kFlowerGroup = "PlantFlower";
    static constexpr const char* kSheet = "assets/plants.png";
    static constexpr const char* kGrownAnimation = "grown";
    // The crop sheet: 16-pixel frames, 8 columns, 32 rows; a top half one tile above.
    static constexpr int kSheetColumns = 8;
    static constexpr int kSheetRows = 32;
    static constexpr double kTopOffsetY = -16.0;
    static constexpr double kFadeSeconds = 0.1;
    static constexpr double kSprayFactor = 3.0;
    // The bee comes this long after the spray and stays this long.
    static constexpr double kBeeDelayMax = 5.0;
    static constexpr double kBeeStayMin = 8.0;
    static constexpr double kBeeStayMax = 12.0;
    static constexpr double kBeeSpreadX = 4.0;
    static constexpr double kBeeSpreadY = 2.0;
    static constexpr double kBeePathRise = 8.0;
    static constexpr Vector2 kBeePosition{0.0, -10.0};
    // The ripe crop's bounce: a squash and stretch of both sprites.
    static constexpr double kGrownSeconds = 0.6;

    // The fields of the crop's record the crop reads.
    struct Record {
        bool flower = false;
        int frame_x = 0;
        int frame_y = 0;
        std::optional<int> top_frame_x;
        int top_frame_y = 0;
        int stages = 1;
    };

    Plant();

    static void register_scene();

    std::string plant_id;
    bool sprayed = false;
    WeakRef<Node2D> bee;
    // The generator of the bee's times and place; the global one when null.
    Random* random = nullptr;

    void _ready() override;

    void advance_cycle(double multiplier = 1.0) override;
    void spray() override;
    bool is_sprayed() const override { return sprayed; }
    bool is_harvestable() const override { return harvestable; }
    void update_plant_state() override;
    std::string harvest() override;
    // The stage drawn: 0 at planting, the last at ripeness.
    int get_stage() const;
    const std::optional<Record>& get_record() const { return record_; }

    Value persist_save() const override;
    void persist_load(const Value& data) override;

    Sprite* get_bottom() const { return bottom_; }
    Sprite* get_top() const { return top_; }
    AnimationPlayer* get_animation_player() const { return animation_; }
    Timer* get_bee_delay_timer() const { return bee_delay_timer_; }
    Timer* get_bee_timer() const { return bee_timer_; }
    Node2D* get_bee_position() const { return bee_position_; }

private:
    bool load_record() override;
    void build_grown_animation();
    void _on_BeeDelayTimer_timeout();
    void _on_BeeTimer_timeout();

    std::optional<Record> record_;
    Sprite* bottom_ = nullptr;
    Sprite* top_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    Timer* bee_delay_timer_ = nullptr;
    Timer* bee_timer_ = nullptr;
    Node2D* bee_position_ = nullptr;
};

}  // namespace qm
