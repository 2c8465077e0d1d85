// Pictures of building on the island, drawn as the headless game draws its screen and saved
// in the build directory (construction_*.png) to be looked at: the preview where a chair fits
// and where it does not, joined paths and fences, every catalogue scene standing in rows,
// bridges in the four directions with the player mid-span, and the sea's debris.
#include <gtest/gtest.h>

#include <set>

#include "../UI/ScreenPicture.h"
#include "ConstructionFixture.h"
#include "Objects/PlaceableManagerInstancer.h"
#include "Objects/WaterObject.h"
#include "Objects/WaterObjectPresentationController.h"
#include "engine/core/ValueText.h"
#include "Level/Clouds.h"
#include "engine/render/Camera2D.h"

namespace qm::test {
namespace {

using namespace ItemIds;

// Shared ground for the picture tests. A test sets up its objects, centres the camera with look_at
// and then draws the tree to a file, so the camera must be in place before picture.draw. The
// checks count pixels loosely, since the files are meant for the eye and the counts merely catch
// an empty or wrongly tinted picture.
class ConstructionGalleryTest : public ConstructionFixture {
protected:
    // The base SetUp must run first, because it provides the level the camera is added to. A
    // failed ASSERT here makes gtest skip the test body, so no test draws with an invalid picture.
    void SetUp() override {
        ConstructionFixture::SetUp();
        ASSERT_TRUE(picture.valid());
        // The level owns the camera; the fixture keeps a borrowed pointer that must not be used
        // once the level is gone.
        camera = level->add_child(std::make_unique<Camera2D>("GalleryCamera"));
        camera->set_zoom({0.5, 0.5});
        camera->make_current();
        // The sky's clouds would hide the ground.
        level->clouds()->hide();
    }
    // Moves the camera and lets one step pass, so drawing and world_to_screen come after the move.
    void look_at(const Vector2& world) {
        camera->set_global_position(world);
        step();
    }
    // Ground of land (with sand) over a rectangle of cells.
    void lay_land(int x0, int y0, int x1, int y1) {
        // Both corners are included: (-18, -12) to (18, 12) covers 37 by 25 cells. The water tile
        // is cleared in the same pass, so no cell holds both land and water.
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                level->land_map()->set_cell({x, y}, LandTileMap::kLand);
                level->water_map()->set_cell({x, y}, TileMap::INVALID_CELL);
            }
        }
        // Done once after the whole rectangle, because the shape of a joined tile depends on its
        // neighbours.
        level->land_map()->update_bitmask_region();
        level->water_map()->update_bitmask_region();
    }
    ScreenPicture picture;
    Camera2D* camera = nullptr;
};

TEST_F(ConstructionGalleryTest, PreviewsWhereAChairFitsAndWhereNot) {
    // Pixels of the cell's picture that lean to red and to green.
    auto tints = [this](const Vector2i& cell) {
        // Reads the last drawn picture through the camera's present position, so it must be called
        // after draw and before the camera moves again. The box is 20 by 24 pixels, reaching 14
        // above the cell's centre and 10 below.
        const Vector2 at = camera->world_to_screen(centre(cell));
        int reds = 0, greens = 0;
        for (int y = static_cast<int>(at.y) - 14; y < static_cast<int>(at.y) + 10; ++y) {
            for (int x = static_cast<int>(at.x) - 10; x < static_cast<int>(at.x) + 10; ++x) {
                const Color c = picture.at(x, y);
                // A pixel counts when one channel leads both others by more than 0.2: (0.8, 0.5,
                // 0.4) is red, while the yellowish (0.8, 0.7, 0.2) counts for neither.
                if (c.r > c.g + 0.2 && c.r > c.b + 0.2) ++reds;
                if (c.g > c.r + 0.2 && c.g > c.b + 0.2) ++greens;
            }
        }
        return std::pair{reds, greens};
    };
    // The desk takes cell (2, 0), so the second aim lands on an occupied cell and the first on a
    // free one.
    build(wooden_desk_id, {2, 0});
    aim(wooden_chair_id, {0, 0});
    run(0.3);
    // Centred between the two aimed cells, so one camera position serves both pictures.
    look_at(centre({1, 0}));
    picture.draw(*tree, "construction_preview_green.png");
    const auto green = tints({0, 0});
    aim(wooden_chair_id, {2, 0});
    run(0.3);
    picture.draw(*tree, "construction_preview_red.png");
    const auto red = tints({2, 0});
    EXPECT_GT(green.second, 20);
    EXPECT_GT(red.first, 20);
    // Compares the two pictures with each other, so a chair that is reddish by itself cannot pass
    // for a red preview.
    EXPECT_GT(red.first, green.first);
}

