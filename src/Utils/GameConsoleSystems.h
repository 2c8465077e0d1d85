#pragma once
#include "Utils/DebugConsoleSystems.h"

namespace qm {

class Node;
class Player;
class SceneTree;

// The developer console's reach into the running game: the first node of the group "Player",
// its stats, the story, the day clock, the level and the save slots.
class GameConsoleSystems : public DebugConsoleSystems {
public:
    explicit GameConsoleSystems(const Node& console) : console_(console) {}

    bool has_player() const override;
    bool has_inventory() const override;
    bool has_player_stats() const override;
    void item_get(const std::string& item_id, int count) override;
    Vector2 player_position() const override;
    void set_player_position(const Vector2& position) override;
    double stamina() const override;
    double max_stamina() const override;
    double coins() const override;
    void till_all_sand() override;
    void hoe_all_tilled() override;
    void harvest_all_ripe() override;

    bool has_story() const override;
    std::array<double, 5> experiences() const override;

    double day_position() const override;
    void set_day_position(double hour) override;
    bool has_clock_speed() const override;
    void set_time_scale(double hours_per_second) override;
    bool has_day_steps() const override;
    void run_day_end_and_wake_up() override;
    void redraw_starfall() override;

    bool has_minigame() const override;
    void launch_minigame() override;
    bool is_home_island_ready() const override;
    bool save_game() override;
    void set_game_paused(bool paused) override;

private:
    Player* player() const;
    SceneTree* tree() const;
    // The player hoes each cell of every sand map holding `tile`.
    void hoe_sand_tiles(int tile);
    void fill_stamina();

    const Node& console_;
};

}  // namespace qm
