// A small night on the island, built in code and drawn the way a headless run draws it: tile
// maps with borders, a y-sorted group of trees, rocks and the player, a night tint with one
// lantern light, rain, and a HUD layer with a text line in Latin, Cyrillic and Japanese. The picture is written to the build folder
// ("render_scene.png") so it can be looked at; the tests check what the pixels show.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/CanvasModulate.h"
#include "engine/render/FillRect.h"
#include "engine/render/NinePatch.h"
#include "engine/render/PointLight2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/YSort.h"
#include "engine/text/Label.h"
#include "engine/tilemap/TileMap.h"

namespace qm::test {
namespace {

constexpr int kTile = 16;
// The island: cells [-kIslandHalfW, kIslandHalfW) x [-kIslandHalfH, kIslandHalfH).
constexpr int kIslandHalfW = 8;
constexpr int kIslandHalfH = 5;
// World pixels per canvas pixel: at 0.25 the 1280 by 720 canvas shows 320 by 180 world pixels,
// each drawn as a block of 4 by 4.
constexpr double kCameraZoom = 0.25;
constexpr Color kWater{0.16, 0.42, 0.62};
constexpr Color kSand{0.93, 0.82, 0.58};
constexpr Color kWetSand{0.62, 0.48, 0.3};
// The outer band of a border tile, in texture pixels.
constexpr int kBorderBand = 3;
constexpr Color kNight{0.22, 0.25, 0.45};
constexpr Color kLantern{1.0, 0.78, 0.42};
constexpr Vector2 kLightPosition{6, -6};
// Feet positions on either side of the tree at y 0: 10 sorts after the tree and is drawn over it,
// -6 sorts before it and is drawn under it.
constexpr Vector2 kPlayerInFront{0, 10};
constexpr Vector2 kPlayerBehind{0, -6};
constexpr Vector2 kMarker{64, 32};
constexpr int kRainAmount = 200;
constexpr Color kHudPanel{0.36, 0.24, 0.16};
constexpr Color kStaminaBar{0.3, 0.8, 0.35};
// Lies inside the HUD panel, which covers x 16 to 236 and y 16 to 70. The tests probe both by
// fixed pixels, so moving one means checking the other.
constexpr Rect2 kStaminaRect{28, 40, 180, 14};
// The greeting panel at the bottom of the screen, one line per script.
constexpr Rect2 kGreetingPanel{16, 600, 420, 104};
constexpr int kGreetingSize = 22;
constexpr Color kGreetingText{1.0, 0.95, 0.8};
const char* const kGreetings[] = {"Welcome to Quillmoor", "Добро пожаловать", "キルモア島へようこそ"};

// Repeatable noise from 0 to 1, both ends included, so the textures come out the same on every
// run. The casts to unsigned let negative coordinates and overflowing products wrap around in a
// defined way; the last 16 bits of the mix are divided by their maximum, 65535.
double hash01(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// Scales the colour and leaves alpha alone. Nothing is clamped here, so a factor above 1 needs a
// base colour with room: 0.6 * 1.15 = 0.69 still fits.
Color shade(const Color& c, double k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The 16 side-border sand tiles: tile m has a wet band on every side whose neighbour is
// missing (N 1, E 2, S 4, W 8 set means the neighbour is sand).
std::shared_ptr<Texture> sand_sheet() {
    auto t = Texture::create(4 * kTile, 4 * kTile);
    for (int m = 0; m < 16; ++m) {
        // The mask is also the tile's place in the 4 by 4 sheet, row by row: tile 6 starts at x
        // 32, y 16. The tile set's side16 layout has to agree with this order.
        const int ox = (m % 4) * kTile;
        const int oy = (m / 4) * kTile;
        for (int y = 0; y < kTile; ++y) {
            for (int x = 0; x < kTile; ++x) {
                // A clear bit paints that side. Tile 6 has E and S set, so its top three rows and
                // left three columns are wet; tile 15, with sand on all sides, has no band.
                const bool edge = (!(m & 1) && y < kBorderBand) || (!(m & 2) && x >= kTile - kBorderBand) ||
                                  (!(m & 4) && y >= kTile - kBorderBand) || (!(m & 8) && x < kBorderBand);
                const double grain = 0.94 + 0.06 * hash01(ox + x, oy + y);
                t->set_pixel(ox + x, oy + y, shade(edge ? kWetSand : kSand, grain));
            }
        }
    }
    return t;
}

std::shared_ptr<Texture> water_tile() {
    auto t = Texture::create(kTile, kTile);
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const bool crest = (y == 5 && x >= 3 && x < 8) || (y == 12 && x >= 9 && x < 14);
            t->set_pixel(x, y, crest ? Color{0.45, 0.68, 0.82} : kWater);
        }
    }
    return t;
}

std::shared_ptr<Texture> tree_texture() {
    auto t = Texture::create(32, 48);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double dx = x - 15.5, dy = y - 15.0;
            // The round crown is tested first, so the trunk shows only where it comes out below
            // the crown. The crown's upper left, where dx + dy is below -6, is lit by 15 percent.
            if (dx * dx + dy * dy < 14.5 * 14.5) {
                const double lit = dx + dy < -6 ? 1.15 : 1.0;
                t->set_pixel(x, y, shade({0.22, 0.55, 0.26}, lit * (0.9 + 0.1 * hash01(x, y))));
            } else if (y >= 26 && x >= 13 && x < 19) {
                t->set_pixel(x, y, {0.45, 0.29, 0.16});
            }
        }
    }
    return t;
}

