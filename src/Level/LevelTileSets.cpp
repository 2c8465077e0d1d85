/*
 * Supplies the tile sets for the level's maps, some straight from TileSet::get_data by name. Where
 * a map needs other collision or visibility than the shared set has, a private copy is edited, so
 * other users of that set see no change. Water, fences and paths fall back on an invisible solid
 * tile when their data is missing; the other functions have no such fallback and pass a null on to
 * the caller.
 */
#include "Level/LevelTileSets.h"

#include "engine/tilemap/TileSet.h"

namespace qm {

namespace {
constexpr int kWaterTile = 0;
constexpr int kFenceTile = 0;
constexpr int kDiggableTile = 1;
constexpr int kTilledTile = 0;
// A fence blocks the middle of its cell, where its post and rails stand.
const TilePolygon kFenceOutline{{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}};
// Outlines are fractions of a tile, so (1, 1) is the far corner at any pixel size. On a 16-pixel
// tile the fence outline above would span pixels 4 to 12.
const TilePolygon kFullCell{{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}};

// A private copy of a shared set, changed by `edit`; null when the set is missing.
template <typename Edit>
std::shared_ptr<TileSet> edited_copy(const char* name, Edit edit) {
    const std::shared_ptr<TileSet> shared = TileSet::get_data(name);
    if (!shared) return nullptr;
    // sand() and sand_diggable_overlay() load the same name, so editing in place would take the
    // tilled tile away from the real ground map as well.
    auto copy = std::make_shared<TileSet>(*shared);
    edit(*copy);
    return copy;
}

// A set whose one tile draws nothing but is solid, for a data folder without the set: the
// ocean and the fences still hold the player and the shore probes without their pictures.
std::shared_ptr<TileSet> invisible_solid(int tile, const TilePolygon& outline) {
    auto set = std::make_shared<TileSet>();
    const int side = static_cast<int>(TileSet::kDefaultTileSize);
    // The tile keeps the number it has in the real set, so a map can hold the same cells with
    // either one.
    set->create_tile(tile, Texture::create(side, side), Rect2(0, 0, side, side));
    set->set_hidden(tile, true);
    set->set_collision(tile, {outline});
    return set;
}
}  // namespace

std::shared_ptr<TileSet> LevelTileSets::land(Biome biome) {
    switch (biome) {
        case Biome::DARK_GRASS: return TileSet::get_data("assets/tileset_land_dark");
        case Biome::SAND: return TileSet::get_data("assets/tileset_land_sand");
        case Biome::STONE: return TileSet::get_data("assets/tileset_land_stone");
        // Plain grass leaves the switch for the last return, which also catches a value outside
        // the enum.
        case Biome::GRASS: break;
    }
    return TileSet::get_data("assets/tileset_land");
}

std::shared_ptr<TileSet> LevelTileSets::debris(Biome biome) {
    switch (biome) {
        case Biome::SAND: return TileSet::get_data("assets/tileset_land_debris_sand");
        case Biome::STONE: return TileSet::get_data("assets/tileset_land_debris_stone");
        case Biome::GRASS:
        // Both grass biomes share one debris set, although land gives each its own ground.
        case Biome::DARK_GRASS: break;
    }
    return TileSet::get_data("assets/tileset_land_debris_grass");
}

std::shared_ptr<TileSet> LevelTileSets::water() {
    // Built on the first call and then shared by all callers. The invisible set is kept in the
    // same way, so the data is not looked up again later.
    static const std::shared_ptr<TileSet> set = [] {
        std::shared_ptr<TileSet> made =
            edited_copy("assets/tileset_water", [](TileSet& s) { s.set_collision(kWaterTile, {kFullCell}); });
        return made ? made : invisible_solid(kWaterTile, kFullCell);
    }();
    return set;
}

std::shared_ptr<TileSet> LevelTileSets::water_behind() { return TileSet::get_data("assets/tileset_water_behind"); }

std::shared_ptr<TileSet> LevelTileSets::sand() { return TileSet::get_data("assets/tileset_sand"); }

std::shared_ptr<TileSet> LevelTileSets::sand_watered() { return TileSet::get_data("assets/tileset_sand_watered"); }

std::shared_ptr<TileSet> LevelTileSets::path(const char* name) {
    constexpr int kPathTile = 0;
    // Nothing is kept in a static here because the result depends on the name. Each call builds a
    // new set, so two calls with one name give two separate objects.
    std::shared_ptr<TileSet> made = edited_copy(name, [](TileSet& s) { s.set_collision(kPathTile, {kFullCell}); });
    return made ? made : invisible_solid(kPathTile, kFullCell);
}

std::shared_ptr<TileSet> LevelTileSets::fences() {
    static const std::shared_ptr<TileSet> set = [] {
        // The smaller outline leaves a quarter of the cell open on each side of the fence, with or
        // without its picture.
        std::shared_ptr<TileSet> made =
            edited_copy("assets/tileset_fences", [](TileSet& s) { s.set_collision(kFenceTile, {kFenceOutline}); });
        return made ? made : invisible_solid(kFenceTile, kFenceOutline);
    }();
    return set;
}

std::shared_ptr<TileSet> LevelTileSets::sand_diggable_overlay() {
    // A missing sand set gives null, and that null is kept too, so callers have to handle it on
    // every call.
    static const std::shared_ptr<TileSet> set =
        edited_copy("assets/tileset_sand", [](TileSet& s) {
        s.set_hidden(kDiggableTile, false);
        // Without this tile in the set, cells that are already tilled have nothing to draw in the
        // overlay.
        s.remove_tile(kTilledTile);
    });
    return set;
}

}  // namespace qm
