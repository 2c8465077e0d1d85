#pragma once
#include <array>
#include <string_view>

#include "ItemIds.h"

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

// Saplings on the construction sheet: a tree sapling in the first and the second half of its
// growth, a bush sapling, and a sapling of no known kind (which shares the magic sprinkler's).
inline constexpr std::array<int, 2> TREE_SAPLING_FRAMES{53, 54};
inline constexpr int BUSH_SAPLING_FRAME = 36;
inline constexpr int UNKNOWN_SAPLING_FRAME = 11;

// The larger constructions: the rectangle of the construction sheet (pixels) that the placement
// preview shows as one frame. The art tool paints each picture into its rectangle and the
// placement catalogue answers its preview from it, so both read this one table.
struct Region {
    std::string_view id;
    int x, y, width, height;
};

inline constexpr std::array<Region, 36> CONSTRUCTION_REGIONS = {{
    {ItemIds::street_lamp_id, 64, 0, 16, 32},
    {ItemIds::curved_street_lamp_id, 112, 80, 16, 32},
    {ItemIds::brick_oven_id, 80, 0, 32, 48},
    {ItemIds::moai_statue_id, 112, 0, 16, 32},
    {ItemIds::scarecrow_id, 0, 64, 16, 32},
    {ItemIds::spooky_scarecrow_id, 16, 64, 16, 32},
    {ItemIds::spooky_tower_id, 32, 64, 16, 32},
    {ItemIds::garden_wagon_id, 96, 48, 32, 16},
    {ItemIds::park_clock_id, 0, 96, 16, 32},
    {ItemIds::frog_parasol_id, 16, 128, 16, 32},
    {ItemIds::green_parasol_id, 32, 128, 16, 32},
    {ItemIds::red_parasol_id, 48, 128, 16, 32},
    {ItemIds::blue_parasol_id, 64, 128, 16, 32},
    {ItemIds::sandbox_id, 80, 144, 32, 16},
    {ItemIds::clothesline_id, 80, 112, 32, 32},
    {ItemIds::mop_id, 112, 112, 16, 32},
    {ItemIds::carp_banner_id, 32, 160, 32, 32},
    {ItemIds::mossy_garden_rock_id, 64, 176, 32, 32},
    {ItemIds::stone_columns_id, 0, 192, 48, 48},
    {ItemIds::birdhouse_id, 96, 176, 16, 32},
    {ItemIds::festive_tree_id, 112, 176, 16, 32},
    {ItemIds::monstera_id, 48, 224, 16, 32},
    {ItemIds::swinging_bench_id, 0, 240, 32, 32},
    {ItemIds::hourglass_id, 32, 240, 16, 32},
    {ItemIds::display_case_id, 64, 240, 16, 32},
    {ItemIds::shell_fountain_id, 96, 224, 32, 32},
    {ItemIds::fishing_rod_stand_id, 48, 256, 16, 32},
    {ItemIds::signpost_id, 96, 256, 16, 32},
    {ItemIds::windmill_id, 0, 272, 32, 32},
    {ItemIds::suspicious_cauldron_id, 32, 272, 16, 32},
    {ItemIds::fish_containers_id, 80, 272, 16, 32},
    {ItemIds::colorful_wheel_id, 0, 304, 32, 32},
    {ItemIds::cupid_statue_id, 48, 304, 32, 32},
    {ItemIds::chicken_coop_id, 80, 304, 32, 48},
    {ItemIds::cow_barn_id, 0, 336, 48, 48},
    {ItemIds::cheese_press_id, 112, 288, 16, 32},
}};

// The preview region of a construction, or nullptr when it shows its "construction_frame".
constexpr const Region* construction_region(std::string_view id) {
    for (const auto& r : CONSTRUCTION_REGIONS)
        if (r.id == id) return &r;
    return nullptr;
}

// Crops: a row per crop ("frame_y", "top_frame_y"), a column per growth stage from "frame_x".
inline constexpr Grid PLANTS{8, 32};

// Leaf sheets of trees and sheets of bushes, chosen by a record's "resource".
inline constexpr int TREE_LEAF_SHEETS = 5;
inline constexpr int BUSH_SHEETS = 4;

}  // namespace qm::SheetLayout
