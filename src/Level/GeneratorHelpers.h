#pragma once
#include <unordered_set>
#include <vector>

#include "Level/Biome.h"
#include "engine/core/Node.h"
#include "engine/core/Vector2i.h"

namespace qm {

class IslandNoise;
class LevelGenerator;

// The parent of the island's generators: hands them the level's size, noise, biome and kind,
// puts the biome's tile sets on the land and debris maps, and keeps the cells that generated
// objects have taken (fences, foliage, the boat), which the debris step leaves alone.
class GeneratorHelpers : public Node {
public:
    GeneratorHelpers();

    // The level this node belongs to (its parent), or null outside one.
    LevelGenerator* level() const;
    int get_level_width() const;
    int get_level_height() const;
    const IslandNoise& get_level_noise() const;
    Biome get_biome() const;
    bool is_temporary_level() const;
    // The biome's land tile set on the land map and its debris tile set on the debris map.
    void update_biome();

    // The cell of the loop indices (x, y) of an island `width` by `height`: (x - width / 2,
    // y - height / 2) in reals, cut toward zero. On odd sizes the two middle loop columns (or
    // rows) both land on 0.
    static Vector2i loop_cell(int x, int y, int width, int height);
    // The pixel centre of a cell.
    static Vector2 cell_centre(const Vector2i& cell);

    // Cells taken by generated objects, in the order they were taken.
    void add_cell_with_object(const Vector2i& cell);
    bool has_cell_with_object(const Vector2i& cell) const { return taken_set_.count(cell) != 0; }
    const std::vector<Vector2i>& cells_with_object() const { return taken_; }

private:
    std::vector<Vector2i> taken_;
    std::unordered_set<Vector2i, Vector2iHash> taken_set_;
};

}  // namespace qm