std::shared_ptr<Texture> rock_texture() {
    auto t = Texture::create(12, 9);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 12; ++x) {
            const double dx = (x - 5.5) / 6.0, dy = (y - 5.0) / 4.5;
            if (dx * dx + dy * dy < 1.0) t->set_pixel(x, y, shade({0.55, 0.56, 0.6}, y < 4 ? 1.15 : 0.95));
        }
    }
    return t;
}

std::shared_ptr<Texture> player_texture() {
    auto t = Texture::create(10, 18);
    for (int y = 0; y < 18; ++y) {
        for (int x = 1; x < 9; ++x) {
            // Later lines override earlier ones, so their order matters: row 0 is first shirt,
            // then head, and ends as hair. The head is narrower than the shirt, and the legs leave
            // columns 4 and 5 clear as a gap.
            Color c{0.95, 0.2, 0.18};                              // shirt
            if (y < 6) c = x > 1 && x < 8 ? Color{0.96, 0.78, 0.62} : Color{0, 0, 0, 0};  // head
            if (y < 2) c = {0.35, 0.2, 0.1};                       // hair
            if (y >= 12) c = x == 4 || x == 5 ? Color{0, 0, 0, 0} : Color{0.2, 0.3, 0.7};  // legs
            t->set_pixel(x, y, c);
        }
    }
    return t;
}

std::shared_ptr<Texture> panel_texture() {
    auto t = Texture::create(12, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool rim = x < 2 || y < 2 || x > 9 || y > 9;
            t->set_pixel(x, y, rim ? Color{0.2, 0.12, 0.08} : kHudPanel);
        }
    }
    return t;
}

// Places a sprite whose origin is at its feet, so y-sorting goes by where it stands.
Sprite* standing(Node* parent, const std::shared_ptr<Texture>& texture, const Vector2& at, const std::string& name) {
    auto s = std::make_unique<Sprite>(name);
    s->set_texture(texture);
    // Lifts the centred picture by half its height: a tree 48 pixels tall gets -24 and spans y -48
    // to 0. The floor keeps the offset whole for odd heights, so the 9 pixel rock gets -4.
    s->set_offset({0, -std::floor(texture->get_height() * 0.5)});
    s->set_position(at);
    return parent->add_child(std::move(s));
}

// Plain pointers to nodes that the scene tree owns, handed out so tests can hide, move or measure
// them. They hold only as long as the tree lives and the nodes stay in it.
struct NightScene {
    Camera2D* camera = nullptr;
    TileMap* sand = nullptr;
    Sprite* player = nullptr;
    Sprite* marker = nullptr;
    CPUParticles2D* rain = nullptr;
    CanvasModulate* tint = nullptr;
    PointLight2D* light = nullptr;
    CanvasLayer* hud = nullptr;
    std::vector<Label*> greetings;
};

