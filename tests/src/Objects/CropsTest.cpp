/*
 * Takes crops, saplings, sprinklers, flowers and the well through their nights and uses on the
 * farm fixture. Plants are mostly put down by till and plant, or loaded from a record, and then
 * moved on by calling advance_cycle, so a test chooses each night's growth itself. Growth shows in
 * progress, stage, sprite frame and harvestable; a sapling that has grown up leaves the plant
 * manager and may put a tree or bush into the object registry. Removals and spawns are checked
 * after a step or run, and container lookups are cut off by taking the container out of its group.
 */
#include <gtest/gtest.h>

#include "../Level/FarmFixture.h"
#include "GameWorldState.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

using CropsTest = FarmFixture;

TEST_F(CropsTest, AWetCropOnAMoundGrowsThroughItsStagesAndRipens) {
    till({0, 0}, true);
    auto* crop = dynamic_cast<Plant*>(plant("seedA", {0, 0}));
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->get_stage(), 0);
    EXPECT_EQ(crop->get_bottom()->get_frame_coords(), Vector2i(1, 2));
    // Four nights of 1.05 would make 4.2, but progress is held at the grow time of 4.0. The stage
    // moves to 1 at 2.1 and reaches 2 only when the crop is fully grown.
    const double progress[] = {1.05, 2.1, 3.15, 4.0};
    const int stages[] = {0, 1, 1, 2};
    for (int night = 0; night < 4; ++night) {
        crop->advance_cycle(1.05);
        EXPECT_NEAR(crop->grow_progress, progress[night], 1e-9) << night;
        EXPECT_EQ(crop->get_stage(), stages[night]) << night;
        // The stage picks the column, starting from 1, while the row stays that of the crop.
        EXPECT_EQ(crop->get_bottom()->get_frame_coords(), Vector2i(1 + stages[night], 2)) << night;
        EXPECT_EQ(crop->harvestable, night == 3) << night;
    }
    EXPECT_EQ(crop->get_animation_player()->get_current_animation(), Plant::kGrownAnimation);
}

TEST_F(CropsTest, EachNightsMultiplierIsAddedOnceAndASprayTriplesOneNight) {
    for (const double multiplier : {0.7, 0.75, 1.0, 1.05}) {
        // The multiplier also gives each round a cell of its own, so the crops do not meet.
        const Vector2i cell{static_cast<int>(multiplier * 100), 0};
        till(cell);
        auto* crop = dynamic_cast<Plant*>(plant("seedA", cell));
        crop->advance_cycle(multiplier);
        EXPECT_NEAR(crop->grow_progress, multiplier, 1e-9);
        crop->spray();
        EXPECT_TRUE(crop->sprayed);
        crop->advance_cycle(multiplier);
        // One plain night and one sprayed night add up to 1 + 3 = 4 multipliers: 0.7 gives 2.8,
        // while 1.05 would give 4.2 and is held at 4.0.
        EXPECT_NEAR(crop->grow_progress, std::min(4.0 * multiplier, 4.0), 1e-9);
        EXPECT_FALSE(crop->sprayed);
        crop->advance_cycle(multiplier);
        // The spray is spent, so this night adds a single multiplier again: 0.7 goes from 2.8 to
        // 3.5.
        EXPECT_NEAR(crop->grow_progress, std::min(5.0 * multiplier, 4.0), 1e-9);
    }
}

TEST_F(CropsTest, ForceGrowRipensOnlyAtTheNextNight) {
    till({0, 0});
    auto* crop = dynamic_cast<Plant*>(plant("seedA", {0, 0}));
    // Sets the growth at once, but harvestable and the drawn stage are left to advance_cycle. Code
    // that asks whether a crop can be taken must therefore look at harvestable and not at
    // is_grown.
    crop->force_grow();
    EXPECT_TRUE(crop->is_grown());
    EXPECT_FALSE(crop->harvestable);
    EXPECT_EQ(crop->get_stage(), 2);
    EXPECT_EQ(crop->get_bottom()->get_frame_coords(), Vector2i(1, 2)) << "the stage is drawn at the next night";
    hoe({0, 0});
    EXPECT_NE(manager->find_plant({0, 0}), nullptr) << "not yet harvestable by the hoe";
    // Progress is already full, so this night adds nothing to it; it does the ripening that the
    // hoe waits for.
    crop->advance_cycle(0.7);
    EXPECT_TRUE(crop->harvestable);
    EXPECT_DOUBLE_EQ(crop->grow_progress, 4.0);
    hoe({0, 0});
    // The harvested plant is looked up after a step, when its removal has taken effect.
    step();
    EXPECT_EQ(manager->find_plant({0, 0}), nullptr);
}

