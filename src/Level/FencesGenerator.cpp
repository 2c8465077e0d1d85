/*
 * Walks the level's noise grid and turns cells within a narrow band into fences, taking their sand
 * away. It reads the fences map while filling it, so earlier fences decide where later ones may
 * stand. Temporary levels get none.
 */
#include "Level/FencesGenerator.h"

#include "Level/FencesTileMap.h"
#include "Level/GeneratorHelpers.h"
#include "Level/LevelGenerator.h"

namespace qm {

namespace {
constexpr Vector2i kDiagonals[] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
}  // namespace

GeneratorHelpers* FencesGenerator::helpers() const { return dynamic_cast<GeneratorHelpers*>(get_parent()); }

void FencesGenerator::place_fences() {
    GeneratorHelpers* h = helpers();
    LevelGenerator* lvl = h ? h->level() : nullptr;
    if (!lvl || h->is_temporary_level()) return;
    FencesTileMap* fences = lvl->fences_map();
    TileMap* sand = lvl->sand_map();
    const int width = h->get_level_width();
    const int height = h->get_level_height();
    const IslandNoise& noise = h->get_level_noise();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const double n = noise.get_noise_2d(x, y);
            // Both bounds are exclusive: -0.1 passes, while -0.2 and 0.0 don't.
            if (!(n > kBandLow && n < kBandHigh)) continue;
            const Vector2i cell = GeneratorHelpers::loop_cell(x, y, width, height);
            bool corner_taken = false;
            // Only diagonal neighbours block: a fence on (4, 4) keeps (5, 5) empty but allows (4,
            // 5), so straight runs can form.
            for (const Vector2i& d : kDiagonals) corner_taken = corner_taken || fences->get_cell(cell + d) == FencesTileMap::kFence;
            if (corner_taken) continue;
            h->add_cell_with_object(cell);
            sand->set_cell(cell, TileMap::INVALID_CELL);
            fences->set_cell(cell, FencesTileMap::kFence);
        }
    }
    // Borders depend on neighbours, so they are worked out once all fences stand.
    fences->update_bitmask_region();
    fences->set_collision_layer(FencesTileMap::kLayerWhileGenerating);
}

}  // namespace qm
