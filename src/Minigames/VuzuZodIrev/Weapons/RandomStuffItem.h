/*
 * Declares a thrown item that the weapon sets up before adding it and that ends by its own timer.
 */
#pragma once
#include "engine/core/Vector2.h"
#include "engine/physics/Area.h"

namespace qm {
class AnimationPlayer;
class AudioStreamPlayer2D;
class Sprite;
class Stats;
class Timer;
}  // namespace qm

namespace qm::vuzuzodirev {

class Hurtbox;

// Something from the backpack, thrown on an arc to the side the player faces.
class RandomStuffItem : public Area {
public:
    static constexpr const char* kSound = "assets/sounds/minigames/weapon_spawn.wav";
    // The range of picture frames to draw from, both ends included.
    static constexpr int frame_min = 2;
    static constexpr int frame_max = 319;
    // Counted from the start of the flight. The fade of 0.25 seconds follows, which makes 1.45 in
    // all.
    static constexpr double kLifetime = 1.2;
    static constexpr double kSpawnSeconds = 0.15;
    static constexpr double kDespawnSeconds = 0.25;
    static constexpr double kRadius = 6.0;

    RandomStuffItem();

    void _ready() override;
    void _physics_process(double delta) override;

    // Read once in _ready, so later changes don't turn the flight.
    Vector2 facing{0.0, 1.0};
    double delay = 0.0;
    Vector2 velocity;
    // Replaced in _ready by a random value close to this one, as velocity is, so that no two arcs
    // need be alike.
    double gravity = 1000.0;
    // True from start_flight until the lifetime ends; _physics_process does nothing otherwise.
    bool moving = false;
    void set_stats(Stats* stats);
    void despawned();

    Sprite* sprite() const { return sprite_; }
    Hurtbox* hurtbox() const { return hurtbox_; }

private:
    void start_flight();

    Sprite* sprite_ = nullptr;
    Hurtbox* hurtbox_ = nullptr;
    Timer* delay_timer_ = nullptr;
    Timer* lifetime_timer_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    AudioStreamPlayer2D* sound_ = nullptr;
};

}  // namespace qm::vuzuzodirev
