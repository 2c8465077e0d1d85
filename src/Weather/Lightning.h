#pragma once
#include <vector>

#include "engine/core/Node2D.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer2D;
class FillRect;
class Line2D;
class Random;

// A lightning bolt: a jagged line from the sky down to the strike with up to two branches, a
// flash, and thunder from the strike's side. It frees itself when the thunder ends.
class Lightning : public Node2D {
public:
    static constexpr const char* kSceneName = "src/Weather/Lightning";
    static constexpr double kJaggednessMin = 10.0;
    static constexpr double kJaggednessMax = 20.0;
    static constexpr double kJaggednessScale = 3.0;
    static constexpr double kBoltLengthFactor = 650.0;
    static constexpr int kMaxNumOfBranches = 3;
    static constexpr int kNumOfBisects = 3;
    static constexpr double kPersistenceFactor = 0.8;
    static constexpr double kBranchOffsetMax = 100.0;
    static constexpr double kBoltWidth = 4.0;
    static constexpr double kFlashSeconds = 0.6;
    static constexpr double kFlashAlpha = 0.55;
    static constexpr double kBasementThunderDb = -12.0;
    static constexpr double kPitchMin = 0.5;
    static constexpr double kPitchMax = 1.5;
    static constexpr const char* kBoltTexture = "assets/effects/bolt.png";
    static constexpr const char* kThunderSound = "assets/sounds/ambience/thunder.wav";

    Lightning();

    static void register_scene();

    void _ready() override;
    // Draws the bolt from `from_pos` to `to_pos` (the level's coordinates) with its branches,
    // places the thunder at the strike and flashes.
    void struck(const Vector2& from_pos, const Vector2& to_pos);

    // The jagged points from `start` to `target`, both in the bolt's own coordinates; the
    // jaggedness grows with `length` (the strike's length), the same whatever its direction.
    static std::vector<Vector2> bolt_points(const Vector2& start, const Vector2& target, double length, Random& random);

    Line2D* bolt() const { return bolt_; }
    // The main bolt's branches, each a child of the bolt.
    std::vector<Line2D*> branches() const;
    AudioStreamPlayer2D* thunder() const { return thunder_; }

private:
    Line2D* bolt_ = nullptr;
    FillRect* flash_ = nullptr;
    AudioStreamPlayer2D* thunder_ = nullptr;
    AnimationPlayer* player_ = nullptr;
};

}  // namespace qm
