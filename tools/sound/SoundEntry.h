#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "tools/sound/Clip.h"
#include "tools/sound/Score.h"

namespace qm::sound {

// The audio buses of the game: by number 0 master, 1 music, 2 effects, 3 ambience, and the
// muffled "Indoors" bus.
enum class Bus { Master, Music, Sfx, Ambience, Indoors };

// One file the sound build makes: where it goes, who plays it, and how it is made (a recipe
// for effects and ambience, a score for music).
struct SoundEntry {
    std::string player;  // the cue or node that plays it
    std::string path;  // under the data's assets/
    Bus bus = Bus::Sfx;
    bool loop = false;
    std::string about;
    // How loud it is made: the target RMS of its loudest 50 ms (of the whole clip for loops).
    double level_db = -18.0;
    std::function<Clip(uint64_t seed)> recipe;
    std::optional<Score> score;

    // A synthesised sound.
    static SoundEntry effect(std::string player, std::string path, std::string about, double level,
                             std::function<Clip(uint64_t seed)> recipe, bool loop = false, Bus bus = Bus::Sfx) {
        return {.player = std::move(player), .path = std::move(path), .bus = bus, .loop = loop,
                .about = std::move(about), .level_db = level, .recipe = std::move(recipe)};
    }
};

}  // namespace qm::sound
