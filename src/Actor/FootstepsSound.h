#pragma once
#include <array>
#include <string>

#include "engine/audio/AudioStreamPlayer.h"

namespace qm {

// The steps of the one who walks: every physics tick it picks the ground's sound (boards, sand,
// stone or grass, each at its own volume) while its parent walks, and each step of the walk
// plays it at a fresh pitch.
class FootstepsSound : public AudioStreamPlayer {
public:
    enum Ground { GRASS = 0, WOOD, DIRT, STONE };
    static constexpr std::array<const char*, 4> kStreams{"assets/sounds/footsteps/grass.wav",
                                                         "assets/sounds/footsteps/wood.wav",
                                                         "assets/sounds/footsteps/dirt.wav",
                                                         "assets/sounds/footsteps/stone.wav"};
    static constexpr std::array<double, 4> kVolumes{-25.0, -20.0, -18.0, -5.0};
    static constexpr double kPitchMin = 0.8;
    static constexpr double kPitchMax = 1.2;

    FootstepsSound();

    double velocity_thereshould = 20.0;

    void _physics_process(double delta) override;
    void _on_Player_footstep();

    // The ground chosen last (grass until the parent first walks).
    Ground get_ground() const { return ground_; }

private:
    void choose(Ground ground);

    std::array<std::shared_ptr<const AudioStream>, 4> streams_{};
    Ground ground_ = GRASS;
};

}  // namespace qm
