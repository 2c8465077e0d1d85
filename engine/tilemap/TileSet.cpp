/*
 * Holds the pictures, collision outlines and draw settings of tiles by id, and reads them from a
 * JSON descriptor. Autotiles are resolved when they are created: create_autotile works out a
 * picture index for each of the 256 neighbour masks, so drawing and collision just look the mask
 * up. load parses the text and from_value builds the set, making a tile first and then applying
 * name, offset, animation and collision through setters that change nothing for an unknown id.
 * Adding, removing or offsetting a tile also rebuilds the common picture bounds, which the tile
 * map uses for culling.
 */
#include "engine/tilemap/TileSet.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/MathUtils.h"
#include "engine/core/Paths.h"
#include "engine/physics/ConvexOutline.h"

namespace qm {

namespace {

const std::vector<TilePolygon> kNoPolygons;
const std::string kNoName;

// A corner bit and the two sides that must both be set for it to count.
struct CornerSides {
    uint8_t corner;
    uint8_t sides;
};
constexpr CornerSides kCorners[] = {
    {NEIGHBOUR_NE, NEIGHBOUR_N | NEIGHBOUR_E},
    {NEIGHBOUR_SE, NEIGHBOUR_S | NEIGHBOUR_E},
    {NEIGHBOUR_SW, NEIGHBOUR_S | NEIGHBOUR_W},
    {NEIGHBOUR_NW, NEIGHBOUR_N | NEIGHBOUR_W},
};

// The classic square of a blob sheet: [column, row] and the mask drawn there.
struct BlobCell {
    int column;
    int row;
    uint8_t mask;
};
// blob_layout places these nine first and fills the rest of the sheet around them. A mask listed
// here must be one that blob_reduce leaves unchanged, or no reduced key would match it exactly.
constexpr BlobCell kBlobSquare[] = {
    {0, 0, 28}, {1, 0, 124}, {2, 0, 112}, {0, 1, 31}, {1, 1, 255},
    {2, 1, 241}, {0, 2, 7},  {1, 2, 199}, {2, 2, 193},
};
constexpr int kBlobColumns = 8;
constexpr int kBlobRows = 6;

// A side mask numbered N 1, E 2, S 4, W 8 (as sheets are laid out) as neighbour bits.
uint8_t side_bits_of(int side_number) {
    // Sheet number 5 is 1 + 4, so it becomes NEIGHBOUR_N | NEIGHBOUR_S.
    return static_cast<uint8_t>(((side_number & 1) ? NEIGHBOUR_N : 0) | ((side_number & 2) ? NEIGHBOUR_E : 0) |
                                ((side_number & 4) ? NEIGHBOUR_S : 0) | ((side_number & 8) ? NEIGHBOUR_W : 0));
}

// `out` is left as it was when the value is not a pair of finite numbers, so a fallback holds.
bool read_vector(const Value& v, Vector2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    const Vector2 read{v[0].get<double>(), v[1].get<double>()};
    if (!std::isfinite(read.x) || !std::isfinite(read.y)) return false;
    out = read;
    return true;
}

bool read_field_vector(const Value& entry, const char* key, Vector2& out) {
    const auto it = entry.find(key);
    return it != entry.end() && read_vector(*it, out);
}

std::string text_field(const Value& entry, const char* key, const std::string& fallback) {
    const auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : fallback;
}

double number_field(const Value& entry, const char* key, double fallback) {
    const auto it = entry.find(key);
    return it != entry.end() && it->is_number() ? it->get<double>() : fallback;
}

// A whole number from `low` to `high` (a fraction is cut off); a missing one is `fallback`,
// anything else none.
std::optional<int> int_field(const Value& entry, const char* key, int low, int high, int fallback) {
    const auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    if (!it->is_number()) return std::nullopt;
    const std::optional<int> v = math::to_int(it->get<double>());
    if (!v || *v < low || *v > high) return std::nullopt;
    return v;
}

bool read_polygons(const Value& v, std::vector<TilePolygon>& out) {
    if (!v.is_array()) return false;
    for (const auto& poly : v) {
        if (!poly.is_array()) return false;
        TilePolygon points;
        for (const auto& p : poly) {
            Vector2 point;
            if (!read_vector(p, point)) return false;
            points.push_back(point);
        }
        out.push_back(std::move(points));
    }
    return true;
}

// The "masks" table of a descriptor tile: mask text to [column, row].
bool read_mask_table(const Value& table, AutotileMode mode, const Vector2& tile_size, std::vector<TileRule>& out) {
    if (!table.is_object()) return false;
    for (const auto& [key, at] : table.items()) {
        Vector2 cell;
        char* end = nullptr;
        const long mask = std::strtol(key.c_str(), &end, 10);
        // One bad entry refuses the whole table. The test on `end` rejects an empty key and one
        // with trailing text, such as "12a".
        if (end == key.c_str() || *end != '\0' || mask < 0 || mask > 255 || !read_vector(at, cell)) return false;
        TileRule rule;
        // Side numbers are turned into neighbour bits, and blob masks lose the corners that do not
        // count, because create_autotile compares them with keys treated the same way.
        rule.mask = mode == AutotileMode::Side16 ? side_bits_of(static_cast<int>(mask))
                                                 : TileSet::blob_reduce(static_cast<uint8_t>(mask));
        rule.region = Rect2(cell * tile_size, tile_size);
        out.push_back(rule);
    }
    return !out.empty();
}

bool read_rules(const Value& list, const Vector2& tile_size, std::vector<TileRule>& out) {
    if (!list.is_array()) return false;
    for (const Value& r : list) {
        Vector2 at;
        if (!r.is_object() || !read_field_vector(r, "at", at)) return false;
        // Without "care" all eight bits must agree; with care 0 the rule fits any mask, which
        // makes it a catch-all for the end of the list.
        const std::optional<int> mask = int_field(r, "mask", 0, 0xFF, 0);
        const std::optional<int> care = int_field(r, "care", 0, 0xFF, 0xFF);
        if (!mask || !care) return false;
        TileRule rule;
        rule.mask = static_cast<uint8_t>(*mask);
        rule.care = static_cast<uint8_t>(*care);
        rule.region = Rect2(at * tile_size, tile_size);
        out.push_back(rule);
    }
    return !out.empty();
}

}  // namespace

// Drops a corner unless both sides next to it are set: with N and NE but not E, NE goes and N
// stays. The sides themselves are kept, so a second pass changes nothing.
uint8_t TileSet::blob_reduce(uint8_t mask) {
    uint8_t out = mask;
    for (const auto& c : kCorners) {
        if ((mask & c.sides) != c.sides) out = static_cast<uint8_t>(out & ~c.corner);
    }
    return out;
}

const std::array<uint8_t, 47>& TileSet::blob_masks() {
    // Built once, on first use, by reducing the 256 raw masks and keeping the distinct results.
    // The copy relies on there being no more than 47 of them, so a change to blob_reduce or
    // kCorners must keep the array size in step.
    static const std::array<uint8_t, 47> masks = [] {
        std::array<uint8_t, 47> out{};
        std::vector<uint8_t> seen;
        for (int m = 0; m < 256; ++m) {
            const uint8_t r = blob_reduce(static_cast<uint8_t>(m));
            if (std::find(seen.begin(), seen.end(), r) == seen.end()) seen.push_back(r);
        }
        std::sort(seen.begin(), seen.end());
        std::copy(seen.begin(), seen.end(), out.begin());
        return out;
    }();
    return masks;
}

// Lays out an 8 by 6 sheet: the square fills the first three columns of the first three rows, and
// the other masks take the free cells in ascending order, row by row. Changing that order would
// give existing sheets the wrong pictures.
std::vector<TileRule> TileSet::blob_layout(const Vector2& tile_size, const Vector2& origin) {
    std::vector<TileRule> rules;
    auto place = [&](int column, int row, uint8_t mask) {
        rules.push_back({mask, 0xFF, Rect2(origin + Vector2(column, row) * tile_size, tile_size)});
    };
    for (const BlobCell& c : kBlobSquare) place(c.column, c.row, c.mask);
    int slot = 3;  // the first cell after the square on row 0
    for (uint8_t mask : blob_masks()) {
        const bool in_square = std::any_of(std::begin(kBlobSquare), std::end(kBlobSquare),
                                           [&](const BlobCell& c) { return c.mask == mask; });
        if (in_square) continue;
        while ((slot % kBlobColumns) < 3 && slot / kBlobColumns < 3) ++slot;
        // Slots 3 to 7 come first, then 8 is stepped on to 11 and 16 to 19. From 24 on whole rows
        // are free, which leaves 39 slots beside the square.
        if (slot >= kBlobColumns * kBlobRows) break;
        place(slot % kBlobColumns, slot / kBlobColumns, mask);
        ++slot;
    }
    return rules;
}

std::vector<TileRule> TileSet::side16_layout(const Vector2& tile_size, const Vector2& origin) {
    std::vector<TileRule> rules;
    for (int m = 0; m < 16; ++m) {
        rules.push_back({side_bits_of(m), 0xFF, Rect2(origin + Vector2(m % 4, m / 4) * tile_size, tile_size)});
    }
    return rules;
}

// Refuses a tile without a texture or a picture, which lets get_region index `pictures` unchecked.
// Replacing a tile carries over its name, offset and hidden flag; alternates, animation and
// collision are those of the new tile, so they have to be set again.
bool TileSet::add(int id, Tile tile) {
    if (id < 0 || !tile.texture || tile.pictures.empty()) return false;
    if (const Tile* old = find(id)) {
        tile.name = old->name;
        tile.offset = old->offset;
        tile.hidden = old->hidden;
    }
    tiles_[id] = std::move(tile);
    refresh_picture_bounds();
    return true;
}

bool TileSet::create_tile(int id, std::shared_ptr<Texture> texture, const Rect2& region) {
    Tile tile;
    tile.texture = std::move(texture);
    tile.pictures = {region};
    return add(id, std::move(tile));
}

bool TileSet::create_autotile(int id, AutotileMode mode, std::shared_ptr<Texture> texture,
                              const std::vector<TileRule>& pictures) {
    // Picture indices are stored in one byte, which caps the list at 256.
    if (mode == AutotileMode::Plain || pictures.empty() || pictures.size() > 256) return false;
    Tile tile;
    tile.mode = mode;
    tile.texture = std::move(texture);
    for (const TileRule& rule : pictures) tile.pictures.push_back(rule.region);
    for (int m = 0; m < 256; ++m) {
        const auto raw = static_cast<uint8_t>(m);
        // Bits that the mode ignores are removed first: corners without both their sides in
        // Blob47, whatever lies outside kSideBits in Side16. Rules mode compares the raw mask.
        const uint8_t key = mode == AutotileMode::Blob47   ? blob_reduce(raw)
                            : mode == AutotileMode::Side16 ? static_cast<uint8_t>(raw & kSideBits)
                                                           : raw;
        int chosen = -1;
        int best_score = -1;
        for (size_t i = 0; i < pictures.size(); ++i) {
            const uint8_t care = pictures[i].care;
            // The first rule that agrees on its cared-for bits wins, so narrow rules belong before
            // broad ones.
            if ((key & care) == (pictures[i].mask & care)) {
                chosen = static_cast<int>(i);
                break;
            }
            // With no match, the rule with the most agreeing cared-for bits is taken, and the
            // earlier one wins a tie. A rule that cares about eight bits and differs in one scores
            // 7. A score is at least 0, above the starting -1, so `chosen` ends as a valid index.
            const int score = std::popcount(static_cast<unsigned>(~(key ^ pictures[i].mask) & care & 0xFFu));
            if (score > best_score) {
                best_score = score;
                chosen = static_cast<int>(i);
            }
        }
        tile.pick[raw] = static_cast<uint8_t>(chosen);
    }
    return add(id, std::move(tile));
}

void TileSet::remove_tile(int id) {
    tiles_.erase(id);
    refresh_picture_bounds();
}

void TileSet::set_alternates(int id, std::vector<Rect2> pictures) {
    if (Tile* t = find(id)) t->alternates = std::move(pictures);
}

void TileSet::set_animation(int id, int frames, const Vector2& step, double fps) {
    // Anything that cannot move, such as a single frame or a rate of 0, resets the animation, so
    // get_region works with finite steps and rates.
    const bool moves = frames > 1 && fps > 0 && std::isfinite(fps) && std::isfinite(step.x) && std::isfinite(step.y);
    if (Tile* t = find(id)) t->animation = moves ? Animation{frames, step, fps} : Animation{};
}

std::vector<int> TileSet::get_tile_ids() const {
    std::vector<int> ids;
    ids.reserve(tiles_.size());
    for (const auto& [id, tile] : tiles_) ids.push_back(id);
    return ids;
}

const TileSet::Tile* TileSet::find(int id) const {
    const auto it = tiles_.find(id);
    return it == tiles_.end() ? nullptr : &it->second;
}

TileSet::Tile* TileSet::find(int id) {
    const auto it = tiles_.find(id);
    return it == tiles_.end() ? nullptr : &it->second;
}

AutotileMode TileSet::get_mode(int id) const {
    const Tile* t = find(id);
    return t ? t->mode : AutotileMode::Plain;
}

const std::string& TileSet::get_tile_name(int id) const {
    const Tile* t = find(id);
    return t ? t->name : kNoName;
}

void TileSet::set_tile_name(int id, std::string name) {
    if (Tile* t = find(id)) t->name = std::move(name);
}

const Texture* TileSet::get_texture(int id) const {
    const Tile* t = find(id);
    return t ? t->texture.get() : nullptr;
}

// The index refers to `pictures`, in the order given to create_autotile, and is also the key of
// picture_collision. A plain tile has index 0 whatever its neighbours.
int TileSet::get_picture_index(int id, uint8_t neighbours) const {
    const Tile* t = find(id);
    if (!t) return -1;
    return t->mode == AutotileMode::Plain ? 0 : t->pick[neighbours];
}

Rect2 TileSet::get_region(int id, uint8_t neighbours, const Vector2i& cell, double time) const {
    const Tile* t = find(id);
    if (!t) return {};
    const int index = get_picture_index(id, neighbours);
    Rect2 region = t->pictures[static_cast<size_t>(index)];
    // Alternates replace just the picture chosen for kFullMask, so border pictures stay as they
    // are. For a plain tile both indices are 0, so alternates apply wherever it stands.
    if (!t->alternates.empty() && index == get_picture_index(id, kFullMask)) {
        // Cast through uint32_t, or a negative y would spread its sign over the bits of x. The key
        // depends on the cell alone, so a cell keeps its picture from frame to frame.
        const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(cell.x)) << 32) | static_cast<uint32_t>(cell.y);
        // One more outcome than there are alternates: with three, choices 1 to 3 pick one of them
        // and 0 keeps the main picture.
        const size_t choice = static_cast<size_t>(math::mix_bits(key + 0x9E3779B97F4A7C15ull) % (t->alternates.size() + 1));
        if (choice > 0) region = t->alternates[choice - 1];
    }
    // At 5 frames a second and time 1.3, floor(6.5) is 6, and with 4 frames that is frame 2, two
    // steps from the first.
    if (t->animation.frames > 1 && time > 0) {
        // fmod keeps the frame exact however long the game has run, and a time of infinity
        // (NaN here) shows the first frame.
        const double frame = std::fmod(std::floor(time * t->animation.fps), t->animation.frames);
        if (std::isfinite(frame)) region.position += t->animation.step * frame;
    }
    return region;
}

