#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/physics/StaticBody.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer;
class Sprite;

// An egg of the egg game rolling down its rail: its "move" clip carries it from the chicken
// to the rail's end in steps, ticking at each, and rests there one step for the basket before
// it breaks. The scenes "EggLeft" and "EggRight" differ only in the side they report.
class RodEzeRoruzEgg : public StaticBody {
public:
    static constexpr const char* kLeftScene = "src/Minigames/RodEzeRoruz/EggLeft";
    static constexpr const char* kRightScene = "src/Minigames/RodEzeRoruz/EggRight";
    static constexpr const char* kMoveAnimation = "move";
    static constexpr const char* kSheet = "assets/minigames/egg_game_eggs.png";
    static constexpr const char* kTickSound = "assets/sounds/minigames/egg_tick.wav";
    // The rail is crossed in this many steps, each this long at speed 1...
    static constexpr int kSteps = 5;
    static constexpr double kStepSeconds = 0.5;
    // ...and the egg waits at the end for one step more before it falls.
    static constexpr double kMoveSeconds = kStepSeconds * (kSteps + 1);
    static constexpr double kRadius = 3.0;
    // The layer the catch areas look for.
    static constexpr int kLayerBit = 10;

    static void register_scenes();

    explicit RodEzeRoruzEgg(std::string side = "left");

    void _ready() override;

    bool caught = false;
    double speed_scale = 1.0;

    const std::string& get_side() const { return side_; }
    // Lays the "move" clip from `start` to `end` (in its parent's coordinates) and places the
    // egg at the start; the clip plays when the egg enters the tree.
    void set_rail(const Vector2& start, const Vector2& end);

    // Once only: caught, `got`, and gone at the end of the frame.
    void set_caught();
    // `missed` unless caught, then gone.
    void set_ended();
    void play_tick();

    AnimationPlayer* get_animation() const { return animation_; }
    Sprite* get_sprite() const { return sprite_; }

    Signal<std::string> missed;
    Signal<> got;

private:
    std::string side_;
    Sprite* sprite_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    AudioStreamPlayer* tick_ = nullptr;
};

}  // namespace qm
