#pragma once
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2i.h"

namespace qm {
class AnimationPlayer;
class CanvasLayer;
class Node2D;
class TileMap;
class Timer;
class YSort;
}  // namespace qm

namespace qm::vuzuzodirev {

class EnemySpawner;
class LevelsCollection;
class Player;

// One wave's arena: a small island generated from one of fifteen seeds, the wave clock (a
// load-in, the wave timer, the despawning and the collection of what is left on the
// ground), and the spawner that brings the slimes and bushes. Reports one outcome.
class Level : public Node2D {
public:
    static constexpr const char* kSceneName = "src/Minigames/VuzuZodIrev/Level";
    static constexpr int kSea = 10;
    static constexpr double kLoadInFirstWave = 3.0;
    static constexpr double kLoadInLaterWaves = 2.0;
    // Longer than a slime's despawn, and than a last drop's wait plus its flight over the arena.
    static constexpr double kDespawnSeconds = 1.5;
    static constexpr double kCollectSeconds = 3.0;
    static constexpr double kCollectRadius = 10000.0;
    static constexpr double kWaveFinishedSeconds = 1.0;

    Level();
    ~Level() override;

    static void register_scene();

    void _ready() override;

    int width = 20;
    int height = 20;
    std::vector<Vector2i> spawn_points;
    int wave = 1;
    int difficulty = 1;
    double wave_duration = 60.0;
    bool wave_started = false;
    Value player_snapshot;
    double player_pickup_radius = 16.0;
    // The seed of the island (drawn by `LevelsCollection` unless a test gives one).
    uint64_t seed = 0;
    bool seed_given = false;

    Player* player() const { return player_; }
    int get_wave_time_left() const;
    // The island from `seed`; emits `world_ready`.
    void generate();
    // The land cells whose eight neighbours are land, in the land map's order, four in ten of
    // them with debris.
    void collect_spawn_points();

    TileMap* land_map() const { return land_; }
    TileMap* debris_map() const { return debris_; }
    TileMap* water_map() const { return water_; }
    EnemySpawner* spawner() const { return spawner_; }
    Node2D* enemies_container() const { return enemies_; }
    Timer* load_in_timer() const { return load_in_timer_; }
    Timer* wave_progress_timer() const { return wave_progress_timer_; }
    Timer* despawn_timer() const { return despawn_timer_; }
    Timer* collect_timer() const { return collect_timer_; }
    bool is_lost() const { return lost_; }

    void _on_LoadInTimer_timeout();
    void _on_WaveProgressTimer_timeout();
    void _on_DespawnTimer_timeout();
    void _on_CollectTimer_timeout();
    void _on_Player_slain();

    Signal<> world_ready;
    Signal<> level_finished;
    Signal<> level_lost;

private:
    void _on_Player_stat_upgraded(int type);

    LevelsCollection* levels_collection_ = nullptr;
    EnemySpawner* spawner_ = nullptr;
    TileMap* water_ = nullptr;
    TileMap* water_behind_ = nullptr;
    TileMap* land_ = nullptr;
    TileMap* debris_ = nullptr;
    YSort* ysort_ = nullptr;
    Node2D* enemies_ = nullptr;
    Player* player_ = nullptr;
    CanvasLayer* ui_ = nullptr;
    AnimationPlayer* ui_animation_ = nullptr;
    Timer* load_in_timer_ = nullptr;
    Timer* wave_progress_timer_ = nullptr;
    Timer* despawn_timer_ = nullptr;
    Timer* collect_timer_ = nullptr;
    bool radius_kept_ = false;
    bool lost_ = false;
};

}  // namespace qm::vuzuzodirev
