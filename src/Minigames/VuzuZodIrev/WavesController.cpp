/*
 * Holds the spawn plan of the arena as a constant table and turns one wave of it into a Value tree
 * on request. The wave number picks a row, or the default row when it is out of range, and each
 * spawn group in that row becomes an object of enemy ranges and a delay. Nothing is kept between
 * calls and the table is never written, so a caller may change the tree it gets without touching
 * later waves. No random numbers are drawn here: the ranges go out as minimum and maximum.
 */
#include "Minigames/VuzuZodIrev/WavesController.h"

#include <string>
#include <vector>

#include "Minigames/VuzuZodIrev/VuzuZodIrevGlobals.h"

namespace qm::vuzuzodirev {

namespace {
using G = VuzuZodIrevGlobals;

// One spawn group: [minimum, maximum] per enemy type it lists (-1 for a type it leaves out).
struct Group {
    // The first index is the enemy type number, which also becomes its key in the result, so the
    // columns must stay in the order of those numbers. A row with fewer pairs than kEnemyTypeCount
    // gets {0, 0} for the rest, not X, and those types would then be listed as [0, 0]; adding a
    // type means adding a column to every row.
    int range[G::kEnemyTypeCount][2];
    double next_wave_delay;
};
struct Wave {
    double initial_delay;
    int duration;
    double bushes[2];
    std::vector<Group> groups;
};
// Must stay outside the real minimums: {0, 1} is a listed range that may yield none, so 0 cannot
// mark a gap.
constexpr int X = -1;

// clang-format off
const Wave kWaves[] = {
    {3.0, 20, {10, 15}, {
        {{{3, 4}, {X, X}, {X, X}, {X, X}, {X, X}}, 5.0},
        {{{5, 6}, {X, X}, {X, X}, {X, X}, {X, X}}, 4.0},
        {{{7, 8}, {X, X}, {X, X}, {X, X}, {X, X}}, 4.0},
    }},
    {3.0, 25, {10, 15}, {
        {{{4, 5}, {X, X}, {X, X}, {X, X}, {X, X}}, 5.0},
        {{{6, 8}, {X, X}, {X, X}, {X, X}, {X, X}}, 4.0},
        {{{8, 10}, {X, X}, {X, X}, {X, X}, {X, X}}, 4.0},
        {{{8, 10}, {X, X}, {X, X}, {X, X}, {X, X}}, 4.0},
    }},
    {3.0, 25, {10, 15}, {
        {{{4, 5}, {X, X}, {X, X}, {X, X}, {X, X}}, 5.0},
        {{{6, 8}, {X, X}, {X, X}, {X, X}, {X, X}}, 4.0},
        {{{8, 10}, {X, X}, {X, X}, {X, X}, {X, X}}, 4.0},
        {{{12, 14}, {2, 4}, {X, X}, {X, X}, {X, X}}, 4.0},
        {{{15, 18}, {5, 8}, {X, X}, {X, X}, {X, X}}, 4.0},
    }},
    {3.0, 30, {10, 15}, {
        {{{4, 5}, {4, 5}, {X, X}, {X, X}, {X, X}}, 5.0},
        {{{6, 8}, {4, 5}, {X, X}, {X, X}, {X, X}}, 4.0},
        {{{8, 10}, {5, 8}, {X, X}, {X, X}, {X, X}}, 4.0},
        {{{12, 14}, {8, 10}, {X, X}, {X, X}, {X, X}}, 4.0},
        {{{15, 18}, {8, 10}, {X, X}, {X, X}, {X, X}}, 4.0},
        {{{20, 25}, {8, 10}, {X, X}, {X, X}, {X, X}}, 4.0},
    }},
    {2.0, 40, {10, 15}, {
        {{{8, 10}, {5, 8}, {X, X}, {X, X}, {X, X}}, 5.0},
        {{{12, 15}, {5, 8}, {X, X}, {0, 1}, {X, X}}, 5.0},
        {{{12, 15}, {6, 10}, {X, X}, {X, X}, {X, X}}, 5.0},
        {{{15, 18}, {8, 10}, {X, X}, {X, X}, {X, X}}, 5.0},
        {{{15, 18}, {8, 10}, {1, 3}, {X, X}, {X, X}}, 5.0},
        {{{15, 18}, {8, 10}, {1, 3}, {X, X}, {X, X}}, 5.0},
        {{{15, 18}, {8, 10}, {3, 5}, {X, X}, {X, X}}, 5.0},
    }},
    {2.0, 50, {10, 15}, {
        {{{8, 10}, {5, 8}, {1, 2}, {X, X}, {X, X}}, 5.0},
        {{{8, 10}, {7, 10}, {1, 2}, {0, 1}, {X, X}}, 5.0},
        {{{5, 8}, {2, 4}, {5, 8}, {X, X}, {X, X}}, 5.0},
        {{{20, 30}, {X, X}, {X, X}, {X, X}, {X, X}}, 5.0},
        {{{X, X}, {X, X}, {10, 15}, {X, X}, {X, X}}, 5.0},
        {{{15, 20}, {8, 10}, {8, 10}, {X, X}, {X, X}}, 5.0},
        {{{15, 20}, {5, 8}, {5, 8}, {X, X}, {X, X}}, 5.0},
        {{{10, 12}, {10, 12}, {10, 12}, {X, X}, {X, X}}, 5.0},
        {{{15, 20}, {10, 12}, {10, 12}, {X, X}, {X, X}}, 5.0},
    }},
    {2.0, 60, {5, 10}, {
        {{{8, 10}, {5, 8}, {1, 2}, {X, X}, {X, X}}, 5.0},
        {{{15, 20}, {7, 10}, {1, 2}, {X, X}, {X, X}}, 10.0},
        {{{15, 20}, {10, 12}, {10, 12}, {X, X}, {X, X}}, 10.0},
        {{{20, 25}, {15, 18}, {15, 18}, {1, 2}, {X, X}}, 5.0},
        {{{40, 50}, {X, X}, {X, X}, {X, X}, {X, X}}, 10.0},
        {{{20, 25}, {15, 18}, {15, 18}, {X, X}, {X, X}}, 5.0},
        {{{20, 25}, {15, 18}, {15, 18}, {X, X}, {X, X}}, 10.0},
    }},
    {2.0, 60, {5, 10}, {
        {{{8, 10}, {X, X}, {8, 10}, {X, X}, {X, X}}, 5.0},
        {{{8, 10}, {X, X}, {8, 10}, {0, 1}, {X, X}}, 5.0},
        {{{X, X}, {12, 15}, {X, X}, {X, X}, {X, X}}, 10.0},
        {{{X, X}, {X, X}, {12, 15}, {0, 1}, {X, X}}, 10.0},
        {{{X, X}, {12, 15}, {12, 15}, {X, X}, {X, X}}, 5.0},
        {{{40, 50}, {X, X}, {X, X}, {X, X}, {X, X}}, 10.0},
        {{{40, 50}, {10, 12}, {10, 12}, {X, X}, {X, X}}, 5.0},
        {{{40, 50}, {X, X}, {X, X}, {X, X}, {X, X}}, 5.0},
    }},
    {2.0, 60, {5, 10}, {
        {{{12, 15}, {12, 15}, {X, X}, {X, X}, {X, X}}, 5.0},
        {{{15, 20}, {X, X}, {12, 15}, {X, X}, {X, X}}, 10.0},
        {{{15, 20}, {15, 20}, {12, 15}, {0, 1}, {X, X}}, 10.0},
        {{{15, 20}, {12, 15}, {4, 6}, {0, 1}, {X, X}}, 10.0},
        {{{X, X}, {12, 15}, {12, 15}, {X, X}, {X, X}}, 5.0},
        {{{40, 50}, {X, X}, {X, X}, {0, 1}, {X, X}}, 10.0},
        {{{40, 50}, {10, 12}, {10, 12}, {X, X}, {X, X}}, 5.0},
    }},
    {2.0, 90, {4, 8}, {
        {{{8, 10}, {X, X}, {X, X}, {X, X}, {1, 1}}, 5.0},
        {{{8, 10}, {X, X}, {X, X}, {X, X}, {X, X}}, 5.0},
        {{{12, 15}, {X, X}, {X, X}, {X, X}, {X, X}}, 10.0},
        {{{12, 15}, {8, 10}, {X, X}, {X, X}, {X, X}}, 10.0},
        {{{12, 15}, {8, 10}, {8, 10}, {X, X}, {X, X}}, 10.0},
        {{{X, X}, {X, X}, {10, 15}, {X, X}, {X, X}}, 10.0},
        {{{20, 30}, {10, 12}, {10, 12}, {X, X}, {X, X}}, 10.0},
        {{{X, X}, {X, X}, {20, 30}, {X, X}, {X, X}}, 10.0},
        {{{20, 30}, {20, 30}, {X, X}, {X, X}, {X, X}}, 10.0},
        {{{X, X}, {X, X}, {50, 60}, {X, X}, {X, X}}, 10.0},
    }},
};
// Used for a wave number outside the table: three groups of the first type alone, so an unexpected
// number still yields a complete entry rather than an empty one.
const Wave kDefaultWave{3.0, 20, {5, 15}, {
    {{{3, 4}, {X, X}, {X, X}, {X, X}, {X, X}}, 5.0},
    {{{5, 6}, {X, X}, {X, X}, {X, X}, {X, X}}, 5.0},
    {{{7, 8}, {X, X}, {X, X}, {X, X}, {X, X}}, 5.0},
}};
// clang-format on
}  // namespace

Value WavesController::get_spawns_by_wave(int wave, int /*difficulty*/) {
    // Waves count from 1 and the array from 0, so wave 3 reads kWaves[2], while 0 takes the
    // default. The range test comes first and keeps the index inside the array, provided kWaves
    // has at least G::max_waves rows.
    const Wave& w = wave >= 1 && wave <= G::max_waves ? kWaves[wave - 1] : kDefaultWave;
    Value entry = Value::object();
    entry["initial_delay"] = w.initial_delay;
    entry["duration"] = w.duration;
    entry["bushes_spawn_time"] = Value::array({w.bushes[0], w.bushes[1]});
    Value spawns = Value::array();
    for (const Group& group : w.groups) {
        Value enemies = Value::object();
        for (int type = 0; type < G::kEnemyTypeCount; ++type) {
            // Only the minimum is tested, so a gap needs X there. The second group of wave 5 comes
            // out as {"0": [12, 15], "1": [5, 8], "3": [0, 1]}, with no keys for types 2 and 4.
            if (group.range[type][0] == X) continue;
            // The type number becomes a text key, so a reader that needs the number has to convert
            // it back.
            enemies[std::to_string(type)] = Value::array({group.range[type][0], group.range[type][1]});
        }
        Value g = Value::object();
        g["enemies"] = std::move(enemies);
        g["next_wave_delay"] = group.next_wave_delay;
        spawns.push_back(std::move(g));
    }
    entry["spawns"] = std::move(spawns);
    return entry;
}

}  // namespace qm::vuzuzodirev
