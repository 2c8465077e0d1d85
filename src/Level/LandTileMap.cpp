#include "Level/LandTileMap.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

namespace qm {

namespace {
// Side neighbours in the order the flood fill visits them: above, right, below, left.
constexpr Vector2i kSides[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
// Weights of land on each side for the bottom-edge test: land below rules a cell out.
constexpr int kBottomWeights[] = {1, 1, -10, 1};
constexpr int kBottomEdgeMin = 0;
constexpr int kBottomEdgeMax = 2;
// Fewer than four land sides makes an edge cell.
constexpr int kEdgeMax = 3;
}  // namespace

LandTileMap::LandTileMap(std::string name) : TileMap(std::move(name)) { add_to_group(kGroup); }

void LandTileMap::detect_isles() {
    isles_map_.clear();
    edge_cells_.clear();
    edge_set_.clear();
    bottom_edge_cells_.clear();
    bottom_edge_set_.clear();
    isles_count_ = 0;

    const std::vector<Vector2i> used = get_used_cells();
    if (used.empty()) {
        isles_detected.emit();
        return;
    }
    // The flood works on a grid over the used cells: one look at the map per cell, not one per
    // neighbour, and no hashing while it spreads (a 200 x 200 island has 40,000 cells).
    Vector2i low = used.front();
    Vector2i high = used.front();
    for (const Vector2i& c : used) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    const int width = high.x - low.x + 1;
    const int height = high.y - low.y + 1;
    auto index_of = [&](const Vector2i& c) { return static_cast<size_t>(c.y - low.y) * static_cast<size_t>(width) + static_cast<size_t>(c.x - low.x); };
    auto inside = [&](const Vector2i& c) { return c.x >= low.x && c.x <= high.x && c.y >= low.y && c.y <= high.y; };
    enum : uint8_t { kUnseen, kQueued, kDone };
    std::vector<uint8_t> land(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    std::vector<uint8_t> state(land.size(), kUnseen);
    for (const Vector2i& c : used) land[index_of(c)] = is_land(c) ? 1 : 0;
    isles_map_.reserve(used.size());

    std::deque<Vector2i> work;
    for (const Vector2i& start : used) {
        if (!land[index_of(start)] || state[index_of(start)] == kDone) continue;
        ++isles_count_;
        work.push_back(start);
        state[index_of(start)] = kQueued;
        while (!work.empty()) {
            const Vector2i cell = work.front();
            work.pop_front();
            state[index_of(cell)] = kDone;
            isles_map_[cell] = isles_count_;
            int bottom_sum = 0;
            int land_sides = 0;
            for (int i = 0; i < 4; ++i) {
                const Vector2i next = cell + kSides[i];
                if (!inside(next) || !land[index_of(next)]) continue;
                bottom_sum += kBottomWeights[i];
                ++land_sides;
                if (uint8_t& seen = state[index_of(next)]; seen == kUnseen) {
                    seen = kQueued;
                    work.push_back(next);
                }
            }
            if (bottom_sum >= kBottomEdgeMin && bottom_sum <= kBottomEdgeMax && bottom_edge_set_.insert(cell).second) {
                bottom_edge_cells_.push_back(cell);
            }
            if (land_sides <= kEdgeMax && edge_set_.insert(cell).second) edge_cells_.push_back(cell);
        }
    }
    isles_detected.emit();
}

int LandTileMap::get_islev(const Vector2i& cell) const {
    const auto it = isles_map_.find(cell);
    return it == isles_map_.end() ? -1 : it->second;
}

void LandTileMap::update_main_isle(const Vector2& pos) { set_main_isle(get_islev(world_to_map(pos))); }

void LandTileMap::set_main_isle(int isle_id) {
    if (isle_id > 0) main_isle_ = isle_id;
}

bool LandTileMap::is_on_main_isle(const Vector2i& cell) const { return get_islev(cell) == main_isle_; }

}  // namespace qm
