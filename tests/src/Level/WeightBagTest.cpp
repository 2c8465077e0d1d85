#include "Level/WeightBag.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Json.h"
#include "engine/core/Random.h"

namespace qm::test {
namespace {

Value table_of(std::initializer_list<const char*> ids) {
    Value t = Value::object();
    for (const char* id : ids) t[id] = Value::object();
    return t;
}

TEST(WeightBagTest, TheFirstKindStartsAtZeroAndAPickCostsSevenHundredFifty) {
    WeightBag bag;
    bag.fill_from_table(table_of({"first", "b", "c", "d"}));
    EXPECT_EQ(*bag.weight("first"), 0.0);
    Random random(5);
    const std::string picked = *bag.pick(random);
    EXPECT_NE(picked, "first");
    // The second pick then weighs the first kind 250 against 1000 for each other.
    for (const auto& [id, w] : bag.entries()) {
        EXPECT_EQ(w, id == "first" ? 0.0 : id == picked ? 250.0 : 1000.0) << id;
    }
    bag.pick(random);
    bag.pick(random);
    bag.pick(random);
    double total = 0.0;
    for (const auto& entry : bag.entries()) total += entry.second;
    EXPECT_DOUBLE_EQ(total, 3 * 1000.0 - 4 * 750.0);
}

TEST(WeightBagTest, ALongRunNeverGivesTheFirstKindNorNothing) {
    // Twenty trees from a table of three: two kinds, the weights long below zero.
    WeightBag bag;
    bag.fill_from_table(table_of({"first", "b", "c"}));
    Random random(99);
    std::map<std::string, int> counts;
    for (int i = 0; i < 20; ++i) ++counts[bag.pick(random).value_or("")];
    EXPECT_EQ(counts.count("first"), 0u);
    EXPECT_EQ(counts.count(""), 0u);
    EXPECT_GT(counts["b"], 0);
    EXPECT_GT(counts["c"], 0);
    EXPECT_EQ(counts["b"] + counts["c"], 20);
    EXPECT_LT(*bag.weight("b"), 0.0);
}

TEST(WeightBagTest, EdgeBags) {
    Random random(1);
    WeightBag empty;
    EXPECT_FALSE(empty.pick(random).has_value());

    // A lone kind is picked even though it is the first.
    WeightBag lone;
    lone.fill_from_table(table_of({"only"}));
    EXPECT_EQ(*lone.pick(random), "only");
    EXPECT_EQ(*lone.pick(random), "only");
    EXPECT_EQ(*lone.weight("only"), -1500.0);

    // A restored bag where only the first kind weighs anything gives the first.
    WeightBag restored;
    ASSERT_TRUE(restored.from_value(*Json::parse(R"({"first": 10, "b": -500, "c": 0})")));
    EXPECT_EQ(*restored.pick(random), "first");
}

TEST(WeightBagTest, ItsValueKeepsOrderAndRealsAndSkipsWhatIsNotANumber) {
    WeightBag bag;
    ASSERT_TRUE(bag.from_value(*Json::parse(R"({"z": 1000, "a": -250.5, "bad": "x", "n": null, "k": 0})")));
    ASSERT_EQ(bag.entries().size(), 3u);
    EXPECT_EQ(bag.entries()[0].first, "z");
    EXPECT_EQ(bag.entries()[1].second, -250.5);
    EXPECT_EQ(bag.entries()[2].first, "k");
    const Value back = *Json::parse(Json::stringify(bag.to_value()));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back.begin().key(), "z");
    EXPECT_EQ(back["a"].get<double>(), -250.5);
    EXPECT_FALSE(bag.from_value(*Json::parse("[1, 2]")));
    EXPECT_EQ(bag.entries().size(), 3u);
}

}  // namespace
}  // namespace qm::test
