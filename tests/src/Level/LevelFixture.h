#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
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

    // Generates an island and runs frames until it is finished; `before` sees the level just
    // before its generation starts.
    LevelGenerator* generate(int64_t seed, int width, int height, bool temporary = false, Biome biome = Biome::GRASS,
                             const std::function<void(LevelGenerator&)>& before = {}) {
        LevelGenerator* level = add_level(temporary, biome);
        finished_count = 0;
        level->generator_finished.connect([this] { ++finished_count; });
        if (before) before(*level);
        level->init_world(seed, "", width, height);
        for (double t = 0.0; t < kGenerationLimit && finished_count == 0; t += kFrame) tree->step(kFrame);
        return level;
    }

    // The maps that follow from the seed and the size, as one text (debris comes from the
    // global random generator, which other parts of the game draw from meanwhile; the sand and
    // the landing follow the foliage's draws, the same in a fresh process).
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
    // The fingerprint of what `make` gives when run in a forked copy of this process, or 0 when
    // the copy could not report one: the same island must come out in another process too.
    static uint64_t fingerprint_in_another_process(const std::function<std::string()>& make) {
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0) return 0;
        const pid_t child = fork();
        if (child == 0) {
            close(pipe_ends[0]);
            const uint64_t hash = fingerprint(make());
            const ssize_t written = write(pipe_ends[1], &hash, sizeof hash);
            _exit(written == sizeof hash ? 0 : 1);
        }
        close(pipe_ends[1]);
        uint64_t other = 0;
        const bool read_all = child > 0 && read(pipe_ends[0], &other, sizeof other) == static_cast<ssize_t>(sizeof other);
        close(pipe_ends[0]);
        int status = 0;
        if (child > 0) waitpid(child, &status, 0);
        return read_all && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? other : 0;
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
