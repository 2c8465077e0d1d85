// Pictures of the farm for a person to look at, drawn by the software renderer with the shipped
// art and crops: the soil's four states with saplings, sprinklers spraying and the well, and
// every crop at every stage. Saved as PNGs (into $QUILLMOOR_GALLERY_DIR when set) and checked
// on their pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../../engine/render/RenderFixture.h"
#include "FarmFixture.h"
#include "Level/Clouds.h"
#include "Level/LandTileMap.h"
#include "Level/PlayerHouse.h"
#include "Level/LevelTileSets.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ViewportStretch.h"

namespace qm::test {
namespace {

constexpr int kWidth = 640;
// Tall enough for six stages of tall crops, two cells apart.
constexpr int kHeight = 416;
// Two screen pixels to a world pixel.
constexpr double kZoom = 0.5;
constexpr Color kSea{0.16, 0.45, 0.62};

class FarmGalleryTest : public FarmFixture {
protected:
    void SetUp() override {
        FarmFixture::SetUp();
        // The shipped crops and saplings.
        ASSERT_TRUE(db->load(Paths::data_dir()));
        ViewportStretch::main().set_base_size({kWidth, kHeight});
        ViewportStretch::main().set_shrink(1.0);
        renderer = Renderer::create_offscreen(kWidth, kHeight);
        ASSERT_NE(renderer, nullptr);
        canvas = std::make_unique<CanvasRenderer>(renderer.get());
        camera = level->add_child(std::make_unique<Camera2D>());
        camera->set_zoom({kZoom, kZoom});
        camera->make_current();
        const char* out = std::getenv("QUILLMOOR_GALLERY_DIR");
        out_dir = out && *out ? std::filesystem::path(out) : std::filesystem::path(dir.path());
        std::filesystem::create_directories(out_dir);
        // The house and the player stand elsewhere, and no cloud drifts over the field between pictures.
        level->house()->hide();
        player->hide();
        level->clouds()->hide();
        // Grass under the whole view.
        level->land_map()->set_tileset(LevelTileSets::land(Biome::GRASS));
        for (int y = -14; y < 14; ++y) {
            for (int x = -24; x < 24; ++x) level->land_map()->set_cell(Vector2i{x, y}, 0);
        }
        level->land_map()->update_bitmask_region();
    }
    void TearDown() override {
        canvas.reset();
        renderer.reset();
        ViewportStretch::main().set_base_size(ViewportStretch::kBaseSize);
        ViewportStretch::main().set_output_size(ViewportStretch::kBaseSize);
        FarmFixture::TearDown();
    }
    std::unique_ptr<Pixels> picture(const std::string& name) {
        renderer->clear(kSea);
        canvas->draw(*tree);
        auto px = std::make_unique<Pixels>(renderer->read_pixels());
        EXPECT_TRUE(renderer->save_png((out_dir / name).string()));
        return px;
    }
    // The screen pixel of a world point (the camera at the origin).
    static int sx(double world_x) { return static_cast<int>(kWidth / 2 + world_x / kZoom); }
    static int sy(double world_y) { return static_cast<int>(kHeight / 2 + world_y / kZoom); }
    // Differing pixels of a cell between two pictures.
    static int cell_changes(const Pixels& a, const Pixels& b, const Vector2i& cell) {
        int n = 0;
        for (int y = sy(cell.y * 16.0); y < sy(cell.y * 16.0 + 16.0); ++y) {
            for (int x = sx(cell.x * 16.0); x < sx(cell.x * 16.0 + 16.0); ++x) n += Pixels::near(a.at(x, y), b.at(x, y)) ? 0 : 1;
        }
        return n;
    }
    GenericObject* place(const std::string& scene, const Vector2i& cell, const char* kind = nullptr) {
        auto root = SceneRegistry::instance_as<GenericObject>(scene);
        if (kind) root->set_meta("construction_id", kind);
        root->set_position(Vector2{cell.x * 16.0 + 8.0, cell.y * 16.0 + 8.0});
        return level->object_container()->add_child(std::move(root));
    }

    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<CanvasRenderer> canvas;
    Camera2D* camera = nullptr;
    std::filesystem::path out_dir;
};

TEST_F(FarmGalleryTest, TheSoilSaplingsSprinklersAndTheWell) {
    // Top left: diggable sand (drawn as the grass it lies under), tilled, wet and a mound,
    // each a block of three by three; then both saplings' stages.
    const int states = 4;
    for (int s = 0; s < states; ++s) {
        for (int y = -5; y < -2; ++y) {
            for (int x = -10 + s * 3; x < -7 + s * 3; ++x) {
                const Vector2i cell{x, y};
                sand->set_cell(cell, s == 0 ? SandTileMap::kDiggable : SandTileMap::kTilled);
                if (s == 2) watered->set_cell(cell, SandWateredTileMap::kWet);
            }
        }
    }
    sand->update_bitmask_region();
    watered->update_bitmask_region();
    for (int y = -5; y < -2; ++y) {
        for (int x = -1; x < 2; ++x) hoe({x, y});
    }
    struct Sapling {
        const char* item;
        double progress;
        Vector2i cell;
    };
    for (const Sapling& s : {Sapling{"rW-1F", 0.0, {2, -4}}, Sapling{"rW-1F", 4.0, {3, -4}}, Sapling{"c5hQT", 0.0, {4, -4}}}) {
        till(s.cell);
        auto* sapling = dynamic_cast<Seedling*>(plant(s.item, s.cell));
        ASSERT_NE(sapling, nullptr);
        sapling->grow_progress = s.progress;
        sapling->update_plant_state();
    }
    sand->update_bitmask_region();
    // Below: the three sprinklers on a tilled field; top right, the well.
    for (int y = -1; y < 6; ++y) {
        for (int x = -10; x < 10; ++x) till({x, y});
    }
    sand->update_bitmask_region();
    struct Kind {
        const char* id;
        Vector2i cell;
    };
    std::vector<SprinklerController*> sprinklers;
    for (const Kind& k : {Kind{"81dLO", {-7, 2}}, Kind{"2ocAS", {-1, 2}}, Kind{"7KDsO", {5, 2}}}) {
        GenericObject* root = place(SprinklerController::kSceneName, k.cell, k.id);
        sprinklers.push_back(dynamic_cast<SprinklerController*>(root->get_node(SprinklerController::kNodeName)));
    }
    place(WellController::kSceneName, {7, -3});
    run(0.5);
    const auto before = picture("farm_ground_before_sprinklers.png");
    for (SprinklerController* s : sprinklers) {
        const std::vector<Vector2i> cells = s->get_water_cells(GameWorldState::world_to_map(dynamic_cast<Node2D*>(s->get_parent())->get_global_position()));
        watered->sprinkle_cells(cells);
        s->sprinkle();
    }
    run(0.7);
    const auto spraying = picture("farm_ground.png");
    // Tilled soil differs from the grass, wet soil from tilled soil, a mound from flat soil.
    EXPECT_GT(cell_changes(*before, *spraying, {-1, 1}), 40) << "the spray shows over the advanced sprinkler";
    EXPECT_GT(cell_changes(*before, *spraying, {7, 4}), 40) << "the magic sprinkler's square is watered and sprayed";
    EXPECT_EQ(cell_changes(*before, *spraying, {-10, 5}), 0) << "a cell no sprinkler reaches stays as it was";
}

TEST_F(FarmGalleryTest, EveryCropAtEveryStage) {
    // A column per crop, a row per stage from the sown mound (top) to the ripe crop.
    int column = 0;
    for (auto it = db->plants_dict().begin(); it != db->plants_dict().end(); ++it, ++column) {
        const Value& record = it.value();
        const int stages = static_cast<int>(record["stages"].get<double>());
        const double grow_time = record["growTime"].get<double>();
        std::string seed = record["seed"].get<std::string>();
        for (int stage = 0; stage < stages; ++stage) {
            const Vector2i cell{-10 + column, -5 + stage * 2};
            till(cell, stage % 2 == 1);
            auto* crop = dynamic_cast<Plant*>(plant(seed, cell));
            ASSERT_NE(crop, nullptr) << it.key();
            crop->grow_progress = stages == 1 ? grow_time : std::min(grow_time, (stage + 0.5) * grow_time / (stages - 1));
            if (stage == stages - 1) crop->advance_cycle(grow_time);
            crop->update_plant_state();
            EXPECT_EQ(crop->get_stage(), stage) << it.key();
        }
    }
    sand->update_bitmask_region();
    watered->update_bitmask_region();
    run(0.8);
    const auto crops = picture("farm_crops.png");
    // Every crop's ripe stage draws something of its own over the soil.
    EXPECT_GT(crops->count_not(crops->at(sx(-10 * 16.0 + 1.0), sy(-5 * 16.0 + 1.0)), sx(-10 * 16.0), sy(-6 * 16.0),
                               column * 32, 12 * 32),
              2000);
}

}  // namespace
}  // namespace qm::test
