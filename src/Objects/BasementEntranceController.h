#pragma once
#include "engine/core/Node.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"

namespace qm {

class AudioStreamPlayer2D;
class ExclamationEmote;
class GenericObject;
class Node2D;
class Sprite;
class Timer;

// The carpet over the basement's trapdoor in the house. Once the story has opened the
// basement (or the story is off), and while no story event holds it shut, the first press
// rolls the carpet back and the next, after the roll, takes the player down; the way up ends
// at its PlayerSpawnPosition and lays the carpet flat again. Nothing of it is saved.
class BasementEntranceController : public Node {
public:
    static constexpr const char* kGroup = "BasementEntrance";
    static constexpr const char* kNodeName = "BasementEntranceController";
    static constexpr int kFlatFrame = 10;
    static constexpr int kRolledFrame = 11;
    // The player comes up beside the trapdoor, on the room's floor.
    static constexpr double kSpawnOffsetX = -16.0;
    // The exclamation mark stands over the carpet.
    static constexpr Vector2 kExclamationOffset{0.0, -20.0};
    static constexpr double kRollSeconds = 0.6;
    // The way down stays shut a moment after the level is shown.
    static constexpr double kReadySeconds = 1.0;
    static constexpr const char* kRollSound = "assets/sounds/world/carpet_roll.wav";

    BasementEntranceController();

    // The fixture: a world object with the carpet's picture and this controller.
    static std::unique_ptr<GenericObject> make_entrance();

    void _ready() override;

    bool accessible = false;

    void _on_BasementEntrance_interact();
    void roll_back();
    // The story opened the basement: the carpet is marked for the player.
    void unlock_basement();

    Node2D* get_spawn_position() const { return spawn_; }
    Node2D* get_exclamation_position() const { return exclamation_position_; }
    Timer* get_roll_timer() const { return roll_timer_; }
    Timer* get_ready_timer() const { return ready_timer_; }
    bool is_rolled() const;

    // --- the companion's notification mark ---
    // At the carpet's exclamation point, in the level's items container: after the starfall call
    // and while a quest of the companion's waits.
    bool notification_active = false;
    WeakRef<ExclamationEmote> exclamation;
    void show_notification();
    void dismiss_notification();

private:
    GenericObject* root() const;
    Sprite* carpet() const;

    Node2D* spawn_ = nullptr;
    Node2D* exclamation_position_ = nullptr;
    AudioStreamPlayer2D* roll_sound_ = nullptr;
    Timer* roll_timer_ = nullptr;
    Timer* ready_timer_ = nullptr;
};

}  // namespace qm
