#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2.h"

namespace qm {

class Node;

// What the trip into a minigame and back asks of the rest of the game: the sound, the day
// clock, the weather, the player, the screen cover, the saves and the main scene. The game
// answers through `GameTripSystems`; tests put a recording fake in its place.
class MinigameTripSystems {
public:
    virtual ~MinigameTripSystems() = default;

    // Whether a scene is registered under that name.
    virtual bool has_scene(const std::string& scene) const = 0;
    // No level, or a temporary island.
    virtual bool is_on_temporary_level() const = 0;
    virtual void play_error() = 0;
    virtual void disable_all_sound() = 0;
    virtual void enable_all_sound() = 0;

    virtual void pause_clock() = 0;
    virtual void resume_clock() = 0;
    virtual void modulate_clouds() = 0;
    virtual void enter_minigame() = 0;
    virtual void exit_minigame() = 0;
    // The player was below in the basement when the island was left.
    virtual bool in_basement() const = 0;

    // The player's current action ended and every open window closed.
    virtual void lock_player() = 0;
    // Starts covering the screen with a scene-change transition; the signal reports the screen
    // covered (null: there is nothing to wait for).
    virtual Signal<>* cover_screen() = 0;

    virtual Value take_snapshot() = 0;
    virtual void clear_weather() = 0;
    // The level freed and the main scene left without one.
    virtual void free_level() = 0;
    // The scene registered as `scene` made and added under the main scene; null when no such
    // scene is registered or there is no main scene.
    virtual Node* add_minigame(const std::string& scene) = 0;
    virtual void unpause_tree() = 0;
    // The home level rebuilt from the records, without its daily step.
    virtual void restore_level(const Value& snapshot) = 0;
    // Once the rebuilt level has ended loading, the basement room takes the player in again.
    virtual void return_to_basement() = 0;

    virtual bool has_player() const = 0;
    virtual Vector2 player_position() const = 0;
    virtual void set_player_position(const Vector2& position) = 0;
    virtual void add_coins(int coins) = 0;
    virtual void add_stamina(int stamina) = 0;
    virtual void drop_item_delayed(const std::string& item_id, const Vector2& at, int count, double delay) = 0;
};

}  // namespace qm