// Adds the nodes to root from the bottom of the picture up: water, sand, the y-sorted objects,
// marker and rain. Each node is configured through its unique_ptr, then moved into its parent, and
// the pointer add_child returns is the one kept.
NightScene build_night_scene(Node* root) {
    NightScene s;
    auto ocean_set = std::make_shared<TileSet>();
    ocean_set->create_tile(0, water_tile(), {0, 0, kTile, kTile});
    auto ocean = std::make_unique<TileMap>("OceanTileMap");
    ocean->set_tileset(ocean_set);
    // Six cells beyond the island on each side: the water reaches 224 pixels across and 176 down
    // from the centre, past the 160 by 90 that the camera shows.
    for (int y = -kIslandHalfH - 6; y < kIslandHalfH + 6; ++y) {
        for (int x = -kIslandHalfW - 6; x < kIslandHalfW + 6; ++x) ocean->set_cell(x, y, 0);
    }
    root->add_child(std::move(ocean));

    auto sand_set = std::make_shared<TileSet>();
    sand_set->create_autotile(0, AutotileMode::Side16, sand_sheet(), TileSet::side16_layout({kTile, kTile}));
    auto sand = std::make_unique<TileMap>("SandTileMap");
    sand->set_tileset(sand_set);
    for (int y = -kIslandHalfH; y < kIslandHalfH; ++y) {
        for (int x = -kIslandHalfW; x < kIslandHalfW; ++x) {
            // A bay bitten out of the right-hand shore.
            if (x >= kIslandHalfW - 2 && y >= -1 && y <= 1) continue;
            sand->set_cell(x, y, 0);
        }
    }
    // Runs once all cells are set, because the border tile of a cell depends on which of its
    // neighbours are sand. The cells around the bay get their bands here too.
    sand->update_bitmask_region();
    s.sand = root->add_child(std::move(sand));

    auto* objects = root->add_child(std::make_unique<YSort>("YSort"));
    const auto tree = tree_texture();
    const auto rock = rock_texture();
    int n = 0;
    for (const Vector2& at : {Vector2{0, 0}, Vector2{-70, -30}, Vector2{-40, 40}, Vector2{50, -40}, Vector2{90, 30}}) {
        // The tree at x 0 is number 0 and stays still, so the probes in the player test hit a
        // fixed trunk. n has already moved on when the sway is chosen, so the others lean -3, 3,
        // -3, 3.
        Sprite* t = standing(objects, tree, at, "Tree" + std::to_string(n++));
        // Trees off the player's column lean in the wind.
        if (at.x != 0) t->set_sway(3.0 * (n % 2 ? 1 : -1), 0.8);
    }
    for (const Vector2& at : {Vector2{-100, 10}, Vector2{30, 50}, Vector2{-20, -60}}) standing(objects, rock, at, "Rock");
    s.player = standing(objects, player_texture(), kPlayerInFront, "Player");
    auto marker = std::make_unique<Sprite>("Marker");
    marker->set_texture(solid_texture(2, 2, {1, 1, 1}));
    // With centring off, kMarker is the top left corner of the square, which the mapping test
    // relies on.
    marker->set_centered(false);
    marker->set_position(kMarker);
    s.marker = root->add_child(std::move(marker));

    auto rain = std::make_unique<CPUParticles2D>("Rain");
    rain->set_seed(5);
    rain->set_amount(kRainAmount);
    rain->set_lifetime(0.8);
    // Longer than the 0.8 second lifetime, so the rain is already in full fall at the first frame
    // instead of just starting at the top.
    rain->set_preprocess(1.0);
    rain->set_emission_shape(CPUParticles2D::EmissionShape::Rect);
    rain->set_emission_rect_extents({200, 4});
    rain->set_position({0, -110});
    rain->set_direction({0.2, 1});
    rain->set_spread(2);
    // Over 0.8 seconds a drop covers about 208 pixels, from y -110 above the view to about 98,
    // just past its lower edge at 90.
    rain->set_initial_velocity(260);
    rain->set_gravity({0, 0});
    rain->set_texture(solid_texture(1, 4, {0.75, 0.85, 1.0, 0.8}));
    s.rain = root->add_child(std::move(rain));

    auto tint = std::make_unique<CanvasModulate>("NightTint");
    tint->set_color(kNight);
    s.tint = root->add_child(std::move(tint));
    auto light = std::make_unique<PointLight2D>("Lantern");
    light->set_color(kLantern);
    light->set_position(kLightPosition);
    s.light = root->add_child(std::move(light));

    auto camera = std::make_unique<Camera2D>("Camera");
    camera->set_zoom({kCameraZoom, kCameraZoom});
    camera->make_current();
    s.camera = root->add_child(std::move(camera));

    auto hud = std::make_unique<CanvasLayer>("HUD");
    // Children of this layer are placed in canvas pixels, apart from the camera's zoom and the
    // night tint.
    hud->set_layer(10);
    auto panel = std::make_unique<NinePatch>("Panel");
    panel->set_texture(panel_texture());
    panel->set_margins({2, 2, 2, 2});
    panel->set_position({16, 16});
    panel->set_size({220, 54});
    hud->add_child(std::move(panel));
    auto bar = std::make_unique<FillRect>("StaminaBar");
    bar->set_position(kStaminaRect.position);
    bar->set_size(kStaminaRect.size);
    bar->set_color(kStaminaBar);
    hud->add_child(std::move(bar));
    auto greeting = std::make_unique<NinePatch>("GreetingPanel");
    greeting->set_texture(panel_texture());
    greeting->set_margins({2, 2, 2, 2});
    greeting->set_position(kGreetingPanel.position);
    greeting->set_size(kGreetingPanel.size);
    hud->add_child(std::move(greeting));
    for (int i = 0; i < 3; ++i) {
        auto line = std::make_unique<Label>("Greeting" + std::to_string(i));
        // Keeps the three texts as written, whatever language is active.
        line->set_translate(false);
        line->set_font_size(kGreetingSize);
        line->set_color(kGreetingText);
        line->set_shadow({1, 1}, {0, 0, 0, 0.6});
        line->set_text(kGreetings[i]);
        // Lines are 22 + 8 = 30 pixels apart, at y 608, 638 and 668, so all three fit in the panel
        // that ends at 704.
        line->set_position(kGreetingPanel.position + Vector2{12.0, 8.0 + i * (kGreetingSize + 8.0)});
        s.greetings.push_back(hud->add_child(std::move(line)));
    }
    s.hud = root->add_child(std::move(hud));
    return s;
}

class VisualSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The main stretch is shared by the whole test program, so its base size and shrink are
        // set again here; another test may have left other values.
        ViewportStretch::main().set_base_size(ViewportStretch::kBaseSize);
        ViewportStretch::main().set_shrink(1.0);
        renderer_ = Renderer::create_offscreen(ViewportStretch::kBaseSize.x, ViewportStretch::kBaseSize.y);
        // A failure here ends SetUp, and gtest then skips the test body, so no test runs without a
        // renderer.
        ASSERT_NE(renderer_, nullptr);
        canvas_renderer_ = std::make_unique<CanvasRenderer>(renderer_.get());
        tree_ = std::make_unique<SceneTree>();
        scene_ = build_night_scene(tree_->get_root());
        // A few frames: the camera settles and the rain falls.
        for (int i = 0; i < 3; ++i) tree_->process_frame(1.0 / 60.0);
    }
    // Draws the scene as it stands and returns a copy of the pixels, so an earlier picture can be
    // compared with a later one. It runs no tree frame: two calls show the same moment and differ
    // only by what the test changed between them.
    std::unique_ptr<Pixels> render() {
        renderer_->clear(kWater);
        canvas_renderer_->draw(*tree_);
        return std::make_unique<Pixels>(renderer_->read_pixels());
    }
    // The output pixel of a world point.
    Vector2i output_of(const Vector2& world) const {
        // Goes from world to canvas through the camera, then to output through the stretch. With
        // the camera at the origin, kMarker {64, 32} becomes {640 + 64 * 4, 360 + 32 * 4} = {896,
        // 488}. Floor, unlike a bare cast, also rounds points left of or above the picture the
        // right way.
        const Vector2 p = ViewportStretch::main().canvas_to_output(scene_.camera->world_to_screen(world));
        return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
    }
    double brightness_around(const Pixels& px, const Vector2& world) const {
        const Vector2i p = output_of(world);
        // The 4 by 4 block runs from two pixels before the point to one after it, about the size
        // of one world pixel.
        return px.brightness(p.x - 2, p.y - 2, 4, 4);
    }

    // Declared before canvas_renderer_, which is built on a plain pointer to it: members are
    // destroyed in reverse order, so the renderer goes last.
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<CanvasRenderer> canvas_renderer_;
    std::unique_ptr<SceneTree> tree_;
    NightScene scene_;
};

