/*
 * Stores tile ids and border masks in 16 by 16 chunks, and answers queries, saves, collision and
 * drawing from them. for_each_used_in is the common walk: it gathers the stored chunks that meet a
 * rectangle of cells and hands their used cells to a callback in row-major order. Edits leave a
 * changed cell with a provisional mask, so callers change cells first and then run one of the
 * update_bitmask methods. Pictures and collision outlines come from the tile set, looked up by
 * tile id and mask.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/MathUtils.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Canvas.h"

namespace qm {

namespace {

struct Neighbour {
    int dx;
    int dy;
    uint8_t bit;
};
constexpr Neighbour kNeighbours[] = {
    {-1, -1, NEIGHBOUR_NW}, {0, -1, NEIGHBOUR_N}, {1, -1, NEIGHBOUR_NE}, {-1, 0, NEIGHBOUR_W},
    {1, 0, NEIGHBOUR_E},    {-1, 1, NEIGHBOUR_SW}, {0, 1, NEIGHBOUR_S},  {1, 1, NEIGHBOUR_SE},
};

// The cell at an offset, or nothing past the edge of the addressable grid.
std::optional<Vector2i> offset_cell(const Vector2i& cell, int dx, int dy) {
    // Widened before adding, since a cell at the int limit plus 1 would overflow.
    const int64_t x = static_cast<int64_t>(cell.x) + dx;
    const int64_t y = static_cast<int64_t>(cell.y) + dy;
    constexpr int64_t lo = std::numeric_limits<int>::min();
    constexpr int64_t hi = std::numeric_limits<int>::max();
    if (x < lo || x > hi || y < lo || y > hi) return std::nullopt;
    return Vector2i(static_cast<int>(x), static_cast<int>(y));
}

// Skips spaces, then reads one number; false when there is none.
bool read_number(const char*& p, double& out) {
    while (*p == ' ' || *p == '\t') ++p;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an old value would reject a
    // good number. Words it accepts, such as "inf" and "nan", fall to the finite check.
    errno = 0;
    out = std::strtod(p, &end);
    if (end == p || errno == ERANGE || !std::isfinite(out)) return false;
    p = end;
    return true;
}

bool expect(const char*& p, char c) {
    while (*p == ' ' || *p == '\t') ++p;
    if (*p != c) return false;
    ++p;
    return true;
}

// The axis-aligned box around a rectangle carried through a transform.
Rect2 transformed_bounds(const Transform2D& xf, const Rect2& rect) {
    const Vector2 p = rect.position;
    const Vector2 e = rect.end();
    const Vector2 corners[] = {xf.xform(p), xf.xform({e.x, p.y}), xf.xform(e), xf.xform({p.x, e.y})};
    return Rect2::enclosing(corners);
}

constexpr Vector2i kGridStart{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
constexpr Vector2i kGridEnd{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

}  // namespace

void TileMap::set_cell_size(const Vector2& size) {
    if (size.x > 0 && size.y > 0) cell_size_ = size;
}

// Returns null both for a missing chunk and for an empty cell in a stored one. Chunks are held by
// unique_ptr, so the pointer survives the making of other chunks, but not the removal of its own.
const TileMap::Cell* TileMap::find_cell(const Vector2i& cell) const {
    const auto it = chunks_.find(chunk_of(cell));
    if (it == chunks_.end()) return nullptr;
    const Cell& c = it->second->cells[static_cast<size_t>(index_in_chunk(cell))];
    return c.tile == INVALID_CELL ? nullptr : &c;
}

TileMap::Cell* TileMap::find_cell(const Vector2i& cell) {
    return const_cast<Cell*>(static_cast<const TileMap*>(this)->find_cell(cell));
}

// Keeps two rules: a stored chunk has at least one used cell, and used_count_ is the sum of the
// chunks' counts. The masks of neighbouring cells are left alone, so borders need a refresh after
// the edit.
void TileMap::set_cell(const Vector2i& cell, int tile) {
    const Vector2i key = chunk_of(cell);
    auto it = chunks_.find(key);
    if (tile < 0) {
        if (it == chunks_.end()) return;
        Cell& c = it->second->cells[static_cast<size_t>(index_in_chunk(cell))];
        if (c.tile == INVALID_CELL) return;
        c = Cell{};
        --used_count_;
        // The last cell takes its chunk with it, so emptied areas hold no storage; `it` is invalid
        // after the erase.
        if (--it->second->used == 0) chunks_.erase(it);
        return;
    }
    if (it == chunks_.end()) it = chunks_.emplace(key, std::make_unique<Chunk>()).first;
    Cell& c = it->second->cells[static_cast<size_t>(index_in_chunk(cell))];
    // Setting the same tile again keeps the mask worked out by an earlier refresh.
    if (c.tile == tile) return;
    if (c.tile == INVALID_CELL) {
        ++it->second->used;
        ++used_count_;
    }
    c.tile = tile;
    c.mask = kUnrefreshedMask;
}

int TileMap::get_cell(const Vector2i& cell) const {
    const Cell* c = find_cell(cell);
    return c ? c->tile : INVALID_CELL;
}

void TileMap::clear() {
    chunks_.clear();
    used_count_ = 0;
}

std::vector<Vector2i> TileMap::sorted_chunks() const {
    std::vector<Vector2i> keys;
    keys.reserve(chunks_.size());
    for (const auto& [key, chunk] : chunks_) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Gathers chunks first, then walks them. The callback must not add or empty cells of this map,
// because the walk holds raw pointers to its chunks; writing to another map is fine.
template <typename Fn>
void TileMap::for_each_used_in(const Vector2i& from, const Vector2i& to, Fn&& fn) const {
    if (from.x > to.x || from.y > to.y || chunks_.empty()) return;
    const Vector2i cf = chunk_of(from);
    const Vector2i ct = chunk_of(to);
    // Counted in 64 bits: the full grid is 2^28 chunks on a side, 2^56 in total.
    const int64_t range = (static_cast<int64_t>(ct.x) - cf.x + 1) * (static_cast<int64_t>(ct.y) - cf.y + 1);
    // The chunks to visit, in row-major order of chunk coordinates. A body's query mostly lies in
    // one chunk, which needs no list.
    using Visit = std::pair<Vector2i, const Chunk*>;
    Visit single;
    std::vector<Visit> many;
    std::span<const Visit> visit;
    if (range == 1) {
        const auto it = chunks_.find(cf);
        if (it == chunks_.end()) return;
        single = {cf, it->second.get()};
        visit = std::span<const Visit>(&single, 1);
    } else if (range <= static_cast<int64_t>(chunks_.size())) {
        // Few keys against many chunks: a range of 2 by 2 chunks costs four lookups however large
        // the map is.
        for (int64_t cy = cf.y; cy <= ct.y; ++cy) {
            for (int64_t cx = cf.x; cx <= ct.x; ++cx) {
                const Vector2i key(static_cast<int>(cx), static_cast<int>(cy));
                const auto it = chunks_.find(key);
                if (it != chunks_.end()) many.emplace_back(key, it->second.get());
            }
        }
        visit = many;
    } else {
        for (const Vector2i& key : sorted_chunks()) {
            if (key.x < cf.x || key.x > ct.x || key.y < cf.y || key.y > ct.y) continue;
            many.emplace_back(key, chunks_.at(key).get());
        }
        visit = many;
    }
    // The part of one chunk's side that lies in [lo, hi], as local offsets: a body's query covers
    // a cell or two of a chunk, so only those are looked at.
    const auto local_span = [](int chunk_coord, int lo, int hi) {
        // For cells 18 to 40 and chunk 1, base is 16, so the offsets run from 2 to 15; the next
        // chunk, base 32, gives 0 to 8.
        const int64_t base = static_cast<int64_t>(chunk_coord) << kChunkShift;
        return std::pair<int, int>(static_cast<int>(std::max<int64_t>(0, lo - base)),
                                   static_cast<int>(std::min<int64_t>(kChunkSide - 1, hi - base)));
    };
    // Row by row across every chunk of a chunk row, so the whole walk is row-major.
    size_t row_start = 0;
    // Chunks with the same y form one band of 16 rows. This needs `visit` ordered by y and then x,
    // as the gathering above leaves it.
    while (row_start < visit.size()) {
        size_t row_end = row_start;
        while (row_end < visit.size() && visit[row_end].first.y == visit[row_start].first.y) ++row_end;
        const int chunk_y = visit[row_start].first.y;
        const auto [ly_from, ly_to] = local_span(chunk_y, from.y, to.y);
        // The row is the outer loop and the chunk the inner one; finishing a chunk first would
        // emit its lower rows before the upper rows of the chunk beside it.
        for (int ly = ly_from; ly <= ly_to; ++ly) {
            const int y = static_cast<int>((static_cast<int64_t>(chunk_y) << kChunkShift) + ly);
            for (size_t i = row_start; i < row_end; ++i) {
                const auto& [key, chunk] = visit[i];
                const auto [lx_from, lx_to] = local_span(key.x, from.x, to.x);
                for (int lx = lx_from; lx <= lx_to; ++lx) {
                    const Cell& c = chunk->cells[static_cast<size_t>((ly << kChunkShift) | lx)];
                    if (c.tile == INVALID_CELL) continue;
                    fn(Vector2i(static_cast<int>((static_cast<int64_t>(key.x) << kChunkShift) + lx), y), c);
                }
            }
        }
        row_start = row_end;
    }
}

std::vector<Vector2i> TileMap::get_used_cells() const {
    std::vector<Vector2i> out;
    out.reserve(used_count_);
    for_each_used_in(kGridStart, kGridEnd, [&](const Vector2i& cell, const Cell&) { out.push_back(cell); });
    return out;
}

std::vector<Vector2i> TileMap::get_used_cells_by_id(int tile) const {
    std::vector<Vector2i> out;
    for_each_used_in(kGridStart, kGridEnd, [&](const Vector2i& cell, const Cell& c) {
        if (c.tile == tile) out.push_back(cell);
    });
    return out;
}

Rect2 TileMap::get_used_rect() const {
    if (used_count_ == 0) return {};
    Vector2i lo{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    Vector2i hi{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (const auto& [key, chunk] : chunks_) {
        for (int i = 0; i < kChunkCells; ++i) {
            if (chunk->cells[static_cast<size_t>(i)].tile == INVALID_CELL) continue;
            // i counts row by row within the chunk: i = 35 is column 3, row 2, and in chunk (1, 0)
            // that is cell (19, 2).
            const int x = (key.x << kChunkShift) | (i & (kChunkSide - 1));
            const int y = (key.y << kChunkShift) | (i >> kChunkShift);
            lo = {std::min(lo.x, x), std::min(lo.y, y)};
            hi = {std::max(hi.x, x), std::max(hi.y, y)};
        }
    }
    const Vector2 start = lo.to_vector2();
    // The corners are inclusive, hence the extra 1: a single used cell gives size (1, 1).
    return {start, hi.to_vector2() - start + Vector2(1, 1)};
}

Vector2i TileMap::world_to_map(const Vector2& position) const { return Vector2i::floored(position / cell_size_); }

Vector2 TileMap::map_to_world(const Vector2i& cell) const { return cell.to_vector2() * cell_size_; }

// A bit is set where the neighbour holds the same tile id. Neighbours past the grid edge count as
// different. Masks are not read here, so cells can be refreshed in any order.
uint8_t TileMap::compute_mask(const Vector2i& cell, int tile) const {
    uint8_t mask = 0;
    for (const Neighbour& n : kNeighbours) {
        const auto other = offset_cell(cell, n.dx, n.dy);
        if (other && get_cell(*other) == tile) mask |= n.bit;
    }
    return mask;
}

void TileMap::refresh_cell(const Vector2i& cell) {
    if (Cell* c = find_cell(cell)) c->mask = compute_mask(cell, c->tile);
}

void TileMap::update_bitmask_area(const Vector2i& cell) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (const auto other = offset_cell(cell, dx, dy)) refresh_cell(*other);
        }
    }
}

void TileMap::update_bitmask_region() {
    for (const Vector2i& cell : get_used_cells()) refresh_cell(cell);
}

// The corners may come in either order. A changed cell also alters the pattern of cells one step
// away, so a rectangle meant to cover edits must reach one cell beyond them.
void TileMap::update_bitmask_region(const Vector2i& from, const Vector2i& to) {
    const Vector2i lo(std::min(from.x, to.x), std::min(from.y, to.y));
    const Vector2i hi(std::max(from.x, to.x), std::max(from.y, to.y));
    std::vector<Vector2i> cells;
    for_each_used_in(lo, hi, [&](const Vector2i& cell, const Cell&) { cells.push_back(cell); });
    for (const Vector2i& cell : cells) refresh_cell(cell);
}

uint8_t TileMap::get_cell_bitmask(const Vector2i& cell) const {
    const Cell* c = find_cell(cell);
    return c ? c->mask : 0;
}

Rect2 TileMap::get_cell_region(const Vector2i& cell) const {
    const Cell* c = find_cell(cell);
    if (!c || !tileset_) return {};
    return tileset_->get_region(c->tile, c->mask, cell);
}

bool TileMap::get_collision_layer_bit(int bit) const {
    return bit >= 0 && bit < 32 && (collision_layer_ & (1u << bit)) != 0;
}

void TileMap::set_collision_layer_bit(int bit, bool on) {
    if (bit < 0 || bit >= 32) return;
    collision_layer_ = on ? (collision_layer_ | (1u << bit)) : (collision_layer_ & ~(1u << bit));
}

bool TileMap::get_collision_mask_bit(int bit) const {
    return bit >= 0 && bit < 32 && (collision_mask_ & (1u << bit)) != 0;
}

void TileMap::set_collision_mask_bit(int bit, bool on) {
    if (bit < 0 || bit >= 32) return;
    collision_mask_ = on ? (collision_mask_ | (1u << bit)) : (collision_mask_ & ~(1u << bit));
}

// Appends to `out` without clearing it. The shapes are those of cells near the rectangle, not of
// exact hits: under a rotated map the local box is larger than the query, so the caller must still
// test the outlines.
void TileMap::collect_solid_shapes(const Rect2& world_rect, std::vector<ConvexOutline>& out) const {
    if (!tileset_ || collision_layer_ == 0 || used_count_ == 0) return;
    const Transform2D xf = get_global_transform();
    const Rect2 local = transformed_bounds(xf.affine_inverse(), world_rect);
    const Vector2i from = Vector2i::floored(local.position / cell_size_);
    const Vector2i to = Vector2i::floored(local.end() / cell_size_);
    for_each_used_in(from, to, [&](const Vector2i& cell, const Cell& c) {
        const Vector2 origin = map_to_world(cell);
        for (const TilePolygon& polygon : tileset_->get_collision(c.tile, c.mask)) {
            ConvexOutline outline;
            // Outline points are fractions of a cell: with 16 by 16 cells, point (0.5, 1) of cell
            // (2, 3) is (32, 48) + (8, 16) = (40, 64), then taken to world space.
            for (const Vector2& p : polygon) outline.add_point(xf.xform(origin + p * cell_size_));
            out.push_back(outline);
        }
    });
}

// Masks are not saved, so a loaded map shows unrefreshed borders until update_bitmask_region runs.
// The text written by to_string has to stay readable by parse_cell_text.
Value TileMap::save_cells() const {
    Value pairs = Value::array();
    for_each_used_in(kGridStart, kGridEnd, [&](const Vector2i& cell, const Cell& c) {
        pairs.push_back(Value::array({cell.to_string(), c.tile}));
    });
    return pairs;
}

std::optional<Vector2i> TileMap::parse_cell_text(const std::string& text) {
    const char* p = text.c_str();
    double x = 0, y = 0;
    if (!expect(p, '(') || !read_number(p, x) || !expect(p, ',') || !read_number(p, y) || !expect(p, ')')) {
        return std::nullopt;
    }
    while (*p == ' ' || *p == '\t') ++p;
    const std::optional<int> cx = math::to_int(x);
    const std::optional<int> cy = math::to_int(y);
    if (*p != '\0' || !cx || !cy) return std::nullopt;
    return Vector2i(*cx, *cy);
}

int TileMap::load_cells(const Value& pairs) {
    if (!pairs.is_array()) {
        Log::warning("tile map '" + get_name() + "': saved cells are not a list, nothing loaded");
        return 0;
    }
    int loaded = 0;
    int skipped = 0;
    for (const Value& pair : pairs) {
        std::optional<Vector2i> cell;
        if (pair.is_array() && pair.size() == 2 && pair[0].is_string()) cell = parse_cell_text(pair[0].get<std::string>());
        // Saved maps hold only used cells, so an empty (negative) id is as malformed as a missing one.
        std::optional<int> tile;
        // The sign is tested before the cut, so -0.5 is malformed rather than tile 0.
        if (cell && pair[1].is_number() && pair[1].get<double>() >= 0) tile = math::to_int(pair[1].get<double>());
        if (!tile) {
            ++skipped;
            continue;
        }
        set_cell(*cell, *tile);
        ++loaded;
    }
    if (skipped > 0) {
        Log::warning("tile map '" + get_name() + "': " + std::to_string(skipped) + " malformed saved cells skipped");
    }
    return loaded;
}

void TileMap::copy_cells_to(TileMap& other) const {
    if (&other == this) return;
    for_each_used_in(kGridStart, kGridEnd, [&](const Vector2i& cell, const Cell& c) {
        // set_cell gives a new tile kUnrefreshedMask, so the mask is written after it. find_cell
        // cannot return null here, as used cells hold ids from 0.
        other.set_cell(cell, c.tile);
        other.find_cell(cell)->mask = c.mask;
    });
}

std::vector<int> TileMap::get_used_rows() const {
    std::vector<int> rows;
    for (const auto& [key, chunk] : chunks_) {
        for (int ly = 0; ly < kChunkSide; ++ly) {
            const auto row = chunk->cells.begin() + ly * kChunkSide;
            if (std::any_of(row, row + kChunkSide, [](const Cell& c) { return c.tile != INVALID_CELL; })) {
                rows.push_back((key.y << kChunkShift) | ly);
            }
        }
    }
    // Chunks side by side can report the same rows, and the hash map gives them in no set order;
    // unique needs the sort first.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void TileMap::_draw(Canvas& canvas) { draw_rows(canvas, kGridStart.y, kGridEnd.y); }

void TileMap::draw_rows(Canvas& canvas, int first_row, int last_row) {
    last_drawn_ = 0;
    if (!tileset_ || used_count_ == 0) return;
    const Rect2 view = canvas.get_visible_rect();
    const double time = get_tree() ? get_tree()->get_elapsed() : 0.0;
    // A cell is visible when its picture, which may reach past the cell, meets the view.
    const Rect2& pictures = tileset_->get_picture_bounds();
    // A picture is drawn from the cell corner plus the tile offset, so the view is widened by the
    // bounds of the pictures. With 16 by 16 cells and bounds from (0, -16) to (16, 16), a view
    // from y 100 to 200 gives rows floor(84 / 16) = 5 to floor(216 / 16) = 13.
    Vector2i from = Vector2i::floored((view.position - pictures.end()) / cell_size_);
    Vector2i to = Vector2i::floored((view.end() - pictures.position) / cell_size_);
    from.y = std::max(from.y, first_row);
    to.y = std::min(to.y, last_row);
    const TileSet& set = *tileset_;
    for_each_used_in(from, to, [&](const Vector2i& cell, const Cell& c) {
        const Texture* texture = set.get_texture(c.tile);
        // Hidden tiles are skipped in drawing alone; collect_solid_shapes does not look at the
        // flag.
        if (!texture || set.is_hidden(c.tile)) return;
        const Rect2 region = set.get_region(c.tile, c.mask, cell, time);
        canvas.draw_texture_rect_region(*texture, Rect2(map_to_world(cell) + set.get_texture_offset(c.tile), region.size),
                                        region);
        ++last_drawn_;
    });
}

}  // namespace qm
