/*
 * Checks the catalogue that turns a construction id into its scene, its offsets, its sheet region
 * and the space it needs. The lookups are tested one id at a time, both with ids that own a scene
 * and with ids that make none. One list of id and scene pairs drives the creation test, and
 * smaller tables pin the numbers used for placing and previewing. The last test puts made objects
 * into a running scene, because the look of a plain object is tied to the id it carries as meta.
 */
#include "Objects/PlaceableManagerInstancer.h"

#include <gtest/gtest.h>

#include <set>

#include "../ServicesFixture.h"
#include "GameWorldState.h"
#include "Objects/GenericObject.h"
#include "Utils/ItemIds.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

using namespace ItemIds;

class PlaceableManagerInstancerTest : public ServicesFixture {
protected:
    // The base set-up runs first, then the scenes are registered. The registry has to be filled
    // before a test asks the catalogue for an instance, since creation ends in a registered scene.
    void SetUp() override {
        ServicesFixture::SetUp();
        register_game_scenes();
    }
    PlaceableManagerInstancer catalogue;
};

// Every construction id with a scene, in catalogue order.
constexpr struct {
    const char* id;
    // Name without its folder; the test puts "src/Objects/" in front. Several ids may share a
    // scene, as the three sprinklers do, so whatever tells them apart must come from the id and
    // not from the scene.
    const char* scene;
} kScenes[] = {
    {wood_bridge_id, "Bridge"}, {lantern_id, "Lantern"}, {ground_lantern_id, "GroundLantern"},
    {street_lamp_id, "StreetLamp"}, {curved_street_lamp_id, "CurvedStreetLamp"}, {sprinkler_id, "Sprinkler"},
    {advanced_sprinkler_id, "Sprinkler"}, {magic_sprinkler_id, "Sprinkler"}, {wooden_chair_id, "Chair"},
    {stone_chair_id, "StoneChair"}, {wooden_desk_id, "Desk"}, {stone_desk_id, "StoneDesk"},
    {brick_oven_id, "BrickOven"}, {bucket_id, "Bucket"}, {mining_car_id, "MiningCar"}, {metal_box_id, "MetalBox"},
    {moai_statue_id, "MoaiStatue"}, {toolbox_id, "WoodenToolbox"}, {scarecrow_id, "Scarecrow"},
    {spooky_scarecrow_id, "SpookyScarecrow"}, {stack_of_hay_id, "StackOfHay"},
    {red_flower_plant_id, "RedFlowerPlant"}, {wooden_sign_id, "WoodenSign"}, {metal_sign_id, "MetalSign"},
    {spooky_tower_id, "SpookyTower"}, {garden_wagon_id, "GardenWagon"}, {bee_house_id, "BeeHouse"},
    {garbage_bin_id, "GarbageBin"}, {water_pump_id, "WaterPump"}, {ant_farm_id, "AntFarm"},
    {blue_cute_lamp_id, "CuteLamp"}, {orange_cute_lamp_id, "CuteLamp"}, {purple_cute_lamp_id, "CuteLamp"},
    {safe_id, "Safe"}, {park_clock_id, "ParkClock"}, {brown_mush_lamp_id, "MushLamp"},
    {purple_mush_lamp_id, "MushLamp"}, {red_mush_lamp_id, "MushLamp"}, {blue_mush_lamp_id, "MushLamp"},
    {meter_and_pipes_id, "MeterAndPipes"}, {tent_id, "Tent"}, {mush_chair_id, "MushChair"},
    {mush_desk_id, "MushDesk"}, {gear_apparatus_id, "GearApparatus"}, {bottled_ship_id, "BottledShip"},
    {frog_parasol_id, "Parasol"}, {green_parasol_id, "Parasol"}, {red_parasol_id, "Parasol"},
    {blue_parasol_id, "Parasol"}, {sandbox_id, "Sandbox"}, {clothesline_id, "Clothesline"}, {mop_id, "Mop"},
    {giftpile_id, "Giftpile"}, {green_giftbox_id, "Giftbox"}, {red_giftbox_id, "Giftbox"},
    {carp_banner_id, "CarpBanner"}, {anchovy_model_id, "AnchovyModel"}, {fresh_cooler_id, "FreshCooler"},
    {shrimp_aquarium_id, "ShrimpAquarium"}, {juice_maker_id, "JuiceMaker"}, {fish_drying_rack_id, "FishDryingRack"},
    {mossy_garden_rock_id, "MossyGardenRock"}, {stone_columns_id, "StoneColumns"}, {beach_ball_id, "BeachBall"},
    {birdhouse_id, "Birdhouse"}, {festive_tree_id, "FestiveTree"}, {apple_tv_id, "AppleTV"},
    {barrel_bathtub_id, "BarrelBathtub"}, {hamster_cage_id, "HamsterCage"}, {coffee_grinder_id, "CoffeeGrinder"},
    {cat_grass_id, "CatGrass"}, {monstera_id, "Monstera"}, {mama_bear_id, "MamaBear"}, {panda_bear_id, "PandaBear"},
    {swinging_bench_id, "SwingingBench"}, {hourglass_id, "Hourglass"}, {display_case_id, "DisplayCase"},
    {shell_fountain_id, "ShellFountain"}, {globe_id, "Globe"}, {fishing_rod_stand_id, "FishingRodStand"},
    {umbrella_stand_id, "UmbrellaStand"}, {signpost_id, "Signpost"}, {windmill_id, "Windmill"},
    {tiny_library_id, "TinyLibrary"}, {retro_tv_id, "RetroTV"}, {suspicious_cauldron_id, "SuspiciousCauldron"},
    {birthday_cake_id, "BirthdayCake"}, {fish_containers_id, "FishContainers"}, {colorful_wheel_id, "ColorfulWheel"},
    {snow_globe_snowman_id, "SnowGlobe"}, {snow_globe_penguin_id, "SnowGlobe"}, {snow_globe_santa_id, "SnowGlobe"},
    {cupid_statue_id, "CupidStatue"}, {chicken_coop_id, "ChickenHouse"}, {cow_barn_id, "CowHouse"},
    {cheese_press_id, "CheesePress"}, {bamboo_chair_id, "BambooChair"}, {cactus_chair_id, "CactusChair"},
    {bamboo_desk_id, "BambooDesk"}, {cactus_desk_id, "CactusDesk"}, {cactus_fruit_maker_id, "CactusFruitMaker"},
    {fish_trap_id, "FishTrap"}, {halloween_treats, "HalloweenTreats"}, {candle, "Candle"},
    {zombie_hand, "ZombieHand"}, {flying_broom, "FlyingBroom"},
};

