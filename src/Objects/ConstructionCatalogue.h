/*
 * Holds a constant table that maps a construction's id to its scene name, its offsets and scale,
 * the capsule that tests its space and the further cells it takes. A caller asks `row` for an id
 * and reads the fields from the row it gets back. Capsules are measured in pixels and further
 * cells in whole grid steps, so the two describe one footprint in different units and have to be
 * changed together. The rows point at the capsule constants and copy the cell lists. Nothing here
 * changes at run time, so no order of calls is needed.
 */
#pragma once
#include <array>
#include <string_view>

#include "../Utils/ItemIds.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"

namespace qm::ConstructionCatalogue {

// The construction catalogue as one table: which scene each construction item becomes and how
// it and its placement preview sit on the 16-pixel grid. The placement manager's `Instancer`
// answers from it and the content check holds the database to it. The preview regions are the
// construction sheet's own table (SheetLayout::CONSTRUCTION_REGIONS).

// The capsule that tests free space: its centre from the cell's centre, its size and its turn.
struct Capsule {
    // In pixels, with x growing to the right and y downwards. A cell reaches 8 pixels each way
    // from its centre, so an x of 8 lies on the border with the cell to the right.
    Vector2 position;
    double radius;
    // The cell lists below agree with this as the straight part between the two round caps, which
    // makes the whole length height + 2 * radius: 20 + 2 * 3 = 26 for the long one.
    double height;
    // In degrees, not radians. At 90 the capsule's length runs along x, so height spreads over the
    // columns and radius over the rows.
    double rotation_degrees;
};

// Further cells a construction covers, as offsets from its own cell (at most two).
struct Cells {
    // How many of the offsets are meant. A reader has to stop here, because the unused entries
    // keep their default value and name no further cell.
    int count;
    // In cells, not pixels: {1, 0} is the cell 16 pixels to the right. The construction's own cell
    // is never listed in the constants below. An initializer with three offsets would not compile,
    // so a wider construction needs a larger array first.
    Vector2i offsets[2];
};

// The table fills this struct by position, so a new or moved field shifts the values in every row.
// The three Vector2 fields stand side by side, and swapping two of them would still compile.
struct Row {
    // The key of the search in `row`. Ids are meant to be unique, since a second row with the same
    // id would never be found, while several ids may share one scene, as the three sprinklers do.
    std::string_view id;
    // The scene's name under "src/Objects/"; empty for a tile construction.
    std::string_view scene;
    // In pixels. A negative y lifts the picture, so a tall construction stands on its cell instead
    // of being centred on it. A construction wider than a cell also moves right: the brick oven's
    // {8, -20} centres it between its two cells.
    Vector2 preview_offset;
    // Zero for most rows. The chairs sit 2 pixels up and the desks 1 pixel up, while the sandbox
    // goes 6 down and the flying broom 2 down.
    Vector2 placed_offset;
    // Applies to the preview alone; only the three sprinkler rows use anything but full size.
    Vector2 preview_scale;
    // Null where the construction has no capsule of its own, so check it before use. Otherwise it
    // points at one of the constants below, which live as long as the program and must not be
    // freed.
    const Capsule* capsule;
    // Kept by hand beside the capsule and not worked out from it. A row without a capsule has no
    // further cells, but the coop has a capsule and still none.
    Cells extended;
};

// Joined with a row's scene it gives the name a scene registers under: "ColorfulWheel" becomes
// "src/Objects/ColorfulWheel", the same text as that controller's `kSceneName`. Renaming one side
// alone breaks the match.
inline constexpr const char* SCENE_PREFIX = "src/Objects/";
inline constexpr Vector2 kFullScale{1.0, 1.0};
// Sprinklers preview at three quarters of their size.
inline constexpr Vector2 kSprinklerScale{0.75, 0.75};

// Every placement capsule of its own lies across (90 degrees).
inline constexpr double kAcross = 90.0;
// Reaches 10 + 3 = 13 pixels each way from x = 8, so from -5 to 21. The right cell spans 8 to 24
// and is covered by 13 pixels, which gives one further cell. Four rows share this capsule, so a
// change here moves all of them.
inline constexpr Capsule kAcrossLong{{8.0, 0.0}, 3.0, 20.0, kAcross};
// Reaches 8 + 5 = 13 pixels each way from x = 12, so from -1 to 25: the whole right cell, but only
// 1 pixel of the one after it.
inline constexpr Capsule kSandboxCapsule{{12.0, -4.0}, 5.0, 16.0, kAcross};
// Reaches 15 + 3 = 18 pixels each way from x = 16, so from -2 to 34. It fills the first cell to
// the right and covers 10 of the second one's 16 pixels, so both count.
inline constexpr Capsule kColumnsCapsule{{16.0, 0.0}, 3.0, 30.0, kAcross};
// Reaches 8 + 4 = 12 pixels each way from the centre. That is 4 pixels into each neighbour, less
// than half a cell, so the coop lists no further cells.
inline constexpr Capsule kCoopCapsule{{0.0, -2.0}, 4.0, 16.0, kAcross};
// Reaches 15 + 3 = 18 pixels each way from the centre. That is 10 pixels into each neighbour, more
// than half a cell, so the barn takes both sides.
inline constexpr Capsule kBarnCapsule{{0.0, -2.0}, 3.0, 30.0, kAcross};

// The further cells of its row that a construction's capsule covers by half a cell or more.
inline constexpr Cells kNoCells{0, {}};
// Goes with the long and the sandbox capsules.
inline constexpr Cells kOneRight{1, {{1, 0}}};
inline constexpr Cells kTwoRight{2, {{1, 0}, {2, 0}}};
// The barn stands on its middle cell, so its further cells lie at -1 and 1 instead of both to the
// right.
inline constexpr Cells kBothSides{2, {{-1, 0}, {1, 0}}};

// id, scene, preview offset, placed offset, preview scale, capsule, further cells.
inline constexpr std::array<Row, 107> ROWS = {{
    {ItemIds::wood_bridge_id, "Bridge", {0, 0}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::lantern_id, "Lantern", {0, -6}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::ground_lantern_id, "GroundLantern", {0, -6}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::street_lamp_id, "StreetLamp", {0, -14}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::curved_street_lamp_id, "CurvedStreetLamp", {0, -14}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::sprinkler_id, "Sprinkler", {0, -5}, {0, 0}, kSprinklerScale, nullptr, kNoCells},
    {ItemIds::advanced_sprinkler_id, "Sprinkler", {0, -5}, {0, 0}, kSprinklerScale, nullptr, kNoCells},
    {ItemIds::magic_sprinkler_id, "Sprinkler", {0, -5}, {0, 0}, kSprinklerScale, nullptr, kNoCells},
    {ItemIds::wooden_chair_id, "Chair", {0, -1}, {0, -2}, kFullScale, nullptr, kNoCells},
    {ItemIds::stone_chair_id, "StoneChair", {0, -1}, {0, -2}, kFullScale, nullptr, kNoCells},
    {ItemIds::wooden_desk_id, "Desk", {0, 0}, {0, -1}, kFullScale, nullptr, kNoCells},
    {ItemIds::stone_desk_id, "StoneDesk", {0, 0}, {0, -1}, kFullScale, nullptr, kNoCells},
    {ItemIds::brick_oven_id, "BrickOven", {8, -20}, {0, 0}, kFullScale, &kAcrossLong, kOneRight},
    {ItemIds::bucket_id, "Bucket", {0, -5}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::mining_car_id, "MiningCar", {0, -6}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::metal_box_id, "MetalBox", {0, -5}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::moai_statue_id, "MoaiStatue", {0, -15}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::toolbox_id, "WoodenToolbox", {0, -6}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::scarecrow_id, "Scarecrow", {0, -13}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::spooky_scarecrow_id, "SpookyScarecrow", {0, -13}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::stack_of_hay_id, "StackOfHay", {0, -5}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::red_flower_plant_id, "RedFlowerPlant", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::wooden_sign_id, "WoodenSign", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::metal_sign_id, "MetalSign", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::spooky_tower_id, "SpookyTower", {0, -12}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::garden_wagon_id, "GardenWagon", {0, -8}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::bee_house_id, "BeeHouse", {0, -8}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::garbage_bin_id, "GarbageBin", {0, -6}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::water_pump_id, "WaterPump", {1, -5}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::ant_farm_id, "AntFarm", {0, -6}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::blue_cute_lamp_id, "CuteLamp", {0, -6}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::orange_cute_lamp_id, "CuteLamp", {0, -6}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::purple_cute_lamp_id, "CuteLamp", {0, -6}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::safe_id, "Safe", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::park_clock_id, "ParkClock", {0, -13}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::brown_mush_lamp_id, "MushLamp", {0, -6}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::purple_mush_lamp_id, "MushLamp", {0, -6}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::red_mush_lamp_id, "MushLamp", {0, -6}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::blue_mush_lamp_id, "MushLamp", {0, -6}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::meter_and_pipes_id, "MeterAndPipes", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::tent_id, "Tent", {0, -5}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::mush_chair_id, "MushChair", {0, 0}, {0, -2}, kFullScale, nullptr, kNoCells},
    {ItemIds::mush_desk_id, "MushDesk", {0, -2}, {0, -1}, kFullScale, nullptr, kNoCells},
    {ItemIds::gear_apparatus_id, "GearApparatus", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::bottled_ship_id, "BottledShip", {0, -4}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::frog_parasol_id, "Parasol", {0, -13}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::green_parasol_id, "Parasol", {0, -13}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::red_parasol_id, "Parasol", {0, -13}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::blue_parasol_id, "Parasol", {0, -13}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::sandbox_id, "Sandbox", {12, 2}, {0, 6}, kFullScale, &kSandboxCapsule, kOneRight},
    {ItemIds::clothesline_id, "Clothesline", {12, -14}, {0, 0}, kFullScale, &kAcrossLong, kOneRight},
    {ItemIds::mop_id, "Mop", {0, -14}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::giftpile_id, "Giftpile", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::green_giftbox_id, "Giftbox", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::red_giftbox_id, "Giftbox", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::carp_banner_id, "CarpBanner", {14, -14}, {0, 0}, kFullScale, &kAcrossLong, kOneRight},
    {ItemIds::anchovy_model_id, "AnchovyModel", {0, -5}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::fresh_cooler_id, "FreshCooler", {0, -5}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::shrimp_aquarium_id, "ShrimpAquarium", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::juice_maker_id, "JuiceMaker", {1, -8}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::fish_drying_rack_id, "FishDryingRack", {0, -6}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::mossy_garden_rock_id, "MossyGardenRock", {0, -12}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::stone_columns_id, "StoneColumns", {16, -21}, {0, 0}, kFullScale, &kColumnsCapsule, kTwoRight},
    {ItemIds::beach_ball_id, "BeachBall", {0, -5}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::birdhouse_id, "Birdhouse", {0, -12}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::festive_tree_id, "FestiveTree", {0, -15}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::apple_tv_id, "AppleTV", {0, -8}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::barrel_bathtub_id, "BarrelBathtub", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::hamster_cage_id, "HamsterCage", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::coffee_grinder_id, "CoffeeGrinder", {0, -6}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::cat_grass_id, "CatGrass", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::monstera_id, "Monstera", {0, -15}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::mama_bear_id, "MamaBear", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::panda_bear_id, "PandaBear", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::swinging_bench_id, "SwingingBench", {14, -11}, {0, 0}, kFullScale, &kAcrossLong, kOneRight},
    {ItemIds::hourglass_id, "Hourglass", {0, -14}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::display_case_id, "DisplayCase", {0, -16}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::shell_fountain_id, "ShellFountain", {0, -12}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::globe_id, "Globe", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::fishing_rod_stand_id, "FishingRodStand", {0, -14}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::umbrella_stand_id, "UmbrellaStand", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::signpost_id, "Signpost", {0, -15}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::windmill_id, "Windmill", {0, -14}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::tiny_library_id, "TinyLibrary", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::retro_tv_id, "RetroTV", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::suspicious_cauldron_id, "SuspiciousCauldron", {0, -14}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::birthday_cake_id, "BirthdayCake", {0, -5}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::fish_containers_id, "FishContainers", {0, -15}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::colorful_wheel_id, "ColorfulWheel", {0, -16}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::snow_globe_snowman_id, "SnowGlobe", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::snow_globe_penguin_id, "SnowGlobe", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::snow_globe_santa_id, "SnowGlobe", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::cupid_statue_id, "CupidStatue", {0, -16}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::chicken_coop_id, "ChickenHouse", {0, -14}, {0, 0}, kFullScale, &kCoopCapsule, kNoCells},
    {ItemIds::cow_barn_id, "CowHouse", {0, -21}, {0, 0}, kFullScale, &kBarnCapsule, kBothSides},
    {ItemIds::cheese_press_id, "CheesePress", {0, -13}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::bamboo_chair_id, "BambooChair", {0, -1}, {0, -2}, kFullScale, nullptr, kNoCells},
    {ItemIds::cactus_chair_id, "CactusChair", {0, -1}, {0, -2}, kFullScale, nullptr, kNoCells},
    {ItemIds::bamboo_desk_id, "BambooDesk", {0, 0}, {0, -1}, kFullScale, nullptr, kNoCells},
    {ItemIds::cactus_desk_id, "CactusDesk", {0, 0}, {0, -1}, kFullScale, nullptr, kNoCells},
    {ItemIds::cactus_fruit_maker_id, "CactusFruitMaker", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::fish_trap_id, "FishTrap", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::halloween_treats, "HalloweenTreats", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::candle, "Candle", {0, -6}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::zombie_hand, "ZombieHand", {0, -7}, {0, 0}, kFullScale, nullptr, kNoCells},
    {ItemIds::flying_broom, "FlyingBroom", {0, -14}, {0, 2}, kFullScale, nullptr, kNoCells},
    // Tiles have no scene; of them only the fence has a row: its preview sits up on its post.
    {ItemIds::fence_id, "", {0, -5}, {0, 0}, kFullScale, nullptr, kNoCells},
}};

// The row of an id, or nullptr.
constexpr const Row* row(std::string_view id) {
    // Compares the text of the ids from the top and stops at the first match. The reference
    // matters: a copy of the row would leave the returned pointer dangling, while this one points
    // into `ROWS` and stays valid for the whole program.
    for (const Row& r : ROWS)
        if (r.id == id) return &r;
    // Also the answer for the tile ids that have no row, so a null does not mean the id is no
    // construction; `TILE_IDS` tells those apart. The fence does get a row, but with an empty
    // scene, so test the scene before joining it to the prefix.
    return nullptr;
}

// The construction ids placed as tiles of the island's maps rather than as scenes.
inline constexpr std::array<std::string_view, 5> TILE_IDS{ItemIds::fence_id, ItemIds::wood_path_id, ItemIds::stone_path_id,
                                                           ItemIds::land_tile_id, ItemIds::water_tile_id};

}  // namespace qm::ConstructionCatalogue
