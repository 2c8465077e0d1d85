// Tile map costs: filling and reading cells, refreshing borders, and drawing what a 1280 x 720
// view shows of a large map with the software renderer.
#include <benchmark/benchmark.h>

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMap.h"

namespace {

using namespace qm;

// Runs the tile map's operations on one repeatable island pattern, so that figures from different
// runs can be compared. The cell benchmark builds a new map on each pass; the others prepare their
// map before the loop and time a single operation on it. Drawing uses the larger side, so that the
// map reaches well past the view.
constexpr int kSide = 60;
constexpr int kLargeSide = 200;
constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 720;

std::shared_ptr<TileSet> blob_set() {
    auto set = std::make_shared<TileSet>();
    // 128 x 112 pixels hold 8 columns and 7 rows of 16-pixel tiles, 56 places in all, which is
    // room for the 47 of the blob.
    auto sheet = Texture::create(128, 112);
    for (int y = 0; y < sheet->get_height(); ++y) {
        for (int x = 0; x < sheet->get_width(); ++x) sheet->set_pixel(x, y, Color((x % 16) / 16.0, (y % 16) / 16.0, 0.5));
    }
    set->create_autotile(0, AutotileMode::Blob47, sheet, TileSet::blob_layout({16, 16}));
    return set;
}

// Land with ragged shores, so borders of every kind appear.
void fill_island(TileMap& map, int side) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Leaves one hole in any 11 neighbouring cells of a row, shifted from row to row: x =
            // 0, 11, 22 in row 0 and x = 6, 17, 28 in row 1.
            if ((x * 7 + y * 13) % 11 != 0) map.set_cell(x, y, 0);
        }
    }
}

void BM_SetAndGetCells(benchmark::State& state) {
    for (auto _ : state) {
        TileMap map;
        fill_island(map, kSide);
        int sum = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) sum += map.get_cell(x, y);
        }
        benchmark::DoNotOptimize(sum);
    }
    // One item is a cell's fill step and its read together, 60 * 60 = 3600 a pass.
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_SetAndGetCells);

void BM_UsedCellsInRowOrder(benchmark::State& state) {
    TileMap map;
    fill_island(map, kSide);
    for (auto _ : state) benchmark::DoNotOptimize(map.get_used_cells());
}
BENCHMARK(BM_UsedCellsInRowOrder);

void BM_RefreshAllBorders(benchmark::State& state) {
    TileMap map;
    map.set_tileset(blob_set());
    fill_island(map, kSide);
    for (auto _ : state) map.update_bitmask_region();
}
BENCHMARK(BM_RefreshAllBorders);

void BM_RefreshOneCellsBorders(benchmark::State& state) {
    TileMap map;
    fill_island(map, kSide);
    map.update_bitmask_region();
    for (auto _ : state) {
        map.set_cell(30, 30, -1);
        map.update_bitmask_area({30, 30});
        // The pattern fills this cell, as (30 * 7 + 30 * 13) % 11 = 6, so putting 0 back gives the
        // next pass the same map to start from.
        map.set_cell(30, 30, 0);
        map.update_bitmask_area({30, 30});
    }
}
BENCHMARK(BM_RefreshOneCellsBorders);

// The frame time of a full screen of tiles: only the visible part of a 200 x 200 map is drawn.
void BM_DrawVisibleCells(benchmark::State& state) {
    auto renderer = Renderer::create_offscreen(kViewWidth, kViewHeight);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    TileMap map;
    map.set_tileset(blob_set());
    fill_island(map, kLargeSide);
    map.update_bitmask_region();
    Canvas canvas(renderer.get());
    // Map pixel (800, 800) lands in the view's top left corner. With 16-pixel cells the view then
    // spans 80 columns and 45 rows from cell (50, 50), inside the map on all sides.
    canvas.set_transform(Transform2D({1, 0}, {0, 1}, {-800, -800}));
    for (auto _ : state) {
        renderer->clear({0, 0, 0, 1});
        map._draw(canvas);
    }
    // Read after the loop, so this is the count of the last frame.
    state.counters["tiles"] = static_cast<double>(map.get_last_drawn_count());
}
BENCHMARK(BM_DrawVisibleCells)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
