/*
 * Samples the level noise into a fixed board and paints it as coloured squares. update_preview
 * fills board_, and _draw only reads it, deriving grass and beach from neighbouring cells.
 */
#include "UI/IslandPreview.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace qm {

namespace {
// The preview keeps to the level's colours: sand-gold land on the island's sea.
constexpr Color kLandColor{0xe8 / 255.0, 0xc9 / 255.0, 0x7c / 255.0};
constexpr Color kGrassColor{0x6a / 255.0, 0xb0 / 255.0, 0x4c / 255.0};
constexpr Color kWaterColor{0x2e / 255.0, 0x7d / 255.0, 0xa6 / 255.0};
}  // namespace

IslandPreview::IslandPreview() : Control("Preview") {
    const Vector2 side{kBoardCells * kCellPixels, kBoardCells * kCellPixels};
    set_custom_minimum_size(side);
    set_size(side);
    // Shows plain sea until the first update_preview.
    board_.fill(kWater);
}

void IslandPreview::update_preview(uint64_t seed, int width, int height) {
    width = std::clamp(width, 1, kBoardCells);
    height = std::clamp(height, 1, kBoardCells);
    noise_.set_seed(seed);
    noise_.set_size(width, height);
    // Wipes the previous island, which may have been larger than the new one.
    board_.fill(kWater);
    // Integer division puts the odd cell on the far side: a width of 11 leaves 9 columns of water
    // on the left and 10 on the right. The noise is sampled in island coordinates; the offset
    // applies only to the board.
    const int left = (kBoardCells - width) / 2;
    const int top = (kBoardCells - height) / 2;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            board_[static_cast<size_t>((y + top) * kBoardCells + x + left)] =
                noise_.get_noise_2d(x, y) < 0.0 ? kLand : kWater;
}

void IslandPreview::_draw(Canvas& canvas) {
    for (int y = 0; y < kBoardCells; ++y)
        for (int x = 0; x < kBoardCells; ++x) {
            const bool land = get_cell(x, y) == kLand;
            // Land that is land all around reads as grass, its rim as beach.
            bool inner = land;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                // The bounds are tested before get_cell, which checks nothing: x -1 in row 1 would
                // read the end of row 0. The board's edge counts as not land, so a full-width
                // island still gets a beach. Diagonals are ignored.
                if (nx < 0 || ny < 0 || nx >= kBoardCells || ny >= kBoardCells || get_cell(nx, ny) != kLand) inner = false;
            }
            const Color color = !land ? kWaterColor : (inner ? kGrassColor : kLandColor);
            canvas.draw_rect(Rect2({x * kCellPixels, y * kCellPixels}, {kCellPixels, kCellPixels}), color);
        }
}

}  // namespace qm
