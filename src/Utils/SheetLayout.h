#pragma once

namespace qm::SheetLayout {

// The grids of the sprite sheets that content records point into. Frames are 16 x 16 pixels,
// numbered row by row: frame = row * columns + column. The art tools draw to these grids and
// the content check keeps every record's frame inside them (see docs/content.md).
struct Grid {
    int columns;
    int rows;
    constexpr int frames() const { return columns * rows; }
};

inline constexpr int FRAME_SIZE = 16;

// Item icons ("frame" of items and recipes): frame 0 is the unknown item, frame 1 the empty icon.
inline constexpr Grid ITEMS{32, 16};
inline constexpr int UNKNOWN_ITEM_FRAME = 0;
inline constexpr int EMPTY_ITEM_FRAME = 1;

// Placed constructions ("construction_frame"); larger ones use preview regions of this sheet.
inline constexpr Grid CONSTRUCTIONS{8, 24};

// Crops: a row per crop ("frame_y", "top_frame_y"), a column per growth stage from "frame_x".
inline constexpr Grid PLANTS{8, 32};

// Leaf sheets of trees and sheets of bushes, chosen by a record's "resource".
inline constexpr int TREE_LEAF_SHEETS = 5;
inline constexpr int BUSH_SHEETS = 4;

}  // namespace qm::SheetLayout
