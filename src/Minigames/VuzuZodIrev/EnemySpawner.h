#pragma once
#include <deque>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2i.h"
#include "engine/core/WeakRef.h"

namespace qm {
class Timer;
}

namespace qm::vuzuzodirev {

class Level;

// Brings a wave's spawn groups onto the arena's spawn points one slime a frame, under the
// enemy cap, and now and then a healing bush.
class EnemySpawner : public Node {
public:
    static constexpr const char* kMaxEnemiesSetting = "custom/arcade/max_enemies";
    static constexpr double kDefaultMaxEnemies = 150.0;

    EnemySpawner();

    void _ready() override;
    void _process(double delta) override;

    void stop_spawning();
    void _on_Level_world_ready();

    // The node that receives enemies and bushes.
    WeakRef<Node> container;
    int max_enemies = 150;
    int enemy_count = 0;
    std::vector<Vector2i> bush_cells;
    Value spawns;
    int spawn_index = 0;
    std::vector<Vector2i> spawn_points;
    std::deque<int> spawn_queue;

    Timer* spawn_timer() const { return spawn_timer_; }
    Timer* bush_spawn_timer() const { return bush_spawn_timer_; }
    // Runs one due group now (what `SpawnTimer`'s end does).
    void _on_SpawnTimer_timeout();
    void _on_BushSpawnTimer_timeout();
    // Places the queue's first slime (what each frame does).
    void place_next();

private:
    Level* level() const;
    void restart_bush_timer();

    Timer* spawn_timer_ = nullptr;
    Timer* bush_spawn_timer_ = nullptr;
};

}  // namespace qm::vuzuzodirev
