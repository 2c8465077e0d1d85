/*
 * Changes a standing house to another style in three ways: the bare transfer of parts, the sweep
 * that also reshapes the ground, and the visible transition behind a covered screen. Tests prepare
 * the surroundings first (sea, trees, fences, a boat, a well), change the style, then compare the
 * tile maps, the object registry and the returned items box. Expected positions often come from a
 * second house of the target style, made only to be measured. Objects that a sweep may free are
 * held by weak reference.
 */
#include <gtest/gtest.h>

#include "../UI/ScreenPicture.h"
#include "HouseFixture.h"
#include "Level/Houses/HouseGroundSweep.h"
#include "Objects/Boat.h"
#include "Objects/ChestController.h"
#include "Objects/Door.h"
#include "Objects/PickableTool.h"
#include "Objects/WellController.h"
#include "engine/core/Timer.h"
#include "engine/physics/Area.h"

namespace qm::test {
namespace {

class PlayerHouseTransfererTest : public HouseFixture {
protected:
    // The chest scene is registered after the base set-up, so a house that should contain the
    // registered chest has to be made anew inside the test.
    void SetUp() override {
        HouseFixture::SetUp();
        ChestController::register_scene();
    }
    // Adds the group as well as the name, so the object also counts as a tree for code that looks
    // up groups. The pointer does not own the tree; wrap it in a WeakRef if a sweep may free it
    // before it is read again.
    GenericObject* tree_on(const Vector2i& cell) {
        GenericObject* o = object_on(cell, "Tree");
        o->add_to_group("Tree");
        return o;
    }
};

TEST_F(PlayerHouseTransfererTest, CopyingTakesTheStylesFurnitureFixturesAndFields) {
    // A fresh house has the chest of the registered scene; the basement entrance, a world
    // object, is registered at its cell.
    ysort->remove_child(house).reset();
    // The old house is destroyed by reset on the line above, so the fixture's pointer must be
    // replaced before a fixture helper uses it again.
    house = ysort->add_child(PlayerHouse::make_default());
    house->set_position(kHousePosition);
    auto* chest = house->get_node_as<GenericObject>("Chest");
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->is_in_group(ChestController::kGroup));
    auto* entrance = house->get_node_as<GenericObject>("BasementEntrance");
    const Vector2i entrance_cell = GameWorldState::world_to_map(entrance->get_global_position());
    registry->add_object(entrance_cell, entrance);
    Node* old_lamp = house->get_furniture()->get_child(0);
    // Taken before the transfer because the raw pointer dangles once the old furniture is freed.
    const WeakRef<Node> old_lamp_ref(old_lamp);

    // Furniture is replaced by the style's own pieces, while fixtures stay the same nodes and only
    // move. The checks below rely on that difference: the lamp must be gone, the chest pointer
    // must be unchanged.
    transferer->transfer_by_id(house, "M38OG");
    EXPECT_EQ(old_lamp_ref.get(), nullptr) << "the old furniture is freed at once";
    ASSERT_EQ(house->get_furniture()->get_child_count(), 1u);
    EXPECT_EQ(house->get_furniture()->get_child(0)->get_name(), "HouseLightTable") << "the style's piece keeps its name";
    EXPECT_EQ(house->house_id, "M38OG");
    EXPECT_EQ(house->house_size, (Vector2i{5, 5}));
    // With size 5 x 5 this offset puts the building on columns -2 to 2 and rows -5 to -1 from the
    // house's cell. The plan has 21 cells instead of 25 because it is not a full rectangle.
    EXPECT_EQ(house->base_offset, (Vector2i{-2, -5}));
    EXPECT_EQ(house->get_occupied_cells().size(), 21u);
    EXPECT_EQ(house->get_node_as<GenericObject>("Chest"), chest) << "the same chest";
    // Read again after the transfer, since the entrance has moved with the style. The registry
    // must find it under the new cell and nothing under the old one, or lookups by cell would hit
    // a place where it no longer stands.
    const Vector2i moved_cell = GameWorldState::world_to_map(entrance->get_global_position());
    EXPECT_NE(moved_cell, entrance_cell);
    EXPECT_EQ(registry->get_object(moved_cell), entrance) << "the registry follows a moved world object";
    EXPECT_EQ(registry->get_object(entrance_cell), nullptr);
    EXPECT_EQ(house->get_node_as<Door>("Door")->get_sheet(), "assets/houses/house_grand_villa");

