/*
 * Drives a player house standing in the fixture's level through four concerns: the cells its plan
 * covers, the scene and parts behind each style id, the roof and light that react to bodies
 * entering the inside area, and the record it saves and loads. Tests give the house a style
 * through the transferer and then read cells or child nodes directly. Fades, physics contacts and
 * a destroyed plank path are checked after frame, frames or seconds has run.
 */
#include <gtest/gtest.h>

#include "HouseFixture.h"
#include "Objects/GenericObject.h"
#include "Objects/Bed.h"
#include "Objects/IndoorLight.h"
#include "Objects/LightSource.h"
#include "Objects/PickableTool.h"
#include "engine/core/ProjectSettings.h"
#include "engine/physics/Area.h"
#include "engine/physics/KinematicBody.h"
#include "engine/tilemap/TileMap.h"

namespace qm::test {
namespace {

class PlayerHouseTest : public HouseFixture {};

// A walker that is not the player: the pet following it, the companion below.
class Walker : public KinematicBody {
public:
    Walker() : KinematicBody("Pet") {}
};

TEST_F(PlayerHouseTest, OccupiedCellsComeBuildingFirstThenAddOnsEachInPlanOrder) {
    transferer->transfer_by_id(house, "kJto6");
    const std::vector<Vector2i> occupied = house->get_occupied_cells();
    // 4 x 4 less the two bottom corners: twelve building cells, then the two porch cells.
    ASSERT_EQ(occupied.size(), 14u);
    // Plan cells are counted from the house's own cell plus base_offset. A full row is four cells,
    // so index 3 ends the first row and index 11 (2 * 4 + 3) ends the third. The fourth row lacks
    // both corners, so indices 12 and 13 sit at x 1 and 2.
    const Vector2i origin = house->get_cell() + house->base_offset;
    EXPECT_EQ(origin, (Vector2i{-2, 0}));
    EXPECT_EQ(occupied.front(), origin);
    EXPECT_EQ(occupied[3], (origin + Vector2i{3, 0})) << "row by row, left to right";
    EXPECT_EQ(occupied[11], (origin + Vector2i{3, 2}));
    EXPECT_EQ(occupied[12], (origin + Vector2i{1, 3})) << "the porch after the building";
    EXPECT_EQ(occupied[13], (origin + Vector2i{2, 3}));
    const std::vector<Vector2i> ground = house->get_ground_cells();
    EXPECT_EQ(ground.size(), 14u + 6u) << "and the ground row in front, one wider on each side";
    EXPECT_TRUE(has(ground, house->get_cell())) << "the house's own cell is the ground before the door";
}

TEST_F(PlayerHouseTest, EveryStyleHasItsSceneItsPlanAndAllItsParts) {
    struct Row {
        std::string id;
        std::string scene;
        std::string kept_id;
        size_t plan;
    };
    // An empty id, "7eF2-" and an unknown id all resolve to the default scene and leave house_id
    // empty. Vorelle covers nine cells like the default but has its own scene and keeps its id, so
    // the plan size alone does not tell the styles apart.
    const Row rows[] = {
        {"", "src/Level/Houses/PlayerHouseDefault", "", 9},
        {"7eF2-", "src/Level/Houses/PlayerHouseDefault", "", 9},
        {"nonsense", "src/Level/Houses/PlayerHouseDefault", "", 9},
        {"Z5Q1-", "src/Level/Houses/PlayerHouseZ5Q1-", "Z5Q1-", 12},
        {"kJto6", "src/Level/Houses/PlayerHousekJto6", "kJto6", 14},
        {"nIFZF", "src/Level/Houses/PlayerHousenIFZF", "nIFZF", 15},
        {"wJ76c", "src/Level/Houses/PlayerHousewJ76c", "wJ76c", 18},
        {"M38OG", "src/Level/Houses/PlayerHouseM38OG", "M38OG", 21},
        {"Vorelle", "src/Level/Houses/PlayerHouseVorelle", "Vorelle", 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const HouseStyle& style = HouseStyle::for_id(row.id);
        EXPECT_EQ(style.scene_name(), row.scene);
        // The house is built without entering the tree, so its plan, maps and parts must be
        // complete as soon as the scene is instanced. The unique_ptr frees it at the end of each
        // row.
        std::unique_ptr<PlayerHouse> made = SceneRegistry::instance_as<PlayerHouse>(row.scene);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->house_id, row.kept_id);
        EXPECT_EQ(made->get_occupied_cells().size(), row.plan);
        EXPECT_EQ(made->house_size, style.size);
        for (const char* fixture : PlayerHouse::kFixtureOrder) EXPECT_NE(made->get_node(fixture), nullptr) << fixture;
        EXPECT_EQ(made->get_hidden_tools()->get_child_count(), 5u);
        EXPECT_EQ(made->get_furniture()->get_child_count(), 1u) << "the table lamp";
        EXPECT_GT(made->get_roof_map()->get_used_cell_count(), 0u);
        EXPECT_GT(made->get_walls_map()->get_used_cell_count(), 0u);
        EXPECT_GT(made->get_floor_map()->get_used_cell_count(), 0u);
        EXPECT_GT(made->get_inside_area()->get_child_count(), 0u);
        // The tools lie off the plan, where a new player walks about.
        const std::vector<Vector2i> ground = made->get_ground_cells();
        for (Node* tool : made->get_hidden_tools()->get_children()) {
            // The made house is not moved here, so a tool's own position can be compared with the
            // house's cells. Flooring matters left of and above the origin: x -8 gives -0.5, which
            // belongs to cell -1, not 0.
            const Vector2i cell = Vector2i::floored(static_cast<Node2D*>(tool)->get_position() / 16.0);
            EXPECT_FALSE(has(ground, cell)) << tool->get_name();
        }
    }
}

TEST_F(PlayerHouseTest, OnlyThePlayerLiftsTheRoofAndLightsTheHouse) {
    clock->set_day_position(23.0);
    frame();
    int indoors = 0;
    int outdoors = 0;
    house->player_indoors.connect([&indoors] { ++indoors; });
    house->player_outdoors.connect([&outdoors] { ++outdoors; });
    Walker* pet = level->add_child(std::make_unique<Walker>());

    // The area's handler is called directly, so where the bodies stand plays no part. Half a
    // second then passes before the check, so that a fade started by the pet would show.
    house->_on_InsideArea_body_entered(pet);
    seconds(0.5);
    EXPECT_EQ(indoors, 0);
    EXPECT_DOUBLE_EQ(house->get_roof_map()->get_modulate().a, 1.0) << "the pet walks in under the roof";

    house->_on_InsideArea_body_entered(player);
    // Alpha should be near 0.5 after half the fade; the wide band allows for frame steps. Another
    // full fade time follows, one and a half in all, so the roof must then be exactly transparent.
    seconds(PlayerHouse::kRoofFadeSeconds / 2.0);
    const double halfway = house->get_roof_map()->get_modulate().a;
    EXPECT_GT(halfway, 0.2);
    EXPECT_LT(halfway, 0.8);
    seconds(PlayerHouse::kRoofFadeSeconds);
    EXPECT_DOUBLE_EQ(house->get_roof_map()->get_modulate().a, 0.0);
    EXPECT_EQ(indoors, 1);
    EXPECT_TRUE(house->get_indoor_light()->get_light()->is_enabled());
    EXPECT_NEAR(house->get_indoor_light()->get_light()->get_energy(), IndoorLight::max_energy, 1e-9);

    // The pet leaving keeps the roof off over the player.
    house->_on_InsideArea_body_exited(pet);
    seconds(0.5);
    EXPECT_EQ(outdoors, 0);
    EXPECT_DOUBLE_EQ(house->get_roof_map()->get_modulate().a, 0.0);

    house->_on_InsideArea_body_exited(player);
    // The roof must be fully back and the light out within this half second, so a slower fade
    // needs a longer wait here.
    seconds(0.5);
    EXPECT_EQ(outdoors, 1);
    EXPECT_DOUBLE_EQ(house->get_roof_map()->get_modulate().a, 1.0);
    EXPECT_DOUBLE_EQ(house->get_indoor_light()->get_light()->get_energy(), 0.0) << "dark with the player out";
}

TEST_F(PlayerHouseTest, WalkingThroughTheDoorGoesInside) {
    int indoors = 0;
    house->player_indoors.connect([&indoors] { ++indoors; });
    auto* door = house->get_node_as<Node2D>("Door");
    // Standing before the door is outside; a step past it is in.
    player->set_global_position(house->get_global_position());
    // Here the area itself must notice the player, which takes frames after the move; no handler
    // is called by hand.
    frames(3);
    EXPECT_EQ(indoors, 0);
    // One cell of 16 pixels up from the door is already inside.
    player->set_global_position(door->get_global_position() + Vector2{0.0, -16.0});
    frames(3);
    EXPECT_EQ(indoors, 1);
    EXPECT_TRUE(house->is_player_inside());
}

TEST_F(PlayerHouseTest, TheRoofStaysHiddenForFreeMovement) {
    // The setting is written before the second house is made. The fixture's house was already in
    // the tree and keeps its roof, so a later change of the setting does not reach a standing
    // house.
    ProjectSettings::set("custom/debug/free_movement", true);
    auto* other = ysort->add_child(PlayerHouse::make_default());
    EXPECT_FALSE(other->get_node_as<Node2D>("Roof")->is_visible());
    EXPECT_TRUE(house->get_node_as<Node2D>("Roof")->is_visible());
}

TEST_F(PlayerHouseTest, TheRecordKeepsTheStyleThePlaceAndADestroyedPlankPath) {
    transferer->transfer_by_id(house, "wJ76c");
    house->get_node_as<GenericObject>("PlankPath")->instant_destruct();
    frame();
    EXPECT_TRUE(house->entrance_plank_destroyed);
    const Value record = house->persist_save();
    // The record names the default scene even for another style; house_id alone carries the style.
    // Loading therefore starts from a default house, as below, and changes it to the recorded
    // style.
    EXPECT_EQ(record["filename"].get<std::string>(), "src/Level/Houses/PlayerHouseDefault");
    EXPECT_EQ(record["house_id"].get<std::string>(), "wJ76c");

    auto* restored = ysort->add_child(PlayerHouse::make_default());
    // Style, place and the missing plank path must all be in force when this call returns, as no
    // frame runs before the checks.
    restored->persist_load(record);
    EXPECT_EQ(restored->house_id, "wJ76c");
    EXPECT_TRUE(restored->entrance_plank_destroyed);
    EXPECT_EQ(restored->get_node("PlankPath"), nullptr);
    EXPECT_EQ(restored->get_global_position(), kHousePosition);
}

}  // namespace
}  // namespace qm::test
