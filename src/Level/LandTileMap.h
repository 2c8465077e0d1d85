#pragma once
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

// The island's land (tile 0) with its shores drawn by automatic borders. It also splits the
// land into isles (land cells joined through their four sides) and keeps, for the generators
// and the building placement, the isle number of every land cell and the lists of edge and
// bottom-edge cells. The main isle is the one under the house.
class LandTileMap : public TileMap {
public:
    static constexpr const char* kGroup = "LandSurface";
    static constexpr int kLand = 0;

    explicit LandTileMap(std::string name = "LandTileMap");

    // Numbers the isles from 1 in the order the map's rows reach them and refills both edge
    // lists in the order the analysis reaches their cells (the boat's seeded pick depends on
    // that order). Emits isles_detected.
    void detect_isles();
    // The isle number of a cell, -1 when it is not land.
    int get_islev(const Vector2i& cell) const;
    // The isle under a pixel position becomes the main isle (water leaves it as it was).
    void update_main_isle(const Vector2& pos);
    void set_main_isle(int isle_id);
    bool is_on_main_isle(const Vector2i& cell) const;

    const std::vector<Vector2i>& get_edge_cells() const { return edge_cells_; }
    const std::vector<Vector2i>& get_bottom_edge_cells() const { return bottom_edge_cells_; }
    bool is_edge_cell(const Vector2i& cell) const { return edge_set_.count(cell) != 0; }
    bool is_bottom_edge_cell(const Vector2i& cell) const { return bottom_edge_set_.count(cell) != 0; }
    const std::unordered_map<Vector2i, int, Vector2iHash>& get_isles_map() const { return isles_map_; }
    int get_isles_count() const { return isles_count_; }
    int get_main_isle() const { return main_isle_; }

    Signal<> isles_detected;

private:
    bool is_land(const Vector2i& cell) const { return get_cell(cell) == kLand; }

    std::unordered_map<Vector2i, int, Vector2iHash> isles_map_;
    // Ordered lists with a set beside each for membership tests, so large worlds stay fast.
    std::vector<Vector2i> edge_cells_;
    std::unordered_set<Vector2i, Vector2iHash> edge_set_;
    std::vector<Vector2i> bottom_edge_cells_;
    std::unordered_set<Vector2i, Vector2iHash> bottom_edge_set_;
    int isles_count_ = 0;
    int main_isle_ = 1;
};

}  // namespace qm
