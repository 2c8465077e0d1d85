/*
 * Tests the item database from loading to lookup, and the rewards drawn from surprise eggs. Most
 * database tests fill tables in memory, have the fixture write them as JSON to a folder of their
 * own and load that folder, so the real parsing runs too; the tables must therefore be filled
 * before the load. One test reads the shipped database instead, and another a folder that doesn't
 * exist. A bad record or table is expected to be left out while the rest stays usable. The egg
 * tests open thousands of eggs with a fixed seed and compare the observed shares with the weights.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Data/ItemsDb.h"
#include "Utils/ItemIds.h"
#include "engine/core/Json.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using Ids = std::vector<std::string>;

// A recipe record with the given required levels (farming, mining, foraging, crafting, fishing).
Value recipe(const char* produce, const char* ingredients, std::array<double, 5> levels, double count = 1) {
    // The ingredients stay text here, as in the database file; loading is what turns them into an
    // object, so a test can pass broken text to see the recipe refused.
    Value r = {{"produce", produce}, {"count", count}, {"ingredients", ingredients}, {"category", 0},
               {"tier", 1}, {"material", 1}, {"name", "N"}, {"description", "D"}, {"frame", 2}};
    const char* skills[] = {"farming", "mining", "foraging", "crafting", "fishing"};
    for (size_t i = 0; i < 5; ++i) r[skills[i]] = levels[i];
    return r;
}

// A data folder written for one test: a database of 13 tables and, when set, the expansion's crafts.
class ItemsDbFixture : public ::testing::Test {
protected:
    // The folder is named after the running test, so tests don't read each other's files. A slash
    // in the name would act as a path separator and is replaced, and a folder left by an
    // interrupted run is removed first.
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = fs::temp_directory_path() / ("qm-itemsdb-" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        tables = Value::array();
        // A table is found by its position in the list, which is the enum's value, so there must
        // be one entry per table, even when it stays empty.
        for (size_t t = 0; t < ItemsDb::kTableCount; ++t) tables.push_back(Value::object());
    }
    void TearDown() override { fs::remove_all(dir_); }

    Value& table(ItemsDb::Table t) { return tables[static_cast<size_t>(t)]; }

    // Writes what the test has put in the tables and then loads it. Changes made to the tables
    // after this call don't reach the database.
    bool load() {
        write(ItemsDb::kDatabaseFile, Json::stringify(tables));
        if (!crafts.is_null()) write(ItemsDb::kFarReachesCraftsFile, Json::stringify(crafts));
        return db.load(dir_.string());
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

    Value tables;
    Value crafts;  // null: no expansion file
    ItemsDb db;
    fs::path dir_;
};

TEST_F(ItemsDbFixture, ByIdSearchesItemsPlantsSeedlingsTreesBushesThenRecipes) {
    // Each id lives in two tables; by_id must answer with the one it searches first.
    table(ItemsDb::ITEMS)["idA00"] = {{"from", "items"}};
    // This recipe has no "from" field, so if recipes were searched before items the check below
    // would read an empty string instead of "items".
    table(ItemsDb::CRAFTS)["idA00"] = recipe("idA00", "{\"idA00\": 1}", {0, 0, 0, 0, 0});
    table(ItemsDb::PLANTS)["idB00"] = {{"from", "plants"}};
    table(ItemsDb::SEEDLINGS)["idB00"] = {{"from", "seedlings"}};
    table(ItemsDb::SEEDLINGS)["idC00"] = {{"from", "seedlings"}};
    table(ItemsDb::TREES)["idC00"] = {{"from", "trees"}};
    table(ItemsDb::TREES)["idD00"] = {{"from", "trees"}};
    table(ItemsDb::BUSHES)["idD00"] = {{"from", "bushes"}};
    table(ItemsDb::BUSHES)["idE00"] = {{"from", "bushes"}};
    table(ItemsDb::CRAFTS)["idE00"] = recipe("idA00", "{\"idA00\": 1}", {0, 0, 0, 0, 0});
    table(ItemsDb::CRAFTS)["idF00"] = recipe("idA00", "{\"idA00\": 1}", {0, 0, 0, 0, 0});
    table(ItemsDb::HOUSES)["idG00"] = {{"from", "houses"}};
    ASSERT_TRUE(load());

    const std::map<std::string, std::string> expected = {
        {"idA00", "items"}, {"idB00", "plants"}, {"idC00", "seedlings"}, {"idD00", "trees"}, {"idE00", "bushes"}};
    for (const auto& [id, from] : expected) {
        const Value* record = db.by_id(id);
        ASSERT_NE(record, nullptr) << id;
        EXPECT_EQ(record->value("from", ""), from) << id;
    }
    ASSERT_NE(db.by_id("idF00"), nullptr);
    EXPECT_EQ((*db.by_id("idF00"))["produce"], "idA00");
    EXPECT_EQ(db.by_id("idG00"), nullptr) << "houses are not searched";
    EXPECT_EQ(db.by_id(""), nullptr);
    EXPECT_EQ(db.by_id("none0"), nullptr);
}

TEST_F(ItemsDbFixture, LookupsHandOutTheStoredRecord) {
    table(ItemsDb::ITEMS)["item1"] = {{"name", "ITEM_ONE"}};
    table(ItemsDb::HOUSES)["hous1"] = {{"size", "(3, 3)"}};
    ASSERT_TRUE(load());
    // The pointer leads into the database itself: fields added through it must show up in later
    // lookups and in the whole table, and a lookup through a const reference must return the same
    // address.
    Value* item = db.by_id("item1");
    ASSERT_NE(item, nullptr);
    (*item)["id"] = "item1";
    (*item)["tr"] = 3;
    EXPECT_EQ((*db.by_id("item1"))["id"], "item1");
    EXPECT_EQ(db.items_dict()["item1"]["tr"], 3);
    const ItemsDb& reader = db;
    EXPECT_EQ(reader.by_id("item1"), item) << "the reading lookup finds the same record";
    db.get_house("hous1")->erase("size");
    EXPECT_FALSE(db.houses_dict()["hous1"].contains("size"));
}

// Juices and recipes share the key "frt01" but hold different products, so a lookup in the wrong
// table would show. Ability "1" must be null because "1" is only a field inside record "0", not a
// record.
TEST_F(ItemsDbFixture, EachTableAnswersOnlyForItsOwnRecords) {
    table(ItemsDb::ABILITIES)["0"] = {{"1", "[\"ABILITY_A\"]"}};
    table(ItemsDb::ACHIEVEMENTS)["ach01"] = {{"name", "A"}};
    table(ItemsDb::SUPPLY_BUNDLES)["bnd01"] = {{"name", "B"}};
    table(ItemsDb::JUICES)["frt01"] = {{"produce", "jce01"}};
    table(ItemsDb::RECIPES)["frt01"] = {{"produce", "pie01"}};
    ASSERT_TRUE(load());
    ASSERT_NE(db.get_ability("0"), nullptr);
    EXPECT_EQ(db.get_ability("1"), nullptr);
    EXPECT_NE(db.get_achievement("ach01"), nullptr);
    EXPECT_NE(db.get_supply_bundle("bnd01"), nullptr);
    EXPECT_EQ(db.get_supply_bundle("ach01"), nullptr);
    EXPECT_EQ((*db.get_juice("frt01"))["produce"], "jce01");
    EXPECT_EQ((*db.get_recipe("frt01"))["produce"], "pie01");
    EXPECT_EQ(db.get_recipe("jce01"), nullptr);
}

TEST_F(ItemsDbFixture, ExpansionRecipeReplacesTheBaseOneAndIsParsedAlike) {
    table(ItemsDb::CRAFTS)["rcp01"] = recipe("prd01", "{\"wood0\": 4}", {0, 0, 0, 1, 0});
    table(ItemsDb::CRAFTS)["rcp02"] = recipe("prd02", "{\"wood0\": 1}", {0, 0, 0, 1, 0});
    // Giving crafts a value other than null makes load() write the expansion file as well.
    crafts = Value::object();
    crafts["rcp01"] = recipe("prd01", "{\"ston0\": 2, \"wood0\": 1}", {0, 0, 0, 1, 0}, 2);
    crafts["rcp03"] = recipe("prd03", "{\"ston0\": 1}", {0, 0, 0, 1, 0});
    ASSERT_TRUE(load());

    const Value* replaced = db.by_id("rcp01");
    ASSERT_NE(replaced, nullptr);
    // The base recipe has the default count of 1 and the expansion's has 2, so this tells which of
    // the two was kept.
    EXPECT_EQ((*replaced)["count"], 2);
    const Value& ingredients = (*replaced)["ingredients"];
    ASSERT_TRUE(ingredients.is_object());
    EXPECT_EQ(ingredients, Json::parse(R"({"ston0": 2, "wood0": 1})").value());
    EXPECT_TRUE(db.crafts_dict()["rcp02"]["ingredients"].is_object());
    // The replaced recipe keeps its place; new ones follow the base recipes.
    EXPECT_EQ(db.by_proficiency(-1, -1, -1, 1, -1), (Ids{"rcp01", "rcp02", "rcp03"}));
}

TEST_F(ItemsDbFixture, WithoutTheExpansionFileNothingIsMerged) {
    table(ItemsDb::CRAFTS)["rcp01"] = recipe("prd01", "{\"wood0\": 4}", {0, 0, 0, 1, 0});
    ASSERT_TRUE(load());
    EXPECT_EQ(db.crafts_dict().size(), 1u);
    EXPECT_EQ((*db.by_id("rcp01"))["ingredients"]["wood0"], 4);
}

TEST_F(ItemsDbFixture, ProficiencyListsKeepRecipeOrder) {
    // Levels: farming, mining, foraging, crafting, fishing.
    table(ItemsDb::CRAFTS)["r_c2a"] = recipe("p", "{\"w\": 1}", {0, 0, 0, 2, 0});
    // The ids are deliberately not in alphabetical order: "r_all" is added fourth but would sort
    // first, so the lists below fail if the recipes come back sorted by id.
    table(ItemsDb::CRAFTS)["r_f1c"] = recipe("p", "{\"w\": 1}", {1, 0, 0, 1, 0});
    table(ItemsDb::CRAFTS)["r_c2b"] = recipe("p", "{\"w\": 1}", {0, 3, 0, 2, 0});
    table(ItemsDb::CRAFTS)["r_all"] = recipe("p", "{\"w\": 1}", {0, 0, 0, 0, 0});
    table(ItemsDb::CRAFTS)["r_fr3"] = recipe("p", "{\"w\": 1}", {0, 0, 0, 0, 3.7});
    ASSERT_TRUE(load());

    // The first list holds recipes where at least one skill's level equals the asked one; the
    // second holds those where no level is above it. For {1, 0, 0, 2, 0}, "r_c2b" is in the first
    // because its crafting is 2, but not in the second because its mining, 3, exceeds 0. An asked
    // -1 equals no level here, which leaves that skill out of the first list, but every level is
    // above it, so the second list is empty.
    struct Case {
        std::array<int, 5> asked;
        Ids equal;
        Ids at_or_below;
    };
    const Case cases[] = {
        {{-1, -1, -1, 2, -1}, {"r_c2a", "r_c2b"}, {}},
        {{-1, -1, -1, -1, 3}, {"r_fr3"}, {}},  // 3.7 counts as level 3
        {{1, -1, -1, -1, -1}, {"r_f1c"}, {}},
        {{0, 0, 0, 0, 0}, {"r_c2a", "r_f1c", "r_c2b", "r_all", "r_fr3"}, {"r_all"}},
        {{1, 0, 0, 2, 0}, {"r_c2a", "r_f1c", "r_c2b", "r_all", "r_fr3"}, {"r_c2a", "r_f1c", "r_all"}},
        {{5, 5, 5, 5, 5}, {}, {"r_c2a", "r_f1c", "r_c2b", "r_all", "r_fr3"}},
    };
    for (const Case& c : cases) {
        const auto& a = c.asked;
        EXPECT_EQ(db.by_proficiency(a[0], a[1], a[2], a[3], a[4]), c.equal)
            << a[0] << a[1] << a[2] << a[3] << a[4];
        EXPECT_EQ(db.by_proficiency_and_lower(a[0], a[1], a[2], a[3], a[4]), c.at_or_below)
            << a[0] << a[1] << a[2] << a[3] << a[4];
    }
}

TEST_F(ItemsDbFixture, RecipesWithUnusableNumbersAreSkipped) {
    // The other recipes each differ from this one in a single respect: unclosed text, a list in
    // place of an object, an amount of zero, an enormous amount or level, a negative count, text
    // that isn't JSON, or a missing level.
    table(ItemsDb::CRAFTS)["good1"] = recipe("p", "{\"w\": 2}", {0, 0, 0, 0, 0});
    table(ItemsDb::CRAFTS)["text1"] = recipe("p", "{\"w\": 2", {0, 0, 0, 0, 0});
    table(ItemsDb::CRAFTS)["list1"] = recipe("p", "[\"w\", 2]", {0, 0, 0, 0, 0});
    table(ItemsDb::CRAFTS)["zero1"] = recipe("p", "{\"w\": 0}", {0, 0, 0, 0, 0});
    table(ItemsDb::CRAFTS)["huge1"] = recipe("p", "{\"w\": 1e300}", {0, 0, 0, 0, 0});
    table(ItemsDb::CRAFTS)["levl1"] = recipe("p", "{\"w\": 1}", {0, 0, 1e300, 0, 0});
    table(ItemsDb::CRAFTS)["cnt01"] = recipe("p", "{\"w\": 1}", {0, 0, 0, 0, 0}, -3);
    table(ItemsDb::CRAFTS)["code1"] = recipe("p", "{\"w\": Object()}", {0, 0, 0, 0, 0});
    Value no_levels = recipe("p", "{\"w\": 1}", {0, 0, 0, 0, 0});
    no_levels.erase("mining");
    table(ItemsDb::CRAFTS)["nolvl"] = no_levels;
    // The capture must exist before the load, since the skip messages are logged while the recipes
    // are parsed. The load still succeeds, because a bad recipe costs only itself.
    LogCapture log;
    ASSERT_TRUE(load());
    EXPECT_EQ(db.crafts_dict().size(), 1u);
    EXPECT_NE(db.by_id("good1"), nullptr);
    for (const char* id : {"text1", "list1", "zero1", "huge1", "levl1", "cnt01", "code1", "nolvl"}) {
        EXPECT_EQ(db.by_id(id), nullptr) << id;
        EXPECT_TRUE(log.contains(std::string("recipe '") + id + "' skipped")) << id;
    }
    EXPECT_EQ(db.by_proficiency_and_lower(5, 5, 5, 5, 5), Ids{"good1"});
}

TEST_F(ItemsDbFixture, AMalformedTableIsLeftEmptyAndTheOthersKept) {
    table(ItemsDb::ITEMS)["item1"] = {{"name", "ITEM_ONE"}};
    table(ItemsDb::ITEMS)["item2"] = "not a record";
    // Two kinds of damage are tried: "item2" is a single bad record in a good table and is dropped
    // alone, while the trees table is a list, so it is replaced by an empty object that callers
    // can still read.
    tables[static_cast<size_t>(ItemsDb::TREES)] = Value::array({1, 2});
    LogCapture log;
    ASSERT_TRUE(load());
    EXPECT_NE(db.by_id("item1"), nullptr);
    EXPECT_EQ(db.by_id("item2"), nullptr);
    EXPECT_TRUE(db.trees_dict().is_object());
    EXPECT_TRUE(db.trees_dict().empty());
    EXPECT_TRUE(log.contains("(trees) is missing or not an object of records"));
}

TEST_F(ItemsDbFixture, AFileThatIsNoListOfTablesLeavesEverythingEmpty) {
    // The first text is an object where a list of tables is expected, and the second is cut off
    // before its closing bracket. Unlike a single bad table, these make the load itself report
    // failure.
    for (const char* text : {"{\"items\": {}}", "[{\"item1\": {}", ""}) {
        write(ItemsDb::kDatabaseFile, text);
        LogCapture log;
        EXPECT_FALSE(db.load(dir_.string())) << text;
        EXPECT_TRUE(db.items_dict().empty()) << text;
        EXPECT_FALSE(log.lines().empty()) << text;
    }
}

TEST(ItemsDbTest, WithoutTheDatabaseEveryLookupIsNull) {
    ItemsDb db;
    LogCapture log;
    // Nothing creates this folder, so the load fails and each kind of lookup must still answer:
    // null for records, no value for buffs and empty lists for the level searches.
    EXPECT_FALSE(db.load((fs::temp_directory_path() / "qm-itemsdb-nowhere").string()));
    for (size_t t = 0; t < ItemsDb::kTableCount; ++t)
        EXPECT_TRUE(db.table(static_cast<ItemsDb::Table>(t)).empty());
    EXPECT_EQ(db.by_id(ItemIds::stone_id), nullptr);
    EXPECT_EQ(db.get_house("7eF2-"), nullptr);
    EXPECT_EQ(db.get_buff("LZglk"), std::nullopt);
    EXPECT_TRUE(db.by_proficiency(0, 0, 0, 0, 0).empty());
    EXPECT_TRUE(db.by_proficiency_and_lower(5, 5, 5, 5, 5).empty());
}

TEST_F(ItemsDbFixture, BuffsAreParsedStrictly) {
    table(ItemsDb::BUFFS)["food1"] = {{"buffs", "[[0, 120], [3, 60.5]]"}};
    // This text parses as valid JSON, so it must be refused for its values. The next ones fail
    // through an unclosed list, a number in place of text and a number far too large.
    table(ItemsDb::BUFFS)["bad01"] = {{"buffs", "[[7, 10]]"}};
    table(ItemsDb::BUFFS)["bad02"] = {{"buffs", "[[1, 10]"}};
    table(ItemsDb::BUFFS)["bad03"] = {{"buffs", 5}};
    table(ItemsDb::BUFFS)["bad04"] = {{"buffs", "[[1e300, 10]]"}};
    ASSERT_TRUE(load());
    EXPECT_EQ(db.get_buff("food1"), Json::parse("[[0, 120], [3, 60.5]]"));
    EXPECT_EQ(db.get_buff("none1"), std::nullopt);
    // Buffs are parsed when asked for, not at load, which is why a capture begun after the load
    // still sees one line for each of the four bad records.
    LogCapture log;
    for (const char* id : {"bad01", "bad02", "bad03", "bad04"}) EXPECT_EQ(db.get_buff(id), std::nullopt) << id;
    EXPECT_EQ(log.lines().size(), 4u);
}

TEST(ItemsDbTest, ShippedDatabaseHoldsEveryConstantAndParsedRecipes) {
    ItemsDb db;
    ASSERT_TRUE(db.load(QUILLMOOR_SOURCE_DIR));
    for (size_t t = 0; t < ItemsDb::kTableCount; ++t)
        EXPECT_FALSE(db.table(static_cast<ItemsDb::Table>(t)).empty()) << "table " << t;
    // Ties the constants in the code to the shipped data: removing or renaming a record that a
    // constant points to fails here, with the constant's name in the message.
    for (const auto& constant : ItemIds::all) EXPECT_NE(db.by_id(constant.id), nullptr) << constant.name;
    for (const auto& [id, r] : db.crafts_dict().items()) EXPECT_TRUE(r["ingredients"].is_object()) << id;
    // A successful load says nothing about the buffs, since they are parsed on request, so each
    // one is asked for here.
    for (const auto& [id, r] : db.buffs_dict().items()) EXPECT_TRUE(db.get_buff(id).has_value()) << id;
    // The first tree and bush are the ones generation never plants.
    EXPECT_EQ(db.bushes_dict().begin().key(), ItemIds::bare_bush_id);
}

TEST(ItemsDbTest, FiveSurpriseEggs) {
    for (const char* egg : {"EkMKC", "PaUMo", "q3YrC", "lHQMB", "Fhh5h"}) EXPECT_TRUE(ItemsDb::is_festive_consumable(egg));
    // The last id is the first egg's in lower case: ids are compared with case.
    for (const char* other : {"", "xPB3b", "8c-jn", "ekmkc"}) EXPECT_FALSE(ItemsDb::is_festive_consumable(other));
    EXPECT_TRUE(ItemsDb::get_festive_rewards("8c-jn").empty());
}

// Rolls of many eggs: how often each number of rewards and each reward comes up.
struct EggTally {
    // Maps a number of rewards to how many eggs gave that many.
    std::map<size_t, int> rolls;
    std::map<std::string, int> rewards;
    // Rewards drawn over all the eggs. Shares of a single reward are divided by this and not by
    // the eggs opened, since one egg can give up to three.
    int draws = 0;
};

EggTally open_eggs(const char* egg, int times) {
    // The fixed seed makes each run draw the same rewards, so the tolerances below can't fail by
    // chance from one run to the next. A change in the order or number of random draws can still
    // shift the results.
    Random random(1234567);
    EggTally tally;
    for (int i = 0; i < times; ++i) {
        const auto rewards = ItemsDb::get_festive_rewards(egg, random);
        ++tally.rolls[rewards.size()];
        for (const auto& r : rewards) ++tally.rewards[r];
        tally.draws += static_cast<int>(rewards.size());
    }
    return tally;
}

TEST(ItemsDbTest, EggRollsDrawOneToThreeRewards) {
    constexpr int kTimes = 20000;
    struct Case {
        const char* egg;
        std::map<size_t, double> share;  // of the number of rewards
    };
    const Case cases[] = {
        {"EkMKC", {{1, 1.0}}},
        {"PaUMo", {{1, 1.0}}},
        {"q3YrC", {{1, 0.5}, {2, 0.5}}},
        {"lHQMB", {{1, 0.5}, {2, 0.5}}},
        {"Fhh5h", {{1, 0.25}, {2, 0.5}, {3, 0.25}}},
    };
    for (const Case& c : cases) {
        const EggTally tally = open_eggs(c.egg, kTimes);
        // Both directions are needed: this loop catches a number of rewards that isn't listed, and
        // the next one a listed number that comes up too rarely, counting one that was not rolled
        // as 0.
        for (const auto& [count, times] : tally.rolls)
            EXPECT_TRUE(c.share.count(count)) << c.egg << " gave " << count << " rewards";
        for (const auto& [count, share] : c.share)
            EXPECT_NEAR(tally.rolls.count(count) ? tally.rolls.at(count) / double(kTimes) : 0.0, share, 0.02)
                << c.egg << " with " << count << " rewards";
    }
}

TEST(ItemsDbTest, EggRewardsComeWithTheirWeights) {
    // This egg gives one reward each time, so there are 40000 draws. The rare seed is expected in
    // 10 / 4010 of them, about 100, and the tolerance of 0.0015 allows about 60 either way.
    const EggTally small = open_eggs("EkMKC", 40000);
    // Eight rewards of weight 500 and the star fruit seed of weight 10: 4010 in all.
    EXPECT_NEAR(small.rewards.at("8c-jn:10") / double(small.draws), 500.0 / 4010, 0.01);
    EXPECT_NEAR(small.rewards.at("HgWvv:5") / double(small.draws), 500.0 / 4010, 0.01);
    // at() throws on a missing key, so the test stops here with a plain failure if the rare seed
    // was not drawn.
    ASSERT_TRUE(small.rewards.count("VhUF9"));
    EXPECT_NEAR(small.rewards.at("VhUF9") / double(small.draws), 10.0 / 4010, 0.0015);
    EXPECT_EQ(small.rewards.size(), 9u);

    // This egg gives two rewards on average, so about 80000 draws are made. The rarest reward
    // should come up about 105 times; its share, 0.0013, is larger than the tolerance of 0.001, so
    // not drawing it at all fails the check.
    const EggTally big = open_eggs("Fhh5h", 40000);
    // Weights sum to 3805; the rarest, 50 star fruit seeds, has 5.
    EXPECT_NEAR(big.rewards.at("VhUF9:3") / double(big.draws), 500.0 / 3805, 0.01);
    EXPECT_NEAR(big.rewards.at("jVrHI") / double(big.draws), 100.0 / 3805, 0.005);
    EXPECT_NEAR(big.rewards.count("VhUF9:50") ? big.rewards.at("VhUF9:50") / double(big.draws) : 0.0, 5.0 / 3805,
                0.001);
    // Counts the different rewards seen, so it fails both when an entry is added to the egg's
    // table and drawn, and when one stops coming up.
    EXPECT_EQ(big.rewards.size(), 15u);
}

}  // namespace
}  // namespace qm