TEST_F(CropsTest, ATopSpriteShowsOnlyForCropsThatHaveOne) {
    till({0, 0});
    till({1, 0});
    auto* low = dynamic_cast<Plant*>(plant("seedA", {0, 0}));
    auto* tall = dynamic_cast<Plant*>(plant("seedB", {1, 0}));
    EXPECT_FALSE(low->get_top()->is_visible());
    EXPECT_TRUE(tall->get_top()->is_visible());
    // Two of four is half the grow time, so both sprites move to column 2 together, each keeping
    // its own row.
    tall->advance_cycle(2.0);
    EXPECT_EQ(tall->get_top()->get_frame_coords(), Vector2i(2, 20));
    EXPECT_EQ(tall->get_bottom()->get_frame_coords(), Vector2i(2, 5));
    EXPECT_TRUE(low->is_in_group(Plant::kFlowerGroup));
    EXPECT_FALSE(tall->is_in_group(Plant::kFlowerGroup));
}

TEST_F(CropsTest, ASprayedCropCallsABeeThatLeavesAgain) {
    till({0, 0});
    auto* crop = dynamic_cast<Plant*>(plant("seedA", {0, 0}));
    crop->spray();
    ASSERT_FALSE(crop->get_bee_delay_timer()->is_stopped());
    // The delay varies up to kBeeDelayMax, so the test checks the bound and then waits out the
    // longest case.
    EXPECT_LE(crop->get_bee_delay_timer()->get_time_left(), Plant::kBeeDelayMax);
    run(Plant::kBeeDelayMax + 0.1);
    auto* bee = dynamic_cast<Bee*>(crop->bee.get());
    ASSERT_NE(bee, nullptr);
    // The bee belongs to the object container and not to the crop, which merely keeps a handle to
    // it.
    EXPECT_EQ(bee->get_parent(), level->object_container());
    EXPECT_TRUE(bee->force_fly_state);
    EXPECT_EQ(bee->path_offset, Vector2(0.0, -8.0));
    const double bee_stay = crop->get_bee_timer()->get_time_left();
    // The bee may have arrived before the end of the run above, so part of its stay can be used up
    // already; the one second allows for that.
    EXPECT_GE(bee_stay, Plant::kBeeStayMin - 1.0);
    EXPECT_LE(bee_stay, Plant::kBeeStayMax);
    // Covers the longest stay and the time the bee takes to be freed; after that the handle reads
    // null.
    run(Plant::kBeeStayMax + Bee::kFreeSeconds + 0.2);
    EXPECT_EQ(crop->bee.get(), nullptr);
}

TEST_F(CropsTest, NoItemsContainerMeansNoBee) {
    till({0, 0});
    auto* crop = dynamic_cast<Plant*>(plant("seedA", {0, 0}));
    level->object_container()->remove_from_group(LevelGenerator::kObjectsGroup);
    crop->spray();
    run(Plant::kBeeDelayMax + 0.1);
    EXPECT_EQ(crop->bee.get(), nullptr);
    // Without a container the bee is left out, but the spray itself still counts for the night.
    EXPECT_TRUE(crop->sprayed);
}