bool TileSet::is_hidden(int id) const {
    const Tile* t = find(id);
    return t && t->hidden;
}

void TileSet::set_hidden(int id, bool hidden) {
    if (Tile* t = find(id)) t->hidden = hidden;
}

Vector2 TileSet::get_texture_offset(int id) const {
    const Tile* t = find(id);
    return t ? t->offset : Vector2{};
}

void TileSet::set_texture_offset(int id, const Vector2& offset) {
    if (Tile* t = find(id)) {
        t->offset = offset;
        refresh_picture_bounds();
    }
}

// Walks the corners and requires the turns to go one way, in either winding. Points in a straight
// line are passed over, but a polygon with no turn at all is refused. The upper limit comes from
// ConvexOutline, which the tile map fills with these points.
bool TileSet::valid_polygon(const TilePolygon& polygon) {
    const size_t n = polygon.size();
    if (n < 3 || n > static_cast<size_t>(ConvexOutline::MAX_POINTS)) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = polygon[(i + 1) % n] - polygon[i];
        const Vector2 b = polygon[(i + 2) % n] - polygon[(i + 1) % n];
        const double cross = a.cross(b);
        if (cross == 0.0) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

bool TileSet::set_collision(int id, const std::vector<TilePolygon>& polygons) {
    Tile* t = find(id);
    // One bad polygon refuses the list and the old collision stays; an empty list is accepted and
    // removes it.
    if (!t || !std::all_of(polygons.begin(), polygons.end(), valid_polygon)) return false;
    t->collision = polygons;
    return true;
}

bool TileSet::set_picture_collision(int id, int picture_index, const std::vector<TilePolygon>& polygons) {
    Tile* t = find(id);
    if (!t || picture_index < 0 || picture_index >= static_cast<int>(t->pictures.size()) ||
        !std::all_of(polygons.begin(), polygons.end(), valid_polygon)) {
        return false;
    }
    t->picture_collision[picture_index] = polygons;
    return true;
}

const std::vector<TilePolygon>& TileSet::get_collision(int id, uint8_t neighbours) const {
    const Tile* t = find(id);
    if (!t) return kNoPolygons;
    // An entry for the chosen picture overrides the tile's common outlines, even when its list is
    // empty, which leaves that one picture without collision.
    if (!t->picture_collision.empty()) {
        const auto it = t->picture_collision.find(get_picture_index(id, neighbours));
        if (it != t->picture_collision.end()) return it->second;
    }
    return t->collision;
}

bool TileSet::has_collision(int id) const {
    const Tile* t = find(id);
    return t && (!t->collision.empty() || !t->picture_collision.empty());
}

// Covers where pictures can land relative to a cell's corner: the position is the tile offset and
// the region gives the size alone, as its own position is a place on the sheet. For a 16 by 32
// picture with offset (0, -16) this is (0, -16) to (16, 16).
void TileSet::refresh_picture_bounds() {
    bool first = true;
    picture_bounds_ = {};
    for (const auto& [id, tile] : tiles_) {
        for (const Rect2& region : tile.pictures) {
            const Rect2 r(tile.offset, region.size);
            picture_bounds_ = first ? r : picture_bounds_.merge(r);
            first = false;
        }
    }
}

std::shared_ptr<TileSet> TileSet::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("tile set '" + path + "' cannot be read");
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const Value descriptor = Value::parse(buffer.str(), nullptr, false);
    if (descriptor.is_discarded()) {
        Log::error("tile set '" + path + "' is not valid JSON");
        return nullptr;
    }
    return from_value(descriptor, std::filesystem::path(path).parent_path().string(), path);
}

