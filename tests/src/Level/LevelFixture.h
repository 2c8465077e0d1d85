#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../ServicesFixture.h"
#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "Level/PlayerHouseTransferer.h"
#include "UI/Settings.h"
#include "Utils/GameUtils.h"
#include "Utils/SaveState.h"
#include "Weather/Weather.h"
#include "GameWorldState.h"
#include "engine/core/Json.h"

namespace qm::test {

// The 46 preset temporary islands: seed, width, height.
struct Preset {
    int64_t seed;
    int width;
    int height;
};
inline constexpr Preset kPresets[] = {
    {379089197, 26, 24},   {3773273818, 24, 29}, {4202535822, 29, 22}, {884829047, 21, 23},  {303351211, 28, 26},
    {565417537, 20, 26},   {936322291, 29, 25},  {743484899, 25, 28},  {2735927755, 29, 23}, {2638738247, 28, 19},
    {1656904410, 15, 28},  {1868063567, 24, 20}, {1426856000, 29, 21}, {2613627195, 25, 28}, {483489407, 24, 15},
    {2310508971, 18, 28},  {1385088724, 21, 22}, {1745832682, 20, 24}, {722059300, 17, 29},  {3872140360, 26, 18},
    {1430898318, 20, 22},  {592343608, 21, 22},  {1548439204, 20, 18}, {2138909410, 16, 23}, {3458920047, 26, 16},
    {1877122051, 20, 16},  {3605797050, 22, 22}, {1672312823, 22, 18}, {2060838730, 20, 23}, {3980958617, 29, 18},
    {160603329, 20, 27},   {10939056, 22, 17},   {2195795896, 28, 20}, {2966154931, 16, 28}, {4070501260, 22, 30},
    {2648530903, 21, 24},  {2489158311, 29, 30}, {2146282983, 22, 28}, {3062965464, 27, 24}, {617162125, 29, 22},
    {2383215098, 30, 29},  {3945135371, 25, 27}, {1188146307, 26, 27}, {1232061432, 23, 27}, {1377281749, 23, 26},
    {2688887242, 27, 27},
};

// A game tree with the services the level talks to and a main scene named "Game" to hold it.
class LevelFixture : public ServicesFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    // Generation is over well within this.
    static constexpr double kGenerationLimit = 5.0;

    void SetUp() override {
        ServicesFixture::SetUp();
        LevelGenerator::register_scene();
        utils = add(std::make_unique<GameUtils>());
        saves = add(std::make_unique<SaveState>());
        registry = add(std::make_unique<GameWorldState>());
        settings = add(std::make_unique<Settings>());
        clock = add(std::make_unique<DayCycle>());
        weather = add(std::make_unique<Weather>());
        transferer = add(std::make_unique<PlayerHouseTransferer>());
        game = tree->set_current_scene(std::make_unique<Node>("Game"));
        saves->saved.connect([this] { ++save_count; });
    }

    // A level in the tree, not yet generating.
    LevelGenerator* add_level(bool temporary = false, Biome biome = Biome::GRASS) {
        std::unique_ptr<LevelGenerator> made = SceneRegistry::instance_as<LevelGenerator>(LevelGenerator::kSceneName);
        made->set_temporary(temporary);
        made->biome = biome;
        return game->add_child(std::move(made));
    }

    // Generates an island and runs frames until it is finished.
    LevelGenerator* generate(int64_t seed, int width, int height, bool temporary = false, Biome biome = Biome::GRASS) {
        LevelGenerator* level = add_level(temporary, biome);
        finished_count = 0;
        level->generator_finished.connect([this] { ++finished_count; });
        level->init_world(seed, "", width, height);
        for (double t = 0.0; t < kGenerationLimit && finished_count == 0; t += kFrame) tree->step(kFrame);
        return level;
    }

    // The maps that follow from the seed and the size alone, as one text (debris comes from
    // the global random generator, which other parts of the game draw from meanwhile).
    static std::string maps_text(const LevelGenerator& level) {
        Value out = Value::object();
        const Value record = level.persist_save();
        for (const char* key : {"water_tile_map", "water_behind_tile_map", "land_tile_map", "sand_tile_map",
                                "fences_tile_map", "house_placed_position"}) {
            out[key] = record[key];
        }
        return Json::stringify(out);
    }
    // FNV-1a of the maps' text.
    static uint64_t fingerprint(const std::string& text) {
        uint64_t hash = 1469598103934665603ull;
        for (unsigned char c : text) {
            hash ^= c;
            hash *= 1099511628211ull;
        }
        return hash;
    }

    GameUtils* utils = nullptr;
    SaveState* saves = nullptr;
    GameWorldState* registry = nullptr;
    Settings* settings = nullptr;
    DayCycle* clock = nullptr;
    Weather* weather = nullptr;
    PlayerHouseTransferer* transferer = nullptr;
    Node* game = nullptr;
    int save_count = 0;
    int finished_count = 0;
};

}  // namespace qm::test
