#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Value.h"

using namespace qm;

namespace {

std::vector<std::string> keys_of(const Value& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Dictionaries below, at and well past the size where the index starts.
class OrderedObjectSizes : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(OrderedObjectSizes, KeepsOrderAndFindsEveryKeyThroughInsertsAndErases) {
    const int n = GetParam();
    Value object = Value::object();
    std::vector<std::string> expected;
    // Inserted in an order unlike any sorting of the keys.
    for (int i = 0; i < n; ++i) {
        const std::string key = "k" + std::to_string((i * 7919) % n);
        object[key] = i;
        expected.push_back(key);
    }
    ASSERT_EQ(object.size(), static_cast<size_t>(n));
    EXPECT_EQ(keys_of(object), expected);
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(object.contains(expected[i])) << expected[i];
        EXPECT_EQ(object[expected[i]], i);
    }
    EXPECT_FALSE(object.contains("missing"));
    EXPECT_EQ(object.find("missing"), object.end());

    // Setting a key again keeps its place.
    object[expected.front()] = "again";
    EXPECT_EQ(keys_of(object), expected);
    EXPECT_EQ(object.at(expected.front()), "again");

    // Every third key erased: the rest keep their order and are still found; erased keys are not.
    std::vector<std::string> kept;
    for (int i = 0; i < n; ++i) {
        if (i % 3 == 0) {
            EXPECT_EQ(object.erase(expected[i]), 1u);
        } else {
            kept.push_back(expected[i]);
        }
    }
    EXPECT_EQ(keys_of(object), kept);
    for (int i = 0; i < n; ++i) EXPECT_EQ(object.contains(expected[i]), i % 3 != 0) << expected[i];

    // Copies and moves find keys as the original does, and a key added after comes last.
    Value copy = object;
    Value moved = std::move(copy);
    moved["new"] = true;
    EXPECT_EQ(keys_of(moved).back(), "new");
    for (const std::string& key : kept) EXPECT_TRUE(moved.contains(key)) << key;
    EXPECT_TRUE(moved.contains("new"));
    EXPECT_FALSE(object.contains("new"));
    EXPECT_NE(moved, object);
    moved.erase("new");
    EXPECT_EQ(moved, object);

    object.clear();
    EXPECT_TRUE(object.empty());
    EXPECT_FALSE(object.contains(kept.empty() ? "k0" : kept.front()));
    object["after"] = 1;
    EXPECT_EQ(keys_of(object), std::vector<std::string>{"after"});
}

INSTANTIATE_TEST_SUITE_P(Sizes, OrderedObjectSizes, ::testing::Values(1, 5, 16, 17, 40, 5000));

TEST(OrderedObject, AListWithARepeatedKeyFindsItsFirstEntry) {
    // Built whole from a list, as the JSON library may: the first of two equal keys is the
    // one found, with or without the index.
    for (int extra : {0, 40}) {
        std::vector<std::pair<const std::string, Value>> list{{"twice", 1}, {"other", 2}, {"twice", 3}};
        for (int i = 0; i < extra; ++i) list.emplace_back("x" + std::to_string(i), i);
        const Value object(Value::object_t(list.begin(), list.end()));
        EXPECT_EQ(object.size(), list.size());
        EXPECT_EQ(object["twice"], 1) << extra;
    }
}

TEST(OrderedObject, MergingAndUpdatingKeepTheIndexRight) {
    Value a = Value::object();
    Value b = Value::object();
    for (int i = 0; i < 30; ++i) a["a" + std::to_string(i)] = i;
    for (int i = 20; i < 60; ++i) b["a" + std::to_string(i)] = -i;
    a.update(b);
    ASSERT_EQ(a.size(), 60u);
    EXPECT_EQ(a["a5"], 5);
    EXPECT_EQ(a["a25"], -25);
    EXPECT_EQ(a["a59"], -59);
    a.insert(b.begin(), b.end());  // keys already there stay as they are
    EXPECT_EQ(a.size(), 60u);
    a.erase(a.find("a0"), a.find("a3"));
    EXPECT_FALSE(a.contains("a0"));
    EXPECT_FALSE(a.contains("a2"));
    EXPECT_EQ(a["a3"], 3);
    EXPECT_EQ(a["a59"], -59);
    EXPECT_EQ(a.size(), 57u);
}