    // A freshly made house of the style serves as the measure, so the expected positions and cells
    // need not be repeated as numbers here.
    const std::unique_ptr<PlayerHouse> style = HouseStyle::for_id("M38OG").make_house();
    for (const char* name : PlayerHouse::kFixtureOrder) {
        EXPECT_EQ(house->get_node_as<Node2D>(name)->get_position(), style->get_node_as<Node2D>(name)->get_position()) << name;
    }
    EXPECT_EQ(house->get_roof_map()->get_used_cells(), style->get_roof_map()->get_used_cells());
    EXPECT_EQ(house->get_inside_area()->get_child_count(), style->get_inside_area()->get_child_count())
        << "one piece per row of the concave plan";
}

TEST_F(PlayerHouseTransfererTest, FoundToolsAreGoneAndTheOthersTakeTheirSpots) {
    const std::unique_ptr<PlayerHouse> style = HouseStyle::for_id("nIFZF").make_house();
    // Two rounds of finding a tool and changing style: five tools become four for Z5Q1-, then
    // three for nIFZF. A transfer must not bring back what was already found.
    for (int found : {0, 1}) {
        SCOPED_TRACE(found);
        house->get_hidden_tools()->get_child(0)->free();
        transferer->transfer_by_id(house, found ? "nIFZF" : "Z5Q1-");
    }
    Node2D* tools = house->get_hidden_tools();
    ASSERT_EQ(tools->get_child_count(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Spots are handed out by order, not by tool: once the first tool is gone, the next one
        // takes spot 0. The three left therefore fill the style's first three spots and its last
        // two stay empty.
        EXPECT_EQ(static_cast<Node2D*>(tools->get_child(i))->get_position(),
                  static_cast<Node2D*>(style->get_hidden_tools()->get_child(i))->get_position());
    }
}

TEST_F(PlayerHouseTransfererTest, ALargerPlanTurnsItsWaterToLandAndClearsItsGround) {
    // The house on the island's bottom shore: part of the new plan's front is sea.
    house->set_position({0.0, 12.0 * 16.0});
    transferer->transfer_by_id(house, "");
    const std::vector<Vector2i> before = house->get_occupied_cells();
    // A house of the target style set at the same position tells in advance which cells the sweep
    // will claim, so obstacles can be put exactly there.
    const std::unique_ptr<PlayerHouse> big = HouseStyle::for_id("M38OG").make_house();
    big->set_position(house->get_position());
    const std::vector<Vector2i> occupied = big->get_occupied_cells();
    const std::vector<Vector2i> ground = big->get_ground_cells();
    const Vector2i sea = house->get_cell();
    // Guards the set-up: unless the house's own cell is sea and part of the new ground, the water
    // checks below would prove nothing.
    ASSERT_EQ(land->get_cell(sea), -1);
    ASSERT_TRUE(has(ground, sea));
    const Vector2i tree_cell = occupied[5];
    const Vector2i front = house->get_cell() + Vector2i{2, 0};  // the ground row: around, not occupied
    ASSERT_TRUE(has(ground, front) && !has(occupied, front));
    // Held weakly: a cleared tree is freed by the frames the sweep runs.
    const WeakRef<GenericObject> planted(tree_on(tree_cell));
    GenericObject* front_tree = tree_on(front);
    // A fence the player built on the plan and a generated one in front of it.
    const Vector2i built_fence = occupied[7];
    fences->set_cell(built_fence, 0);
    // placed holds, by cell, the item id of what the player built, and these entries are what
    // comes back in the box. The fence at the front has a tile but no entry, so it vanishes
    // without a return; the path has an entry but no fence tile and is still returned.
    ysort->placed[built_fence] = "fence_id";
    fences->set_cell(front, 0);
    ysort->placed[occupied[8]] = "path_id";
    int isles = 0;
    land->isles_detected.connect([&isles] { ++isles; });

    sweep_to("M38OG");
    EXPECT_EQ(land->get_cell(sea), 0) << "the sea under the new ground is land";
    EXPECT_EQ(ocean->get_cell(sea), -1);
    EXPECT_EQ(behind->get_cell(sea), 0);
    EXPECT_NE(land->get_islev(sea), -1) << "the isles know the new land";
    // The isles are detected once for the whole sweep, not once per cell turned to land.
    EXPECT_EQ(isles, 1);
    // A cleared tree may already be freed or still be waiting for deletion; both count as cleared.
    EXPECT_TRUE(!planted || planted->is_queued_for_deletion()) << "the building's ground is cleared";
    EXPECT_FALSE(front_tree->is_queued_for_deletion()) << "the ground around keeps its plants";
    EXPECT_EQ(fences->get_cell(built_fence), -1);
    EXPECT_EQ(fences->get_cell(front), -1);
    // No sand tile may remain under the building; cells given up by a smaller plan get it back, as
    // the next test shows.
    for (const Vector2i& cell : occupied) EXPECT_EQ(sand->get_cell(cell), -1);
    const std::vector<ItemsContainerBox*> box = boxes();
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0]->get_global_position(), house->get_global_position() + HouseGroundSweep::kBoxOffset);
    const Value contained = box[0]->get_meta(ItemsContainerBox::kItemsMeta);
    ASSERT_EQ(contained.size(), 2u);
    EXPECT_EQ(contained[0].get<std::string>(), "fence_id") << "the built fence comes back first";
    EXPECT_EQ(contained[1].get<std::string>(), "path_id");
    // The box is a world object like any other, so it must be registered at the cell it stands on.
    EXPECT_EQ(registry->get_object(GameWorldState::world_to_map(box[0]->get_global_position())), box[0]);
    for (const Vector2i& cell : before) EXPECT_TRUE(has(occupied, cell)) << "the small plan lies within the large one";

