#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/core/Rect2.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2i.h"
#include "engine/physics/TileCollisionSource.h"
#include "engine/render/YSortRows.h"
#include "engine/tilemap/TileSet.h"

namespace qm {

// A grid of tiles addressed by whole cells; -1 is an empty cell. Storage is sparse (blocks of
// cells made on first use), so far-apart or huge coordinates cost only the blocks they touch.
// Automatic borders are refreshed on request, not on every set: callers change many cells,
// then refresh the area around them once. Solid tiles act as static colliders of the physics
// world on the map's collision layer.
class TileMap : public Node2D, public TileCollisionSource, public YSortRows {
public:
    static constexpr int INVALID_CELL = -1;
    static constexpr double kDefaultCellSize = 16.0;

    explicit TileMap(std::string name = "TileMap") : Node2D(std::move(name)) { set_ysort_rows(this); }

    // --- tile set and geometry ---
    const std::shared_ptr<TileSet>& get_tileset() const { return tileset_; }
    // Cells keep their ids and border patterns, so a new set redraws every border at once.
    void set_tileset(std::shared_ptr<TileSet> tileset) { tileset_ = std::move(tileset); }
    const Vector2& get_cell_size() const { return cell_size_; }
    void set_cell_size(const Vector2& size);

    // --- cells ---
    // Any negative id empties the cell.
    void set_cell(const Vector2i& cell, int tile);
    void set_cell(int x, int y, int tile) { set_cell(Vector2i(x, y), tile); }
    // A fractional cell address is cut toward zero: (-0.5, 1.7) is cell (0, 1). Only a real
    // Vector2 takes this form, so a braced {x, y} always means a whole cell.
    template <std::same_as<Vector2> V>
    void set_cell(const V& cell, int tile) { set_cell(Vector2i::truncated(cell), tile); }
    int get_cell(const Vector2i& cell) const;
    int get_cell(int x, int y) const { return get_cell(Vector2i(x, y)); }
    template <std::same_as<Vector2> V>
    int get_cell(const V& cell) const { return get_cell(Vector2i::truncated(cell)); }
    void clear();

    // Every used cell, row by row from the top, left to right within a row.
    std::vector<Vector2i> get_used_cells() const;
    std::vector<Vector2i> get_used_cells_by_id(int tile) const;
    size_t get_used_cell_count() const { return used_count_; }
    // The smallest rectangle of cells holding every used cell (empty for an empty map).
    Rect2 get_used_rect() const;

    // The cell under a position in the map's own coordinates: divided by the cell size and
    // rounded down, so (-1, -1) is cell (-1, -1).
    Vector2i world_to_map(const Vector2& position) const;
    // The top-left corner of a cell in the map's own coordinates.
    Vector2 map_to_world(const Vector2i& cell) const;

    // --- automatic borders ---
    // Recomputes the neighbour pattern of the cell and of its eight neighbours.
    void update_bitmask_area(const Vector2i& cell);
    // Recomputes every used cell of the map.
    void update_bitmask_region();
    // Recomputes the used cells of a rectangle of cells, both corners included.
    void update_bitmask_region(const Vector2i& from, const Vector2i& to);
    // The neighbour pattern the cell draws with (0 for an empty cell). A cell set since its
    // last refresh draws as if surrounded by its own tile.
    uint8_t get_cell_bitmask(const Vector2i& cell) const;
    // The picture the cell draws with: the region of the tile set's sheet; empty when the
    // cell is empty or the tile set lacks its tile.
    Rect2 get_cell_region(const Vector2i& cell) const;

    // --- collision ---
    uint32_t get_collision_layer() const override { return collision_layer_; }
    void set_collision_layer(uint32_t layer) { collision_layer_ = layer; }
    uint32_t get_collision_mask() const { return collision_mask_; }
    void set_collision_mask(uint32_t mask) { collision_mask_ = mask; }
    bool get_collision_layer_bit(int bit) const;
    void set_collision_layer_bit(int bit, bool on);
    bool get_collision_mask_bit(int bit) const;
    void set_collision_mask_bit(int bit, bool on);
    void collect_solid_shapes(const Rect2& world_rect, std::vector<ConvexOutline>& out) const override;

