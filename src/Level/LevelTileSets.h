#pragma once
#include <memory>

#include "Level/Biome.h"

namespace qm {

class TileSet;

// The tile sets of the island's maps, read from the game's data folder once. The ocean and
// the fences get their collision here: the ocean keeps the player on land, and a fence blocks
// the middle of its cell. Null when the data
// folder lacks a set (the maps then hold cells without drawing them); the ocean and the
// fences then stay solid without pictures.
class LevelTileSets {
public:
    static std::shared_ptr<TileSet> land(Biome biome);
    static std::shared_ptr<TileSet> debris(Biome biome);
    static std::shared_ptr<TileSet> water();
    static std::shared_ptr<TileSet> water_behind();
    static std::shared_ptr<TileSet> sand();
    static std::shared_ptr<TileSet> sand_watered();
    static std::shared_ptr<TileSet> fences();
    // A placed path's tile set (tile 0, automatic borders), solid on its own layer.
    static std::shared_ptr<TileSet> path(const char* name);
    // Only the diggable sand tile, shown (the debug overlay of diggable ground).
    static std::shared_ptr<TileSet> sand_diggable_overlay();
};

}  // namespace qm