    // Looked at: the large house and the box before its door.
    ScreenPicture screen;
    // The picture is drawn for a person to look at; no check reads it. The player is moved beside
    // the box so that the camera shows it.
    ASSERT_TRUE(screen.valid());
    player->set_global_position(box[0]->get_global_position() + Vector2{24.0, 8.0});
    player->get_camera()->make_current();
    player->get_camera()->set_zoom({0.25, 0.25});
    frames(10);
    screen.draw(*tree, "house_sweep_box.png");
}

TEST_F(PlayerHouseTransfererTest, ASmallerPlanLeavesDiggableSandAndNothingSweptLeavesNoBox) {
    // Growing first and shrinking back gives a known set of abandoned cells: the large plan has
    // 21, the small one 9 that lie within it, which leaves 12.
    sweep_to("M38OG");
    const std::vector<Vector2i> large = house->get_occupied_cells();
    sweep_to("");
    const std::vector<Vector2i> small = house->get_occupied_cells();
    int freed = 0;
    for (const Vector2i& cell : large) {
        if (has(small, cell)) {
            EXPECT_EQ(sand->get_cell(cell), -1);
        } else {
            ++freed;
            EXPECT_EQ(sand->get_cell(cell), 1) << "diggable again";
        }
    }
    EXPECT_EQ(freed, 12);
    // Neither sweep met anything the player had built, so neither may leave an empty box behind.
    EXPECT_TRUE(boxes().empty());
}

