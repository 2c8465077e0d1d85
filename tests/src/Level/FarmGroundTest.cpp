/*
 * Drives the hoe, planting, watering and the house sweep on single cells and checks what each
 * leaves behind. An act enters through the fixture's helpers or a signal of the player. Its result
 * is then read from the sand map, the water map, the plants manager and the story's farming
 * experience. The fixture's stamina tally is set to zero before a stroke, so it holds the cost of
 * that stroke alone, while experience keeps adding up and is compared as a difference. Some
 * effects land a frame late, so a step comes before checks that depend on them.
 */
#include <gtest/gtest.h>

#include "FarmFixture.h"
#include "Actor/PlayerImprovedAction.h"

namespace qm::test {
namespace {

using FarmGroundTest = FarmFixture;

constexpr Vector2i kCell{3, -2};

// The four strokes run on one cell without a reset, so each row starts from the soil the row
// before it left. Reordering the rows changes what is being tested.
TEST_F(FarmGroundTest, TheHoeTillsRaisesAMoundLevelsItAndTillsAgain) {
    // What is expected after a stroke and one frame. The tile and mound are states, while
    // experience and stamina are the amounts that stroke alone adds.
    struct Stroke {
        int tile_after;
        bool mound_after;
        double exp_gain;
        double stamina_cost;
    };
    // diggable -> tilled -> mound -> diggable (a frame later, free) -> tilled.
    const Stroke strokes[] = {
        {SandTileMap::kTilled, false, 0.25, 1.0},
        {SandTileMap::kTilled, true, 0.15, 1.0},
        {SandTileMap::kDiggable, false, 0.0, 0.0},
        {SandTileMap::kTilled, false, 0.25, 1.0},
    };
    sand->set_cell(kCell, SandTileMap::kDiggable);
    int tilled_signals = 0;
    sand->hoe_cell.connect([&](const Vector2i& c) {
        EXPECT_EQ(c, kCell);
        ++tilled_signals;
    });
    for (size_t i = 0; i < std::size(strokes); ++i) {
        // Experience carries over between strokes: it gains 0.25, then 0.15, then nothing, then
        // 0.25, so only the difference belongs to this stroke.
        const double exp_before = story->farming_exp;
        stamina = 0.0;
        hoe(kCell);
        // The third stroke's change to diggable lands in this frame. Without it the cell would
        // still read as tilled.
        step();
        EXPECT_EQ(sand->get_cell(kCell), strokes[i].tile_after) << "stroke " << i;
        // The manager keeps a mound both as a cell entry and as a node, and the two must agree
        // after every stroke.
        EXPECT_EQ(manager->is_cell_bumped(kCell), strokes[i].mound_after) << "stroke " << i;
        EXPECT_EQ(manager->find_bump(kCell) != nullptr, strokes[i].mound_after) << "stroke " << i;
        EXPECT_NEAR(story->farming_exp - exp_before, strokes[i].exp_gain, 1e-9) << "stroke " << i;
        EXPECT_DOUBLE_EQ(stamina, strokes[i].stamina_cost) << "stroke " << i;
    }
    // Only the first and last strokes turn diggable sand into tilled soil. Raising the mound and
    // levelling it must not fire the signal.
    EXPECT_EQ(tilled_signals, 2);
}

// Checks the cell on both sides of the frame: the mound goes during the stroke itself, the tile
// changes only in the next step.
TEST_F(FarmGroundTest, ALevelledMoundTurnsDiggableOnlyAFrameLater) {
    till(kCell);
    hoe(kCell);
    ASSERT_TRUE(manager->is_cell_bumped(kCell));
    hoe(kCell);
    // The sand map saw the cell still tilled during the stroke and left it.
    EXPECT_FALSE(manager->is_cell_bumped(kCell));
    EXPECT_EQ(sand->get_cell(kCell), SandTileMap::kTilled);
    step();
    EXPECT_EQ(sand->get_cell(kCell), SandTileMap::kDiggable);
}

// With the improved action active, a stroke that would otherwise level the mound does nothing and
// costs nothing.
TEST_F(FarmGroundTest, AnImprovedActionKeepsMounds) {
    till(kCell);
    hoe(kCell);
    player->get_improved_action()->active = true;
    stamina = 0.0;
    hoe(kCell);
    // A levelled mound also reads as tilled until the next frame, so the tile check below would
    // prove nothing without this step.
    step();
    EXPECT_TRUE(manager->is_cell_bumped(kCell));
    EXPECT_EQ(sand->get_cell(kCell), SandTileMap::kTilled);
    EXPECT_DOUBLE_EQ(stamina, 0.0);
}

// One crop and one sapling, both freshly planted, take a stroke that would raise a mound on bare
// tilled soil.
TEST_F(FarmGroundTest, UnripeCropsAndSaplingsStandTheHoeForFree) {
    struct Case {
        const char* id;
        Vector2i cell;
    };
    for (const auto& [id, cell] : {Case{"seedA", {1, 0}}, Case{"saplT", {2, 0}}}) {
        till(cell);
        FarmPlant* grown = plant(id, cell);
        ASSERT_NE(grown, nullptr) << id;
        stamina = 0.0;
        const double exp_before = story->farming_exp;
        hoe(cell);
        step();
        // Comparing the pointer shows that the same plant still stands there, not a new one put in
        // its place.
        EXPECT_EQ(manager->find_plant(cell), grown) << id;
        EXPECT_TRUE(manager->is_cell_planted(cell)) << id;
        EXPECT_FALSE(manager->is_cell_bumped(cell)) << id;
        EXPECT_EQ(sand->get_cell(cell), SandTileMap::kTilled) << id;
        EXPECT_DOUBLE_EQ(stamina, 0.0) << id;
        EXPECT_DOUBLE_EQ(story->farming_exp, exp_before) << id;
    }
}

// Follows a harvest by hoe on a mound: one stroke gives the produce and clears both the plant and
// the mound.
TEST_F(FarmGroundTest, ARipeCropOnAMoundIsHarvestedAndTheCellStaysTilled) {
    till(kCell);
    hoe(kCell);
    // The mound is raised before planting, because a stroke on an unripe crop raises none.
    auto* crop = dynamic_cast<Plant*>(plant("seedA", kCell));
    ASSERT_NE(crop, nullptr);
    ASSERT_TRUE(manager->is_cell_bumped(kCell));
    // Growth is fed in directly, without running the clock's night: four times 1.05, or 4.2 in
    // all, the nightly gain of a watered crop on a mound.
    for (int night = 0; night < 4; ++night) crop->advance_cycle(1.05);
    ASSERT_TRUE(crop->harvestable);
    // Taken before the stroke, since the harvest removes the crop and its pointer must not be read
    // afterwards.
    const Vector2 crop_at = crop->get_global_position();
    stamina = 0.0;
    const double exp_before = story->farming_exp;
    hoe(kCell);
    step();
    const std::vector<PickableObject*> produce = pickups_in(manager->get_objects());
    ASSERT_EQ(produce.size(), 1u);
    EXPECT_EQ(produce[0]->item_id, "prodA");
    EXPECT_EQ(produce[0]->get_global_position(), crop_at + PlantsManager::kProduceOffset);
    EXPECT_DOUBLE_EQ(stamina, 1.0);
    EXPECT_EQ(story->plants_harvested(), 1);
    // The whole gain of the stroke is 1.5. Losing the mound along with the crop adds nothing to
    // it.
    EXPECT_NEAR(story->farming_exp - exp_before, 1.5, 1e-9);
    EXPECT_EQ(manager->find_plant(kCell), nullptr);
    EXPECT_FALSE(manager->is_cell_planted(kCell));
    EXPECT_FALSE(manager->is_cell_bumped(kCell));
    EXPECT_EQ(manager->find_bump(kCell), nullptr);
    // Levelling a bare mound leaves diggable sand a frame later, but a harvest keeps the soil
    // tilled even after the step, ready for the next seed.
    EXPECT_EQ(sand->get_cell(kCell), SandTileMap::kTilled);
}

// Scripted draws pin the edge of the clay chance: a remainder of 9 gives one piece and 10 gives
// none.
TEST_F(FarmGroundTest, ClayTurnsUpOnADrawBelowTheChance) {
    struct Case {
        uint32_t draw;
        size_t clay;
    };
    // The draw is taken modulo 100 (numbers below 96 are redrawn for evenness): 109 is 9, 110 is 10.
    for (const Case c : {Case{109, 1}, Case{110, 0}}) {
        SequenceRandom fixed;
        fixed.values = {c.draw, 2000000000u, 2000000000u};
        sand->random = &fixed;
        // The draw doubles as the column, so each case digs fresh sand. For 109 the cell is (109,
        // 4) and its centre lies at (1752, 72).
        const Vector2i cell{static_cast<int>(c.draw), 4};
        sand->set_cell(cell, SandTileMap::kDiggable);
        Node* container = level->object_container();
        // The first case's clay still lies in the container when the second runs, so only the
        // increase counts.
        const size_t before = pickups_in(container).size();
        hoe(cell);
        const std::vector<PickableObject*> pickups = pickups_in(container);
        ASSERT_EQ(pickups.size() - before, c.clay) << c.draw;
        // The burst of sand at the cell's centre, whatever the draw.
        const auto* crush = dynamic_cast<const SandCrush*>(container->get_child(container->get_child_count() - 1));
        // The burst is looked up as the container's last child, so it has to be added after any
        // clay. Anything else in that place makes the cast null.
        ASSERT_NE(crush, nullptr);
        EXPECT_TRUE(crush->is_emitting());
        EXPECT_EQ(crush->get_global_position(), Vector2(cell.x * 16.0 + 8.0, cell.y * 16.0 + 8.0));
        if (c.clay == 0) continue;
        const PickableObject* clay = pickups.back();
        EXPECT_EQ(clay->item_id, "CpIGU");
        EXPECT_TRUE(clay->dropped_vertical);
        const Vector2 offset = clay->get_global_position() - Vector2{cell.x * 16.0 + 8.0, cell.y * 16.0 + 8.0};
        EXPECT_LE(std::abs(offset.x), SandTileMap::kClaySpread);
        EXPECT_LE(std::abs(offset.y), SandTileMap::kClaySpread);
        sand->random = nullptr;
    }
}

// Three items are planted on three tilled cells, and each must yield the right type of node, the
// same experience and exactly one used item.
TEST_F(FarmGroundTest, PlantingPutsTheRightNodeOnATilledCellAndUsesOneItem) {
    struct Case {
        const char* item;
        bool sapling;
    };
    int used = 0;
    std::string used_id;
    // Keeps the last id as well as the count, so a signal that names the wrong item is caught too.
    manager->item_used.connect([&](const Value& it) {
        ++used;
        used_id = it["id"].get<std::string>();
    });
    // The cells become (0, 1), (1, 1) and (2, 1) in the order of the cases. The lookups after the
    // loop rely on that order.
    int x = 0;
    for (const Case c : {Case{"seedA", false}, Case{"saplT", true}, Case{"both", true}}) {
        const Vector2i cell{x++, 1};
        till(cell);
        const int used_before = used;
        const double exp_before = story->farming_exp;
        FarmPlant* made = plant(c.item, cell);
        ASSERT_NE(made, nullptr) << c.item;
        EXPECT_EQ(dynamic_cast<Seedling*>(made) != nullptr, c.sapling) << c.item;
        // Plants stand one pixel left of the cell's centre: cell (2, 1) gives (39, 24), where the
        // centre is (40, 24).
        EXPECT_EQ(made->get_global_position(), Vector2(cell.x * 16.0 + 7.0, cell.y * 16.0 + 8.0)) << c.item;
        EXPECT_TRUE(manager->is_cell_planted(cell));
        EXPECT_NEAR(story->farming_exp - exp_before, 0.75, 1e-9) << c.item;
        EXPECT_EQ(used - used_before, 1) << c.item;
        EXPECT_EQ(used_id, c.item);
    }
    EXPECT_EQ(dynamic_cast<Plant*>(manager->find_plant({0, 1}))->plant_id, "cropA");
    EXPECT_EQ(dynamic_cast<Seedling*>(manager->find_plant({2, 1}))->seedling_id, "treeS");
}

// The mound has to outlive planting, because the crop's nightly growth bonus depends on it.
TEST_F(FarmGroundTest, PlantingOnAMoundKeepsTheMound) {
    till(kCell);
    hoe(kCell);
    ASSERT_NE(plant("seedB", kCell), nullptr);
    EXPECT_TRUE(manager->is_cell_bumped(kCell));
    EXPECT_NE(manager->find_bump(kCell), nullptr);
}

// Each case breaks one condition for planting. A refusal must leave the item, the plant nodes and
// the experience untouched.
TEST_F(FarmGroundTest, PlantingWhereNothingMayGrowUsesNothing) {
    struct Case {
        const char* what;
        int tile;
        bool planted_before;
        const char* item;
    };
    const Case cases[] = {
        {"diggable sand", SandTileMap::kDiggable, false, "seedA"},
        {"no sand", SandTileMap::kNoSand, false, "seedA"},
        {"already planted", SandTileMap::kTilled, true, "seedB"},
        {"an item that plants nothing", SandTileMap::kTilled, false, "stone"},
    };
    int used = 0;
    manager->item_used.connect([&](const Value&) { ++used; });
    int x = 10;
    for (const Case& c : cases) {
        const Vector2i cell{x++, 0};
        // This planting is a valid one and uses an item, so it must come before the counts below
        // are taken.
        if (c.planted_before) {
            till(cell);
            ASSERT_NE(plant("seedA", cell), nullptr);
        }
        sand->set_cell(cell, c.tile);
        const int used_before = used;
        const size_t children = manager->get_plants()->get_child_count();
        const double exp_before = story->farming_exp;
        player->item_use.emit(row(c.item), plant_spot(cell));
        // Gives a late effect a frame to show up before the counts are compared.
        step();
        EXPECT_EQ(used, used_before) << c.what;
        // Counting nodes also catches a second plant laid over the first, which a check of the
        // cell alone would miss.
        EXPECT_EQ(manager->get_plants()->get_child_count(), children) << c.what;
        EXPECT_DOUBLE_EQ(story->farming_exp, exp_before) << c.what;
    }
}

// The first hit wets the cell for 0.6 stamina and 0.25 experience. The second finds it wet and is
// free, but earns nothing.
TEST_F(FarmGroundTest, ADryTilledCellPaysOnceForWatering) {
    till(kCell);
    for (int hit = 0; hit < 2; ++hit) {
        stamina = 0.0;
        const double exp_before = story->farming_exp;
        water(kCell);
        EXPECT_TRUE(watered->is_wet(kCell));
        EXPECT_DOUBLE_EQ(stamina, hit == 0 ? 0.6 : 0.0) << hit;
        EXPECT_NEAR(story->farming_exp - exp_before, hit == 0 ? 0.25 : 0.0, 1e-9) << hit;
    }
}

// Tries the three ways water arrives, by the player's hit, by a single cell and by a sprinkler's
// list, against cells that are not tilled.
TEST_F(FarmGroundTest, WaterOnlyEverLandsOnTilledCells) {
    const Vector2i diggable{0, 0};
    const Vector2i bare{1, 0};
    const Vector2i tilled{2, 0};
    sand->set_cell(diggable, SandTileMap::kDiggable);
    till(tilled);
    stamina = 0.0;
    for (const Vector2i& c : {diggable, bare}) water(c);
    watered->water_cell(diggable);
    // In a mixed list the unfit cells are skipped one by one, and the tilled one still gets its
    // water.
    watered->sprinkle_cells({diggable, bare, tilled});
    EXPECT_FALSE(watered->is_wet(diggable));
    EXPECT_FALSE(watered->is_wet(bare));
    EXPECT_TRUE(watered->is_wet(tilled));
    EXPECT_DOUBLE_EQ(stamina, 0.0);
    // Dries the tilled cell that the sprinkler call wetted, so the next check shows what
    // water_cell does by itself.
    watered->clear();
    watered->water_cell(tilled);
    EXPECT_TRUE(watered->is_wet(tilled));
    EXPECT_EQ(watered->get_used_cell_count(), 1u);
}

// Sets up one cell for each thing the sweep can meet, then checks what is handed back and that no
// cell stays blocked.
TEST_F(FarmGroundTest, TheHouseSweepGivesBackWhatStoodAndFreesEveryCell) {
    const Vector2i unripe{0, 3};
    const Vector2i ripe{1, 3};
    const Vector2i sapling{2, 3};
    const Vector2i mound{3, 3};
    const Vector2i unknown{4, 3};
    for (const Vector2i& c : {unripe, ripe, sapling, mound, unknown}) till(c);
    ASSERT_NE(plant("seedA", unripe), nullptr);
    auto* ripe_crop = dynamic_cast<Plant*>(plant("seedB", ripe));
    ripe_crop->advance_cycle(2.0);
    ASSERT_TRUE(ripe_crop->harvestable);
    ASSERT_NE(plant("saplB", sapling), nullptr);
    hoe(mound);
    ASSERT_TRUE(manager->is_cell_bumped(mound));
    // A crop whose id names no record: freed, nothing given.
    auto stray = std::make_unique<Plant>();
    stray->plant_id = "gone";
    stray->set_position(plant_spot(unknown));
    manager->get_plants()->add_child(std::move(stray));
    // The stray was added straight to the plants node, not by planting, so the manager has to read
    // its cells anew to know of it.
    manager->rebuild_cells();
    // A listed cell whose node has already gone.
    const Vector2i vanished{5, 3};
    manager->plants.insert(vanished);

    const std::vector<std::string> swept =
        manager->sweep_house_territory({unripe, ripe, sapling, mound, unknown, vanished, {9, 9}});
    // The result follows the order of the cells passed in: the unripe crop returns its seed, the
    // ripe one its produce, the sapling its own item. The mound, the stray, the vanished entry and
    // the empty cell (9, 9) add nothing.
    EXPECT_EQ(swept, (std::vector<std::string>{"seedA", "prodB", "saplB"}));
    // Only the ripe crop counts as a harvest.
    EXPECT_EQ(story->plants_harvested(), 1);
    step();
    for (const Vector2i& c : {unripe, ripe, sapling, mound, unknown, vanished}) {
        EXPECT_FALSE(manager->is_cell_planted(c)) << c.x;
        EXPECT_FALSE(manager->is_cell_bumped(c)) << c.x;
        EXPECT_EQ(manager->find_plant(c), nullptr) << c.x;
        till(c);
        // Planting is refused on a cell still listed as planted, so success here proves that no
        // entry was left behind.
        EXPECT_NE(plant("seedA", c), nullptr) << "cell " << c.x << " can be planted again";
    }
}

// The optional result keeps "nothing to water" apart from the valid cell (0, 0).
TEST_F(FarmGroundTest, TheUnwateredSpotIsEmptyWhenEveryCropIsWetAndCanBeTheOrigin) {
    EXPECT_FALSE(manager->pick_unwatered_spot().has_value());
    EXPECT_EQ(manager->pick_ungrown_plant().plant, nullptr);
    // A dry crop on (0, 0), first in order, is a real answer.
    till({0, 0});
    till({1, 0}, true);
    FarmPlant* origin = plant("seedA", {0, 0});
    plant("seedB", {1, 0});
    ASSERT_EQ(manager->pick_unwatered_spot(), std::optional<Vector2i>(Vector2i(0, 0)));
    EXPECT_EQ(manager->pick_ungrown_plant().plant, origin);
    watered->water_cell({0, 0});
    EXPECT_FALSE(manager->pick_unwatered_spot().has_value());
    // A grown crop is passed over.
    origin->force_grow();
    // This crop's soil is wet, yet it is still returned: the search for ungrown plants looks at
    // growth, not water.
    EXPECT_EQ(manager->pick_ungrown_plant().cell, Vector2i(1, 0));
}

}  // namespace
}  // namespace qm::test
