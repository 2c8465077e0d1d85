#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Json.h"
#include "engine/core/LogCapture.h"

using namespace qm;

TEST(Json, EveryNumberIsARealAndOrderIsKept) {
    const std::optional<Value> v = Json::parse(R"({"z": 3, "a": [1, -2, 0.5], "seed": 4202535822, "big": 12345678901234567})");
    ASSERT_TRUE(v);
    EXPECT_TRUE((*v)["z"].is_number_float());
    EXPECT_TRUE((*v)["a"][1].is_number_float());
    EXPECT_TRUE((*v)["seed"].is_number_float());
    EXPECT_EQ((*v)["seed"].get<double>(), 4202535822.0);
    EXPECT_EQ((*v)["a"][1].get<double>(), -2.0);
    std::vector<std::string> keys;
    for (auto it = v->begin(); it != v->end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "seed", "big"}));
}

TEST(Json, WritesWholeRealsWithoutFractionInBothForms) {
    Value v = Value::object();
    v["nodes"] = Value::array({Value::object({{"count", 3.0}, {"pos", "(16, -8)"}})});
    v["version"] = 0.2;
    v["empty"] = Value::array();
    v["none"] = Value::object();
    EXPECT_EQ(Json::stringify(v), R"j({"nodes":[{"count":3,"pos":"(16, -8)"}],"version":0.2,"empty":[],"none":{}})j");
    EXPECT_EQ(Json::stringify_pretty(v, "  "),
              "{\n"
              "  \"nodes\": [\n"
              "    {\n"
              "      \"count\": 3,\n"
              "      \"pos\": \"(16, -8)\"\n"
              "    }\n"
              "  ],\n"
              "  \"version\": 0.2,\n"
              "  \"empty\": [],\n"
              "  \"none\": {}\n"
              "}");
    EXPECT_EQ(Json::stringify(Value(-0.0)), "0");
    EXPECT_EQ(Json::stringify(Value(1e20)), "1e+20");
    EXPECT_EQ(Json::stringify(Value(7)), "7");
}

TEST(Json, TextThatJsonCannotHoldIsMadeSafe) {
    EXPECT_EQ(Json::stringify(Value(std::numeric_limits<double>::quiet_NaN())), "null");
    EXPECT_EQ(Json::stringify(Value(std::numeric_limits<double>::infinity())), "null");
    EXPECT_EQ(Json::stringify(Value("a\"b\\c\n\x01")), R"("a\"b\\c\n\u0001")");
    // A label with broken UTF-8 (say, from an old save) must not stop the whole save.
    EXPECT_EQ(Json::stringify(Value(std::string("ok\xff"))), "\"ok\xEF\xBF\xBD\"");
    EXPECT_EQ(Json::stringify(Value("\xC3\xA9t\xC3\xA9")), "\"\xC3\xA9t\xC3\xA9\"");
}

TEST(Json, RoundTripKeepsTheValue) {
    const std::string text =
        R"({"nodes":[{"filename":"src/Objects/Tree","path":"/root/Game/LevelGenerator/Tree","meta":{"":1,"tree_id":"a1b2c"},"hp":2.5}],"version":0.2,"flags":[true,false,null],"text":"snow \u2603"})";
    const std::optional<Value> v = Json::parse(text);
    ASSERT_TRUE(v);
    const std::optional<Value> again = Json::parse(Json::stringify(*v));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *v);
    EXPECT_EQ(Json::parse(Json::stringify_pretty(*v)), v);
}

TEST(Json, MalformedTextIsRefusedWithAReason) {
    const char* cases[] = {"", "   ", "{", R"({"a":1,})", "[1 2]", "{'a':1}", "tru", R"({"a":1} x)", "1e999",
                           "\"\xff\"", "NaN"};
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(Json::parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    LogCapture log;
    EXPECT_FALSE(Json::parse("[1,"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("JSON"), std::string::npos);
}

TEST(Json, NestingIsBounded) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::parse(nested(Json::kMaxDepth)));
    std::string error;
    EXPECT_FALSE(Json::parse(nested(Json::kMaxDepth + 1), &error));
    EXPECT_NE(error.find("nested"), std::string::npos);
    // Far deeper than any stack could take if it were followed.
    EXPECT_FALSE(Json::parse(nested(1000000), &error));
}
