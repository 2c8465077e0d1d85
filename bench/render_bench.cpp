// Frame time of drawing a busy island in the software renderer at 1280 x 720: a 60 x 60 tile
// map, 2,000 sprites in a y-sorted group, the night tint and 50 lights. Target: under 8 ms.
// Also a rainy night on a 30 x 30 island in the game's close view (zoom 0.16), where every
// sprite is drawn six times larger: in software that is bound by the blitters' fill rate (the
// window's hardware renderer is what plays at 60 fps); the figure shows the headless cost.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/SceneTree.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/CanvasModulate.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/MaskTransition.h"
#include "engine/render/PointLight2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/ViewportStretch.h"
#include "engine/render/YSort.h"
#include "engine/tilemap/TileMap.h"

namespace {

using namespace qm;

constexpr int kMapCells = 60;
constexpr int kTile = 16;
constexpr int kSprites = 2000;
constexpr int kLights = 50;
constexpr Color kNight{0.22, 0.25, 0.45};

std::shared_ptr<Texture> painted(int w, int h, const Color& base) {
    auto t = Texture::create(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double k = 0.85 + 0.15 * ((x * 7 + y * 13) % 5) / 4.0;
            t->set_pixel(x, y, {base.r * k, base.g * k, base.b * k, (x + y) % 11 == 0 ? 0.0 : 1.0});
        }
    }
    return t;
}

struct Island {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    Camera2D* camera = nullptr;
};

Island build_island(double zoom) {
    Island island;
    Node* root = island.tree->get_root();
    // A sheet of 16 ground tiles, all in use.
    auto sheet = Texture::create(4 * kTile, 4 * kTile);
    for (int y = 0; y < 4 * kTile; ++y) {
        for (int x = 0; x < 4 * kTile; ++x) {
            const int tile = (y / kTile) * 4 + x / kTile;
            sheet->set_pixel(x, y, {0.5 + tile * 0.02, 0.7, 0.3 + ((x ^ y) & 3) * 0.05});
        }
    }
    auto set = std::make_shared<TileSet>();
    for (int id = 0; id < 16; ++id) set->create_tile(id, sheet, {(id % 4) * 16.0, (id / 4) * 16.0, 16, 16});
    auto map = std::make_unique<TileMap>("Ground");
    map->set_tileset(set);
    for (int y = 0; y < kMapCells; ++y) {
        for (int x = 0; x < kMapCells; ++x) map->set_cell(x, y, (x * 3 + y * 5) % 16);
    }
    root->add_child(std::move(map));

    auto* objects = root->add_child(std::make_unique<YSort>("YSort"));
    const auto crate = painted(16, 16, {0.6, 0.45, 0.3});
    const auto bush = painted(16, 16, {0.3, 0.6, 0.3});
    const double extent = kMapCells * kTile;
    for (int i = 0; i < kSprites; ++i) {
        auto s = std::make_unique<Sprite>("Object" + std::to_string(i));
        s->set_texture(i % 2 ? crate : bush);
        s->set_position({(i * 7919 % 9973) / 9973.0 * extent, (i * 104729 % 9973) / 9973.0 * extent});
        objects->add_child(std::move(s));
    }
    auto tint = std::make_unique<CanvasModulate>();
    tint->set_color(kNight);
    root->add_child(std::move(tint));
    for (int i = 0; i < kLights; ++i) {
        auto light = std::make_unique<PointLight2D>();
        light->set_position({(i * 37 % 50) / 50.0 * extent, (i * 23 % 50) / 50.0 * extent});
        light->set_color({1.0, 0.8, 0.5});
        root->add_child(std::move(light));
    }
    auto camera = std::make_unique<Camera2D>();
    camera->set_zoom({zoom, zoom});
    camera->set_position({extent / 2, extent / 2});
    camera->make_current();
    island.camera = root->add_child(std::move(camera));
    return island;
}

constexpr int kIslandCells = 30;
constexpr int kIslandObjects = 300;
constexpr int kIslandLights = 6;
constexpr int kHeavyRain = 500;
constexpr double kGameZoom = 0.16;

