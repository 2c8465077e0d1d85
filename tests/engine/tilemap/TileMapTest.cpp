/*
 * Checks the grid of tile ids in a TileMap: which cells it holds, in what order they come back,
 * and how each cell's mask of eight neighbours is kept. Masks change on explicit refresh calls, so
 * tests set cells first, refresh, and then read masks or pictures. Tests that need pictures or
 * outlines give the map a TileSet. They then follow its cells into shape queries, drawing through
 * an offscreen Canvas, and a PhysicsWorld that stops a moving body.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/core/LogCapture.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMap.h"

using namespace qm;

namespace {

// The outermost cell coordinates: one step beyond them overflows int, which is undefined
// behaviour, so cells placed here test the neighbour lookups.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// Lays the pictures side by side on one sheet: with two ids it is 32 x 16 and tile 1 starts at x =
// 16. No outline is set, so tests that need solid cells call set_collision themselves.
std::shared_ptr<TileSet> plain_set(int ids = 2) {
    auto set = std::make_shared<TileSet>();
    auto sheet = Texture::create(16 * ids, 16);
    for (int id = 0; id < ids; ++id) set->create_tile(id, sheet, Rect2(16.0 * id, 0, 16, 16));
    return set;
}

}  // namespace

TEST(TileMap, UsedCellsRunRowByRowFromTheTopLeftToRight) {
    TileMap map;
    // Scattered over several storage blocks, negative ones included, set in no order.
    const std::vector<Vector2i> cells = {{17, -1}, {-20, -1}, {3, 0}, {-1, 0}, {0, -1}, {16, 0},
                                         {-17, 5}, {15, 0},  {-16, 0}, {40, -33}, {2, 5}};
    for (const Vector2i& c : cells) map.set_cell(c, 0);
    std::vector<Vector2i> expected = cells;
    // Sorting by y, then x, is the order the map must return: (40, -33) first, then (-20, -1), (0,
    // -1) and (17, -1).
    std::sort(expected.begin(), expected.end(), [](const Vector2i& a, const Vector2i& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    EXPECT_EQ(map.get_used_cells(), expected);
    EXPECT_EQ(map.get_used_cell_count(), cells.size());
    map.set_cell({3, 0}, 1);
    EXPECT_EQ(map.get_used_cells_by_id(1), (std::vector<Vector2i>{{3, 0}}));
    // Measured in cells with both ends counted: columns -20 to 40 make 40 + 20 + 1 = 61, rows -33
    // to 5 make 39.
    EXPECT_EQ(map.get_used_rect(), Rect2(-20, -33, 61, 39));
}

TEST(TileMap, FractionalCellsAreCutTowardZeroButPositionsRoundDown) {
    TileMap map;
    // Cutting toward zero fills (0, 1) here and (-1, 0) on the next line. Rounding down would give
    // (-1, 1) and (-2, -1) instead.
    map.set_cell(Vector2(-0.5, 1.7), 0);
    map.set_cell(Vector2(-1.5, -0.2), 1);
    EXPECT_EQ(map.get_used_cells(), (std::vector<Vector2i>{{-1, 0}, {0, 1}}));
    EXPECT_EQ(map.get_cell(Vector2(0.9, 1.2)), 0);
    EXPECT_EQ(map.get_cell(Vector2(-1.99, 0.99)), 1);

    struct Case {
        Vector2 position;
        Vector2i cell;
    };
    // Positions are divided by the 16-pixel cell and rounded down, so -0.5 lands in cell -1. An
    // exact edge belongs to the cell that starts there: y = 16 is row 1 and x = -16 is column -1,
    // while -16.01 falls in -2.
    for (const Case& c : {Case{{0, 0}, {0, 0}}, Case{{15.9, 16}, {0, 1}}, Case{{-0.5, -1}, {-1, -1}},
                          Case{{-16, -16}, {-1, -1}}, Case{{-16.01, 31.99}, {-2, 1}}}) {
        EXPECT_EQ(map.world_to_map(c.position), c.cell) << c.position.to_string();
    }
    EXPECT_EQ(map.map_to_world({-2, 3}), Vector2(-32, 48));
}

TEST(TileMap, EmptyCellsAndFarCoordinates) {
    TileMap map;
    EXPECT_EQ(map.get_cell({5, 5}), TileMap::INVALID_CELL);
    map.set_cell({5, 5}, 3);
    map.set_cell({5, 5}, -1);
    map.set_cell({6, 5}, 2);
    map.set_cell({6, 5}, -7);  // any negative id empties
    EXPECT_EQ(map.get_used_cell_count(), 0u);
    EXPECT_TRUE(map.get_used_cells().empty());

    // The corners of the grid: only their own blocks are made, and borders there stay in range.
    map.set_cell({kMax, kMin}, 0);
    map.set_cell({kMin, kMax}, 0);
    map.set_cell({kMin, kMin}, 1);
    // The cells are as far apart as int allows, so a refresh that walked each position between
    // them would not finish in practical time; it has to go by the cells held.
    map.update_bitmask_region();
    map.update_bitmask_area({kMax, kMax});
    EXPECT_EQ(map.get_used_cells(), (std::vector<Vector2i>{{kMin, kMin}, {kMax, kMin}, {kMin, kMax}}));
    // If coordinates wrapped, the north-east neighbour of (kMax, kMin) would be (kMin, kMax),
    // which holds the same tile 0, and its bit would show here.
    EXPECT_EQ(map.get_cell_bitmask({kMax, kMin}), 0);
    map.clear();
    EXPECT_EQ(map.get_used_cell_count(), 0u);
    EXPECT_EQ(map.get_cell({kMin, kMin}), TileMap::INVALID_CELL);
}

TEST(TileMap, BorderRefreshReachesTheCellAndItsEightNeighboursOnly) {
    TileMap map;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) map.set_cell(x, y, 0);
    }
    map.update_bitmask_region();
    EXPECT_EQ(map.get_cell_bitmask({0, 0}), NEIGHBOUR_E | NEIGHBOUR_SE | NEIGHBOUR_S);
    EXPECT_EQ(map.get_cell_bitmask({1, 1}), 0xFF);

    // A new cell draws as an inside tile until its area is refreshed.
    map.set_cell({5, 2}, 0);
    EXPECT_EQ(map.get_cell_bitmask({5, 2}), 0xFF);
    map.set_cell({2, 2}, -1);
    EXPECT_EQ(map.get_cell_bitmask({1, 1}), 0xFF);  // not refreshed yet
    map.update_bitmask_area({2, 2});
    // The emptied cell clears a different bit in each neighbour, named from that neighbour's side:
    // it lies south-east of (1, 1), south of (2, 1) and north-west of (3, 3).
    EXPECT_EQ(map.get_cell_bitmask({1, 1}), 0xFF & ~NEIGHBOUR_SE);
    EXPECT_EQ(map.get_cell_bitmask({2, 1}), 0xFF & ~NEIGHBOUR_S);
    EXPECT_EQ(map.get_cell_bitmask({3, 3}), 0xFF & ~NEIGHBOUR_NW);
    EXPECT_EQ(map.get_cell_bitmask({5, 2}), 0xFF);  // two cells away: untouched
    map.update_bitmask_region({4, 0}, {5, 4});
    // The filled cells (4, 1), (4, 2) and (4, 3) give the three bits. Corners are recorded even
    // with no side set next to them; blob reduction is a separate step.
    EXPECT_EQ(map.get_cell_bitmask({5, 2}), NEIGHBOUR_W | NEIGHBOUR_NW | NEIGHBOUR_SW);
    // (5, 2) now joins the east side; the corners beside it stay open.
    EXPECT_EQ(map.get_cell_bitmask({4, 2}), 0xFF & ~(NEIGHBOUR_NE | NEIGHBOUR_SE));
}

TEST(TileMap, SaveAndLoadAsCellTextAndIdPairs) {
    TileMap map;
    map.set_cell({-3, 2}, 0);
    map.set_cell({4, -1}, 5);
    map.set_cell({0, 0}, 1);
    const Value saved = map.save_cells();
    EXPECT_EQ(saved.dump(), R"json([["(4, -1)",5],["(0, 0)",1],["(-3, 2)",0]])json");

    // Read back from text as a save would, with ids as reals.
    TileMap restored;
    restored.set_cell({9, 9}, 2);  // loading adds to what is there
    // An id of 5.0 reads as 5 and stray blanks in the cell text are accepted. The result counts
    // the three cells read, not the four then held.
    const Value reread = Value::parse(R"json([["(4, -1)", 5.0], ["(0, 0)", 1], ["( -3 ,2 )", 0.0]])json");
    EXPECT_EQ(restored.load_cells(reread), 3);
    EXPECT_EQ(restored.get_used_cells(), (std::vector<Vector2i>{{4, -1}, {0, 0}, {-3, 2}, {9, 9}}));
    EXPECT_EQ(restored.get_cell({4, -1}), 5);

    LogCapture log;
    TileMap damaged;
    // Two of the eleven entries load: the first (1, 1), and (6.9, -6.9), cut toward zero to (6,
    // -6). The nine others are skipped: malformed or trailing text, a missing id, a number in
    // place of the cell, a coordinate or id beyond int, an id given as text, a negative id, and an
    // entry that is no pair.
    const Value broken = Value::parse(R"json([["(1, 1)", 0], ["(2, x)", 0], ["(3, 3)"], [7, 0], ["(1e300, 0)", 0],
                                          ["(4, 4)", "0"], ["(5, 5) junk", 0], ["(6.9, -6.9)", 1],
                                          ["(1, 1)", -1], ["(8, 8)", 3e10], "(9, 9)"])json");
    EXPECT_EQ(damaged.load_cells(broken), 2);
    // A saved -1 does not empty a cell the way set_cell does: (1, 1) keeps the tile from its first
    // entry.
    EXPECT_EQ(damaged.get_used_cells(), (std::vector<Vector2i>{{6, -6}, {1, 1}}));
    EXPECT_TRUE(log.contains("tile map 'TileMap': 9 malformed saved cells skipped"));
    EXPECT_EQ(damaged.load_cells(Value::object()), 0);
}

TEST(TileMap, CopyingAndSwappingTheTileSetKeepBorders) {
    auto set = std::make_shared<TileSet>();
    set->create_autotile(0, AutotileMode::Blob47, Texture::create(128, 96), TileSet::blob_layout({16, 16}));
    TileMap land;
    land.set_tileset(set);
    for (int x = 0; x < 3; ++x) land.set_cell(x, 0, 0);
    // Refreshed before the copy, because the target is expected to show the same borders without a
    // refresh of its own.
    land.update_bitmask_region();

    TileMap copy;
    copy.set_tileset(set);
    copy.set_cell({7, 7}, 0);
    land.copy_cells_to(copy);
    EXPECT_EQ(copy.get_used_cells(), (std::vector<Vector2i>{{0, 0}, {1, 0}, {2, 0}, {7, 7}}));
    EXPECT_EQ(copy.get_cell_region({1, 0}), land.get_cell_region({1, 0}));

    // Another biome's set lays its sheet out from another origin: the same borders, its pictures.
    auto dark = std::make_shared<TileSet>();
    dark->create_autotile(0, AutotileMode::Blob47, Texture::create(256, 96), TileSet::blob_layout({16, 16}, {128, 0}));
    const Rect2 before = land.get_cell_region({0, 0});
    // No refresh follows the swap: the cell keeps its mask, and the new set turns that mask into
    // its own picture, 128 pixels further right.
    land.set_tileset(dark);
    EXPECT_EQ(land.get_cell_region({0, 0}), Rect2(before.position + Vector2(128, 0), before.size));
}

TEST(TileMap, SolidCellsFollowTheCollisionLayerAndTheMapsPlace) {
    auto set = plain_set();
    // Outlines are given in fractions of a tile, so the 0.5 of tile 1 below becomes 8 pixels down
    // from the cell's top.
    set->set_collision(0, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    set->set_collision(1, {{{0, 0.5}, {1, 0.5}, {1, 1}, {0, 1}}});
    TileMap map;
    map.set_tileset(set);
    map.set_position({100, 0});
    map.set_cell({0, 0}, 0);
    map.set_cell({1, 0}, 1);
    map.set_cell({5, 0}, 0);

    std::vector<ConvexOutline> shapes;
    // Ends at x = 131 and y = 15, inside column 1 and row 0. The cell in column 5 starts at 100 +
    // 80 = 180 and stays out.
    map.collect_solid_shapes(Rect2(100, 0, 31, 15), shapes);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].bounds(), Rect2(100, 0, 16, 16));
    EXPECT_EQ(shapes[1].bounds(), Rect2(116, 8, 16, 8));

    EXPECT_EQ(map.get_collision_layer(), 1u);
    map.set_collision_layer(0);
    shapes.clear();
    map.collect_solid_shapes(Rect2(0, 0, 1000, 100), shapes);
    EXPECT_TRUE(shapes.empty());
    map.set_collision_layer_bit(5, true);
    EXPECT_EQ(map.get_collision_layer(), 32u);
    EXPECT_TRUE(map.get_collision_layer_bit(5));
    map.collect_solid_shapes(Rect2(0, 0, 1000, 100), shapes);
    EXPECT_EQ(shapes.size(), 3u);
}

// A query returns exactly the solid cells it covers, row by row, wherever it falls on the map's
// chunks: inside one, across a chunk edge, across four, on the negative side of the origin.
TEST(TileMap, SolidCellsOfAQueryAreThoseItCoversInRowOrder) {
    auto set = plain_set();
    set->set_collision(0, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    TileMap map;
    map.set_tileset(set);
    // A chequered block from -40 to 39 in both directions: empty cells are skipped too.
    for (int y = -40; y < 40; ++y) {
        for (int x = -40; x < 40; ++x) {
            if ((x + y) % 2 == 0) map.set_cell({x, y}, 0);
        }
    }
    // In cells, the first query covers columns 2 to 4 and rows 2 to 3, the second columns 15 to
    // 17, and the third straddles the origin. The fourth and fifth hang over the edge of the
    // filled block, and the last misses it, so it must return nothing.
    const Rect2 queries[] = {{{33, 33}, {40, 20}},    {{250, 40}, {30, 30}},  {{-20, -20}, {40, 40}},
                             {{-700, 5}, {100, 10}},  {{500, 500}, {200, 200}}, {{-1000, -1000}, {50, 50}}};
    for (const Rect2& query : queries) {
        std::vector<ConvexOutline> shapes;
        map.collect_solid_shapes(query, shapes);
        std::vector<Rect2> expected;
        // Works out the answer by arithmetic, without the map. No query edge is a multiple of 16,
        // so cells that are merely touched do not come into it.
        const Vector2i from = Vector2i::floored(query.position / 16.0);
        const Vector2i to = Vector2i::floored(query.end() / 16.0);
        // Clipping to the filled block leaves nothing to loop over for the last query, which would
        // run from -40 to -60.
        for (int y = std::max(from.y, -40); y <= std::min(to.y, 39); ++y) {
            for (int x = std::max(from.x, -40); x <= std::min(to.x, 39); ++x) {
                if ((x + y) % 2 == 0) expected.emplace_back(x * 16.0, y * 16.0, 16.0, 16.0);
            }
        }
        std::vector<Rect2> got;
        for (const ConvexOutline& shape : shapes) got.push_back(shape.bounds());
        EXPECT_EQ(got, expected) << "query at " << query.position.x << ", " << query.position.y;
    }
}

TEST(TileMap, DrawsOnlyTheCellsInView) {
    auto renderer = Renderer::create_offscreen(64, 48);
    ASSERT_NE(renderer, nullptr);
    TileMap map;
    map.set_tileset(plain_set());
    for (int y = -50; y < 50; ++y) {
        // The lowest bit is 0 or 1 for negative sums too, where % 2 could give -1, an id that
        // empties the cell.
        for (int x = -50; x < 50; ++x) map.set_cell(x, y, (x + y) & 1);
    }
    Canvas canvas(renderer.get());
    // The view shows cells (2, 1) to (5, 3) whole.
    canvas.set_transform(Transform2D({1, 0}, {0, 1}, {-32, -16}));
    map._draw(canvas);
    // The 64 x 48 view holds 4 x 3 = 12 whole cells; the upper bound of 30 leaves room for one
    // more cell on each side, 6 x 5.
    EXPECT_GE(map.get_last_drawn_count(), 12u);
    EXPECT_LE(map.get_last_drawn_count(), 30u);
    // Far-off corners of the grid hold cells but cost nothing to skip.
    map.set_cell({kMin, kMin}, 0);
    map.set_cell({kMax, kMax}, 1);
    const size_t shown = map.get_last_drawn_count();
    map._draw(canvas);
    EXPECT_EQ(map.get_last_drawn_count(), shown);
    // Hidden tiles stay in the map but are not drawn.
    map.get_tileset()->set_hidden(1, true);
    map._draw(canvas);
    EXPECT_LT(map.get_last_drawn_count(), shown);
    EXPECT_GT(map.get_last_drawn_count(), 0u);
}

TEST(TileMap, RowsDrawOneByOneForDepthSorting) {
    auto renderer = Renderer::create_offscreen(64, 48);
    ASSERT_NE(renderer, nullptr);
    TileMap fences;
    fences.set_tileset(plain_set());
    for (const Vector2i& c : std::vector<Vector2i>{{0, 2}, {1, 2}, {3, -1}, {0, 40}, {2, 17}}) fences.set_cell(c, 0);
    fences.set_cell_y_sort(true);
    EXPECT_EQ(fences.get_used_rows(), (std::vector<int>{-1, 2, 17, 40}));
    EXPECT_DOUBLE_EQ(fences.get_row_sort_y(2), 40.0);  // the middle of row 2 of 16-pixel cells
    Canvas canvas(renderer.get());
    canvas.set_transform(Transform2D({1, 0}, {0, 1}, {0, 32}));  // rows -2 to 0 show
    fences.draw_rows(canvas, -1, -1);
    EXPECT_EQ(fences.get_last_drawn_count(), 1u);
    // Row 2 starts at y = 32, which the transform moves to 64, below the 48-pixel view. Without
    // the transform, further down, both of its cells show.
    fences.draw_rows(canvas, 2, 2);  // off the view
    EXPECT_EQ(fences.get_last_drawn_count(), 0u);
    canvas.set_transform({});
    fences.draw_rows(canvas, 2, 2);
    EXPECT_EQ(fences.get_last_drawn_count(), 2u);
    fences.clear();
    EXPECT_TRUE(fences.get_used_rows().empty());
}

// The physics world meets a map's solid cells as the map itself, on the map's layer.
TEST(TileMap, BodiesStopAtSolidCellsWhileTheLayerIsOn) {
    SceneTree tree;
    auto set = plain_set();
    set->set_collision(0, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    auto fences = std::make_unique<TileMap>("FencesTileMap");
    fences->set_tileset(set);
    fences->add_to_group("LandFences");
    fences->set_cell({3, 0}, 0);
    fences->set_collision_layer(0);  // laid out during generation: not solid yet
    TileMap* map = tree.get_root()->add_child(std::move(fences));

    auto body = std::make_unique<KinematicBody>("Player");
    auto shape = std::make_unique<CollisionShape>();
    // The numbers reach from the centre to each side, so the body is 8 pixels wide and its centre
    // stops 4 pixels before the fence.
    shape->set_shape(Shape2D::rectangle({4, 4}));
    body->add_child(std::move(shape));
    body->set_position({8, 8});
    KinematicBody* player = tree.get_root()->add_child(std::move(body));
    PhysicsWorld& world = PhysicsWorld::of(tree);

    // Passing true makes the move a trial: the player stays at x = 8, so each try sweeps the same
    // path to 88, through the fence's cell at 48 to 64.
    EXPECT_FALSE(player->move_and_collide({80, 0}, true).has_value());
    map->set_collision_layer(1);  // the island is finished
    const auto hit = player->move_and_collide({80, 0}, true);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->get_collider(), map);
    EXPECT_TRUE(hit->get_collider()->is_in_group("LandFences"));
    EXPECT_NEAR(player->get_position().x + hit->travel.x, 44.0, 0.5);  // stops at the fence's west side (48) less 4
    EXPECT_EQ(world.intersect_point({56, 8}), (std::vector<Node*>{map}));
    map->set_cell({3, 0}, -1);  // cut down
    // The emptied cell stops blocking at the next move, with no separate call to the physics
    // world.
    EXPECT_FALSE(player->move_and_collide({80, 0}, true).has_value());
}
