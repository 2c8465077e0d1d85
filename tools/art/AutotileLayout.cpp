/*
 * Gives each picture of the eight-neighbour layout a fixed cell in an 8 by 6 grid. Raw masks are
 * first folded to the 47 that differ visibly, and the cell lookup and the descriptor's JSON both
 * read one shared table, so the two agree.
 */
#include "tools/art/AutotileLayout.h"

#include <algorithm>

namespace qm::art {

// A corner counts only between two set sides: 3 (N and NE) lacks E and becomes 1, while 7 (N, NE,
// E) stays 7.
int AutotileLayout::reduce(int mask) {
    mask &= 255;
    if (!((mask & N) && (mask & E))) mask &= ~NE;
    if (!((mask & S) && (mask & E))) mask &= ~SE;
    if (!((mask & S) && (mask & W))) mask &= ~SW;
    if (!((mask & N) && (mask & W))) mask &= ~NW;
    return mask;
}

const std::vector<int>& AutotileLayout::blob_masks() {
    static const std::vector<int> masks = [] {
        // The classic square of a filled area: corners, sides and the inside.
        std::vector<int> order = {28, 124, 112, 31, 255, 241, 7, 199, 193};
        std::vector<int> rest;
        for (int m = 0; m < 256; ++m)
            if (reduce(m) == m && std::find(order.begin(), order.end(), m) == order.end()) rest.push_back(m);
        // 48 slots for 47 masks: the last one keeps -1, which no reduced mask can equal.
        std::vector<int> out(static_cast<size_t>(BLOB_COLUMNS * BLOB_ROWS), -1);
        // Entry 3 of the square (31) lands in slot 8, which is column 0, row 1.
        for (int i = 0; i < 9; ++i) out[static_cast<size_t>((i / 3) * BLOB_COLUMNS + i % 3)] = order[static_cast<size_t>(i)];
        size_t next = 0;
        for (size_t slot = 0; slot < out.size() && next < rest.size(); ++slot)
            if (out[slot] < 0) out[slot] = rest[next++];
        return out;
    }();
    return masks;
}

std::pair<int, int> AutotileLayout::blob_cell(int mask) {
    const int m = reduce(mask);
    const auto& masks = blob_masks();
    for (size_t i = 0; i < masks.size(); ++i)
        if (masks[i] == m) return {static_cast<int>(i) % BLOB_COLUMNS, static_cast<int>(i) / BLOB_COLUMNS};
    // The cell of 255, the inside.
    return {1, 1};
}

std::string AutotileLayout::blob_masks_json() {
    std::string out = "{";
    bool first = true;
    for (const int m : blob_masks()) {
        if (m < 0) continue;
        const auto [c, r] = blob_cell(m);
        out += (first ? "" : ", ") + std::string("\"") + std::to_string(m) + "\": [" + std::to_string(c) + ", " +
               std::to_string(r) + "]";
        first = false;
    }
    return out + "}";
}

}  // namespace qm::art