    // --- saving ---
    // One [cell text "(x, y)", tile id] pair per used cell, in used-cell order.
    Value save_cells() const;
    // Sets one cell per pair (nothing is cleared first); malformed pairs (not a cell text and
    // a tile id from 0) are skipped with a printed line. Returns the number of cells set.
    int load_cells(const Value& pairs);
    // Reads a cell text "(x, y)" (whole or fractional numbers, cut toward zero).
    static std::optional<Vector2i> parse_cell_text(const std::string& text);

    // Sets every used cell of this map, with its border pattern, in `other` (nothing of
    // `other` is cleared first).
    void copy_cells_to(TileMap& other) const;

    // Draws the tiles visible on the canvas' output, row by row from the top.
    void _draw(Canvas& canvas) override;
    // Tiles drawn by the last _draw or draw_rows (what the visible-range culling left).
    size_t get_last_drawn_count() const { return last_drawn_; }

    // --- depth sorting ---
    // A map of standing things (fences) in a YSort sorts row by row among the other children
    // rather than as one item, so the player walks behind a fence north of him and in front
    // of one south of him. The drawing traversal asks for the rows, sorts each by
    // get_row_sort_y and draws it with draw_rows.
    bool is_cell_y_sort() const override { return cell_y_sort_; }
    void set_cell_y_sort(bool on) { cell_y_sort_ = on; }
    // The rows that hold cells, from the top.
    std::vector<int> get_used_rows() const override;
    // A row's place in the sort, in the map's own coordinates: the middle of its cells, where
    // objects standing on the cell have their feet.
    double get_row_sort_y(int row) const override { return (row + 0.5) * cell_size_.y; }
    // Draws the visible tiles of the rows first_row to last_row (both included).
    void draw_rows(Canvas& canvas, int first_row, int last_row) override;

private:
    static constexpr int kChunkShift = 4;
    static constexpr int kChunkSide = 1 << kChunkShift;
    static constexpr int kChunkCells = kChunkSide * kChunkSide;
    // Fresh cells draw as interior tiles until their borders are refreshed.
    static constexpr uint8_t kUnrefreshedMask = 0xFF;

    struct Cell {
        int32_t tile = INVALID_CELL;
        uint8_t mask = 0;
    };
    struct Chunk {
        std::array<Cell, kChunkCells> cells{};
        int used = 0;
    };

    static Vector2i chunk_of(const Vector2i& cell) { return {cell.x >> kChunkShift, cell.y >> kChunkShift}; }
    static int index_in_chunk(const Vector2i& cell) {
        return ((cell.y & (kChunkSide - 1)) << kChunkShift) | (cell.x & (kChunkSide - 1));
    }
    const Cell* find_cell(const Vector2i& cell) const;
    Cell* find_cell(const Vector2i& cell);
    uint8_t compute_mask(const Vector2i& cell, int tile) const;
    void refresh_cell(const Vector2i& cell);
    // Chunk coordinates in row-major order.
    std::vector<Vector2i> sorted_chunks() const;
    // Calls fn(cell, Cell) for every used cell whose chunk lies in the rectangle of cells
    // [from, to] and the cell too; walks the stored chunks when that is cheaper than the range.
    template <typename Fn>
    void for_each_used_in(const Vector2i& from, const Vector2i& to, Fn&& fn) const;

    std::shared_ptr<TileSet> tileset_;
    Vector2 cell_size_{kDefaultCellSize, kDefaultCellSize};
    std::unordered_map<Vector2i, std::unique_ptr<Chunk>, Vector2iHash> chunks_;
    size_t used_count_ = 0;
    uint32_t collision_layer_ = 1;
    uint32_t collision_mask_ = 1;
    size_t last_drawn_ = 0;
    bool cell_y_sort_ = false;
};

}  // namespace qm
