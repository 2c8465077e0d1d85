#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Level/Biome.h"
#include "engine/core/Node.h"

namespace qm {

// Which fish swims up (the fish manager's child "SpawnManager"; fish traps ask it too): a
// weighted pick from the basic fish and the tables the weather, the hour, the island kind and
// its biome add.
class FishSpawnManager : public Node {
public:
    using Table = std::vector<std::pair<std::string, double>>;
    static const Table& basic_fishes();
    static const Table& morning_fishes();
    static const Table& evening_fishes();
    static const Table& night_fishes();
    static const Table& rain_fishes();
    static const Table& fog_fishes();
    static const Table& thunder_fishes();
    static const Table& temp_island_fishes();
    static const Table& stone_fishes();
    static const Table& sand_fishes();
    static const Table& dark_grass_fishes();

    // What the pick reads of the world.
    struct Conditions {
        bool raining = false;
        bool fog = false;
        bool thunderstorm = false;
        bool temporary = false;
        double hour = 9.0;
        Biome biome = Biome::GRASS;
    };

    FishSpawnManager() : Node("SpawnManager") {}

    // The weights under these conditions: the basic table, then each added table in turn,
    // whose weights replace those of the same fish.
    static Table fish_weights(const Conditions& now);
    // The conditions of the running game (weather, clock and level).
    Conditions current_conditions() const;
    // Virtual, so a stand-in spawner can choose what a fish trap catches.
    virtual std::string pull_fish_id() const;
};

}  // namespace qm
