#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Rect2.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "engine/render/Texture.h"

namespace qm {

// The eight neighbours of a cell as bits of a mask, clockwise from north (the order of the
// tile set descriptors, docs/art.md). A set bit means that neighbour holds the same tile.
enum NeighbourBit : uint8_t {
    NEIGHBOUR_N = 1,
    NEIGHBOUR_NE = 2,
    NEIGHBOUR_E = 4,
    NEIGHBOUR_SE = 8,
    NEIGHBOUR_S = 16,
    NEIGHBOUR_SW = 32,
    NEIGHBOUR_W = 64,
    NEIGHBOUR_NW = 128,
};

// How a tile picks its picture from its neighbours.
enum class AutotileMode {
    Plain,   // one picture whatever the neighbours
    Blob47,  // side and corner neighbours; a corner counts only between two set sides (47 shapes)
    Side16,  // the four side neighbours (16 shapes)
    Rules,   // a list of 3 x 3 patterns, each with its picture
};

// One picture of a tile with automatic borders, used where the neighbours match `mask` on
// the bits that `care` names. Blob47 masks are reduced masks (see blob_reduce); Side16 masks
// hold side bits only.
struct TileRule {
    uint8_t mask = 0;
    uint8_t care = 0xFF;
    Rect2 region{};
};

// A convex outline in tile units: (0, 0) is the cell's top-left corner, (1, 1) its bottom-right.
using TilePolygon = std::vector<Vector2>;

// The pictures and collision shapes of a tile map's tile ids. A tile with automatic borders
// picks one of several pictures from the pattern of its neighbours; the map keeps that
// pattern per cell, so swapping the set (one per biome) redraws every border at once.
class TileSet {
public:
    static constexpr uint8_t kFullMask = 0xFF;
    static constexpr uint8_t kSideBits = NEIGHBOUR_N | NEIGHBOUR_E | NEIGHBOUR_S | NEIGHBOUR_W;
    static constexpr double kDefaultTileSize = 16.0;

    // The mask with every corner bit dropped whose two sides are not both set.
    static uint8_t blob_reduce(uint8_t mask);
    // The 47 reduced masks, rising.
    static const std::array<uint8_t, 47>& blob_masks();
    // The standard blob sheet (docs/art.md): an 8 x 6 grid whose first 3 x 3 block is the
    // classic square around the full inside tile at [1, 1], the other 38 masks rising from
    // [3, 0] row by row. Pictures of `tile_size`, the grid starting at `origin` pixels.
    static std::vector<TileRule> blob_layout(const Vector2& tile_size, const Vector2& origin = {});
    // The standard side sheet: the tile of side mask m (N 1, E 2, S 4, W 8) at [m mod 4, m div 4].
    static std::vector<TileRule> side16_layout(const Vector2& tile_size, const Vector2& origin = {});

    // A tile set from a descriptor file (docs/art.md); null with a printed line when the file
    // cannot be read. The texture path is relative to the descriptor's folder.
    static std::shared_ptr<TileSet> load(const std::string& path);
    // A tile set of the game's data folder by its name there ("assets/tileset_land": the
    // descriptor "assets/tileset_land.json"), read once and shared, so biome swaps cost nothing.
    static std::shared_ptr<TileSet> get_data(const std::string& name);
    static std::shared_ptr<TileSet> from_value(const Value& descriptor, const std::string& base_dir,
                                               const std::string& source_name);

    // False (and nothing changed) for a negative id, a missing texture or no pictures.
    bool create_tile(int id, std::shared_ptr<Texture> texture, const Rect2& region);
    // A neighbour pattern that no picture matches takes the picture that agrees with it on
    // the most cared-for bits (the first of equals).
    bool create_autotile(int id, AutotileMode mode, std::shared_ptr<Texture> texture, const std::vector<TileRule>& pictures);
    void remove_tile(int id);

    // Further pictures of the full inside tile (mask 255), picked per cell by a hash of the
    // cell so large areas do not repeat; the tile's own picture is one of the choices.
    void set_alternates(int id, std::vector<Rect2> pictures);
    // Every picture of the tile has `frames` frames, each `step` pixels after the one before,
    // shown at `fps`.
    void set_animation(int id, int frames, const Vector2& step, double fps);

    bool has_tile(int id) const { return tiles_.count(id) != 0; }
    std::vector<int> get_tile_ids() const;
    AutotileMode get_mode(int id) const;
    const std::string& get_tile_name(int id) const;
    void set_tile_name(int id, std::string name);
    const Texture* get_texture(int id) const;
    // Which of the tile's pictures a neighbour pattern picks (0 for a plain tile); -1 for an unknown id.
    int get_picture_index(int id, uint8_t neighbours) const;
    // The picture a cell of the tile draws: picked by its neighbours, then its alternate and
    // the animation frame at `time` seconds. Empty for an unknown id.
    Rect2 get_region(int id, uint8_t neighbours, const Vector2i& cell = {}, double time = 0.0) const;
    // A hidden tile is kept in maps and has its pictures (debug overlays draw them) but the
    // map does not draw it: diggable sand is invisible ground in play.
    bool is_hidden(int id) const;
    void set_hidden(int id, bool hidden);
    // Where the picture is drawn relative to the cell's top-left corner (tall fences).
    Vector2 get_texture_offset(int id) const;
    void set_texture_offset(int id, const Vector2& offset);

    // Collision outlines of a tile, for all its pictures or for one of them. False when an
    // outline is not convex, has fewer than 3 or more than 8 points, or the tile is unknown.
    bool set_collision(int id, const std::vector<TilePolygon>& polygons);
    bool set_picture_collision(int id, int picture_index, const std::vector<TilePolygon>& polygons);
    const std::vector<TilePolygon>& get_collision(int id, uint8_t neighbours) const;
    bool has_collision(int id) const;

    // The union of every picture's rectangle relative to its cell's top-left corner, in
    // pixels: drawing widens the range of visible cells by what reaches past the cell.
    const Rect2& get_picture_bounds() const { return picture_bounds_; }

private:
    struct Animation {
        int frames = 1;
        Vector2 step{};
        double fps = 0.0;
    };
    struct Tile {
        std::string name;
        AutotileMode mode = AutotileMode::Plain;
        std::shared_ptr<Texture> texture;
        std::vector<Rect2> pictures;
        // The picture of every raw neighbour mask.
        std::array<uint8_t, 256> pick{};
        std::vector<Rect2> alternates;
        Animation animation;
        Vector2 offset{};
        bool hidden = false;
        std::vector<TilePolygon> collision;
        std::map<int, std::vector<TilePolygon>> picture_collision;
    };

    bool add(int id, Tile tile);
    const Tile* find(int id) const;
    Tile* find(int id);
    void refresh_picture_bounds();
    static bool valid_polygon(const TilePolygon& polygon);

    std::map<int, Tile> tiles_;
    Rect2 picture_bounds_{};
};

}  // namespace qm