TEST_F(CropsTest, ATreeSaplingGrowsIntoARegisteredTree) {
    // A stand-in tree registered under the tree's scene name.
    register_stand_in(Seedling::kTreeScene, "Tree");
    const Vector2i cell{2, 3};
    till(cell);
    hoe(cell);
    auto* sapling = dynamic_cast<Seedling*>(plant("saplT", cell));
    ASSERT_NE(sapling, nullptr);
    // A sapling shows its stage by a single frame number, 53 and then 54, unlike the column and
    // row of a crop.
    EXPECT_EQ(sapling->get_sprite()->get_frame(), 53);
    sapling->advance_cycle();
    EXPECT_EQ(sapling->get_sprite()->get_frame(), 54);
    const double exp_before = story->farming_exp;
    // Position and experience are noted before the second night, because the sapling is replaced
    // by the tree during it.
    const Vector2 spot = sapling->get_global_position();
    sapling->advance_cycle();
    step();
    // Growing up clears the cell completely: plant, mound and sand all go, and the tree alone is
    // registered there. It also counts as a harvest in the story.
    EXPECT_EQ(manager->find_plant(cell), nullptr);
    EXPECT_FALSE(manager->is_cell_planted(cell));
    EXPECT_FALSE(manager->is_cell_bumped(cell));
    EXPECT_EQ(manager->find_bump(cell), nullptr);
    EXPECT_EQ(sand->get_cell(cell), SandTileMap::kNoSand);
    EXPECT_EQ(story->plants_harvested(), 1);
    EXPECT_NEAR(story->farming_exp - exp_before, 1.5, 1e-9);
    auto* tree_node = dynamic_cast<Node2D*>(registry->get_object(cell));
    ASSERT_NE(tree_node, nullptr);
    EXPECT_EQ(tree_node->get_scene_file(), Seedling::kTreeScene);
    EXPECT_EQ(tree_node->get_parent(), level->object_container());
    EXPECT_EQ(tree_node->get_global_position(), spot);
    EXPECT_EQ(tree_node->get_meta("tree_id"), Value("treeX"));
    // The tree carries its id and nothing else, so none of the sapling's own state leaks into the
    // new object.
    EXPECT_EQ(tree_node->get_meta_dictionary().size(), 1u);
}

TEST_F(CropsTest, AnImportantObjectKeepsTheCellAGrownTreeWants) {
    register_stand_in(Seedling::kTreeScene, "Tree");
    const Vector2i cell{0, 0};
    till(cell);
    auto* sapling = dynamic_cast<Seedling*>(plant("saplT", cell));
    auto* statue = level->object_container()->add_child(std::make_unique<GenericObject>("Statue"));
    statue->important = true;
    statue->set_position({8.0, 8.0});
    // Registered after planting, so the sapling finds the cell claimed only when it is ready to
    // become a tree.
    registry->add_object(cell, statue);
    // Two nights' worth in one call is the whole grow time of this sapling. The important object
    // must win the cell.
    sapling->advance_cycle(2.0);
    step();
    EXPECT_EQ(registry->get_object(cell), statue);
}

TEST_F(CropsTest, BushTypelessAndContainerlessSaplingsEndTheirOwnWays) {
    register_stand_in(Seedling::kBushScene, "Bush");
    struct Case {
        const char* item;
        bool container;
        const char* made;
        int frame;
    };
    // The order matters: the last case takes the container out of its group and nothing puts it
    // back, so a case that needs the container must come before it.
    const Case cases[] = {
        {"saplB", true, Seedling::kBushScene, 36},
        {"saplN", true, nullptr, 11},
        {"saplB", false, nullptr, 36},
    };
    int x = 0;
    for (const Case& c : cases) {
        const Vector2i cell{x++, 5};
        if (!c.container) level->object_container()->remove_from_group(LevelGenerator::kObjectsGroup);
        till(cell);
        auto* sapling = dynamic_cast<Seedling*>(plant(c.item, cell));
        ASSERT_NE(sapling, nullptr) << c.item;
        EXPECT_EQ(sapling->get_sprite()->get_frame(), c.frame) << c.item;
        // Read anew for each case, because the count runs on through the loop.
        const int harvested = story->plants_harvested();
        // Enough growth to finish in a single call, whichever sapling is planted.
        sapling->advance_cycle(3.0);
        step();
        EXPECT_EQ(manager->find_plant(cell), nullptr) << c.item;
        EXPECT_FALSE(manager->is_cell_planted(cell)) << c.item;
        // The sapling is used up and counted as harvested even when nothing could be made from it.
        EXPECT_EQ(story->plants_harvested(), harvested + 1) << c.item;
        Node* grown = registry->get_object(cell);
        EXPECT_EQ(grown != nullptr, c.made != nullptr) << c.item;
        // Only a grown bush or tree takes the sand away.
        EXPECT_EQ(sand->get_cell(cell), c.made ? SandTileMap::kNoSand : SandTileMap::kTilled) << c.item;
        if (grown) {
            EXPECT_EQ(grown->get_meta("bush_id"), Value("bushX"));
        }
    }
}

