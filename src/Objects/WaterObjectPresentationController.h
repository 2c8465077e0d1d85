#pragma once
#include <array>

#include "engine/core/Node2D.h"

namespace qm {

class AnimationPlayer;
class Sprite;
class Timer;

// Shows a water object's look by its "variance" and, for the things that float (the buoy,
// the bottle, the driftwood, the crate), bobs it with "float", each from a random moment so
// neighbours stay out of step.
class WaterObjectPresentationController : public Node2D {
public:
    static constexpr const char* kSheet = "assets/objects/water_objects.png";
    static constexpr const char* kVarianceMeta = "variance";
    // Ten looks on a row of twelve frames: lily pads (0 to 2), a log, a rock, seaweed, then
    // the things that bob (frames 8 to 11): a buoy, a bottle, driftwood, a crate.
    static constexpr int kVariants = 10;
    static constexpr int kSheetFrames = 12;
    static constexpr std::array<int, kVariants> kVariantFrames{0, 1, 2, 3, 6, 7, 8, 9, 10, 11};
    static constexpr int kFirstFloatingFrame = 8;
    // The float: up and down by this many pixels over kFloatSeconds.
    static constexpr double kFloatSeconds = 2.0;
    static constexpr double kFloatRise = 1.0;
    // The float starts after a random wait of up to this (seconds).
    static constexpr double kMaxSpawnWait = 1.0;
    // A timer cannot wait 0 seconds.
    static constexpr double kMinSpawnWait = 0.01;
    static constexpr uint64_t kOutOfStepStream = 0x5EA5EA5Eull;

    WaterObjectPresentationController();

    void _ready() override;
    void _on_SpawnTimer_timeout();

    // The variance read when ready (0 when missing), held to 0..9, and the frame it shows.
    int get_variance() const { return variance_; }
    int get_frame() const { return kVariantFrames[static_cast<size_t>(variance_)]; }
    bool is_floating() const;
    Sprite* sprite() const { return sprite_; }
    AnimationPlayer* animation_player() const { return animation_; }
    Timer* spawn_timer() const { return spawn_timer_; }

private:
    Sprite* sprite_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    Timer* spawn_timer_ = nullptr;
    int variance_ = 0;
};

}  // namespace qm