// Walks the whole list and checks two things for each id: which scene was made, and that the
// object carries the id it was made from. The bridge is the one exception and must carry no such
// mark.
TEST_F(PlaceableManagerInstancerTest, EveryCatalogueIdMakesItsSceneMarkedWithTheId) {
    std::set<std::string> scenes;
    for (const auto& c : kScenes) {
        SCOPED_TRACE(c.id);
        const std::unique_ptr<Node> made = catalogue.create_instance(c.id);
        // Stops the test at the first id that makes nothing, because the lines below dereference
        // the node; the trace names the id.
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->get_scene_file(), std::string("src/Objects/") + c.scene);
        // The bridge gives its items back itself.
        if (std::string_view(c.id) == wood_bridge_id) EXPECT_FALSE(made->has_meta(GameWorldState::kConstructionMeta));
        else EXPECT_EQ(made->get_meta(GameWorldState::kConstructionMeta), Value(c.id));
        // A set keeps shared scenes once, which is what the second count below relies on.
        scenes.insert(c.scene);
    }
    // Both totals guard the list itself. Six scenes are shared: Sprinkler by 3 ids, CuteLamp by 3,
    // MushLamp by 4, Parasol by 4, Giftbox by 2 and SnowGlobe by 3. That is 13 repeats, and 106 -
    // 13 = 93. Adding a construction means updating these numbers with the list.
    EXPECT_EQ(std::size(kScenes), 106u);
    EXPECT_EQ(scenes.size(), 93u);
}

TEST_F(PlaceableManagerInstancerTest, TheLookupsPlaceObjectsAndPreviewsOnTheGrid) {
    const struct {
        const char* id;
        // Offset of the built object. It is subtracted from the cell centre: PlaceableManagerTest
        // finds a chair with (0, -2) at a y that is 2 greater than the centre.
        Vector2 placed;
        // Offset of the preview picture, independent of the one above: the sandbox has (0, 6)
        // placed but (12, 2) in preview.
        Vector2 preview;
        Vector2 scale;
        // Only says whether the id has a region at all; two exact rectangles are compared after
        // the loop.
        bool region;
    } cases[] = {
        {wooden_chair_id, {0, -2}, {0, -1}, {1, 1}, false},
        {mush_chair_id, {0, -2}, {0, 0}, {1, 1}, false},
        {wooden_desk_id, {0, -1}, {0, 0}, {1, 1}, false},
        {sandbox_id, {0, 6}, {12, 2}, {1, 1}, true},
        {flying_broom, {0, 2}, {0, -14}, {1, 1}, false},
        {sprinkler_id, {0, 0}, {0, -5}, {0.75, 0.75}, false},
        {magic_sprinkler_id, {0, 0}, {0, -5}, {0.75, 0.75}, false},
        {street_lamp_id, {0, 0}, {0, -14}, {1, 1}, true},
        {stone_columns_id, {0, 0}, {16, -21}, {1, 1}, true},
        {stone_desk_id, {0, -1}, {0, 0}, {1, 1}, false},
        {wood_bridge_id, {0, 0}, {0, 0}, {1, 1}, false},
        {fence_id, {0, 0}, {0, -5}, {1, 1}, false},
        {land_tile_id, {0, 0}, {0, 0}, {1, 1}, false},
        {"zzzzz", {0, 0}, {0, 0}, {1, 1}, false},
    };
    // The closing rows cover the fallbacks. The fence makes no object yet still has a preview
    // offset, while the land tile and an unknown id get zero offsets, a scale of one and no
    // region.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(catalogue.obj_offset(c.id), c.placed);
        EXPECT_EQ(catalogue.construction_offset(c.id), c.preview);
        EXPECT_EQ(catalogue.construction_scale(c.id), c.scale);
        EXPECT_EQ(catalogue.construction_region(c.id).has_value(), c.region);
    }
    // An empty optional compares unequal to a rectangle, so a lost region fails here without being
    // dereferenced.
    EXPECT_EQ(catalogue.construction_region(street_lamp_id), Rect2(64, 0, 16, 32));
    EXPECT_EQ(catalogue.construction_region(blue_parasol_id), Rect2(64, 128, 16, 32));
}

