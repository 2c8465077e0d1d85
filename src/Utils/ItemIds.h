/*
 * Gives the game code readable compile-time names for short opaque item ids, and gathers the same
 * ids in a table that tools can loop over. Game code uses a constant directly, for instance as the
 * `item_id` of `GameUtils::drop_item`, while a tool walks `all` and reads each `Constant` as a
 * name and id pair. The table takes its ids from the constants, so each constant has to be
 * declared above it. Everything here is constant data in static storage: there is nothing to
 * initialise, own or free, and no order of calls to respect.
 */
#pragma once
#include <array>
#include <string_view>

namespace qm::ItemIds {

// The item ids the game code names. Every one has a record in the content database; the content
// check (tools/content_check) keeps it so.
inline constexpr const char* stone_id = "Hy8Ni";
// Each constant is a plain `const char*`, so `==` between two of them compares addresses and not
// text. Put a `std::string` or a `std::string_view` on one side to compare the characters.
inline constexpr const char* clay_id = "CpIGU";
// Passing this to `GameUtils::drop_item(wood_id, pos, 3)` builds a temporary `std::string` "8c-jn"
// for the call. The hyphen is part of the id.
inline constexpr const char* wood_id = "8c-jn";
inline constexpr const char* magic_dust_id = "ks33A";
inline constexpr const char* fiber_id = "zT7L7";
// A separate item from `wood_id`: "YGeqR" and "8c-jn" have nothing in common, so code that accepts
// both has to test both.
inline constexpr const char* wood_log_id = "YGeqR";
inline constexpr const char* bamboo_id = "70ImL";
inline constexpr const char* cactus_id = "24RO9";
// Ids are text even when they begin with digits. Reading "085nz" as a number would stop at 85 and
// lose both the leading zero and the letters.
inline constexpr const char* chest_expansion_id = "085nz";
inline constexpr const char* backpack_expansion_id = "tFoU0";
inline constexpr const char* fence_id = "NgHbD";
inline constexpr const char* wood_path_id = "iknA6";
inline constexpr const char* stone_path_id = "SSZHT";
inline constexpr const char* star_fruit_id = "IsjvA";
// The trailing hyphen belongs to the id. Trimming punctuation would leave "jGBn", which no longer
// equals this constant.
inline constexpr const char* wood_bridge_id = "jGBn-";
inline constexpr const char* bare_bush_id = "mhTja";
inline constexpr const char* lantern_id = "ABVMh";
inline constexpr const char* wizard_hat_id = "hu4WQ";
inline constexpr const char* travel_supplies_id = "2nJG6";
inline constexpr const char* honeycomb_id = "Mtfxp";
// The three sprinklers have unrelated ids, so neither the kind nor any ranking can be worked out
// from the string. Code that treats them alike has to name all three.
inline constexpr const char* sprinkler_id = "81dLO";
inline constexpr const char* advanced_sprinkler_id = "2ocAS";
inline constexpr const char* magic_sprinkler_id = "7KDsO";
// Chairs and desks come in pairs by name only. "WN8IQ" gives no way to reach "G45NP", so a
// matching desk has to be looked up by its own constant.
inline constexpr const char* wooden_chair_id = "WN8IQ";
inline constexpr const char* wooden_desk_id = "G45NP";
inline constexpr const char* stone_chair_id = "_6gvT";
inline constexpr const char* stone_desk_id = "cLwWu";
inline constexpr const char* bucket_id = "qZDmY";
inline constexpr const char* mining_car_id = "PEpdo";
// Upper and lower case both count: "oOoXk" turned to lower case becomes "oooxk", which is a
// different string and matches nothing here.
inline constexpr const char* metal_box_id = "oOoXk";
inline constexpr const char* ground_lantern_id = "j89zH";
inline constexpr const char* street_lamp_id = "4F9GV";
inline constexpr const char* curved_street_lamp_id = "staHt";
inline constexpr const char* brick_oven_id = "2aJgV";
inline constexpr const char* moai_statue_id = "vsNt7";
inline constexpr const char* toolbox_id = "7QSqf";
inline constexpr const char* scarecrow_id = "x5C6u";
inline constexpr const char* spooky_scarecrow_id = "E_7CF";
inline constexpr const char* stack_of_hay_id = "x2GOM";
inline constexpr const char* red_flower_plant_id = "IEhhV";
inline constexpr const char* wooden_sign_id = "J5SPX";
inline constexpr const char* spooky_tower_id = "u83a7";
inline constexpr const char* garden_wagon_id = "YRYDC";
inline constexpr const char* bee_house_id = "b9ArP";
inline constexpr const char* garbage_bin_id = "Z4M1x";
inline constexpr const char* water_pump_id = "VCMBK";
inline constexpr const char* ant_farm_id = "lGzDc";
// Each colour is an item of its own with its own id, not one lamp with a colour setting. A check
// for this id does not cover the orange or the purple one.
inline constexpr const char* blue_cute_lamp_id = "QWEp5";
inline constexpr const char* orange_cute_lamp_id = "RoabI";
inline constexpr const char* purple_cute_lamp_id = "UMdVL";
inline constexpr const char* metal_sign_id = "Arhfc";
inline constexpr const char* safe_id = "OSj9y";
inline constexpr const char* park_clock_id = "BdJI0";
inline constexpr const char* brown_mush_lamp_id = "LRt5F";
inline constexpr const char* purple_mush_lamp_id = "GIDx9";
inline constexpr const char* red_mush_lamp_id = "mFkzz";
inline constexpr const char* blue_mush_lamp_id = "zcB6P";
// The first two characters are the capital letters O and I, not the digits zero and one. Copy ids
// instead of retyping them, since a wrong character still compiles.
inline constexpr const char* meter_and_pipes_id = "OIa3q";
inline constexpr const char* tent_id = "JAMNv";
inline constexpr const char* mush_chair_id = "eJlOR";
inline constexpr const char* mush_desk_id = "gIGzB";
inline constexpr const char* dino_pet_id = "0MPiR";
inline constexpr const char* gear_apparatus_id = "L4-kF";
inline constexpr const char* bottled_ship_id = "TNe4T";
inline constexpr const char* frog_parasol_id = "5jfgD";
inline constexpr const char* green_parasol_id = "TuF4w";
inline constexpr const char* red_parasol_id = "h7Hu1";
inline constexpr const char* blue_parasol_id = "umIcM";
inline constexpr const char* sandbox_id = "8NtPK";
inline constexpr const char* clothesline_id = "wcKDz";
inline constexpr const char* mop_id = "Nnx95";
inline constexpr const char* giftpile_id = "sMrY8";
inline constexpr const char* green_giftbox_id = "XArCo";
inline constexpr const char* red_giftbox_id = "W3Ut9";
inline constexpr const char* carp_banner_id = "GslQs";
inline constexpr const char* anchovy_model_id = "Ud1jy";
inline constexpr const char* fresh_cooler_id = "Ex72O";
inline constexpr const char* shrimp_aquarium_id = "eaAIT";
inline constexpr const char* juice_maker_id = "g4lAx";
inline constexpr const char* fish_drying_rack_id = "yuqpO";
inline constexpr const char* dried_fish_id = "nzw8_";
inline constexpr const char* mossy_garden_rock_id = "0w_ft";
inline constexpr const char* stone_columns_id = "IeH96";
inline constexpr const char* beach_ball_id = "oHhBZ";
inline constexpr const char* birdhouse_id = "D7f0c";
inline constexpr const char* festive_tree_id = "Tqbxy";
inline constexpr const char* apple_tv_id = "UoSUh";
inline constexpr const char* barrel_bathtub_id = "CSl-t";
inline constexpr const char* hamster_cage_id = "OE0cg";
inline constexpr const char* coffee_grinder_id = "RJUQ6";
// The second and the last letter differ only in case, so a comparison that ignores case is not a
// substitute for an exact one.
inline constexpr const char* cat_grass_id = "1t1tT";
inline constexpr const char* monstera_id = "gvW2n";
inline constexpr const char* mama_bear_id = "hl7rg";
inline constexpr const char* panda_bear_id = "Fwe7N";
inline constexpr const char* swinging_bench_id = "DtV7R";
inline constexpr const char* hourglass_id = "QHN8f";
inline constexpr const char* display_case_id = "3H4fF";
inline constexpr const char* shell_fountain_id = "W6oaA";
inline constexpr const char* globe_id = "ft80Q";
inline constexpr const char* fishing_rod_stand_id = "Oyk-I";
inline constexpr const char* umbrella_stand_id = "A09mV";
inline constexpr const char* signpost_id = "9ZNCD";
inline constexpr const char* windmill_id = "mL3ic";
inline constexpr const char* tiny_library_id = "fPCqO";
inline constexpr const char* retro_tv_id = "jVrHI";
inline constexpr const char* suspicious_cauldron_id = "ZeC_0";
inline constexpr const char* birthday_cake_id = "nwjyv";
inline constexpr const char* fish_containers_id = "LbMzM";
inline constexpr const char* colorful_wheel_id = "4EUDB";
// An item id in text form, like the others. It cannot serve as the tile in the records of
// `GameUtils::tile_map_deserialize`, which takes whole-number tile ids and skips other pairs.
inline constexpr const char* land_tile_id = "A30Mj";
inline constexpr const char* water_tile_id = "NMh8O";
inline constexpr const char* snow_globe_snowman_id = "1IyQP";
inline constexpr const char* snow_globe_penguin_id = "1ESUH";
inline constexpr const char* snow_globe_santa_id = "bbsdO";
inline constexpr const char* cupid_statue_id = "rC3BP";
inline constexpr const char* chicken_coop_id = "jCkaZ";
inline constexpr const char* chicken_egg_id = "2cMaQ";
// This name has no `_id` ending, and its entry in `all` is spelled the same way. A tool that looks
// for "eggs_minigame_id" finds nothing.
inline constexpr const char* eggs_minigame = "xPB3b";
inline constexpr const char* cow_barn_id = "MBdE9";
inline constexpr const char* milk_id = "hMZuU";
inline constexpr const char* cheese_id = "Zhydx";
inline constexpr const char* cheese_press_id = "IQQyJ";
inline constexpr const char* bamboo_chair_id = "uMRKU";
inline constexpr const char* bamboo_desk_id = "x6WfV";
inline constexpr const char* cactus_chair_id = "k4xxX";
inline constexpr const char* cactus_desk_id = "tnwPs";
inline constexpr const char* fish_trap_id = "PcdyE";
inline constexpr const char* cactus_fruit_maker_id = "RNZn0";
// Names overlap: a search of `all` for names starting with "cactus" finds five entries, among them
// the chair, the desk and the fruit maker. Compare whole names to get just one.
inline constexpr const char* cactus_fruit_id = "MD1aA";
// The last four names also go without the `_id` ending, so a tool cannot pick out or shorten names
// by relying on that suffix.
inline constexpr const char* halloween_treats = "6mKLS";
inline constexpr const char* candle = "9O0q1";
inline constexpr const char* zombie_hand = "yCBaN";
// A constant added here also needs an entry in `all`, and the array size raised from 133 to 134.
// With the entry but the old size, the code does not compile. With the new size but no entry, it
// compiles and the last element holds an empty name and an empty id.
inline constexpr const char* flying_broom = "dH08F";

// One row of the table below. Both fields are views that own nothing; they stay valid for the
// whole run because they point at string literals.
struct Constant {
    // The identifier written out again as text. Nothing ties the two together, so after renaming a
    // constant the compiler catches the stale `id` in its row but not the stale name.
    std::string_view name;
    // Filled from the constant itself, so changing an id above changes it here too. The view's
    // length is counted up to the terminating zero: 5 for "Hy8Ni". Comparing two views compares
    // characters, unlike comparing the raw constants.
    std::string_view id;
};

// All of the above, by name, for tools that look at the whole list.
inline constexpr std::array<Constant, 133> all = {{
    {"stone_id", stone_id},
    {"clay_id", clay_id},
    {"wood_id", wood_id},
    {"magic_dust_id", magic_dust_id},
    {"fiber_id", fiber_id},
    {"wood_log_id", wood_log_id},
    {"bamboo_id", bamboo_id},
    {"cactus_id", cactus_id},
    {"chest_expansion_id", chest_expansion_id},
    {"backpack_expansion_id", backpack_expansion_id},
    {"fence_id", fence_id},
    {"wood_path_id", wood_path_id},
    {"stone_path_id", stone_path_id},
    {"star_fruit_id", star_fruit_id},
    {"wood_bridge_id", wood_bridge_id},
    {"bare_bush_id", bare_bush_id},
    {"lantern_id", lantern_id},
    {"wizard_hat_id", wizard_hat_id},
    {"travel_supplies_id", travel_supplies_id},
    {"honeycomb_id", honeycomb_id},
    {"sprinkler_id", sprinkler_id},
    {"advanced_sprinkler_id", advanced_sprinkler_id},
    {"magic_sprinkler_id", magic_sprinkler_id},
    {"wooden_chair_id", wooden_chair_id},
    {"wooden_desk_id", wooden_desk_id},
    {"stone_chair_id", stone_chair_id},
    {"stone_desk_id", stone_desk_id},
    {"bucket_id", bucket_id},
    {"mining_car_id", mining_car_id},
    {"metal_box_id", metal_box_id},
    {"ground_lantern_id", ground_lantern_id},
    {"street_lamp_id", street_lamp_id},
    {"curved_street_lamp_id", curved_street_lamp_id},
    {"brick_oven_id", brick_oven_id},
    {"moai_statue_id", moai_statue_id},
    {"toolbox_id", toolbox_id},
    {"scarecrow_id", scarecrow_id},
    {"spooky_scarecrow_id", spooky_scarecrow_id},
    {"stack_of_hay_id", stack_of_hay_id},
    {"red_flower_plant_id", red_flower_plant_id},
    {"wooden_sign_id", wooden_sign_id},
    {"spooky_tower_id", spooky_tower_id},
    {"garden_wagon_id", garden_wagon_id},
    {"bee_house_id", bee_house_id},
    {"garbage_bin_id", garbage_bin_id},
    {"water_pump_id", water_pump_id},
    {"ant_farm_id", ant_farm_id},
    {"blue_cute_lamp_id", blue_cute_lamp_id},
    {"orange_cute_lamp_id", orange_cute_lamp_id},
    {"purple_cute_lamp_id", purple_cute_lamp_id},
    {"metal_sign_id", metal_sign_id},
    {"safe_id", safe_id},
    {"park_clock_id", park_clock_id},
    {"brown_mush_lamp_id", brown_mush_lamp_id},
    {"purple_mush_lamp_id", purple_mush_lamp_id},
    {"red_mush_lamp_id", red_mush_lamp_id},
    {"blue_mush_lamp_id", blue_mush_lamp_id},
    {"meter_and_pipes_id", meter_and_pipes_id},
    {"tent_id", tent_id},
    {"mush_chair_id", mush_chair_id},
    {"mush_desk_id", mush_desk_id},
    {"dino_pet_id", dino_pet_id},
    {"gear_apparatus_id", gear_apparatus_id},
    {"bottled_ship_id", bottled_ship_id},
    {"frog_parasol_id", frog_parasol_id},
    {"green_parasol_id", green_parasol_id},
    {"red_parasol_id", red_parasol_id},
    {"blue_parasol_id", blue_parasol_id},
    {"sandbox_id", sandbox_id},
    {"clothesline_id", clothesline_id},
    {"mop_id", mop_id},
    {"giftpile_id", giftpile_id},
    {"green_giftbox_id", green_giftbox_id},
    {"red_giftbox_id", red_giftbox_id},
    {"carp_banner_id", carp_banner_id},
    {"anchovy_model_id", anchovy_model_id},
    {"fresh_cooler_id", fresh_cooler_id},
    {"shrimp_aquarium_id", shrimp_aquarium_id},
    {"juice_maker_id", juice_maker_id},
    {"fish_drying_rack_id", fish_drying_rack_id},
    {"dried_fish_id", dried_fish_id},
    {"mossy_garden_rock_id", mossy_garden_rock_id},
    {"stone_columns_id", stone_columns_id},
    {"beach_ball_id", beach_ball_id},
    {"birdhouse_id", birdhouse_id},
    {"festive_tree_id", festive_tree_id},
    {"apple_tv_id", apple_tv_id},
    {"barrel_bathtub_id", barrel_bathtub_id},
    {"hamster_cage_id", hamster_cage_id},
    {"coffee_grinder_id", coffee_grinder_id},
    {"cat_grass_id", cat_grass_id},
    {"monstera_id", monstera_id},
    {"mama_bear_id", mama_bear_id},
    {"panda_bear_id", panda_bear_id},
    {"swinging_bench_id", swinging_bench_id},
    {"hourglass_id", hourglass_id},
    {"display_case_id", display_case_id},
    {"shell_fountain_id", shell_fountain_id},
    {"globe_id", globe_id},
    {"fishing_rod_stand_id", fishing_rod_stand_id},
    {"umbrella_stand_id", umbrella_stand_id},
    {"signpost_id", signpost_id},
    {"windmill_id", windmill_id},
    {"tiny_library_id", tiny_library_id},
    {"retro_tv_id", retro_tv_id},
    {"suspicious_cauldron_id", suspicious_cauldron_id},
    {"birthday_cake_id", birthday_cake_id},
    {"fish_containers_id", fish_containers_id},
    {"colorful_wheel_id", colorful_wheel_id},
    {"land_tile_id", land_tile_id},
    {"water_tile_id", water_tile_id},
    {"snow_globe_snowman_id", snow_globe_snowman_id},
    {"snow_globe_penguin_id", snow_globe_penguin_id},
    {"snow_globe_santa_id", snow_globe_santa_id},
    {"cupid_statue_id", cupid_statue_id},
    {"chicken_coop_id", chicken_coop_id},
    {"chicken_egg_id", chicken_egg_id},
    {"eggs_minigame", eggs_minigame},
    {"cow_barn_id", cow_barn_id},
    {"milk_id", milk_id},
    {"cheese_id", cheese_id},
    {"cheese_press_id", cheese_press_id},
    {"bamboo_chair_id", bamboo_chair_id},
    {"bamboo_desk_id", bamboo_desk_id},
    {"cactus_chair_id", cactus_chair_id},
    {"cactus_desk_id", cactus_desk_id},
    {"fish_trap_id", fish_trap_id},
    {"cactus_fruit_maker_id", cactus_fruit_maker_id},
    {"cactus_fruit_id", cactus_fruit_id},
    {"halloween_treats", halloween_treats},
    {"candle", candle},
    {"zombie_hand", zombie_hand},
    {"flying_broom", flying_broom},
}};

}  // namespace qm::ItemIds
