/*
 * Runs ContentCheck over data folders and compares the fault lines it returns with expected text.
 * The shipped folder must give no faults. Most other tests start from ContentFixture, a small
 * folder that passes, change its JSON or English text in memory, and then have the files written
 * and checked. BROKEN_CASES lists such changes for one parameterised test, which runs once for
 * each row. Changes count only when made before check() or write_all(), because the files are
 * written from the fixture's members at that moment. One test needs no folder and looks at the
 * SheetLayout tables directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "DataFolderFixture.h"
#include "engine/core/Json.h"
#include "engine/core/Value.h"
#include "src/Utils/ItemIds.h"
#include "src/Utils/SheetLayout.h"
#include "tools/content_check/ContentCheck.h"
#include "tools/content_check/ContentReferences.h"

namespace qm {
namespace {

// Puts a list of faults into one text, used both for failure messages and for searching all faults
// at once.
const auto joined = DataFolderFixture::joined;

// A small, sound data folder: two materials, a seed with its crop and plant, a tree and a bush,
// a bush sapling, a recipe, and the English texts of all of them. Each test breaks one thing.
class ContentFixture {
public:
    // The tables are found by position, so the empty ones must stay to keep the seedlings at index
    // 12. Links run both ways and have to agree: seed1 plants plnt1, which names seed1 as its seed
    // and gives crop1; sapl1 plants sdl01, which names sapl1 and grows into bush0. The numbers
    // pass the economy rules as well: the seed costs 10 and has no selling price, and the chair
    // sells for 12 while its ingredients, 4 wood and 1 stone, sell for 5 together.
    ContentFixture() {
        db = Json::parse(R"([
          {"Hy8Ni": {"name": "ITEM_STONE", "description": "ITEM_STONE_DESC", "frame": 2, "sell": 1},
           "8c-jn": {"name": "ITEM_WOOD", "description": "ITEM_WOOD_DESC", "frame": 3, "sell": 1},
           "seed1": {"name": "ITEM_SEED", "description": "ITEM_SEED_DESC", "frame": 4, "buy": 10, "plant": "plnt1"},
           "crop1": {"name": "ITEM_CROP", "description": "ITEM_CROP_DESC", "frame": 5, "sell": 30},
           "WN8IQ": {"name": "ITEM_CHAIR", "description": "ITEM_CHAIR_DESC", "frame": 6, "sell": 12, "construction": true,
                     "construction_frame": 2},
           "sapl1": {"name": "ITEM_SAPLING", "description": "ITEM_SAPLING_DESC", "frame": 7, "buy": 5,
                     "seedling": "sdl01"}},
          {"plnt1": {"flower": false, "frame_x": 0, "frame_y": 0, "top_frame_x": null, "top_frame_y": null,
                     "growTime": 4, "stages": 4, "produce": "crop1", "seed": "seed1"}},
          {"oak_t": {"resource": 0, "produceTime": 0, "produce": ""}},
          {"bush0": {"resource": 0, "produceTime": 0, "produce": ""}},
          {"rcp01": {"produce": "WN8IQ", "count": 1, "ingredients": "{\"8c-jn\": 4, \"Hy8Ni\": 1}", "category": 3,
                     "tier": 1, "material": 1, "name": "ITEM_CHAIR", "description": "ITEM_CHAIR_DESC", "frame": 6,
                     "farming": 0, "mining": 0, "foraging": 0, "crafting": 1, "fishing": 0}},
          {"0": {"1": "[\"ABILITY_FARMING_1\"]"}},
          {}, {}, {}, {}, {}, {},
          {"sdl01": {"type": 2, "growTime": 3, "produce": "bush0", "seedling": "sapl1"}}
        ])")
                 .value();
        expansion = Value::object();
        // The entry with the empty msgid is the header of a PO file. The text ends with a blank
        // line here and after each entry, so a test can append another entry directly.
        english = "msgid \"\"\nmsgstr \"\"\n\"Language: en\\n\"\n\n";
        for (const char* key : {"ITEM_STONE", "ITEM_STONE_DESC", "ITEM_WOOD", "ITEM_WOOD_DESC", "ITEM_SEED",
                                "ITEM_SEED_DESC", "ITEM_CROP", "ITEM_CROP_DESC", "ITEM_CHAIR", "ITEM_CHAIR_DESC",
                                "ITEM_SAPLING", "ITEM_SAPLING_DESC", "ABILITY_FARMING_1"}) {
            // The text must not be empty, since an empty msgstr counts as no English text. A key
            // newly used in the JSON above has to join this list too, or the sound fixture fails.
            english += std::string("msgid \"") + key + "\"\nmsgstr \"Text of " + key + "\"\n\n";
        }
    }

    // Held as values and not as text, so that a test can change a single field.
    Value db;
    Value expansion;
    std::string english;
    // Written as the database file instead of `db` when set.
    std::string raw_database;

    // Gives a reference into `db`, so assigning to it changes the fixture. A key that is not there
    // yet gets a new record, which is how some cases add items. A mistyped key is therefore not
    // reported.
    Value& record(int table, const char* key) { return db[static_cast<size_t>(table)][key]; }

    // Writes the data folder; its path.
    std::string write_all() {
        // Broken JSON cannot be held in a Value, so the case that needs it hands in the raw text.
        // An empty raw_database means that `db` is written.
        folder_.write("Quillmoor DB.json", raw_database.empty() ? Json::stringify(db) : raw_database);
        folder_.write("Far Reaches Crafts.json", Json::stringify(expansion));
        folder_.write("translations/en.po", english);
        return folder_.path();
    }
    // Writes the files anew on each call, so later changes to the members are seen by the next
    // check. Without required ids, only what the data says about itself is judged. No texts of the
    // code are passed on either; the test that needs them calls ContentCheck directly.
    std::vector<std::string> check(std::vector<ContentCheck::RequiredId> required = {}) {
        return ContentCheck(std::move(required)).run(write_all());
    }

private:
    // A member, so the folder belongs to the fixture; use the path from write_all() only while the
    // fixture exists.
    DataFolderFixture folder_;
};

// Positions in the database array. SEEDLINGS is the last of the 13 tables, so the "TwelveTables"
// case drops that one.
constexpr int ITEMS = 0, PLANTS = 1, CRAFTS = 4, SUPPLY_BUNDLES = 7, SEEDLINGS = 12;

TEST(ContentCheckTest, ShippedDataPasses) {
    const auto faults =
        ContentCheck(ContentReferences::game(), ContentReferences::texts()).run(std::string(QUILLMOOR_SOURCE_DIR) + "/data");
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(ContentCheckTest, SoundFixturePasses) {
    ContentFixture fixture;
    // The ground the fault cases stand on: were the untouched fixture to give a fault, a broken
    // case could find it and seem to work. The empty table name asks for a record in any table
    // that by_id looks through, here the recipe rcp01.
    const auto faults = fixture.check({{"Hy8Ni", "items", "stone"}, {"rcp01", "", "a recipe by_id finds"}});
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// One fault of each kind the check finds: the fixture with one thing broken, and a piece of the
// line that must name it.
struct BrokenCase {
    // Becomes the end of the gtest name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    // Changes the fixture in place, before its files are written.
    std::function<void(ContentFixture&)> damage;
    // A piece of the joined faults, not a whole line. Starting it with the table and id also fixes
    // where the fault is reported.
    const char* expected;
};

// gtest finds this through the namespace of BrokenCase, so it must stay beside the type. Without
// it a failure would print the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// Adds nothing of its own; it only ties the parameter type to the tests below.
class ContentCheckFaultTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ContentCheckFaultTest, FindsTheFault) {
    // Built anew for each row, so the damage of one case cannot reach the next.
    ContentFixture fixture;
    GetParam().damage(fixture);
    const auto faults = fixture.check();
    ASSERT_FALSE(faults.empty()) << "no fault found";
    // Further faults are allowed, because one change can break several rules: when seed1 names the
    // plant "gone1", no item is left that plants plnt1 either.
    EXPECT_NE(joined(faults).find(GetParam().expected), std::string::npos) << joined(faults);
}

// Where a rule has a limit, the value is chosen to cross it. Leaf sheets count from 0, so with
// five of them resource 5 is the first outside. A plant with frame_x 5 and 4 stages takes columns
// 5 to 8 and runs past the edge. The crop bought for 10 sells for 30, and cooking it into a stone
// that sells for 1 loses money. For the chair, 12 passes in the sound fixture and 100 does not.
const BrokenCase BROKEN_CASES[] = {
    {"NotJson", [](ContentFixture& f) { f.raw_database = "[{\"Hy8Ni\": "; }, "not JSON"},
    {"TwelveTables", [](ContentFixture& f) { f.db.erase(f.db.size() - 1); }, "not an array of 13 tables"},
    {"TableIsAList", [](ContentFixture& f) { f.db[2] = Value::array(); }, "malformed table: not an object"},
    {"RecordIsANumber", [](ContentFixture& f) { f.record(ITEMS, "Hy8Ni") = 3; }, "the record is not an object"},
    {"ExpansionIsAList", [](ContentFixture& f) { f.expansion = Value::array(); }, "not an object of recipes"},
    {"TextAsNumber", [](ContentFixture& f) { f.record(ITEMS, "crop1")["sell"] = "thirty"; },
     "field \"sell\" is not a number"},
    {"FrameNotWhole", [](ContentFixture& f) { f.record(ITEMS, "crop1")["frame"] = 5.5; },
     "field \"frame\" is not a whole number"},
    {"FlagAsText", [](ContentFixture& f) { f.record(PLANTS, "plnt1")["flower"] = "no"; },
     "field \"flower\" is not true or false"},
    {"RequiredFieldMissing", [](ContentFixture& f) { f.record(PLANTS, "plnt1").erase("produce"); },
     "field \"produce\" is missing"},
    {"IngredientsNotValueText", [](ContentFixture& f) { f.record(CRAFTS, "rcp01")["ingredients"] = "{8c-jn: 4"; },
     "is not a value text"},
    {"SeedNamesNoPlant", [](ContentFixture& f) { f.record(ITEMS, "seed1")["plant"] = "gone1"; },
     "\"gone1\", which has no record in plants"},
    {"PlantGivesNoItem", [](ContentFixture& f) { f.record(PLANTS, "plnt1")["produce"] = "gone2"; },
     "\"gone2\", which has no record in items"},
    {"PlantWithoutSeed", [](ContentFixture& f) { f.record(PLANTS, "plnt1").erase("seed"); },
     "plants \"plnt1\": field \"seed\" is missing"},
    {"SeedGivenBackIsAnotherItem", [](ContentFixture& f) { f.record(PLANTS, "plnt1")["seed"] = "crop1"; },
     "field \"seed\" is \"crop1\", not the item that plants it (\"seed1\")"},
    {"PlantNoItemPlants", [](ContentFixture& f) { f.record(ITEMS, "seed1").erase("plant"); },
     "plants \"plnt1\": no item plants it"},
    {"PlantPlantedBySeveral", [](ContentFixture& f) { f.record(ITEMS, "crop1")["plant"] = "plnt1"; },
     "plants \"plnt1\": several items plant it: \"seed1\", \"crop1\""},
    {"PlantThatNeverGrows", [](ContentFixture& f) { f.record(PLANTS, "plnt1")["growTime"] = 0; },
     "plants \"plnt1\": field \"growTime\" is 0, not above 0"},
    {"SaplingThatNeverGrows", [](ContentFixture& f) { f.record(SEEDLINGS, "sdl01")["growTime"] = -1; },
     "seedlings \"sdl01\": field \"growTime\" is -1, not above 0"},
    {"SaplingOfNoKind", [](ContentFixture& f) { f.record(SEEDLINGS, "sdl01")["type"] = 0; },
     "seedlings \"sdl01\": field \"type\" is 0, neither a tree (1) nor a bush (2)"},
    {"SaplingWithoutItem", [](ContentFixture& f) { f.record(SEEDLINGS, "sdl01").erase("seedling"); },
     "seedlings \"sdl01\": field \"seedling\" is missing"},
    {"SaplingGivenBackIsAnotherItem", [](ContentFixture& f) { f.record(SEEDLINGS, "sdl01")["seedling"] = "seed1"; },
     "field \"seedling\" is \"seed1\", not the item that plants it (\"sapl1\")"},
    {"SaplingIdIsAlsoAPlant", [](ContentFixture& f) { f.record(SEEDLINGS, "plnt1") = f.record(SEEDLINGS, "sdl01"); },
     "seedlings \"plnt1\": the id is also a record of plants"},
    {"PlantIdIsAlsoAnItem", [](ContentFixture& f) { f.record(PLANTS, "crop1") = f.record(PLANTS, "plnt1"); },
     "plants \"crop1\": the id is also a record of items"},
    {"IdShadowedForById", [](ContentFixture& f) { f.db[3]["plnt1"] = f.db[3]["bush0"]; }, "by_id never finds"},
    {"NameWithoutEnglish", [](ContentFixture& f) { f.record(ITEMS, "crop1")["name"] = "ITEM_NOWHERE"; },
     "\"ITEM_NOWHERE\" has no English text"},
    {"AbilityWithoutEnglish", [](ContentFixture& f) { f.db[5]["0"]["1"] = "[\"ABILITY_NOWHERE\"]"; },
     "\"ABILITY_NOWHERE\" has no English text"},
    {"EmptyEnglishText",
     [](ContentFixture& f) { f.english += "msgid \"ITEM_BLANK\"\nmsgstr \"\"\n"; f.record(ITEMS, "crop1")["name"] = "ITEM_BLANK"; },
     "\"ITEM_BLANK\" has no English text"},
    {"MalformedEnglish", [](ContentFixture& f) { f.english += "msgid \"ITEM_X\"\nmsgstr Broken\n"; },
     "translations/en.po: file: malformed"},
    {"ItemFrameOutsideSheet", [](ContentFixture& f) { f.record(ITEMS, "crop1")["frame"] = 512; },
     "sprite frame 512 of \"frame\" is outside the items sheet"},
    {"NegativeFrame", [](ContentFixture& f) { f.record(ITEMS, "crop1")["frame"] = -1; },
     "sprite frame -1 of \"frame\" is outside the items sheet"},
    {"ConstructionFrameOutsideSheet",
     [](ContentFixture& f) { f.record(ITEMS, "WN8IQ")["construction_frame"] = 192; },
     "outside the construction sheet"},
    {"ConstructionWithoutAPicture", [](ContentFixture& f) { f.record(ITEMS, "WN8IQ").erase("construction_frame"); },
     "items \"WN8IQ\": a construction without a picture"},
    {"ConstructionWithoutAScene",
     [](ContentFixture& f) {
         // Both fields are set together, because a construction without a picture and a picture
         // without a construction are faults of their own. What remains is that the code's
         // catalogue has no scene for crop1.
         f.record(ITEMS, "crop1")["construction"] = true;
         f.record(ITEMS, "crop1")["construction_frame"] = 7;
     },
     "items \"crop1\": a construction that is no tile and has no scene in the construction catalogue"},
    {"PictureOfNoConstruction", [](ContentFixture& f) { f.record(ITEMS, "crop1")["construction_frame"] = 7; },
     "items \"crop1\": has a picture on the construction sheet but is no construction"},
    {"ConstructionFrameUnderAPreviewPicture",
     [](ContentFixture& f) { f.record(ITEMS, "WN8IQ")["construction_frame"] = 12; },  // the street lamp's lower half
     "sprite frame 12 of \"construction_frame\" lies under the preview picture of \"4F9GV\""},
    {"ConstructionFrameOfASapling",
     [](ContentFixture& f) { f.record(ITEMS, "WN8IQ")["construction_frame"] = 54; },
     "sprite frame 54 of \"construction_frame\" is a sapling's"},
    {"PlantStagesPastSheetEdge", [](ContentFixture& f) { f.record(PLANTS, "plnt1")["frame_x"] = 5; },
     "outside the plants sheet"},
    {"TreeLeafSheetMissing", [](ContentFixture& f) { f.db[2]["oak_t"]["resource"] = 5; },
     "outside the 5 sheets"},
    {"RecipeProductMissing", [](ContentFixture& f) { f.record(CRAFTS, "rcp01")["produce"] = "gone3"; },
     "the product \"gone3\" does not exist"},
    {"RecipeIngredientMissing",
     [](ContentFixture& f) { f.record(CRAFTS, "rcp01")["ingredients"] = "{\"8c-jn\": 4, \"gone4\": 1}"; },
     "the ingredient \"gone4\" does not exist"},
    {"RecipeIngredientCountZero",
     [](ContentFixture& f) { f.record(CRAFTS, "rcp01")["ingredients"] = "{\"8c-jn\": 0}"; },
     "has no whole count of at least 1"},
    {"ExpansionIngredientMissing",
     [](ContentFixture& f) {
         // Takes over a complete recipe first and then changes its ingredients, so no field is
         // missing. The expected text begins with the name of the expansion file, which shows that
         // recipes there are checked and reported under their own file.
         f.expansion["rcp01"] = f.record(CRAFTS, "rcp01");
         f.expansion["rcp01"]["ingredients"] = "{\"gone5\": 2}";
     },
     "Far Reaches Crafts.json: crafts \"rcp01\": the ingredient \"gone5\" does not exist"},
    {"BoughtForLessThanItSells", [](ContentFixture& f) { f.record(ITEMS, "crop1")["buy"] = 10; },
     "items \"crop1\": economy: it costs 10 but sells for 30"},
    {"CraftSellsFarAboveItsIngredients", [](ContentFixture& f) { f.record(ITEMS, "WN8IQ")["sell"] = 100; },
     "crafts \"rcp01\": economy: the product sells for 100"},
    {"RecipeWithFiveIngredients",
     [](ContentFixture& f) {
         // The five items all exist and have a count of 1, so it is their number alone that goes
         // over the limit of 4.
         f.record(CRAFTS, "rcp01")["ingredients"] =
             "{\"8c-jn\": 1, \"Hy8Ni\": 1, \"seed1\": 1, \"crop1\": 1, \"sapl1\": 1}";
     },
     "crafts \"rcp01\": more than 4 ingredients"},
    {"RecipeWithoutAPose", [](ContentFixture& f) { f.record(CRAFTS, "rcp01")["material"] = 4; },
     "crafts \"rcp01\": field \"material\" is 4"},
    {"TravelSuppliesOfTheWrongBasket",
     [](ContentFixture& f) {
         // Four steps are needed: the travel supplies 2nJG6 must exist as an item, the stone gets
         // basket 2, and the recipe is turned to make the supplies from that stone. The basket
         // rule is tied to this product, so the same ingredient in the chair's recipe would not
         // show it.
         f.record(ITEMS, "2nJG6") = {{"name", "ITEM_STONE"}, {"description", "ITEM_STONE_DESC"}, {"frame", 8}};
         f.record(ITEMS, "Hy8Ni")["basket"] = 2;
         f.record(CRAFTS, "rcp01")["produce"] = "2nJG6";
         f.record(CRAFTS, "rcp01")["ingredients"] = "{\"Hy8Ni\": 1}";
     },
     "the travel supplies' ingredient \"Hy8Ni\" is not of basket 1"},
    {"AnimalHouseInTheShopTable", [](ContentFixture& f) {
         // Name and description borrow the stone's keys, which have English text, and frame 9 is
         // free in the fixture. That leaves the "shop" field as the thing to be found.
         f.record(ITEMS, "jCkaZ") = {{"name", "ITEM_STONE"}, {"description", "ITEM_STONE_DESC"}, {"frame", 9}, {"shop", 2},
                                     {"shop_type", 3}};
     },
     "items \"jCkaZ\": has a \"shop\" tier"},
    {"HouseTallerThanThePlan",
     [](ContentFixture& f) {
         // The house gets an item record under the same id as well as its record in table 6. The
         // size is a text holding a pair, here 3 by 6, and the other fields are filled so that the
         // fault is about the size.
         f.record(ITEMS, "7eF2-") = {{"name", "ITEM_STONE"}, {"description", "ITEM_STONE_DESC"}, {"frame", 9}};
         f.db[6]["7eF2-"] = {{"name", "ITEM_STONE"}, {"description", "ITEM_STONE_DESC"}, {"size", "(3, 6)"}, {"empty", "[]"}};
     },
     "houses \"7eF2-\": field \"size\" is not"},
    {"CookingLosesMoney", [](ContentFixture& f) { f.db[10]["crop1"] = {{"produce", "Hy8Ni"}}; },
     "recipes \"crop1\": economy: the product sells for no more than the input"},
    // A supply crate has eight cells, one a requirement, and adds an item into every cell that
    // names it.
    {"BundleOfNineRequirements",
     [](ContentFixture& f) {
         // Nine entries, one above the limit of eight. The comma goes before each entry but the
         // first, and the closing bracket is added where the text is stored. The entries all name
         // the stone; the case looks just for the message about the length.
         std::string list = "[";
         for (int i = 0; i < 9; ++i) list += std::string(i ? ", " : "") + "{\"id\": \"Hy8Ni\", \"count\": 1}";
         f.db[SUPPLY_BUNDLES]["bund1"] = {{"name", "ITEM_STONE"}, {"requirements", list + "]"}};
     },
     "is not a list of 1 to 8 requirements"},
    {"BundleOfAnUnknownItem",
     [](ContentFixture& f) {
         // The count of 2 is valid, so the unknown item is what has to be reported.
         f.db[SUPPLY_BUNDLES]["bund1"] = {{"name", "ITEM_STONE"}, {"requirements", "[{\"id\": \"gone6\", \"count\": 2}]"}};
     },
     "the required item \"gone6\" has no record in items"},
    {"BundleCountBelowOne",
     [](ContentFixture& f) {
         // The item exists here; the count of 0 alone makes the requirement malformed.
         f.db[SUPPLY_BUNDLES]["bund1"] = {{"name", "ITEM_STONE"}, {"requirements", "[{\"id\": \"Hy8Ni\", \"count\": 0}]"}};
     },
     "a requirement is not {\"id\": item id, \"count\": whole count}"},
    {"BundleNamesAnItemTwice",
     [](ContentFixture& f) {
         // The two stone entries have wood between them, so the repeat must be found even when the
         // entries are not neighbours.
         f.db[SUPPLY_BUNDLES]["bund1"] = {
             {"name", "ITEM_STONE"},
             {"requirements", "[{\"id\": \"Hy8Ni\", \"count\": 2}, {\"id\": \"8c-jn\", \"count\": 1}, "
                              "{\"id\": \"Hy8Ni\", \"count\": 3}]"}};
     },
     "supply_bundles \"bund1\": the item \"Hy8Ni\" is required twice"},
};

// The second argument names each test after its row instead of its number, so a failing or
// filtered case reads as "Faults/ContentCheckFaultTest.FindsTheFault/NotJson".
INSTANTIATE_TEST_SUITE_P(Faults, ContentCheckFaultTest, ::testing::ValuesIn(BROKEN_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The preview pictures of the larger constructions share one sheet with the placed frames: each
// must lie on the sheet's frame grid, inside it, apart from the others and from the saplings, and
// name a construction the code knows.
TEST(ContentCheckTest, ConstructionPreviewRegionsTileTheSheetApart) {
    using SheetLayout::FRAME_SIZE;
    const auto& grid = SheetLayout::CONSTRUCTIONS;
    // One entry for each frame of the sheet, holding the name of whoever covers it; an empty
    // string means that the frame is free.
    std::vector<std::string> owner(static_cast<size_t>(grid.frames()));
    // The saplings are entered first, so a region that covers one is reported as overlapping "a
    // sapling".
    for (const int frame : {SheetLayout::TREE_SAPLING_FRAMES[0], SheetLayout::TREE_SAPLING_FRAMES[1],
                            SheetLayout::BUSH_SAPLING_FRAME})
        owner[static_cast<size_t>(frame)] = "a sapling";
    for (const auto& r : SheetLayout::CONSTRUCTION_REGIONS) {
        const std::string id(r.id);
        EXPECT_TRUE(std::any_of(ItemIds::all.begin(), ItemIds::all.end(), [&](const auto& c) { return c.id == r.id; }))
            << id;
        // For values that are not negative, the sum of the remainders is 0 only when each of them
        // is: with 16-pixel frames an x of 24 leaves 8. Negative values, whose remainders could
        // cancel others out, are ruled out by the next check.
        EXPECT_EQ(r.x % FRAME_SIZE + r.y % FRAME_SIZE + r.width % FRAME_SIZE + r.height % FRAME_SIZE, 0) << id;
        // This and the next two are fatal, because the loops below use the rectangle to index
        // `owner`, and one outside the sheet would reach past its end.
        ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0) << id;
        ASSERT_LE(r.x + r.width, grid.columns * FRAME_SIZE) << id;
        ASSERT_LE(r.y + r.height, grid.rows * FRAME_SIZE) << id;
        // Compares addresses, so the lookup must return this very entry. A second region with the
        // same id would fail here, since the lookup cannot return both. It also needs `r` to be a
        // reference, as a copy would have another address.
        EXPECT_EQ(SheetLayout::construction_region(r.id), &r) << id;
        // Runs over rows of frames with the end left out: with 16-pixel frames, y 16 and height 32
        // cover rows 1 and 2.
        for (int y = r.y / FRAME_SIZE; y < (r.y + r.height) / FRAME_SIZE; ++y) {
            for (int x = r.x / FRAME_SIZE; x < (r.x + r.width) / FRAME_SIZE; ++x) {
                auto& cell = owner[static_cast<size_t>(y * grid.columns + x)];
                EXPECT_TRUE(cell.empty()) << id << " overlaps " << cell;
                // Claims the frame even after an overlap, so a third region on it is reported
                // against the latest owner.
                cell = id;
            }
        }
    }
    // Null is the answer for a construction that has no larger preview picture.
    EXPECT_EQ(SheetLayout::construction_region(ItemIds::wooden_chair_id), nullptr);
}

// Four ids are asked for and one is found. The others fail in different ways: nope1 is in no
// table, plnt1 exists but as a plant and not an item, and crop1 is an item and not a house. An id
// must therefore be in the named table, not just anywhere.
TEST(ContentCheckTest, IdsTheCodeNamesMustHaveRecords) {
    ContentFixture fixture;
    const auto faults = fixture.check({{"Hy8Ni", "items", "stone"},
                                       {"nope1", "", "the constant nope_id"},
                                       {"plnt1", "items", "a crop item"},
                                       {"crop1", "houses", "a house style"}});
    EXPECT_EQ(faults.size(), 3u) << joined(faults);
    const std::string all = joined(faults);
    EXPECT_NE(all.find("\"nope1\" (the constant nope_id) has no record"), std::string::npos) << all;
    EXPECT_NE(all.find("\"plnt1\" (a crop item) has no record in items"), std::string::npos) << all;
    EXPECT_NE(all.find("\"crop1\" (a house style) has no record in houses"), std::string::npos) << all;
}

// The fourth value of a required id is the lowest "buy" it may have. The fixture's seed costs 10
// and would just pass, so it is lowered to 5; crop1 has no "buy" at all.
TEST(ContentCheckTest, MerchantOffersNeedABuyOfTen) {
    ContentFixture fixture;
    fixture.record(ITEMS, "seed1")["buy"] = 5;
    const auto faults = fixture.check({{"seed1", "items", "travelling merchant offer", 10.0}, {"crop1", "items", "offer", 10.0}});
    // Fatal, because the lines below index the list. They also rely on the faults coming in the
    // order in which the ids were asked for.
    ASSERT_EQ(faults.size(), 2u) << joined(faults);
    EXPECT_NE(faults[0].find("\"seed1\" (travelling merchant offer) has no \"buy\" of at least 10"), std::string::npos);
    // A record without a price cannot be priced either.
    EXPECT_NE(faults[1].find("\"crop1\""), std::string::npos);
}

// One key has a text and one has not, so exactly one fault shows that the present key is accepted
// and the absent one is reported.
TEST(ContentCheckTest, TextsTheCodeShowsNeedEnglish) {
    ContentFixture fixture;
    fixture.english += "msgid \"UI_SHOWN\"\nmsgstr \"Shown\"\n";
    // Goes around check(), which passes no texts. The first list is empty because no ids are
    // required here.
    const auto faults = ContentCheck({}, {"UI_SHOWN", "UI_MISSING"}).run(fixture.write_all());
    ASSERT_EQ(faults.size(), 1u) << joined(faults);
    // Compares the whole line, which fixes its form: the file, the part it concerns, then the
    // message.
    EXPECT_EQ(faults[0], "translations/en.po: code: translation key \"UI_MISSING\" has no English text");
}

TEST(ContentCheckTest, ExpansionRecipesCountForById) {
    ContentFixture fixture;
    // The recipe is entered under an id that the main database does not have, so it can be found
    // only through the expansion file.
    fixture.expansion["xrc01"] = fixture.record(CRAFTS, "rcp01");
    EXPECT_TRUE(fixture.check({{"xrc01", "", "an expansion recipe"}}).empty());
}

// The folder is never made, so the expansion and the translations are missing as well. The one
// expected fault means that a missing database is reported alone, without a trail of faults that
// follow from it.
TEST(ContentCheckTest, MissingDatabaseIsOneFault) {
    const auto faults = ContentCheck({}).run((std::filesystem::temp_directory_path() / "qm-content-nowhere").string());
    ASSERT_EQ(faults.size(), 1u) << joined(faults);
    EXPECT_NE(faults[0].find("Quillmoor DB.json: file: missing"), std::string::npos) << faults[0];
}

}  // namespace
}  // namespace qm
