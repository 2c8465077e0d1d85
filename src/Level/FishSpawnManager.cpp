/*
 * Chooses which fish appears next by a weighted draw. pull_fish_id reads the weather, clock and
 * place into a Conditions value, fish_weights merges the tables that match it, and one id is drawn
 * from the result. Splitting off the conditions keeps fish_weights free of singletons, so it
 * depends on its argument alone. Special tables join the basic one and don't replace it.
 */
#include "Level/FishSpawnManager.h"

#include <algorithm>

#include "Level/DayCycle.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/core/Random.h"

namespace qm {

// Weights are relative, not percentages. These add up to 5200, so with no other table an entry of
// 500 has a chance of about 9.6%. The table must not be empty, since pull_fish_id falls back on
// its first entry.
const FishSpawnManager::Table& FishSpawnManager::basic_fishes() {
    static const Table t{{"u6ylP", 500}, {"Tv5s9", 500}, {"oAy56", 500}, {"5rH2Y", 500}, {"ERs8V", 500},
                         {"ANLk3", 500}, {"SQlme", 400}, {"z-C0f", 400}, {"4RDdy", 400}, {"v_YGq", 300},
                         {"-B_4p", 300}, {"OwiJY", 300}, {"SRYef", 100}};
    return t;
}
const FishSpawnManager::Table& FishSpawnManager::morning_fishes() {
    static const Table t{{"sVQCw", 500}, {"nY00z", 500}, {"yXL8l", 300}, {"Y_YAz", 300}};
    return t;
}
const FishSpawnManager::Table& FishSpawnManager::evening_fishes() {
    static const Table t{{"ZRjf0", 1000}, {"4UOzi", 600}, {"h_bmT", 500}, {"FXHY2", 200}};
    return t;
}
const FishSpawnManager::Table& FishSpawnManager::night_fishes() {
    static const Table t{{"ZRjf0", 1000}, {"wMAiR", 500}, {"UudQE", 500}, {"_x-GZ", 500}, {"OWtX6", 200}};
    return t;
}
// Added to the basic 5200, this fish gets 1000 of 6200, about 16%. Rain, fog and thunder can
// stack: with all three and nothing else the total is 8200 and each one's share falls to about
// 12%.
const FishSpawnManager::Table& FishSpawnManager::rain_fishes() {
    static const Table t{{"B1O89", 1000}};
    return t;
}
const FishSpawnManager::Table& FishSpawnManager::fog_fishes() {
    static const Table t{{"F1f_Q", 1000}};
    return t;
}
const FishSpawnManager::Table& FishSpawnManager::thunder_fishes() {
    static const Table t{{"7zJCQ", 1000}};
    return t;
}
// These add up to 1200, so on a temporary island with no other table they take 1200 of 6400, just
// under 19%.
const FishSpawnManager::Table& FishSpawnManager::temp_island_fishes() {
    static const Table t{{"jHRwq", 500}, {"WsjTN", 300}, {"fXDSF", 100}, {"vjF3F", 100}, {"LCnUo", 100}};
    return t;
}
const FishSpawnManager::Table& FishSpawnManager::stone_fishes() {
    static const Table t{{"SICmL", 800}};
    return t;
}
const FishSpawnManager::Table& FishSpawnManager::sand_fishes() {
    static const Table t{{"W9Ely", 800}};
    return t;
}
const FishSpawnManager::Table& FishSpawnManager::dark_grass_fishes() {
    static const Table t{{"zm5B3", 100}};
    return t;
}

FishSpawnManager::Table FishSpawnManager::fish_weights(const Conditions& now) {
    // A copy, because the merge below changes it and the static table must stay as it is.
    Table weights = basic_fishes();
    auto add = [&weights](const Table& table) {
        for (const auto& entry : table) {
            auto it = std::find_if(weights.begin(), weights.end(), [&](const auto& e) { return e.first == entry.first; });
            if (it != weights.end()) {
                // Each id stays in the list once: a later table overrides its weight rather than
                // adding to it, so the order of the calls below would settle a clash.
                it->second = entry.second;
            } else {
                weights.push_back(entry);
            }
        }
    };
    const double h = now.hour;
    if (now.raining) add(rain_fishes());
    if (now.fog) add(fog_fishes());
    if (now.thunderstorm) add(thunder_fishes());
    if (now.temporary) add(temp_island_fishes());
    // All these bounds are exclusive: 12.0 is no longer morning, and 19.0 exactly is neither
    // evening nor night. From 3 to 6 and from 12 to 16 no time table applies.
    if (h > 6.0 && h < 12.0) add(morning_fishes());
    if (h > 16.0 && h < 19.0) add(evening_fishes());
    // Night runs past midnight, so it needs two ranges: 23.5 meets the first and 1.5 the second.
    if ((h > 19.0 && h < 24.0) || h < 3.0) add(night_fishes());
    switch (now.biome) {
        case Biome::STONE: add(stone_fishes()); break;
        case Biome::SAND: add(sand_fishes()); break;
        case Biome::DARK_GRASS: add(dark_grass_fishes()); break;
        // Grass adds nothing of its own.
        case Biome::GRASS: break;
    }
    return weights;
}

FishSpawnManager::Conditions FishSpawnManager::current_conditions() const {
    // Whatever singleton is missing, its fields keep the defaults of Conditions.
    Conditions now;
    if (const Weather* weather = singleton<Weather>()) {
        now.raining = weather->raining;
        now.fog = weather->fog;
        now.thunderstorm = weather->thunderstorm;
    }
    if (const DayCycle* clock = singleton<DayCycle>()) now.hour = clock->get_day_position();
    if (const GameUtils* utils = singleton<GameUtils>()) {
        now.temporary = utils->is_on_temporary_level();
        now.biome = utils->get_current_biome();
    }
    return now;
}

std::string FishSpawnManager::pull_fish_id() const {
    // If the draw yields nothing, the first basic fish is used, so there is always an id.
    return Random::global().pick_weighted(fish_weights(current_conditions())).value_or(basic_fishes().front().first);
}

}  // namespace qm