std::shared_ptr<TileSet> TileSet::get_data(const std::string& name) {
    static std::map<std::string, std::shared_ptr<TileSet>> loaded;
    const std::string path = Paths::data_file(name + ".json");
    // Callers of the same name share one set, so a change made through one is seen by the others.
    // A failed load leaves null in the table and is tried again at the next call.
    auto& set = loaded[path];
    if (!set) set = load(path);
    return set;
}

std::shared_ptr<TileSet> TileSet::from_value(const Value& descriptor, const std::string& base_dir,
                                             const std::string& source_name) {
    if (!descriptor.is_object() || !descriptor.contains("tiles") || !descriptor["tiles"].is_object()) {
        Log::error("tile set '" + source_name + "' has no table of tiles");
        return nullptr;
    }
    auto set = std::make_shared<TileSet>();
    // One load per file name for this set. Null results are kept too, so a missing sheet named by
    // many tiles is tried once.
    std::map<std::string, std::shared_ptr<Texture>> textures;
    Vector2 set_tile_size{kDefaultTileSize, kDefaultTileSize};
    read_field_vector(descriptor, "tile_size", set_tile_size);
    for (const auto& [key, entry] : descriptor["tiles"].items()) {
        char* end = nullptr;
        const long id = std::strtol(key.c_str(), &end, 10);
        const std::string skipped = "tile set '" + source_name + "': tile '" + key + "' is skipped: ";
        if (end == key.c_str() || *end != '\0' || id < 0 || id > 0x7FFFFFFF || !entry.is_object()) {
            Log::warning(skipped + "its id is not a whole number from 0");
            continue;
        }
        const std::string file = text_field(entry, "texture", text_field(descriptor, "texture", ""));
        if (file.empty()) {
            Log::warning(skipped + "no texture");
            continue;
        }
        auto tex = textures.find(file);
        if (tex == textures.end()) {
            tex = textures.emplace(file, Texture::load((std::filesystem::path(base_dir) / file).string())).first;
        }
        if (!tex->second) {
            Log::warning(skipped + "its texture cannot be loaded");
            continue;
        }
        Vector2 size = set_tile_size;
        read_field_vector(entry, "tile_size", size);
        const int tile_id = static_cast<int>(id);
        const std::string autotile = text_field(entry, "autotile", "");
        // Stays false for an unknown autotile name, which ends in the warning below.
        bool made = false;
        if (autotile.empty()) {
            Vector2 at;
            made = read_field_vector(entry, "region", at) && set->create_tile(tile_id, tex->second, Rect2(at * size, size));
        } else if (autotile == "blob47" || autotile == "side16") {
            const AutotileMode mode = autotile == "blob47" ? AutotileMode::Blob47 : AutotileMode::Side16;
            std::vector<TileRule> pictures;
            const bool listed = entry.contains("masks");
            // Clearing the pictures makes create_autotile refuse the tile, so a malformed table
            // does not fall back to the standard layout.
            if (listed && !read_mask_table(entry["masks"], mode, size, pictures)) pictures.clear();
            if (!listed) pictures = mode == AutotileMode::Blob47 ? blob_layout(size) : side16_layout(size);
            made = set->create_autotile(tile_id, mode, tex->second, pictures);
        } else if (autotile == "rules") {
            std::vector<TileRule> pictures;
            made = entry.contains("rules") && read_rules(entry["rules"], size, pictures) &&
                   set->create_autotile(tile_id, AutotileMode::Rules, tex->second, pictures);
        }
        if (!made) {
            Log::warning(skipped + "its pictures are missing or malformed");
            continue;
        }
        set->set_tile_name(tile_id, text_field(entry, "name", ""));
        if (const auto hidden = entry.find("hidden"); hidden != entry.end() && hidden->is_boolean()) {
            set->set_hidden(tile_id, hidden->get<bool>());
        }
        Vector2 offset;
        if (read_field_vector(entry, "offset", offset)) set->set_texture_offset(tile_id, offset);
        if (entry.contains("alternates") && entry["alternates"].is_array()) {
            std::vector<Rect2> alternates;
            for (const Value& at : entry["alternates"]) {
                Vector2 cell;
                if (read_vector(at, cell)) alternates.emplace_back(cell * size, size);
            }
            set->set_alternates(tile_id, std::move(alternates));
        }
        if (entry.contains("animation") && entry["animation"].is_object()) {
            const Value& anim = entry["animation"];
            Vector2 step;
            read_field_vector(anim, "step", step);
            // A count that is missing or out of range becomes 1, and a missing rate becomes 0;
            // either leaves the tile still.
            const int frames = int_field(anim, "frames", 1, std::numeric_limits<int>::max(), 1).value_or(1);
            set->set_animation(tile_id, frames, step, number_field(anim, "fps", 0));
        }
        if (entry.contains("collision")) {
            std::vector<TilePolygon> polygons;
            // Bad outlines cost the tile its collision but not its pictures.
            if (!read_polygons(entry["collision"], polygons) || !set->set_collision(tile_id, polygons)) {
                Log::warning("tile set '" + source_name + "': tile '" + key +
                             "' keeps no collision: its outlines must be convex with 3 to 8 points");
            }
        }
    }
    return set;
}

}  // namespace qm
