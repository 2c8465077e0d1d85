/*
 * Feeds slimes and bushes into the level from the wave's spawn data, which is loaded when the node
 * is ready and put to use once the level reports its world ready. A timer turns each group of the
 * data into entries of a queue, and each frame places one entry, so a large group is spread over
 * many frames. enemy_count links the two ends: it rises when slimes are queued, falls when one is
 * slain or despawns, and holds back new groups at the cap. Bushes run on a timer of their own that
 * rearms itself.
 */
#include "Minigames/VuzuZodIrev/EnemySpawner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Minigames/VuzuZodIrev/ArenaLayers.h"
#include "Minigames/VuzuZodIrev/Bush.h"
#include "Minigames/VuzuZodIrev/Enemy.h"
#include "Minigames/VuzuZodIrev/Level.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevGlobals.h"
#include "Minigames/VuzuZodIrev/WavesController.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"

namespace qm::vuzuzodirev {

namespace {
using G = VuzuZodIrevGlobals;
// Indexed by the enemy type number, which is also the key in the wave data; the names must match
// those in Enemy::kinds() for the scene to be found.
constexpr const char* kEnemyScenes[G::kEnemyTypeCount]{"GreenSlime", "BlueSlime", "RedSlime", "GoldSlime",
                                                     "KingSlime"};
// How much tougher each wave makes the slimes, by difficulty.
constexpr double kToughnessDivisor[3]{4.0, 2.0, 1.5};

// Stands in the fallback for a missing or non-numeric entry.
double number(const Value& v, double fallback) { return v.is_number() ? v.get<double>() : fallback; }
}  // namespace

EnemySpawner::EnemySpawner() : Node("EnemySpawner") {
    add_child(std::make_unique<WavesController>());
    // It repeats: after a group skipped at the cap the next comes after the last delay.
    spawn_timer_ = add_child(std::make_unique<Timer>("SpawnTimer", 1.0, false));
    bush_spawn_timer_ = add_child(std::make_unique<Timer>("BushSpawnTimer", 1.0, true));
    max_enemies = static_cast<int>(ProjectSettings::get_number(kMaxEnemiesSetting, kDefaultMaxEnemies));
}

Level* EnemySpawner::level() const { return dynamic_cast<Level*>(get_parent()); }

// Writes the wave's duration back to the level, which keeps its own value when the data has none.
void EnemySpawner::_ready() {
    if (Level* owner = level()) {
        spawns = WavesController::get_spawns_by_wave(owner->wave, owner->difficulty);
        owner->wave_duration = number(spawns["duration"], owner->wave_duration);
    }
    spawn_timer_->timeout.connect(this, [this] { _on_SpawnTimer_timeout(); });
    bush_spawn_timer_->timeout.connect(this, [this] { _on_BushSpawnTimer_timeout(); });
}

// Takes the spawn points at this moment, so the level must have filled them before calling.
// Without spawn data neither timer starts.
void EnemySpawner::_on_Level_world_ready() {
    if (Level* owner = level()) spawn_points = owner->spawn_points;
    if (!spawns.is_object()) return;
    spawn_timer_->start(number(spawns["initial_delay"], 3.0));
    restart_bush_timer();
}

void EnemySpawner::restart_bush_timer() {
    // Anything but a pair of bounds falls back to a wait of 10 to 15 seconds.
    const Value& bounds = spawns["bushes_spawn_time"];
    const double low = bounds.is_array() && bounds.size() == 2 ? number(bounds[0], 10.0) : 10.0;
    const double high = bounds.is_array() && bounds.size() == 2 ? number(bounds[1], 15.0) : 15.0;
    bush_spawn_timer_->start(Random::global().randf_range(low, high));
}

// Drops slimes still waiting in the queue; those already placed are left alone.
void EnemySpawner::stop_spawning() {
    spawn_timer_->stop();
    bush_spawn_timer_->stop();
    spawn_queue.clear();
}

void EnemySpawner::_on_SpawnTimer_timeout() {
    if (!spawns.is_object() || !spawns["spawns"].is_array()) return;
    const Value& groups = spawns["spawns"];
    if (spawn_index >= static_cast<int>(groups.size())) return;
    const Value& group = groups[static_cast<size_t>(spawn_index)];
    // Moves on before the cap is checked, so a group skipped at the cap is lost, not delayed.
    ++spawn_index;
    // The cap is tested before a group, not for each slime: with a cap of 50 and 49 counted, a
    // group of 10 still goes in and brings the count to 59.
    if (enemy_count >= max_enemies) return;
    Random& random = Random::global();
    G::reseed(random);
    const Value& enemies = group["enemies"];
    int counts[G::kEnemyTypeCount]{};
    for (int type = 0; type < G::kEnemyTypeCount; ++type) {
        const std::string key = std::to_string(type);
        if (!enemies.is_object() || !enemies.contains(key)) continue;
        const Value& range = enemies[key];
        if (!range.is_array() || range.size() < 2) continue;
        const double low = number(range[0], 0.0);
        const double high = number(range[1], 0.0);
        // Rounding favours the middle of a range: 2 to 4 gives 3 half of the time, and 2 or 4 a
        // quarter each.
        counts[type] = static_cast<int>(std::round(low == high ? low : random.randf_range(low, high)));
    }
    for (int type = 0; type < G::kEnemyTypeCount; ++type) {
        // Counts slimes as they are queued, so the next cap check includes those not yet placed.
        enemy_count += counts[type];
        for (int i = 0; i < counts[type]; ++i) spawn_queue.push_back(type);
    }
    const double delay = number(group["next_wave_delay"], 5.0);
    spawn_timer_->start(random.randf_range(delay - 1.0, delay + 1.0));
}

void EnemySpawner::_process(double) { place_next(); }

void EnemySpawner::place_next() {
    if (spawn_queue.empty()) return;
    const int type = spawn_queue.front();
    spawn_queue.pop_front();
    const Vector2i* cell = Random::global().pick(spawn_points);
    Node* into = container.get();
    if (!cell || !into) return;
    const int kind = type >= 0 && type < G::kEnemyTypeCount ? type : G::GREEN_SLIME;
    auto enemy = SceneRegistry::instance_as<Enemy>(std::string("src/Minigames/VuzuZodIrev/") + kEnemyScenes[kind]);
    if (!enemy) return;
    // The gold slime wanders between these cells, so it needs the list before its first step.
    if (kind == G::GOLD_SLIME) enemy->target_points = spawn_points;
    const Level* owner = level();
    const int wave = owner ? owner->wave : 1;
    const int d = std::clamp(owner ? owner->difficulty : 1, 1, 3);
    // The share added grows with wave and difficulty: at wave 8 it is 2, 8 or 16 over max_waves
    // for difficulties 1, 2 and 3. It is set before add_child because Enemy::_ready reads it.
    enemy->toughness_multiplier = 1.0 + (wave * d / kToughnessDivisor[d - 1]) / G::max_waves;
    enemy->set_position(ArenaLayers::cell_centre(*cell));
    auto count_down = [this] { --enemy_count; };
    // An enemy emits just one of these two signals, so each slime is subtracted once.
    enemy->slain.connect(this, count_down, CONNECT_ONE_SHOT);
    enemy->despawned.connect(this, count_down, CONNECT_ONE_SHOT);
    into->add_child(std::move(enemy));
}

void EnemySpawner::_on_BushSpawnTimer_timeout() {
    if (!spawns.is_object()) return;
    // Lists the cells without a standing bush, so two never share one; with none free, this turn
    // passes and the timer is set again.
    std::vector<Vector2i> free_cells;
    for (const Vector2i& cell : spawn_points)
        if (std::find(bush_cells.begin(), bush_cells.end(), cell) == bush_cells.end()) free_cells.push_back(cell);
    Node* into = container.get();
    const Vector2i* cell = Random::global().pick(free_cells);
    if (cell && into) {
        if (auto bush = SceneRegistry::instance_as<Bush>(Bush::kSceneName)) {
            // Copied because the pointer leads into a local list, while the destroyed handler
            // needs the cell long after this call to free it again.
            const Vector2i at = *cell;
            bush->set_position(ArenaLayers::cell_centre(at));
            bush_cells.push_back(at);
            bush->destroyed.connect(this, [this, at] { std::erase(bush_cells, at); }, CONNECT_ONE_SHOT);
            into->add_child(std::move(bush));
        }
    }
    restart_bush_timer();
}

}  // namespace qm::vuzuzodirev
