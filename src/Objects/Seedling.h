#pragma once
#include <string>

#include "Level/DailyParticipants.h"
#include "Objects/FarmPlant.h"

namespace qm {

class Sprite;

// A tree or bush sapling on tilled soil. The night its growth reaches the grow time it leaves
// the farm ground and a young tree or bush stands in its place.
class Seedling : public FarmPlant, public DailyParticipant {
public:
    static constexpr const char* kSceneName = "src/Objects/Seedling";
    static constexpr const char* kGroup = "Seedling";
    static constexpr const char* kSheet = "assets/constructions.png";
    static constexpr const char* kTreeScene = "src/Objects/Tree";
    static constexpr const char* kBushScene = "src/Objects/Bush";
    static constexpr int kSheetColumns = 8;
    static constexpr int kSheetRows = 24;
    static constexpr int kTreeFrames[] = {53, 54};
    static constexpr int kBushFrames[] = {36};
    static constexpr int kOtherFrame = 11;
    static constexpr double kFadeSeconds = 0.15;

    enum Types { NONE = 0, TREE = 1, BUSH = 2 };

    Seedling();

    static void register_scene();

    std::string seedling_id;
    // The record's type; NONE without a record.
    Types get_type() const { return type_; }

    void _ready() override;

    // The day clock grows it by one night.
    void advance_cycle() override { advance_cycle(1.0); }
    void advance_cycle(double multiplier);
    void update_plant_state() override;

    Value persist_save() const override;
    void persist_load(const Value& data) override;

    Sprite* get_sprite() const { return sprite_; }

private:
    bool load_record() override;
    // Harvests the grown sapling and puts the tree or bush in its place.
    void grow_up();

    Sprite* sprite_ = nullptr;
    Types type_ = NONE;
};

}  // namespace qm