// A rainy night on a 30 x 30 island: ground tiles, trees and rocks, a few lamps, heavy rain.
Island build_rainy_night() {
    Island island;
    Node* root = island.tree->get_root();
    auto set = std::make_shared<TileSet>();
    set->create_tile(0, painted(kTile, kTile, {0.8, 0.7, 0.5}), {0, 0, kTile, kTile});
    auto map = std::make_unique<TileMap>("Sand");
    map->set_tileset(set);
    for (int y = 0; y < kIslandCells; ++y) {
        for (int x = 0; x < kIslandCells; ++x) map->set_cell(x, y, 0);
    }
    root->add_child(std::move(map));
    auto* objects = root->add_child(std::make_unique<YSort>("YSort"));
    const auto tree = painted(32, 48, {0.2, 0.5, 0.25});
    const double extent = kIslandCells * kTile;
    for (int i = 0; i < kIslandObjects; ++i) {
        auto s = std::make_unique<Sprite>("Object" + std::to_string(i));
        s->set_texture(tree);
        if (i % 3 == 0) s->set_sway(2.0, 0.8);
        s->set_position({(i * 7919 % 9973) / 9973.0 * extent, (i * 104729 % 9973) / 9973.0 * extent});
        objects->add_child(std::move(s));
    }
    auto tint = std::make_unique<CanvasModulate>();
    tint->set_color(kNight);
    root->add_child(std::move(tint));
    for (int i = 0; i < kIslandLights; ++i) {
        auto light = std::make_unique<PointLight2D>();
        light->set_position({extent / 2 + (i - 3) * 24.0, extent / 2 + (i % 2) * 30.0});
        root->add_child(std::move(light));
    }
    auto rain = std::make_unique<CPUParticles2D>("Rain");
    rain->set_amount(kHeavyRain);
    rain->set_preprocess(1.0);
    rain->set_emission_shape(CPUParticles2D::EmissionShape::Rect);
    rain->set_emission_rect_extents({150, 4});
    rain->set_position({extent / 2, extent / 2 - 80});
    rain->set_direction({0.2, 1});
    rain->set_initial_velocity(260);
    rain->set_texture(painted(1, 4, {0.7, 0.8, 1.0}));
    root->add_child(std::move(rain));
    auto camera = std::make_unique<Camera2D>();
    camera->set_zoom({kGameZoom, kGameZoom});
    camera->set_position({extent / 2, extent / 2});
    camera->make_current();
    island.camera = root->add_child(std::move(camera));
    return island;
}

// Arg 0: offscreen in the software renderer; 1: in a window, as the game plays (skipped where
// no window can be opened; under Xvfb SDL draws it with OpenGL on the CPU).
void BM_RainyNightIsland(benchmark::State& state) {
    ViewportStretch::main().set_base_size(ViewportStretch::kBaseSize);
    ViewportStretch::main().set_shrink(1.0);
    const bool windowed = state.range(0) == 1;
    std::unique_ptr<Renderer> renderer;
    if (windowed) {
        Renderer::WindowOptions options;
        options.vsync = false;
        renderer = Renderer::create_window(options);
    } else {
        renderer = Renderer::create_offscreen(ViewportStretch::kBaseSize.x, ViewportStretch::kBaseSize.y);
    }
    if (!renderer) {
        state.SkipWithError(windowed ? "no window" : "no software renderer");
        return;
    }
    CanvasRenderer canvas(renderer.get());
    Island island = build_rainy_night();
    for (auto _ : state) {
        // The rain moves on as it does each frame of the game.
        island.tree->process_frame(1.0 / 60.0);
        renderer->clear({0.1, 0.3, 0.5});
        canvas.draw(*island.tree);
        if (windowed) {
            renderer->present();
        } else {
            SDL_RenderFlush(renderer->get_sdl_renderer());
        }
    }
    state.counters["items"] = canvas.get_stats().items;
}
BENCHMARK(BM_RainyNightIsland)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Arg: the camera zoom in hundredths (100: one world pixel per screen pixel, the whole width of
// the map in view; 16: the game's default view).
void BM_SoftwareFrame(benchmark::State& state) {
    ViewportStretch::main().set_base_size(ViewportStretch::kBaseSize);
    ViewportStretch::main().set_shrink(1.0);
    auto renderer = Renderer::create_offscreen(ViewportStretch::kBaseSize.x, ViewportStretch::kBaseSize.y);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    CanvasRenderer canvas(renderer.get());
    Island island = build_island(state.range(0) / 100.0);
    for (auto _ : state) {
        renderer->clear({0.1, 0.3, 0.5});
        canvas.draw(*island.tree);
        // Everything queued must reach the pixels inside the timing.
        SDL_RenderFlush(renderer->get_sdl_renderer());
    }
    state.counters["items"] = canvas.get_stats().items;
    state.counters["lights"] = canvas.get_stats().lights;
    state.counters["draw_calls"] = static_cast<double>(canvas.get_stats().draw_calls);
}
BENCHMARK(BM_SoftwareFrame)->Arg(100)->Arg(16)->Unit(benchmark::kMillisecond);

// One frame of a screen transition: the cover worked out again for a new cut-off from a
// 640 x 360 mask, and drawn over the whole 1280 x 720 screen (arg 1; arg 0 draws a cover that
// stands still).
void BM_MaskTransitionFrame(benchmark::State& state) {
    auto renderer = Renderer::create_offscreen(1280, 720);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    CanvasRenderer canvas(renderer.get());
    SceneTree tree;
    auto mask = Texture::create(640, 360);
    for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < 640; ++x) {
            const double grey = (x / 640.0 + y / 360.0) / 2.0;
            mask->set_pixel(x, y, {grey, grey, grey, 1.0});
        }
    }
    auto* cover = tree.get_root()->add_child(std::make_unique<MaskTransition>("Cover"));
    cover->set_mask(mask);
    cover->set_masking_color({0.945, 0.941, 0.827});
    double cutoff = -0.1;
    for (auto _ : state) {
        // Arg 0: the cut-off stands still, which measures the drawing alone.
        if (state.range(0) == 1) cutoff = cutoff > 1.1 ? -0.1 : cutoff + 0.011;
        cover->set_cutoff_one(cutoff < 0.0 ? 0.5 : cutoff);
        renderer->clear({0.1, 0.3, 0.5});
        canvas.draw(tree);
        SDL_RenderFlush(renderer->get_sdl_renderer());
    }
}
BENCHMARK(BM_MaskTransitionFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
