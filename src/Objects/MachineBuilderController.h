#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Objects/SelectModePick.h"
#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer2D;
class GenericObject;
class Node2D;
class Sprite;
class Timer;

// The machine in the basement: nine parts that appear one by one as the supply crates'
// cutscenes reveal them; once all nine stand, it takes one seed item from the backpack and,
// after its work, drops two or three of its seeds. The revealed parts and the seeds at work
// are kept as the root's metadata.
class MachineBuilderController : public Node {
public:
    static constexpr const char* kGroup = "MachineBuilder";
    static constexpr const char* kNodeName = "MachineBuilderController";
    static constexpr const char* kSceneName = "src/Objects/MachineBuilder";
    static constexpr const char* kSheet = "assets/objects/machine_parts.png";
    static constexpr int kSheetColumns = 11;
    static constexpr int kLampsFrame = 9;
    static constexpr int kPuffFrame = 10;
    static constexpr const char* kProgress = "progress";
    static constexpr const char* kProduceId = "produce_id";
    static constexpr const char* kWorkingAnimation = "working";
    static constexpr const char* kTalk = "machine_builder";
    static constexpr const char* kDropSound = "assets/sounds/world/machine_drop.wav";
    static constexpr std::array<const char*, 9> kPartKeys{"e9TC3", "hIsWp", "tm2MU", "CHf1u", "QWD_R",
                                                          "qQ4bl", "UrOV1", "ZVOm9", "Jx22f"};
    // The parts rest at half scale: the sheet draws them at twice the machine's size.
    static constexpr double kPartScale = 0.5;
    static constexpr double kPartStartScale = 0.25;
    static constexpr double kPartSeconds = 0.5;
    static constexpr double kPartDoneSeconds = 0.5;
    static constexpr double kWorkSeconds = 6.0;
    static constexpr double kWorkingLoopSeconds = 0.8;
    // The sheet's anchor (48, 56) of its 96 x 64 frame, at half scale.
    static constexpr Vector2 kPartOffset{0.0, -24.0};
    static constexpr Vector2 kDropAt{0.0, 10.0};
    static constexpr int kSeedsLow = 2;
    static constexpr int kSeedsHigh = 3;

    MachineBuilderController();
    static void register_scene();
    static std::unique_ptr<GenericObject> make_machine();

    std::vector<std::string> progress;
    std::string produce_id;

    void _ready() override;

    void unlock_part(const std::string& key);
    bool is_fully_built() const;
    void insert_seeds();
    // Sets the seeds to make, starts the work and keeps both.
    void produce(const std::string& seed_id);
    void drop_seeds();
    bool is_working() const;

    Sprite* get_part(const std::string& key) const;
    Timer* get_work_timer() const { return work_timer_; }
    Timer* get_part_done_timer() const { return part_done_timer_; }
    AnimationPlayer* get_animation_player() const { return animation_; }
    Node2D* get_drop_point() const { return drop_point_; }

    // The nine known keys once each, in the order given; anything else is dropped.
    static std::vector<std::string> known_parts(const std::vector<std::string>& keys);

    void _on_MachineBuilder_interact();

private:
    GenericObject* root() const;
    void restore();
    void write_meta();
    void on_pick(const Value& item);

    std::array<Sprite*, 9> parts_{};
    Sprite* lamps_ = nullptr;
    Sprite* puff_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    Timer* work_timer_ = nullptr;
    Timer* part_done_timer_ = nullptr;
    Node2D* drop_point_ = nullptr;
    AudioStreamPlayer2D* drop_sound_ = nullptr;
    SelectModePick pick_;
};

}  // namespace qm
