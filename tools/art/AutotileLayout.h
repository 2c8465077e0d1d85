#pragma once
#include <string>
#include <utility>
#include <vector>

namespace qm::art {

// Where the pictures of an automatic-border tile sit in its tile set. Two layouts:
// "blob47" looks at all eight neighbours, "side16" at the four sides only.
class AutotileLayout {
public:
    static constexpr int N = 1, NE = 2, E = 4, SE = 8, S = 16, SW = 32, W = 64, NW = 128;
    static constexpr int BLOB_COLUMNS = 8;
    static constexpr int BLOB_ROWS = 6;

    // Drops the corner bits whose two sides are not both set.
    static int reduce(int mask);
    // The 47 reduced masks in picture order: the 3 x 3 square first, then the rest rising.
    static const std::vector<int>& blob_masks();
    // [column, row] of a mask (reduced first) in the blob picture.
    static std::pair<int, int> blob_cell(int mask);
    // The "masks" object of a descriptor: every blob mask and its [column, row].
    static std::string blob_masks_json();
    // [column, row] of a four-side mask (N 1, E 2, S 4, W 8) in the 4 x 4 picture.
    static std::pair<int, int> side_cell(int mask) { return {mask % 4, mask / 4}; }
};

}  // namespace qm::art