TEST_F(PlayerHouseTransfererTest, TheBoatAndTheWellStepOffTheNewGround) {
    Boat::register_scene();
    WellController::register_scene();
    struct Case {
        const char* what;
        Vector2i boat_from_house;  // cell relative to the house's cell
        Vector2i expected_from_house;
    };
    // The large plan's ground: x -3..3 of the house's cell, rows -5..0 (the corners' cells
    // of the building's top and bottom rows aside).
    const Case cases[] = {
        {"on the ground: to the bottom ground cell of its column", {-1, -3}, {-1, 0}},
        {"clear, ground two to its right: to the leftmost cell of the bottom row", {-4, -2}, {-3, 0}},
        {"clear of the ground on all three cells", {-7, -2}, {-7, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from the small house with no box lying about, so the order of the
        // cases does not matter.
        sweep_to("");
        for (ItemsContainerBox* b : boxes()) b->free();
        std::unique_ptr<Node> made = SceneRegistry::instance(Boat::kSceneName);
        // The raw pointer is taken before ownership moves to items, because made is empty
        // afterwards.
        auto* boat = static_cast<Node2D*>(made.get());
        items->add_child_node(std::move(made));
        const Vector2i from = house->get_cell() + c.boat_from_house;
        // Adding 8 puts the boat in the middle of its 16-pixel cell: cell -4 gives -56, which
        // floors back to -4.
        boat->set_global_position({from.x * 16.0 + 8.0, from.y * 16.0 + 8.0});
        registry->add_object(from, boat);
        const Vector2i to = house->get_cell() + c.expected_from_house;
        // The obstacle stands one right and one down from where the boat should end, inside the
        // three-cell strip that must become open water. It is marked indestructible to show that
        // the flag does not protect it there. When the boat stays put, the obstacle must survive.
        const WeakRef<GenericObject> boulder(tree_on(to + Vector2i{1, 1}));
        boulder->destructable = false;
        bool announced = false;
        boulder->destroyed.connect([&announced] { announced = true; });

        sweep_to("M38OG");
        EXPECT_EQ(GameWorldState::world_to_map(boat->get_global_position()), to);
        const bool moved = to != from;
        EXPECT_EQ(!boulder || boulder->is_queued_for_deletion(), moved) << "what lies under the moved boat goes, destructable or not";
        EXPECT_EQ(announced, moved);
        if (moved) {
            EXPECT_EQ(registry->get_object(to), boat);
            for (int dx = 0; dx < 3; ++dx) EXPECT_EQ(ocean->get_cell(to + Vector2i{dx, 1}), 0) << "open water below the boat";
        }
        // The boat and a surviving obstacle are freed by hand, and a frame lets queued deletions
        // finish, so nothing from this case stands in the way of the next.
        boat->free();
        if (boulder && !boulder->is_queued_for_deletion()) boulder->free();
        frame();
    }

    // The well on the new plan is pushed right along its row until it is clear.
    sweep_to("");
    std::unique_ptr<Node> made = SceneRegistry::instance(WellController::kSceneName);
    auto* well = static_cast<Node2D*>(made.get());
    items->add_child_node(std::move(made));
    // The well starts on the plan at column 1. The building's last column is 2, so it passes 2 and
    // stops at 3, still in row -3.
    const Vector2i well_from = house->get_cell() + Vector2i{1, -3};
    well->set_global_position({well_from.x * 16.0 + 8.0, well_from.y * 16.0 + 8.0});
    registry->add_object(well_from, well);
    sweep_to("M38OG");
    const Vector2i well_to = GameWorldState::world_to_map(well->get_global_position());
    EXPECT_EQ(well_to, (house->get_cell() + Vector2i{3, -3})) << "the first cell of its row past the plan";
    EXPECT_FALSE(well->is_queued_for_deletion());
    EXPECT_EQ(registry->get_object(well_to), well);
    EXPECT_EQ(sand->get_cell(well_to), -1) << "its new cells are cleared too";
    // The well also covers the cell to its right, so that one must be cleared as well.
    EXPECT_EQ(sand->get_cell(well_to + Vector2i{1, 0}), -1);
}

TEST_F(PlayerHouseTransfererTest, TheVisibleChangeCoversTheScreenPausesAndIgnoresASecondOrder) {
    int finished = 0;
    transferer->transfer_finished.connect([&finished] { ++finished; });
    // The pause and the flag must be set when the call returns, before a frame runs; a second
    // order in the same frame depends on that.
    transferer->transition_by_id(house, "nIFZF");
    EXPECT_TRUE(tree->is_paused());
    EXPECT_TRUE(transferer->transitioning);
    transferer->transition_by_id(house, "M38OG");
    // The style changes behind the covered screen, so the house already has its new id once the
    // fade out is over, while the pause still holds. The fade has to run on in the paused tree, or
    // this state would never be reached.
    seconds(fader->duration_fade_out + 0.2);
    EXPECT_EQ(house->house_id, "nIFZF") << "the second order was ignored";
    EXPECT_EQ(finished, 0) << "the screen stays covered for the change sound";
    EXPECT_TRUE(tree->is_paused());
    // Once the minimal time has also passed, the signal comes exactly once, which shows that the
    // second order was dropped and not queued.
    seconds(PlayerHouseTransferer::kMinimalTransitionSeconds);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tree->is_paused());
    EXPECT_FALSE(transferer->transitioning);

    // A direct sweep also ends with an unpaused tree and the signal.
    tree->set_paused(true);
    sweep_to("");
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(tree->is_paused());
}

}  // namespace
}  // namespace qm::test