// Covers the collision lookup, which is empty for ids without a capsule of their own, and the
// extra cells a wide construction takes.
TEST_F(PlaceableManagerInstancerTest, OnlyTheLargeConstructionsTestSpaceWithCapsulesOfTheirOwn) {
    const auto barn = catalogue.construction_collision(cow_barn_id);
    ASSERT_TRUE(barn.has_value());
    EXPECT_EQ(barn->position, Vector2(0, -2));
    EXPECT_DOUBLE_EQ(barn->radius, 3.0);
    EXPECT_DOUBLE_EQ(barn->height, 30.0);
    EXPECT_DOUBLE_EQ(barn->rotation_degrees, 90.0);
    const auto sandbox = catalogue.construction_collision(sandbox_id);
    ASSERT_TRUE(sandbox.has_value());
    EXPECT_EQ(sandbox->position, Vector2(12, -4));
    EXPECT_FALSE(catalogue.construction_collision(wooden_chair_id).has_value());
    EXPECT_FALSE(catalogue.construction_collision(land_tile_id).has_value());
    // Extra cells are relative to the construction's own cell, which is not listed. A barn on (4,
    // 2) would also take (3, 2) and (5, 2). The parentheses around the vector keep its commas from
    // splitting the macro's arguments.
    EXPECT_EQ(PlaceableManagerInstancer::extended_cells(cow_barn_id), (std::vector<Vector2i>{{-1, 0}, {1, 0}}));
    EXPECT_EQ(PlaceableManagerInstancer::extended_cells(stone_columns_id), (std::vector<Vector2i>{{1, 0}, {2, 0}}));
    EXPECT_EQ(PlaceableManagerInstancer::extended_cells(clothesline_id), (std::vector<Vector2i>{{1, 0}}));
    EXPECT_TRUE(PlaceableManagerInstancer::extended_cells(chicken_coop_id).empty());
}

// Fences, paths, land and water are laid as map cells, so there is no node to make for them. They
// must answer null exactly as an unknown id does.
TEST_F(PlaceableManagerInstancerTest, TilesAndUnknownIdsMakeNothing) {
    for (const char* id : {fence_id, wood_path_id, stone_path_id, land_tile_id, water_tile_id, "zzzzz"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(catalogue.create_instance(id), nullptr);
    }
}

TEST_F(PlaceableManagerInstancerTest, APlainSceneShowsItsItemsPictureWhereThePreviewShowedIt) {
    auto* root = tree->set_current_scene(std::make_unique<Node>("Game"));
    // The cast gives null for a node of another type, so the assertion below covers both a missing
    // object and a wrong one.
    auto* lamp = dynamic_cast<GenericObject*>(root->add_child(catalogue.create_instance(purple_mush_lamp_id)));
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(lamp->destructable);
    auto* sprite = lamp->get_sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->get_offset(), Vector2(0, -6));
    auto* oven = dynamic_cast<GenericObject*>(root->add_child(catalogue.create_instance(brick_oven_id)));
    ASSERT_NE(oven, nullptr);
    EXPECT_TRUE(oven->get_sprite()->is_region_enabled());
    EXPECT_EQ(oven->get_sprite()->get_region_rect(), Rect2(80, 0, 32, 48));
    // Holds the extra cell beside its own, in the same relative form that extended_cells uses.
    EXPECT_EQ(oven->extended, (std::vector<Vector2i>{{1, 0}}));
    // An id of another scene keeps the scene's own look.
    auto chair = SceneRegistry::instance("src/Objects/Chair");
    // A chair scene is given the oven's id by hand. If the id alone decided the look, the chair
    // would take on the oven's region; it must keep its own offset and whole picture.
    chair->set_meta(GameWorldState::kConstructionMeta, std::string(brick_oven_id));
    auto* odd = dynamic_cast<GenericObject*>(root->add_child(std::move(chair)));
    EXPECT_FALSE(odd->get_sprite()->is_region_enabled());
    EXPECT_EQ(odd->get_sprite()->get_offset(), Vector2(0, -3));
}

}  // namespace
}  // namespace qm::test
