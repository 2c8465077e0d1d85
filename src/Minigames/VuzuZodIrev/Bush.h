/*
 * Declares a one-use pickup source that removes itself. Its public steps are called by its own
 * animation clips; outside code needs only register_scene, despawn and the destroyed signal.
 */
#pragma once
#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"

namespace qm {
class AnimationPlayer;
class Area;
class AudioStreamPlayer2D;
class Sprite;
}  // namespace qm

namespace qm::vuzuzodirev {

// A berry bush of the arena: the player walking into it bursts it into nine berries, health
// or experience at even odds.
class Bush : public Node2D {
public:
    static constexpr const char* kSceneName = "src/Minigames/VuzuZodIrev/Bush";
    static constexpr const char* kGroup = "ConsumableBush";
    static constexpr const char* kSheet = "assets/minigames/arena/bush.png";
    static constexpr const char* kImpactSound = "assets/sounds/world/leaves.wav";
    static constexpr const char* kDestroySound = "assets/sounds/minigames/bush_burst.wav";
    // Playback rate of the "use" clip: its 0.6 s pass in 0.4 s.
    static constexpr double kUseSpeed = 1.5;
    static constexpr double kUseSeconds = 0.6;
    static constexpr double kDespawnSeconds = 0.5;
    static constexpr double kUseRadius = 8.0;
    // Largest random offset in pixels on each axis, so berries from one point do not stack
    // exactly.
    static constexpr double kBerryShift = 3.0;
    static constexpr int kBerriesPerPoint = 3;

    Bush();
    ~Bush() override;

    static void register_scene();

    void _ready() override;

    void despawn();
    // Called by the last key of the "despawn" clip; calling it directly skips the fade.
    void despawned();
    void drop_berries();
    void remove_bush();

    // Set on the first touch and not cleared again.
    bool used = false;

    Area* use_area() const { return use_area_; }
    AnimationPlayer* animation() const { return animation_; }

    // Sent when a used bush is removed, not when one despawns.
    Signal<> destroyed;

private:
    void _on_UseArea_area_entered(Area* area);

    Sprite* sprite_ = nullptr;
    Area* use_area_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    AudioStreamPlayer2D* impact_sound_ = nullptr;
    AudioStreamPlayer2D* destroy_sound_ = nullptr;
    Node2D* drops_[3]{};
};

}  // namespace qm::vuzuzodirev
