/*
 * Checks that a grid of cells finds the boxes near an area by id, with a bit mask to filter them.
 * Calling set() with a known id moves the box or changes its bits, and remove() and clear() take
 * boxes out. Boxes and areas are given as position and size.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/SpatialHash.h"

using namespace qm;

namespace {

// Sorted because the grid's order is not part of the check, but not made unique, so an id reported
// twice makes a test fail.
std::vector<int> found(SpatialHash& grid, const Rect2& area, uint32_t mask = 0xFFFFFFFFu) {
    std::vector<int> out;
    grid.query(area, out, mask);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(SpatialHash, FindsBoxesOnceEachAcrossCellsAndFollowsMoves) {
    SpatialHash grid(16.0);
    grid.set(0, {0, 0, 10, 10});
    grid.set(1, {-40, -40, 100, 100});  // many cells
    grid.set(2, {-1e6, -1e6, 2e6, 2e6});  // too many: the large list
    EXPECT_EQ(found(grid, {5, 5, 1, 1}), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(found(grid, {10, 0, 5, 5}), (std::vector<int>{0, 1, 2})) << "touching counts";
    // Box 1 runs from -40 to 60 and box 0 ends at 10, so just the huge one is left here.
    EXPECT_EQ(found(grid, {70, 70, 5, 5}), (std::vector<int>{2}));

    grid.set(0, {64, 64, 10, 10});
    EXPECT_EQ(found(grid, {5, 5, 1, 1}), (std::vector<int>{1, 2}));
    EXPECT_EQ(found(grid, {70, 70, 1, 1}), (std::vector<int>{0, 2}));
    grid.remove(2);
    // Removing an id that is already gone must do nothing.
    grid.remove(2);
    EXPECT_FALSE(grid.contains(2));
    EXPECT_EQ(found(grid, {-1e7, -1e7, 2e7, 2e7}), (std::vector<int>{0, 1})) << "a query bigger than the table";
}

TEST(SpatialHash, SkipsBoxesOffTheMaskAndSeesTheirBitsChange) {
    SpatialHash grid;
    grid.set(0, {0, 0, 10, 10}, 0b01);
    grid.set(1, {0, 0, 10, 10}, 0b10);
    // A box without bits matches no mask, so id 2 turns up in none of the queries below.
    grid.set(2, {0, 0, 10, 10}, 0);
    EXPECT_EQ(found(grid, {0, 0, 4, 4}, 0b01), (std::vector<int>{0}));
    EXPECT_EQ(found(grid, {0, 0, 4, 4}, 0b11), (std::vector<int>{0, 1}));
    grid.set(1, {0, 0, 10, 10}, 0b01);  // same cells, new bits
    EXPECT_EQ(found(grid, {0, 0, 4, 4}, 0b01), (std::vector<int>{0, 1}));
    grid.clear();
    EXPECT_TRUE(found(grid, {0, 0, 4, 4}).empty());
}