TEST_F(ConstructionGalleryTest, PathsAndFencesJoinTheirNeighbours) {
    // The two wood runs share the corner (0, -2), which is therefore built on twice. The stone
    // column meets its row at (3, 2) as a T, and the fence turns at (-4, 2), giving the picture
    // corners, a junction and open ends.
    for (int x = -4; x <= 0; ++x) build(wood_path_id, {x, -2});
    for (int y = -2; y <= 2; ++y) build(wood_path_id, {0, y});
    for (int x = 1; x <= 4; ++x) build(stone_path_id, {x, 2});
    for (int y = -2; y <= 1; ++y) build(stone_path_id, {3, y});
    for (int x = -4; x <= -1; ++x) build(fence_id, {x, 2});
    build(fence_id, {-4, 1});
    build(fence_id, {-4, 0});
    // The player and the placing preview are taken out of the way so that neither covers the
    // joints.
    player->set_global_position(centre({-10, -10}));
    player->item_preview.emit(Value());
    look_at(centre({0, 0}));
    picture.draw(*tree, "construction_paths.png");
    EXPECT_GT(picture.not_ground(0, 0, 1280, 720), 10000);
}

TEST_F(ConstructionGalleryTest, EveryCatalogueSceneStands) {
    lay_land(-18, -12, 18, 12);
    const PlaceableManagerInstancer catalogue;
    std::set<std::string> shown;
    int i = 0;
    for (const auto& row : ConstructionCatalogue::ROWS) {
        // The insert stands last on purpose: a row skipped for its empty scene or as the bridge
        // never enters the set. Rows that share a scene are drawn once.
        if (row.scene.empty() || row.id == wood_bridge_id || !shown.insert(std::string(row.scene)).second) continue;
        auto made = catalogue.create_instance(row.id);
        ASSERT_NE(made, nullptr) << row.scene;
        // Twelve to a row, three cells apart: i = 13 stands at (-13, -7), and the last, i = 91, at
        // (5, 11), still on the land laid above.
        const Vector2i cell{-16 + (i % 12) * 3, -10 + (i / 12) * 3};
        static_cast<Node2D*>(made.get())->set_position(centre(cell) - catalogue.obj_offset(row.id));
        manager->objects()->add_child(std::move(made));
        ++i;
    }
    // An exact count, so a catalogue row with a new scene must be counted here too. 92 fills seven
    // rows and eight places of the next.
    EXPECT_EQ(i, 92);
    // The last row ends at x = 5, which leaves this corner free for the player.
    player->set_global_position(centre({17, 11}));
    run(0.5);
    look_at({0.0, 24.0});
    picture.draw(*tree, "construction_catalogue.png");
    EXPECT_GT(picture.not_ground(0, 0, 1280, 720), 50000);
}

TEST_F(ConstructionGalleryTest, BridgesInFourDirectionsWithTheWalkerMidSpan) {
    const struct {
        Vector2i start;
        const char* direction;
    } ways[] = {{{kIslandMax, 0}, "(1, 0)"}, {{kIslandMin, -3}, "(-1, 0)"}, {{-2, kIslandMin}, "(0, -1)"}, {{2, kIslandMax}, "(0, 1)"}};
    for (const auto& w : ways) {
        Value record = Value::object();
        // Bridges are made from a saved record, with the position as text in pixels: a start cell
        // x of 2 becomes 32. The record is loaded before the bridge joins the tree.
        record["global_position"] = ValueText::from_vector2({w.start.x * 16.0, w.start.y * 16.0});
        record["direction"] = w.direction;
        record["length"] = 5;
        auto bridge = std::make_unique<Bridge>();
        bridge->persist_load(record);
        manager->bridges()->add_child(std::move(bridge));
    }
    run(0.3);
    // Starts one cell inside the shore and walks three cells out, ending two cells beyond the
    // bridge's start and within its length of five.
    player->set_global_position(centre({kIslandMax - 1, 0}));
    step();
    walk_to(centre({kIslandMax + 2, 0}));
    run(1.0);
    EXPECT_TRUE(player->on_bridge);
    look_at(centre({0, 0}));
    picture.draw(*tree, "construction_bridges.png");
    EXPECT_EQ(bridges().size(), 4u);
}

TEST_F(ConstructionGalleryTest, TheSeasDebrisInItsTenLooks) {
    for (int v = 0; v < WaterObjectPresentationController::kVariants; ++v) {
        auto debris = SceneRegistry::instance_as<WaterObject>(WaterObject::kSceneName);
        // The look is fixed through the meta before the object enters the tree, so the row shows
        // each variant once, from x = -5 onwards.
        debris->set_meta(WaterObjectPresentationController::kVarianceMeta, v);
        debris->set_position(centre({-5 + v, kIslandMax + 2}));
        level->object_container()->add_child(std::move(debris));
    }
    run(1.5);
    look_at(centre({0, kIslandMax + 2}));
    picture.draw(*tree, "construction_debris.png");
    EXPECT_GT(picture.not_ground(0, 0, 1280, 720), 1000);
}

}  // namespace
}  // namespace qm::test
