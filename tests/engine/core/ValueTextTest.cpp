/*
 * Checks a text format for values that is close to JSON but also has bare vectors such as (1, 2).
 * The tests read texts into values, write them back, and compare both ways. A vector is held as a
 * string in one exact spelling, and that spelling decides whether the writer leaves out the
 * quotes. Refusals carry a line and column, handed to the caller's error string if there is one
 * and logged otherwise.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/ValueText.h"

using namespace qm;

TEST(ValueText, ReadsEveryAllowedKind) {
    struct Case {
        const char* text;
        Value expected;
    };
    const Case cases[] = {
        {"12", 12.0},
        {" -0.5 ", -0.5},
        {"2E3", 2000.0},
        {"true", true},
        {"false", false},
        {"null", Value()},
        {R"("a\n\"b\"")", "a\n\"b\""},
        {R"("\u00e9\ud83d\ude00")", "\xC3\xA9\xF0\x9F\x98\x80"},
        {"(1, 2)", "(1, 2)"},
        {"( -1.5 ,\t2e1 )", "(-1.5, 20)"},
        {"[]", Value::array()},
        {"{}", Value::object()},
        {R"([1, "x", [2, (0, 1)]])", Value::array({1.0, "x", Value::array({2.0, "(0, 1)"})})},
        {R"({"Hy8Ni": 2, "": {"k": [true]}})", Value::object({{"Hy8Ni", 2.0}, {"", Value::object({{"k", Value::array({true})}})}})},
        {"[[5, 120], [2, 60.5]]", Value::array({Value::array({5.0, 120.0}), Value::array({2.0, 60.5})})},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<Value> v = ValueText::parse(c.text, &error);
        ASSERT_TRUE(v) << c.text << ": " << error;
        EXPECT_EQ(*v, c.expected) << c.text;
        if (v->is_number()) {
            // Checked apart from the equality, to catch a number that was stored as an integer but
            // compares equal to the expected one.
            EXPECT_TRUE(v->is_number_float()) << c.text;
        }
    }
}

TEST(ValueText, DictionariesKeepTheirOrder) {
    const std::optional<Value> v = ValueText::parse(R"({"z": 1, "a": 2, "m": 3})");
    ASSERT_TRUE(v);
    // The keys are out of alphabetical order, so a container that sorts them would fail here.
    EXPECT_EQ(ValueText::write(*v), R"({"z": 1, "a": 2, "m": 3})");
}

TEST(ValueText, RoundTrips) {
    // Text to value to text gives the canonical text back.
    const char* canonical[] = {
        R"([(1, 2), (-0.5, 1e+20)])",
        R"({"empty": [(0, 1), (2, 1)], "size": (3, 3), "name": "Big house"})",
        R"([{"id": "Hy8Ni", "count": 5}, null, false, "(not a vector"])",
    };
    for (const char* text : canonical) {
        const std::optional<Value> v = ValueText::parse(text);
        ASSERT_TRUE(v) << text;
        // "(not a vector" keeps its quotes, while a string in the exact vector form is written
        // bare.
        EXPECT_EQ(ValueText::write(*v), text);
    }
    // Value to text to value is exact, vectors and look-alike strings included.
    Value v = Value::object();
    v["pos"] = ValueText::from_vector2({-16.25, 8});
    v["list"] = Value::array({1.5, "", "tab\there", Value::array(), Value::object()});
    v[""] = "\"quoted\" and \\ backslash";
    v["near_vector"] = "(1,2)";  // not the stored form of a vector, so it stays a string
    const std::optional<Value> back = ValueText::parse(ValueText::write(v));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, v);
    EXPECT_EQ(ValueText::to_vector2((*back)["pos"]), Vector2(-16.25, 8));
}

TEST(ValueText, RefusesEverythingElseWithAReason) {
    // Some of these would pass in a laxer reader: a comma before the closing bracket, a key given
    // twice, a leading zero or plus sign, text after a complete value. "1e999" is well formed but
    // too large for a double.
    const char* cases[] = {
        "",
        "   ",
        "Object(1)",
        "Vector2(1, 2)",
        "Color(1, 0, 0)",
        "inf",
        "nan",
        "[1, 2",
        "[1,]",
        "[1 2]",
        R"({"a" 1})",
        "{a: 1}",
        "{1: 2}",
        R"({"a": 1,})",
        R"({"a": 1, "a": 2})",
        "(1)",
        "(1, 2, 3)",
        R"(("a", 1))",
        "((1, 2), 3)",
        "01",
        "1.",
        ".5",
        "+1",
        "1e",
        "-",
        "1e999",
        "'x'",
        R"("abc)",
        R"("\x")",
        R"("\ud800")",
        R"("\udc00x")",
        R"("\u12")",
        "\"line\nbreak\"",
        "\"bad \xC0\xAF utf8\"",
        "[1] 2",
        "12abc",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(ValueText::parse(text, &error)) << text;
        EXPECT_NE(error.find("line 1, column"), std::string::npos) << text << " -> " << error;
    }
}

TEST(ValueText, ErrorsArePrintedWithTheirPlace) {
    // Must exist before the parse, which gets no error string and therefore logs its refusal.
    LogCapture log;
    EXPECT_FALSE(ValueText::parse("{\n  \"a\": [1, 2,\n  Object()]\n}"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("unknown word 'Object'"), std::string::npos) << log.lines()[0];
    // Both counts start at 1: two spaces come before "Object" on the third line.
    EXPECT_NE(log.lines()[0].find("line 3, column 3"), std::string::npos) << log.lines()[0];
}

TEST(ValueText, NestingIsBounded) {
    // Opens `depth` arrays inside each other and closes them all, so only the depth can make the
    // text fail.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ValueText::parse(nested(ValueText::kMaxDepth)));
    std::string error;
    EXPECT_FALSE(ValueText::parse(nested(ValueText::kMaxDepth + 1), &error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos);
    // Only the refusal is checked here, not its wording.
    EXPECT_FALSE(ValueText::parse(std::string(1000000, '{'), &error));
}

TEST(ValueText, Vectors) {
    EXPECT_EQ(ValueText::parse_vector2("(3, -4.5)"), Vector2(3, -4.5));
    // Vector2's own text must parse back to the same doubles, small exponents included.
    EXPECT_EQ(ValueText::parse_vector2(Vector2(0.1, 1e-7).to_string()), Vector2(0.1, 1e-7));
    std::string error;
    EXPECT_FALSE(ValueText::parse_vector2("[3, 4]", &error));
    EXPECT_FALSE(ValueText::parse_vector2("(3, 4) x", &error));
    LogCapture log;
    EXPECT_FALSE(ValueText::to_vector2(Value(3.0)));
    EXPECT_FALSE(ValueText::to_vector2(Value("(a, b)")));
    // to_vector2 takes no error string, so the number and the malformed string log one line each.
    EXPECT_EQ(log.lines().size(), 2u);
}
