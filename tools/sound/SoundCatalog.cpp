/*
 * Builds the list of sounds to make and looks entries up in it. Loading first lets each group of
 * effects append its entries, then parses the score files in name order and adds one entry for
 * each, and last checks that output paths are unique. The first problem is logged and ends the
 * load with false, leaving the entries gathered so far in place.
 */
#include "tools/sound/SoundCatalog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "tools/sound/ActionSounds.h"
#include "tools/sound/BasementSounds.h"
#include "tools/sound/CreatureSounds.h"
#include "tools/sound/InterfaceSounds.h"
#include "tools/sound/MinigameSounds.h"
#include "tools/sound/PlayerSounds.h"
#include "tools/sound/TradeSounds.h"
#include "tools/sound/WorldSounds.h"

namespace qm::sound {

// These are labels for display, not the names scores use: bus_of accepts "sfx" but not "2 sfx".
const char* SoundCatalog::bus_name(Bus bus) {
    switch (bus) {
    case Bus::Master:
        return "0 master";
    case Bus::Music:
        return "1 music";
    case Bus::Sfx:
        return "2 sfx";
    case Bus::Ambience:
        return "3 ambience";
    case Bus::Indoors:
        return "Indoors";
    }
    return "";
}

// The match is exact, including case, so "indoors" finds no bus.
std::optional<Bus> SoundCatalog::bus_of(const std::string& name) {
    if (name == "master") return Bus::Master;
    if (name == "music") return Bus::Music;
    if (name == "sfx") return Bus::Sfx;
    if (name == "ambience") return Bus::Ambience;
    if (name == "Indoors") return Bus::Indoors;
    return std::nullopt;
}

bool SoundCatalog::load(const std::string& score_dir) {
    // Clearing first lets a second load replace the list instead of doubling it.
    entries_.clear();
    InterfaceSounds::add(entries_);
    ActionSounds::add(entries_);
    WorldSounds::add(entries_);
    BasementSounds::add(entries_);
    CreatureSounds::add(entries_);
    MinigameSounds::add(entries_);
    PlayerSounds::add(entries_);
    TradeSounds::add(entries_);

    std::vector<std::filesystem::path> scores;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(score_dir, ec))
        if (item.path().extension() == ".score") scores.push_back(item.path());
    // An unreadable folder gives an empty iteration rather than an exception, so the error has to
    // be checked after the loop.
    if (ec) {
        Log::error("sound: cannot read the scores folder " + score_dir);
        return false;
    }
    // Directory order is unspecified; sorting keeps the catalogue order the same from run to run.
    std::sort(scores.begin(), scores.end());
    for (const auto& path : scores) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        std::optional<Score> score = Score::parse(text.str(), path.filename().string(), error);
        if (!score) {
            Log::error("sound: " + error);
            return false;
        }
        const std::optional<Bus> bus = bus_of(score->bus);
        if (!bus) {
            Log::error("sound: " + path.filename().string() + ": no bus " + score->bus);
            return false;
        }
        // Braced initialisers run left to right, so the score must be moved last, after its other
        // fields have been read.
        entries_.push_back({.player = score->player, .path = score->file, .bus = *bus, .loop = score->loop,
                            .about = score->about, .level_db = score->level_db, .score = std::move(score)});
    }

    // A shared path would let two entries overwrite each other's file, possibly from two threads
    // at once.
    std::set<std::string> paths;
    for (const auto& e : entries_)
        if (!paths.insert(e.path).second) {
            Log::error("sound: two sounds are written to " + e.path);
            return false;
        }
    return true;
}

// The pointer goes into the entry list, so it holds only until the next load.
const SoundEntry* SoundCatalog::find(const std::string& path) const {
    for (const auto& e : entries_)
        if (e.path == path) return &e;
    return nullptr;
}

}  // namespace qm::sound
