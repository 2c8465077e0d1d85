#pragma once
#include <string>

#include "Level/DailyParticipants.h"
#include "Objects/SelectModePick.h"
#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

namespace qm {

class AudioStreamPlayer2D;
class GenericObject;
class Node2D;
class Sprite;

// The fish drying rack: a fish of the backpack hangs on it until the first clear morning,
// which drops a dried fish. No timer runs; its look says whether a fish hangs.
class FishDryingRackController : public Node, public DailyParticipant {
public:
    static constexpr const char* kSceneName = "src/Objects/FishDryingRack";
    static constexpr const char* kGroup = "FishDryingRack";
    static constexpr const char* kDryingId = "drying_id";
    static constexpr const char* kProduceId = "produce_id";
    static constexpr Vector2 kFishAt{0.0, 1.0};
    static constexpr Vector2 kDropAt{0.0, 10.0};

    FishDryingRackController() : Node("FishDryingRackController") {}
    static void register_scene();

    void _ready() override;
    void advance_cycle() override;

    std::string drying_id;
    std::string produce_id;

    static bool is_acceptable(const Value& record);
    bool shows_loaded() const;
    const SelectModePick& get_pick() const { return pick_; }

private:
    GenericObject* root() const;
    void write_meta();
    void show_look();
    void on_interact();
    void on_pick(const Value& item);

    SelectModePick pick_{*this};
    Sprite* fish_ = nullptr;
    Node2D* drop_point_ = nullptr;
    AudioStreamPlayer2D* drop_sound_ = nullptr;
};

}  // namespace qm
