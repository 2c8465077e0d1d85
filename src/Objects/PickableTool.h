#pragma once
#include <array>
#include <memory>
#include <string>

#include "UI/Tutorial.h"
#include "Utils/Persistent.h"
#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/core/WeakRef.h"

namespace qm {

class AnimationPlayer;
class Area;
class AudioStreamPlayer2D;
class CollisionShape;
class SceneTree;
class Sprite;
class Tween;

// One of the player's five tools lying lost on the island. It stays hidden and locked until
// the story allows it (`enable_drop`); then the player walking past makes it fall into view,
// and collecting it unlocks that tool on the wheel and opens the tool's tutorial panel.
class PickableTool : public Node2D, public Persistent {
public:
    static constexpr const char* kSceneName = "src/Objects/PickableTool";
    static constexpr const char* kGroup = "PickableTool";
    static constexpr const char* kInteractionGroup = "Interaction";
    static constexpr const char* kPlayerGroup = "Player";
    // The images and tutorial panels, by `Tools` value of the tool wheel.
    static constexpr int kToolCount = 5;
    static constexpr std::array<const char*, kToolCount> kImages{
        "assets/tools/Hoe.png", "assets/tools/Axe.png", "assets/tools/Watering Can.png", "assets/tools/Pickaxe.png",
        "assets/tools/Fishing_Rod.png"};
    static constexpr std::array<Tutorial::Types, kToolCount> kTutorialPanels{
        Tutorial::HOE, Tutorial::AXE, Tutorial::WATERING_CAN, Tutorial::PICKAXE, Tutorial::FISHING};
    static constexpr const char* kDropSound = "assets/sounds/world/tool_drop.wav";

    // The areas: the drop area notices the player's body passing, the pickup area its
    // interaction area.
    static constexpr double kDropRadius = 28.0;
    static constexpr double kPickupRadius = 8.0;
    // "drop": the tool falls from this high, lands at kLandSeconds (its landing key), bounces.
    static constexpr double kDropSeconds = 0.7;
    static constexpr double kLandSeconds = 0.4;
    static constexpr double kFallHeight = 40.0;
    static constexpr double kBounce = 4.0;

    PickableTool();
    ~PickableTool() override;

    // Registers the scene under kSceneName (the house's tools are saved with the level).
    static void register_scene();
    // Allows every lost tool of the tree to be revealed (the story's tools call has ended).
    static void enable_all_drops(SceneTree& tree);

    void _ready() override;
    void _physics_process(double delta) override;

    int tool_id = 0;
    double acceleration = 8.0;
    double picked_up_distance = 500.0;
    bool picked_up = false;
    bool disabled = true;

    void enable_drop();
    void pickup();
    // The landing key of "drop": the tool can be collected from now on.
    void _on_AnimationPlayer_discover();

    // Emitted with the tool id once collected.
    Signal<int> tool_picked_up;

    Area* get_target() const { return target_.get(); }
    Sprite* get_sprite() const { return sprite_; }
    CollisionShape* get_pickup_shape() const { return pickup_shape_; }
    CollisionShape* get_drop_shape() const { return drop_shape_; }
    AnimationPlayer* get_animation_player() const { return animation_; }
    AudioStreamPlayer2D* get_drop_sound() const { return drop_sound_; }

    Value persist_save() const override;
    void persist_load(const Value& data) override;

private:
    void build_animation();
    void apply_state();
    void on_body_entered(Node* body);

    Sprite* sprite_ = nullptr;
    Area* pickup_area_ = nullptr;
    CollisionShape* pickup_shape_ = nullptr;
    Area* drop_area_ = nullptr;
    CollisionShape* drop_shape_ = nullptr;
    AudioStreamPlayer2D* drop_sound_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    std::shared_ptr<Tween> shrink_;
    WeakRef<Area> target_;
};

}  // namespace qm