TEST_F(VisualSceneTest, PictureIsWrittenAndShowsTheIsland) {
    const std::string path = std::string(QUILLMOOR_BUILD_DIR) + "/render_scene.png";
    // Needed before both save_png and get_stats, which report on what was drawn; the returned
    // pixels are not used.
    render();
    ASSERT_TRUE(renderer_->save_png(path));
    auto back = Texture::load(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->get_width(), 1280);
    EXPECT_EQ(back->get_height(), 720);
    // The items were drawn: tiles, trees, rocks, the player and the rest.
    EXPECT_GT(canvas_renderer_->get_stats().items, 10);
    EXPECT_EQ(canvas_renderer_->get_stats().lights, 1);
    // One layer for the world and one for the HUD.
    EXPECT_EQ(canvas_renderer_->get_stats().layers, 2);
}

TEST_F(VisualSceneTest, LanternIsBrighterThanTheSandAroundItAtNight) {
    auto px = render();
    // Both on plain sand: one under the lantern, one across the island.
    const Vector2 under = kLightPosition + Vector2{-14, 12};
    // The middle of the second cell in from the corner, {-104, -56}: clear of the wet shore band,
    // the trees and the rocks.
    const Vector2 away{-kIslandHalfW * kTile + 24.0, -kIslandHalfH * kTile + 24.0};
    // A drop falling over either sampled spot would change its brightness.
    scene_.rain->hide();
    px = render();
    EXPECT_GT(brightness_around(*px, under), brightness_around(*px, away) + 0.2);
    // Away from the light the sand has the night colour: sand times the tint.
    const Color far = px->at(output_of(away).x, output_of(away).y);
    // Blue should be near 0.58 * 0.45 = 0.26. The tolerance leaves room for the sand's grain,
    // which darkens it by up to 6 percent.
    EXPECT_NEAR(far.b, kSand.b * kNight.b, 0.05);
    EXPECT_LT(far.r, 0.3);
}

TEST_F(VisualSceneTest, HudLayerIsNotTinted) {
    auto px = render();
    const Vector2i bar{static_cast<int>(kStaminaRect.position.x) + 10, static_cast<int>(kStaminaRect.position.y) + 5};
    // Under the tint the bar's green would fall from 0.8 to 0.2, so a match shows the layer kept
    // its own colours.
    EXPECT_TRUE(Pixels::near(px->at(bar.x, bar.y), kStaminaBar));
    // Four pixels in from the panel's left edge, past the two pixel rim and left of the bar.
    EXPECT_TRUE(Pixels::near(px->at(20, 30), kHudPanel));
}

TEST_F(VisualSceneTest, TextLinesInLatinCyrillicAndJapaneseAreDrawn) {
    auto px = render();
    for (const Label* line : scene_.greetings) {
        const Vector2 at = line->get_position();
        const Vector2 size = line->get_size();
        // At least 88 pixels wide, so an empty or barely laid out line fails before its pixels are
        // counted.
        ASSERT_GT(size.x, kGreetingSize * 4.0) << line->get_text();
        // Glyph pixels stand out from the panel across the line, untinted.
        const int lit = px->count_not(kHudPanel, static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(size.x),
                                      static_cast<int>(size.y));
        EXPECT_GT(lit, static_cast<int>(size.x * size.y * 0.08)) << line->get_text();
        // The count above includes shadow pixels as well, so this looks for one pixel of the text
        // colour itself. Smoothed glyph edges blend with the panel; only the inside of a stroke
        // comes this close, and the search stops at the first hit.
        bool text_colour = false;
        for (int y = static_cast<int>(at.y); y < at.y + size.y && !text_colour; ++y) {
            for (int x = static_cast<int>(at.x); x < at.x + size.x && !text_colour; ++x) {
                text_colour = Pixels::near(px->at(x, y), kGreetingText, 4.0 / 255.0);
            }
        }
        EXPECT_TRUE(text_colour) << line->get_text();
    }
}

