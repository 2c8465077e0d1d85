#pragma once
#include <array>
#include <cstdint>

#include "Level/IslandNoise.h"
#include "engine/gui/Control.h"

namespace qm {

// The custom island's preview: a board of 30 by 30 cells, land where the level's own noise is
// below 0 for the seed and size, centred on the board, water around it.
class IslandPreview : public Control {
public:
    static constexpr int kBoardCells = 30;
    static constexpr int kLand = 0;
    static constexpr int kWater = 1;
    // A cell is 0.8 of a tile: 12.8 pixels, the board 384 pixels square.
    static constexpr double kCellPixels = 16 * 0.8;

    IslandPreview();

    void update_preview(uint64_t seed, int width, int height);
    int get_cell(int x, int y) const { return board_[static_cast<size_t>(y * kBoardCells + x)]; }

    void _draw(Canvas& canvas) override;

private:
    IslandNoise noise_;
    std::array<int, kBoardCells * kBoardCells> board_{};
};

}  // namespace qm
