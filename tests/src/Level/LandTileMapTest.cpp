/*
 * Checks how the land map splits its cells into numbered isles and lists their shores. Each test
 * draws a small map, runs detect_isles() and reads the results; they describe the map as it was at
 * that call, so a changed map needs another call. The main isle is separate state that outlives an
 * analysis and moves when a position on land is given.
 */
#include "Level/LandTileMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

// A land map drawn as text rows, '#' for land, the top-left character at cell (0, 0).
void draw(LandTileMap& map, const std::vector<std::string>& rows) {
    // Rows may differ in length, and characters other than '#' leave their cell unset.
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            if (rows[y][x] == '#') map.set_cell(x, y, LandTileMap::kLand);
        }
    }
}

TEST(LandTileMap, AnEmptyMapHasNoIslesAndKeepsItsMainIsle) {
    LandTileMap map;
    int detected = 0;
    map.isles_detected.connect([&] { ++detected; });
    map.set_main_isle(3);
    map.detect_isles();
    // The signal comes even when there is no land, so listeners waiting for the analysis are still
    // told.
    EXPECT_EQ(detected, 1);
    EXPECT_EQ(map.get_isles_count(), 0);
    EXPECT_TRUE(map.get_edge_cells().empty());
    EXPECT_TRUE(map.get_bottom_edge_cells().empty());
    EXPECT_EQ(map.get_main_isle(), 3);
}

TEST(LandTileMap, PiecesTouchingOnlyAtACornerAreTwoIsles) {
    LandTileMap map;
    draw(map, {"##..",
               "##..",
               "..##",
               "..##"});
    map.detect_isles();
    EXPECT_EQ(map.get_isles_count(), 2);
    // Cells join through their four sides only: (1, 1) and (2, 2) share just a corner and get
    // different numbers.
    EXPECT_EQ(map.get_islev({1, 1}), 1);
    EXPECT_EQ(map.get_islev({2, 2}), 2);
    // Water belongs to no isle and reads as -1.
    EXPECT_EQ(map.get_islev({2, 1}), -1);
}

TEST(LandTileMap, ASingleCellIsAnIsleAnEdgeAndABottomEdge) {
    LandTileMap map;
    map.set_cell(5, -4, LandTileMap::kLand);
    map.detect_isles();
    EXPECT_EQ(map.get_isles_count(), 1);
    EXPECT_EQ(map.get_islev({5, -4}), 1);
    EXPECT_EQ(map.get_edge_cells(), std::vector<Vector2i>{Vector2i(5, -4)});
    EXPECT_EQ(map.get_bottom_edge_cells(), std::vector<Vector2i>{Vector2i(5, -4)});
}

// A bottom edge has no land below and lacks land on at least one other side; an edge cell lacks
// land on at least one of its sides.
TEST(LandTileMap, AStraightSouthernShoreIsEdgeButOnlyItsEndsAreBottomEdges) {
    LandTileMap map;
    draw(map, {"#####",
               "#####"});
    map.detect_isles();
    // The middle of the bottom row has land above, left and right: edge, not bottom edge.
    for (int x = 1; x <= 3; ++x) {
        EXPECT_TRUE(map.is_edge_cell({x, 1})) << x;
        EXPECT_FALSE(map.is_bottom_edge_cell({x, 1})) << x;
    }
    EXPECT_TRUE(map.is_bottom_edge_cell({0, 1}));
    EXPECT_TRUE(map.is_bottom_edge_cell({4, 1}));
    // The top row has land below: never a bottom edge.
    for (int x = 0; x <= 4; ++x) EXPECT_FALSE(map.is_bottom_edge_cell({x, 0})) << x;
    // With two rows each of the 10 cells touches water above or below.
    EXPECT_EQ(map.get_edge_cells().size(), 10u);
}

TEST(LandTileMap, ListsFollowTheOrderTheFloodFillReachesCells) {
    LandTileMap map;
    draw(map, {".#.",
               "###",
               ".#."});
    map.detect_isles();
    // From (1, 0) to the middle (land all round: no edge), then its right, below and left.
    const std::vector<Vector2i> expected{{1, 0}, {2, 1}, {1, 2}, {0, 1}};
    EXPECT_EQ(map.get_edge_cells(), expected);
    EXPECT_EQ(map.get_bottom_edge_cells(), (std::vector<Vector2i>{{2, 1}, {1, 2}, {0, 1}}));
}

TEST(LandTileMap, IslesAreNumberedInRowOrderAndTheMainIsleFollowsTheHouse) {
    LandTileMap map;
    draw(map, {"...#",
               "#...",
               "#.##"});
    map.detect_isles();
    EXPECT_EQ(map.get_isles_count(), 3);
    // The scan goes along each row from the top, so (3, 0) is met first, then (0, 1), then (2, 2).
    EXPECT_EQ(map.get_islev({3, 0}), 1);
    EXPECT_EQ(map.get_islev({0, 2}), 2);
    EXPECT_EQ(map.get_islev({2, 2}), 3);

    EXPECT_EQ(map.get_main_isle(), 1);
    // The position (19, 19) falls in cell (1, 1), which is water, so the main isle stays as it
    // was.
    map.update_main_isle({16.0 * 1 + 3, 16.0 * 1 + 3});  // over water
    EXPECT_EQ(map.get_main_isle(), 1);
    map.update_main_isle({16.0 * 3 + 15, 16.0 * 2});  // cell (3, 2)
    EXPECT_EQ(map.get_main_isle(), 3);
    EXPECT_TRUE(map.is_on_main_isle({2, 2}));
    EXPECT_FALSE(map.is_on_main_isle({0, 1}));
    map.update_main_isle({-1.0, -1.0});  // cell (-1, -1): no land
    EXPECT_EQ(map.get_main_isle(), 3);
}

TEST(LandTileMap, ANewAnalysisForgetsTheOldOne) {
    LandTileMap map;
    draw(map, {"#.#"});
    map.detect_isles();
    ASSERT_EQ(map.get_isles_count(), 2);
    // The new cell bridges the gap and turns two isles into one.
    map.set_cell(1, 0, LandTileMap::kLand);
    map.detect_isles();
    EXPECT_EQ(map.get_isles_count(), 1);
    EXPECT_EQ(map.get_islev({2, 0}), 1);
    // Edges left over from the first analysis would make this 5 instead of 3.
    EXPECT_EQ(map.get_edge_cells().size(), 3u);
}

}  // namespace
}  // namespace qm
