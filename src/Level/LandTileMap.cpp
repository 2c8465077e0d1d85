#include "Level/LandTileMap.h"

#include <deque>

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

    std::deque<Vector2i> work;
    std::unordered_set<Vector2i, Vector2iHash> in_work;
    for (const Vector2i& start : get_used_cells()) {
        if (!is_land(start) || isles_map_.count(start) != 0) continue;
        ++isles_count_;
        work.push_back(start);
        in_work.insert(start);
        while (!work.empty()) {
            const Vector2i cell = work.front();
            work.pop_front();
            in_work.erase(cell);
            isles_map_[cell] = isles_count_;
            int bottom_sum = 0;
            int land_sides = 0;
            for (int i = 0; i < 4; ++i) {
                const Vector2i next = cell + kSides[i];
                if (!is_land(next)) continue;
                bottom_sum += kBottomWeights[i];
                ++land_sides;
                if (isles_map_.count(next) == 0 && in_work.insert(next).second) work.push_back(next);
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