TEST_F(CropsTest, SavedProgressIsHeldWithinTheGrowTimeOnceTheRecordIsKnown) {
    struct Case {
        Value saved;
        double crop_progress;
        int crop_column;
        int sapling_frame;
    };
    // The saved number is held between zero and the grow time: -5 becomes 0 and 99 becomes 4. A
    // number saved as text is not converted and reads as 0.
    const Case cases[] = {
        {-5.0, 0.0, 1, 53},
        // At its grow time a sapling has no stage frame left and keeps the one it has.
        {99.0, 4.0, 3, Seedling::kOtherFrame},
        {Value("2.0"), 0.0, 1, 53},
    };
    int x = 0;
    for (const Case& c : cases) {
        Value crop_record = Value::object();
        crop_record["plant_id"] = "cropA";
        crop_record["grow_progress"] = c.saved;
        // One cell per case: x = 0, 1, 2 give positions 7, 23 and 39.
        crop_record["global_position"] = "(" + std::to_string(x * 16 + 7) + ", 8)";
        auto crop = std::make_unique<Plant>();
        // Loading comes before add_child, so the progress is checked against the plant's record
        // once the crop has entered the tree.
        crop->persist_load(crop_record);
        auto* placed = manager->get_plants()->add_child(std::move(crop));
        EXPECT_DOUBLE_EQ(placed->grow_progress, c.crop_progress);
        EXPECT_EQ(placed->get_bottom()->get_frame_coords(), Vector2i(c.crop_column, 2));

        Value sapling_record = Value::object();
        sapling_record["seedling_id"] = "treeS";
        sapling_record["grow_progress"] = c.saved;
        auto sapling = std::make_unique<Seedling>();
        sapling->persist_load(sapling_record);
        auto* planted = manager->get_plants()->add_child(std::move(sapling));
        // The sapling's grow time is 2, so the saved 99 ends at 2 here while the crop ends at 4.
        EXPECT_DOUBLE_EQ(planted->grow_progress, std::min(c.crop_progress, 2.0));
        EXPECT_EQ(planted->get_sprite()->get_frame(), c.sapling_frame);
        ++x;
    }
}

TEST_F(CropsTest, AnIdWithoutARecordOfItsKindStaysInertAndIsSavedBack) {
    const Vector2i cell{0, 0};
    till(cell);
    // "treeS" is a sapling's record, not a crop's.
    for (const char* id : {"nothing", "treeS"}) {
        Value saved = Value::object();
        saved["plant_id"] = id;
        saved["grow_progress"] = -5.0;
        saved["harvestable"] = true;
        saved["global_position"] = "(7, 8)";
        auto made = std::make_unique<Plant>();
        made->persist_load(saved);
        auto* crop = manager->get_plants()->add_child(std::move(made));
        // The crop was added straight to the node and not through planting, so the cell lookup
        // must be rebuilt before find_plant can know it.
        manager->rebuild_cells();
        EXPECT_EQ(crop->get_bottom()->get_frame(), 0) << id;
        EXPECT_FALSE(crop->get_top()->is_visible()) << id;
        crop->advance_cycle(1.0);
        // With no record there is no grow time to hold the number to, so -5 is neither corrected
        // nor moved on.
        EXPECT_DOUBLE_EQ(crop->grow_progress, -5.0) << id;
        // Starts the stamina count from zero, so a hoe stroke that did work on this plant would
        // show as a cost. The crop stays although its record says harvestable.
        stamina = 0.0;
        hoe(cell);
        step();
        EXPECT_EQ(manager->find_plant(cell), crop) << id;
        EXPECT_DOUBLE_EQ(stamina, 0.0) << id;
        // The values go back out as they came in, so saving does not destroy a plant whose id is
        // unknown.
        const Value back = crop->persist_save();
        EXPECT_EQ(back["plant_id"], Value(id));
        EXPECT_EQ(back["grow_progress"], Value(-5.0));
        EXPECT_EQ(back["harvestable"], Value(true));
        // Frees the cell for the next id in the loop.
        crop->free();
    }
    Value saved = Value::object();
    // The same the other way round: a crop's id in a sapling's record. It keeps the fallback
    // frame, and even ten nights' growth leaves it at zero and in place.
    saved["seedling_id"] = "cropA";
    auto made = std::make_unique<Seedling>();
    made->persist_load(saved);
    auto* sapling = manager->get_plants()->add_child(std::move(made));
    EXPECT_EQ(sapling->get_sprite()->get_frame(), Seedling::kOtherFrame);
    sapling->advance_cycle(10.0);
    EXPECT_DOUBLE_EQ(sapling->grow_progress, 0.0);
    EXPECT_FALSE(sapling->is_queued_for_deletion());
}