TEST_F(VisualSceneTest, PlayerInFrontOfTheTreeCoversItAndBehindItIsCovered) {
    scene_.rain->hide();
    // A point of the player's shirt that overlaps the tree's trunk in both places.
    const Vector2i probe_front = output_of(kPlayerInFront + Vector2{0, -8});
    // World {0, -14}: row 10 of the player's picture, which is shirt, and within the trunk, which
    // spans y -22 to 0.
    const Vector2i probe_behind = output_of(kPlayerBehind + Vector2{0, -8});
    auto px = render();
    const Color front = px->at(probe_front.x, probe_front.y);
    // With the player hidden, this render gives the colours behind him at both probes, to compare
    // with the pictures that include him.
    scene_.player->hide();
    px = render();
    const Color trunk_front = px->at(probe_front.x, probe_front.y);
    const Color trunk_behind = px->at(probe_behind.x, probe_behind.y);
    scene_.player->show();
    scene_.player->set_position(kPlayerBehind);
    px = render();
    EXPECT_FALSE(Pixels::near(front, trunk_front));
    EXPECT_TRUE(Pixels::near(px->at(probe_behind.x, probe_behind.y), trunk_behind));
}

TEST_F(VisualSceneTest, CameraMapsTheMarkerToWhereItIsDrawn) {
    scene_.rain->hide();
    auto px = render();
    // Two world pixels at zoom 0.25: eight output pixels, from the mapped corner.
    const Vector2i at = output_of(kMarker);
    // The middle of the eight pixel square. The probes at 9 and -1 lie just past its right and
    // left edges, so a shift or a wrong scale fails one of them.
    const Color inside = px->at(at.x + 4, at.y + 4);
    EXPECT_TRUE(Pixels::near(inside, kNight, 0.02));  // white times the tint
    EXPECT_FALSE(Pixels::near(px->at(at.x + 9, at.y + 4), kNight, 0.02));
    EXPECT_FALSE(Pixels::near(px->at(at.x - 1, at.y + 4), kNight, 0.02));
    // The pointer's way back: output pixel to world.
    const Vector2 world = scene_.camera->screen_to_world(ViewportStretch::main().output_to_canvas({at.x + 4.0, at.y + 4.0}));
    // Four output pixels are one world pixel, so the way back should give {65, 33}, the middle of
    // the marker.
    EXPECT_TRUE(Rect2(kMarker, {2, 2}).has_point(world));
}

TEST_F(VisualSceneTest, RainParticlesSpawnAndShow) {
    EXPECT_GT(scene_.rain->get_live_count(), kRainAmount / 2);
    auto with_rain = render();
    scene_.rain->hide();
    auto without = render();
    int changed = 0;
    // Checks every second pixel both ways. A drop of 1 by 4 world pixels covers about 4 by 16
    // output pixels, or some 16 samples, so 500 changes take roughly 30 visible drops.
    for (int y = 0; y < 720; y += 2) {
        for (int x = 0; x < 1280; x += 2) {
            if (!Pixels::near(with_rain->at(x, y), without->at(x, y))) ++changed;
        }
    }
    EXPECT_GT(changed, 500);
}

TEST_F(VisualSceneTest, ShoreCellsDrawTheirBorderBand) {
    scene_.rain->hide();
    // With the lantern off, the difference in brightness comes from the tile itself and not from
    // the distance to the light.
    scene_.light->set_enabled(false);
    auto px = render();
    // The top row of the island: a wet band along its top, plain sand below it.
    const Vector2 cell_top = scene_.sand->map_to_world({-3, -kIslandHalfH});
    // Row 1 lies within the three pixel band and row 8 well below it. This cell lacks only its
    // northern neighbour, so it uses tile 2 + 4 + 8 = 14.
    const Vector2i band = output_of(cell_top + Vector2{8, 1});
    const Vector2i inside = output_of(cell_top + Vector2{8, 8});
    EXPECT_LT(px->brightness(band.x, band.y, 2, 2), px->brightness(inside.x, inside.y, 2, 2) - 0.03);
    // Inside the bay the map's cells are empty and the water shows.
    const Vector2i bay = output_of(scene_.sand->map_to_world({kIslandHalfW - 1, 0}) + Vector2{8, 8});
    // Cell {7, 0} is one of the six left out for the bay, columns 6 and 7 in rows -1 to 1; the
    // probe is its middle, at world {120, 8}.
    const Color water = px->at(bay.x, bay.y);
    EXPECT_GT(water.b, water.r);
}

}  // namespace
}  // namespace qm::test
