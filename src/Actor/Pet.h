#pragma once
#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/physics/KinematicBody.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer2D;
class Node2D;
class PlayerEmotesController;
class Sprite;
class Timer;
class Tween;

// The pet the player wears: it follows the player, jumps to the player when left far behind,
// sleeps beside the sleeping player, shows an emote now and then and a heart when petted
// with bare hands. Every pet scene is this class with its own sheet and values.
class Pet : public KinematicBody {
public:
    enum State { IDLE, FOLLOW, SLEEP };

    static constexpr const char* kSheetFolder = "assets/pets/";
    static constexpr const char* kFootstepSound = "assets/sounds/creatures/pet_step.wav";
    static constexpr int kSheetColumns = 4;
    static constexpr int kFrame = 16;
    static constexpr double kPetCooldownSeconds = 3.0;
    static constexpr double kAppearSeconds = 0.1;
    static constexpr double kDespawnSeconds = 0.1;
    static constexpr double kTeleportSeconds = 0.3;
    static constexpr double kRisePixels = 4.0;
    static constexpr double kTeleportRight = 12.0;
    static constexpr double kFirstEmoteLeast = 3.0;
    static constexpr double kEmoteLeast = 30.0;
    static constexpr double kEmoteMost = 100.0;
    static constexpr double kStepPitchLow = 0.9;
    static constexpr double kStepPitchHigh = 1.1;

    // `sheet` is the pet's file under "assets/pets/" without ".png" ("froggy").
    Pet(std::string name, const std::string& sheet);
    ~Pet() override;

    double speed = 60.0;
    double acceleration = 300.0;
    double decceleration = 200.0;
    double follow_distance = 24.0;
    double teleport_distance = 64.0;
    bool one_step_walk = false;
    Vector2 velocity{};
    State state = IDLE;

    void _ready() override;
    void _physics_process(double delta) override;
    void _unhandled_input(InputEvent& event) override;

    void despawn();
    void footstep();
    void enter_sleeping();
    void exit_sleeping();
    void set_state(State value);
    void teleport_to_the_player();
    void accelerate_towards_point(const Vector2& point, double delta);
    // The emote a draw of 0..99 shows, given the weather.
    static const char* emote_for(int draw, bool clear);
    void show_random_emote();

    Timer* get_pet_cooldown() const { return pet_cooldown_; }
    Timer* get_emote_timer() const { return emote_timer_; }
    PlayerEmotesController* get_emotes() const { return emotes_; }
    AnimationPlayer* get_animation_player() const { return animation_player_; }
    Node2D* get_center_position() const { return center_position_; }
    Sprite* get_sprite() const { return sprite_; }
    bool is_despawning() const { return despawning_; }

private:
    void build_animations();
    // Whether the player pressed to pet this pet (bare hands, its cell targeted).
    bool petting_pressed(InputEvent& event) const;

    Sprite* sprite_ = nullptr;
    AnimationPlayer* animation_player_ = nullptr;
    Timer* emote_timer_ = nullptr;
    Timer* pet_cooldown_ = nullptr;
    Node2D* center_position_ = nullptr;
    PlayerEmotesController* emotes_ = nullptr;
    AudioStreamPlayer2D* footstep_ = nullptr;
    std::shared_ptr<Tween> tween_;
    bool despawning_ = false;
};

}  // namespace qm