TEST_F(CropsTest, SprinklersWaterTheirKindsCellsInOrder) {
    // Builds a sprinkler of one kind and returns its controller, a child of the placed object. The
    // kind is set as meta before the object joins the tree.
    auto sprinkler = [this](const char* kind) {
        auto root = SceneRegistry::instance_as<GenericObject>(SprinklerController::kSceneName);
        if (kind) root->set_meta("construction_id", kind);
        auto* placed = level->object_container()->add_child(std::move(root));
        return dynamic_cast<SprinklerController*>(placed->get_node(SprinklerController::kNodeName));
    };
    const Vector2i c{10, -4};
    // Turns offsets into cells around the centre: with c at (10, -4), the offset (0, -1) becomes
    // (10, -5).
    auto cells_of = [c](std::initializer_list<Vector2i> offsets) {
        std::vector<Vector2i> out;
        for (const Vector2i& o : offsets) out.push_back({c.x + o.x, c.y + o.y});
        return out;
    };
    SprinklerController* plain = sprinkler("81dLO");
    // The vectors are compared as they stand, so order counts as well as content: the centre
    // first, then up, right, down and left.
    EXPECT_EQ(plain->get_water_cells(c), cells_of({{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}}));
    SprinklerController* advanced = sprinkler("2ocAS");
    // The centre, then the ring clockwise, starting above it.
    EXPECT_EQ(advanced->get_water_cells(c),
              cells_of({{0, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}));
    SprinklerController* magic = sprinkler("7KDsO");
    const std::vector<Vector2i> square = magic->get_water_cells(c);
    ASSERT_EQ(square.size(), 25u);
    // The opening seven fix the order. Together with 25 distinct cells, none more than 2 away on
    // either axis, that proves the full 5 by 5 square without listing it.
    EXPECT_EQ(std::vector<Vector2i>(square.begin(), square.begin() + 7),
              cells_of({{0, 0}, {0, -1}, {0, -2}, {1, -2}, {2, -2}, {1, -1}, {2, -1}}));
    std::unordered_set<Vector2i, Vector2iHash> distinct(square.begin(), square.end());
    EXPECT_EQ(distinct.size(), 25u);
    for (const Vector2i& cell : square) {
        EXPECT_LE(std::abs(cell.x - c.x), 2);
        EXPECT_LE(std::abs(cell.y - c.y), 2);
    }
    // The frames are read after a step, when the controllers have set the sprites of their
    // parents.
    step();
    const auto* root_sprite = dynamic_cast<Sprite*>(magic->get_parent()->get_node("Sprite"));
    EXPECT_EQ(root_sprite->get_frame(), 11);
    EXPECT_EQ(dynamic_cast<Sprite*>(plain->get_parent()->get_node("Sprite"))->get_frame(), 9);
    EXPECT_EQ(dynamic_cast<Sprite*>(advanced->get_parent()->get_node("Sprite"))->get_frame(), 10);

    SprinklerController* unknown = sprinkler("stone");
    step();
    EXPECT_TRUE(unknown->get_water_cells(c).empty());
    EXPECT_EQ(dynamic_cast<Sprite*>(unknown->get_parent()->get_node("Sprite"))->get_frame(), 0);
    // An unknown kind has no cells and no animation, yet the sprinkle timer is started all the
    // same.
    unknown->sprinkle();
    EXPECT_EQ(unknown->get_animation_player()->get_current_animation(), "");
    EXPECT_FALSE(unknown->get_sprinkle_timer()->is_stopped());
}

TEST_F(CropsTest, ASprinkleFadesTheSprayInAndOutAgain) {
    auto root = SceneRegistry::instance_as<GenericObject>(SprinklerController::kSceneName);
    root->set_meta("construction_id", "2ocAS");
    auto* placed = level->object_container()->add_child(std::move(root));
    auto* controller = dynamic_cast<SprinklerController*>(placed->get_node(SprinklerController::kNodeName));
    step();
    EXPECT_DOUBLE_EQ(controller->get_overlay()->get_modulate().a, 0.0);
    controller->sprinkle();
    EXPECT_EQ(controller->get_animation_player()->get_current_animation(), "sprinkle_med");
    // Checked just past the fade, when the spray must be fully opaque.
    run(SprinklerController::kFadeSeconds + 0.05);
    EXPECT_DOUBLE_EQ(controller->get_overlay()->get_modulate().a, 1.0);
    // The 0.05 already spent carries over, so this ends just past the hold and the second fade.
    // The animation must have stopped by then as well.
    run(SprinklerController::kSprinkleSeconds + SprinklerController::kFadeSeconds);
    EXPECT_DOUBLE_EQ(controller->get_overlay()->get_modulate().a, 0.0);
    EXPECT_EQ(controller->get_animation_player()->get_current_animation(), "");
}

TEST_F(CropsTest, FlowersStepThroughTheirStagesAndHoldTheLast) {
    for (int kind = 1; kind <= GrowthController::kFlowerKinds; ++kind) {
        auto* flower = level->object_container()->add_child(SceneRegistry::instance(GrowthController::flower_scene(kind)));
        auto* growth = dynamic_cast<GrowthController*>(flower->get_node(GrowthController::kNodeName));
        ASSERT_NE(growth, nullptr) << kind;
        EXPECT_TRUE(flower->is_in_group(GrowthController::kFlowerGroup));
        ASSERT_EQ(growth->sprites.size(), 3u);
        // Each kind has three frames in a row on the sheet: kind 2 uses 3, 4 and 5.
        const int first = (kind - 1) * 3;
        EXPECT_EQ(growth->get_sprite()->get_frame(), first);
        const int frames[] = {first + 1, first + 2, first + 2, first + 2};
        for (int night = 0; night < 4; ++night) {
            growth->advance_cycle();
            EXPECT_EQ(growth->get_sprite()->get_frame(), frames[night]) << kind << " night " << night;
            // Progress goes on counting in the flower's meta while the frame is held: after the
            // fourth night it is 4 although the third frame still shows.
            EXPECT_EQ(flower->get_meta(GrowthController::kProgressMeta), Value(night + 1.0));
        }
    }
}

TEST_F(CropsTest, AFlowerReadsItsSavedProgressAndCountsWithoutASprite) {
    auto made = SceneRegistry::instance(GrowthController::flower_scene(2));
    // Set before the flower joins the tree, so the controller finds it on entering. Kind 2 begins
    // at frame 3, and one night of progress gives frame 4.
    made->set_meta(GrowthController::kProgressMeta, 1.0);
    auto* flower = level->object_container()->add_child(std::move(made));
    auto* growth = dynamic_cast<GrowthController*>(flower->get_node(GrowthController::kNodeName));
    EXPECT_EQ(growth->get_sprite()->get_frame(), 4);

    auto bare = std::make_unique<GenericObject>("Flower");
    auto* lost = bare->add_child(std::make_unique<GrowthController>());
    // The path leads to no node, so the controller has no sprite to draw on. Counting must not
    // depend on one, and the progress still reaches the parent's meta.
    lost->sprite_path = "../Nowhere";
    lost->sprites = {0, 1};
    level->object_container()->add_child(std::move(bare));
    EXPECT_EQ(lost->get_sprite(), nullptr);
    lost->advance_cycle();
    lost->advance_cycle();
    EXPECT_DOUBLE_EQ(lost->grow_progress, 2.0);
    EXPECT_EQ(lost->get_parent()->get_meta(GrowthController::kProgressMeta), Value(2.0));
}

TEST_F(CropsTest, TheWellRefillsACanBelowFullOnlyOutsideTheCooldown) {
    auto* well = level->object_container()->add_child(SceneRegistry::instance(WellController::kSceneName));
    auto* generic = dynamic_cast<GenericObject*>(well);
    ASSERT_NE(generic, nullptr);
    EXPECT_TRUE(generic->interactable);
    EXPECT_TRUE(well->is_in_group(WellController::kGroup));
    int requests = 0;
    // Counts the requests themselves, which keeps the test apart from how a refill is carried out.
    player->get_interaction()->refill_water_requested.connect([&](Vector2) { ++requests; });
    ToolMenu* tools = player->get_tool_menu();
    struct Case {
        double water;
        bool wait_cooldown;
        int refills;
    };
    // Below full it refills; a second request within the cooldown and a full can do nothing.
    const Case cases[] = {{50.0, false, 1}, {60.0, true, 0}, {99.0, true, 1}, {100.0, true, 0}};
    // The cases build on each other. The first does not wait, so 60 falls inside its cooldown and
    // is refused for that reason alone; the waits that follow let 99 refill, and leave 100 refused
    // purely for being full.
    for (const Case& c : cases) {
        tools->set_water_level(c.water);
        const int before = requests;
        generic->interact.emit();
        EXPECT_EQ(requests - before, c.refills) << c.water;
        if (c.wait_cooldown) run(PlayerInteractionArea::kRefillCooldownSeconds + 0.1);
    }
}

}  // namespace
}  // namespace qm::test
