#include "Objects/Boat.h"

#include <gtest/gtest.h>

#include "../Level/LevelFixture.h"
#include "Actor/Player.h"
#include "Level/GeneratorHelpers.h"
#include "Level/LandTileMap.h"
#include "Objects/BoatController.h"
#include "Utils/GameUtils.h"
#include "Utils/WaterWalkGrants.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

class BoatTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Boat::register_scene();
        level = add_level();
    }
    Boat* boat_at(const Vector2i& cell) {
        auto boat = SceneRegistry::instance_as<Boat>(Boat::kSceneName);
        boat->set_position(GeneratorHelpers::cell_centre(cell));
        return level->object_container()->add_child(std::move(boat));
    }
    LevelGenerator* level = nullptr;
};

TEST_F(BoatTest, EnsureOnWaterOpensTheThreeCellsUnderTheHull) {
    // Land and sand under the hull's middle and right, water already under its left.
    const Vector2i c{2, -1};
    level->water_map()->set_cell(c + Vector2i{0, 1}, 0);
    for (const Vector2i offset : {Vector2i{1, 1}, Vector2i{2, 1}, Vector2i{3, 1}}) {
        level->land_map()->set_cell(c + offset, 0);
        level->sand_map()->set_cell(c + offset, 1);
    }
    Boat* boat = boat_at(c);
    level->finalize_world();
    for (const Vector2i offset : {Vector2i{0, 1}, Vector2i{1, 1}, Vector2i{2, 1}}) {
        EXPECT_EQ(level->water_map()->get_cell(c + offset), 0);
        EXPECT_EQ(level->land_map()->get_cell(c + offset), TileMap::INVALID_CELL);
        EXPECT_EQ(level->sand_map()->get_cell(c + offset), TileMap::INVALID_CELL);
    }
    // Beside the hull the land stays, as shore without sand.
    EXPECT_EQ(level->land_map()->get_cell(c + Vector2i{3, 1}), 0);
    EXPECT_EQ(level->sand_map()->get_cell(c + Vector2i{3, 1}), TileMap::INVALID_CELL);
    EXPECT_TRUE(boat->is_in_group("Boat"));
}

TEST_F(BoatTest, ItFloatsFromTheStartAndTheBodyAboardBobsWithIt) {
    Boat* boat = boat_at({0, 0});
    BoatController* controller = boat->controller();
    EXPECT_EQ(controller->animation_player()->get_current_animation(), "float");
    Player* player = level->player();
    controller->place_body_ontop(player);
    const Vector2 aboard = player->get_global_position();
    EXPECT_EQ(aboard, controller->spawn_position()->get_global_position());
    // The body moves with the hull frame by frame (a pixel lower on the low frame, up again
    // with it), through a few bobs, the arrival and the float that follows.
    int changes = 0;
    auto expect_with_hull = [&](double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            const int frame = controller->sprite()->get_frame();
            tree->step(kFrame);
            changes += controller->sprite()->get_frame() != frame ? 1 : 0;
            ASSERT_EQ(player->get_global_position().x, aboard.x);
            ASSERT_EQ(player->get_global_position().y - aboard.y, controller->sprite()->get_frame()) << t;
        }
    };
    expect_with_hull(BoatController::kFloatSeconds * 2.5);
    controller->play_arrive();
    expect_with_hull(BoatController::kArriveBobSeconds * BoatController::kArriveBobs);
    expect_with_hull(BoatController::kFloatSeconds);
    EXPECT_EQ(controller->animation_player()->get_current_animation(), "float");
    EXPECT_GE(changes, 10);
}

TEST_F(BoatTest, TheDeckGrantsWaterWalkingOnceAndAnotherGrantOutlastsIt) {
    Boat* boat = boat_at({0, 0});
    BoatController* controller = boat->controller();
    Player* player = level->player();
    // Put aboard, then felt by the deck: one stay, one grant.
    controller->place_body_ontop(player);
    controller->boat_area()->body_entered.emit(player);
    EXPECT_EQ(WaterWalkGrants::count(player), 1);
    EXPECT_FALSE(player->get_collision_mask_bit(GameUtils::WORLD_BIT));
    // A bridge beside the boat grants too; stepping off the deck keeps the walker over water.
    WaterWalkGrants::grant(player);
    controller->boat_area()->body_exited.emit(player);
    EXPECT_FALSE(player->get_collision_mask_bit(GameUtils::WORLD_BIT));
    controller->boat_area()->body_exited.emit(player);  // a second exit releases nothing more
    EXPECT_EQ(WaterWalkGrants::count(player), 1);
    WaterWalkGrants::release(player);
    EXPECT_TRUE(player->get_collision_mask_bit(GameUtils::WORLD_BIT));
    // A freed deck gives back what it granted.
    controller->place_body_ontop(player);
    boat->free();
    EXPECT_EQ(WaterWalkGrants::count(player), 0);
    EXPECT_TRUE(player->get_collision_mask_bit(GameUtils::WORLD_BIT));
}

}  // namespace
}  // namespace qm::test
