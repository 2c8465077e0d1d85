/*
 * Declares the live implementation of the trip's interface, so the code that runs a trip can work
 * against MinigameTripSystems alone and need not know the game's classes.
 */
#pragma once
#include "Utils/MinigameTripSystems.h"

namespace qm {

class Game;
class Node;
class Player;
class SceneTree;

// The minigame trip's reach into the running game: the singletons, the main scene "Game", its
// level and the first node of the group "Player".
class GameTripSystems : public MinigameTripSystems {
public:
    // Keeps a reference and no copy, so the owner has to outlive this object.
    explicit GameTripSystems(const Node& owner) : owner_(owner) {}

    bool has_scene(const std::string& scene) const override;
    bool is_on_temporary_level() const override;
    void play_error() override;
    void disable_all_sound() override;
    void enable_all_sound() override;
    void pause_clock() override;
    void resume_clock() override;
    void modulate_clouds() override;
    void enter_minigame() override;
    void exit_minigame() override;
    bool in_basement() const override;
    void lock_player() override;
    // May return null, so check it before connecting.
    Signal<>* cover_screen() override;
    Value take_snapshot() override;
    void clear_weather() override;
    void free_level() override;
    Node* add_minigame(const std::string& scene) override;
    void unpause_tree() override;
    void restore_level(const Value& snapshot) override;
    void return_to_basement() override;
    bool has_player() const override;
    // Reading or setting the position needs has_player() to be true.
    Vector2 player_position() const override;
    void set_player_position(const Vector2& position) override;
    void add_coins(int coins) override;
    void add_stamina(int stamina) override;
    void drop_item_delayed(const std::string& item_id, const Vector2& at, int count, double delay) override;

private:
    // These three look their target up anew on each call, so a level swapped during the trip
    // leaves no stale pointer here.
    SceneTree* tree() const;
    Game* game() const;
    Player* player() const;

    const Node& owner_;
};

}  // namespace qm
