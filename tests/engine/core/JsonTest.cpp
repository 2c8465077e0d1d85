/*
 * Checks how Json parses and writes, and holds the quick JsonReader to what the nlohmann library
 * reads. After the plain cases, expect_same_reading() takes a text through JsonReader,
 * library_reading() and Json::parse, which must all refuse it or all give the same value, while
 * expect_same_events() compares the events underneath. This runs over a table of edge cases, over
 * texts with zero bytes or deep nesting, and over randomly damaged texts. The last tests hold
 * exact refusal messages, an object with very many keys, and writing behind text already there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/JsonEvents.h"
#include "engine/core/JsonReader.h"
#include "engine/core/LogCapture.h"

using namespace qm;

TEST(Json, EveryNumberIsARealAndOrderIsKept) {
    const std::optional<Value> v = Json::parse(R"({"z": 3, "a": [1, -2, 0.5], "seed": 4202535822, "big": 12345678901234567})");
    ASSERT_TRUE(v);
    EXPECT_TRUE((*v)["z"].is_number_float());
    EXPECT_TRUE((*v)["a"][1].is_number_float());
    EXPECT_TRUE((*v)["seed"].is_number_float());
    // Past the signed 32-bit range, which ends at 2147483647, but exact in a double.
    EXPECT_EQ((*v)["seed"].get<double>(), 4202535822.0);
    EXPECT_EQ((*v)["a"][1].get<double>(), -2.0);
    // z stays before a: keys come back as written, not sorted.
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
    // The j marks are needed because the text itself contains )" after (16, -8, which would end a
    // plain raw string.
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
    // The sign of a negative zero is dropped in writing, so it reads back as a plain 0.
    EXPECT_EQ(Json::stringify(Value(-0.0)), "0");
    EXPECT_EQ(Json::stringify(Value(1e20)), "1e+20");
    // A Value made from an int is no real, unlike parsed numbers, and is written the same way.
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
    // With no error string to fill, the reason goes to the log instead, as a single line.
    LogCapture log;
    EXPECT_FALSE(Json::parse("[1,"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("JSON"), std::string::npos);
}

TEST(Json, NestingIsBounded) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The bound itself is still allowed: with 512 levels, 512 brackets are read and 513 are
    // refused.
    EXPECT_TRUE(Json::parse(nested(Json::kMaxDepth)));
    std::string error;
    EXPECT_FALSE(Json::parse(nested(Json::kMaxDepth + 1), &error));
    EXPECT_NE(error.find("nested"), std::string::npos);
    // Far deeper than any stack could take if it were followed.
    EXPECT_FALSE(Json::parse(nested(1000000), &error));
}

namespace {

// The library's own reading of `text`, held to the game's rules (every number a real, each
// finite, nesting within the bound): what the quick reader must match. Empty when refused.
std::optional<Value> library_reading(std::string_view text) {
    const auto callback = [](int depth, nlohmann::detail::parse_event_t event, Value& parsed) {
        using Event = nlohmann::detail::parse_event_t;
        // depth counts the containers already open, so the outermost starts at 0 and the 513th at
        // 512, which is the first one refused.
        if ((event == Event::object_start || event == Event::array_start) && depth >= Json::kMaxDepth) {
            // Throwing ends the whole reading; returning false would just drop this value and go
            // on.
            throw std::runtime_error("deep");
        }
        // is_number_integer() holds for unsigned numbers too. "-0" arrives as the integer 0 and so
        // becomes a plain 0.0, while "-0.0" arrives as a real and keeps its sign.
        if (event == Event::value && parsed.is_number_integer()) parsed = parsed.get<double>();
        if (event == Event::value && parsed.is_number_float() && !std::isfinite(parsed.get<double>())) {
            throw std::runtime_error("large");
        }
        return true;
    };
    // The library's own syntax errors and the two thrown above end up alike as an empty result.
    try {
        return Value::parse(text.begin(), text.end(), callback);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Equal kinds, equal keys in equal order, and reals equal to the bit (so -0 differs from 0).
bool identical(const Value& a, const Value& b) {
    // Comes first because the library's == calls the integer 1 and the real 1.0 equal, which would
    // hide a number left unconverted.
    if (a.type() != b.type()) return false;
    if (a.is_number_float()) {
        const double x = a.get<double>();
        const double y = b.get<double>();
        // Plain == would take -0.0 for 0.0.
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    if (a.is_object()) {
        // Equal sizes also keep j from running past the end of b in the walk below. Walking both
        // side by side is what makes the order of keys count.
        if (a.size() != b.size()) return false;
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
            if (i.key() != j.key() || !identical(*i, *j)) return false;
        }
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (!identical(a[i], b[i])) return false;
        }
        return true;
    }
    // Reached by strings, booleans, nulls and numbers that are not reals.
    return a == b;
}

// Every event a reader hands out, as text: kinds, values (reals to the bit) and tokens.
class EventLog {
public:
    bool null() { return note("null"); }
    bool boolean(bool v) { return note(v ? "true" : "false"); }
    bool number_integer(Value::number_integer_t v) { return note("int " + std::to_string(v)); }
    bool number_unsigned(Value::number_unsigned_t v) { return note("unsigned " + std::to_string(v)); }
    // The token is the number as it stood in the text. With the bits beside it, a reader that
    // gives the right value but the wrong source text still differs.
    bool number_float(double v, const std::string& token) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return note("real " + std::to_string(bits) + " " + token);
    }
    bool string(std::string& v) { return note("string " + v); }
    bool binary(Value::binary_t& /*v*/) { return note("binary"); }
    bool key(std::string& k) { return note("key " + k); }
    bool start_object(size_t n) { return note("{" + std::to_string(n)); }
    bool end_object() { return note("}"); }
    bool start_array(size_t n) { return note("[" + std::to_string(n)); }
    bool end_array() { return note("]"); }
    // false ends the library's reading, and sax_parse() then returns false.
    bool parse_error(size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception& /*e*/) {
        return false;
    }
    std::vector<std::string> events;

private:
    // Returning true tells the reader to go on, so a log never cuts a reading short by itself.
    bool note(std::string event) {
        events.push_back(std::move(event));
        return true;
    }
};

// The quick reader's events are the library's, for every text the library reads.
void expect_same_events(std::string_view text, const std::string& shown) {
    EventLog library;
    bool read = false;
    // A refusal can come back as false or as an exception; both count as not read.
    try {
        read = Value::sax_parse(text.begin(), text.end(), &library);
    } catch (const std::exception&) {
        read = false;
    }
    EventLog quick;
    const auto outcome = JsonEvents<EventLog>::read(text, Json::kMaxDepth, quick);
    ASSERT_EQ(outcome == JsonEvents<EventLog>::Outcome::Read, read) << shown;
    // Events are compared for texts that were read. What was handed out before a refusal may
    // differ between the two readers.
    if (read) {
        EXPECT_EQ(quick.events, library.events) << shown;
    }
}

void expect_same_reading(std::string_view text, bool within_depth = true) {
    const std::optional<Value> quick = JsonReader::read(text, Json::kMaxDepth);
    const std::optional<Value> library = library_reading(text);
    // PrintToString() escapes control bytes, so a damaged text can be made out in a failure
    // message.
    const std::string shown = testing::PrintToString(std::string(text));
    // The library's own events know no depth bound; within it, they are the quick reader's.
    if (within_depth) expect_same_events(text, shown);
    // The quick reader reads exactly the texts the library reads, with the same values.
    if (library) {
        ASSERT_TRUE(quick) << shown;
        EXPECT_TRUE(identical(*quick, *library)) << shown << " read as " << quick->dump();
    } else {
        // The message is built when the check fails, and then quick holds a value, so reading
        // through it is sound.
        EXPECT_FALSE(quick) << shown << " read as " << quick->dump();
    }
    // Json::parse gives the library's answer either way.
    const std::optional<Value> parsed = Json::parse(text, nullptr);
    // An ASSERT leaves this helper but not the test that called it, which goes on with its next
    // text unless it looks for failures itself.
    ASSERT_EQ(parsed.has_value(), library.has_value()) << shown;
    if (parsed) {
        EXPECT_TRUE(identical(*parsed, *library)) << shown;
    }
}

// These are plain C strings, so an entry ends at its first zero byte: "[\x00]" is read as "["
// alone. Texts that need a zero byte are built with a length in the test below.
const char* const kReadingCases[] = {
    // numbers: whole ones become reals, "-0" a plain zero, "-0.0" keeps its sign
    "0", "-0", "-0.0", "0.0", "7", "-12", "1.5", "-1.5e3", "2E-2", "1e+2", "123456789012345",
    "1234567890123456", "9007199254740993", "-9223372036854775808", "-9223372036854775809",
    "18446744073709551615", "18446744073709551616", "123456789012345678901234567890", "4202535822",
    "0.1", "3.141592653589793238462643383279", "1e308", "1.7976931348623157e308", "1e309", "1e-310",
    "1e-400", "-1e-400", "0.0000e-999", "-0.00001e-320", "1000000000000000000000e-330", "0.001e311", "1e99999999999999999999", "1e-99999999999999999999", "01", "-", "+1", ".5", "1.", "1e", "1e+", "0x10", "-01", "00", "1.5.2", "--1", "1ee2",
    // literals and whitespace
    "true", "false", "null", "tru", "nul", "True", " \t\r\n[ 1 , 2 ]\n", "[1]\v", "[1]\f", "\xEF\xBB\xBF[1]", "\xEF\xBB[1]", "\xEF\xBB\xBF", " \xEF\xBB\xBF[1]", "\xEF\xBB\xBF\xEF\xBB\xBF[1]",
    "[1] [2]", "", " ", "[", "]", "{}", "[]", "[,]", "[1,]", "[,1]", "{,}", R"({"a"})", R"({"a":})",
    R"({"a":1,})", R"({"a" 1})", R"({1:2})", "{'a':1}", "[1 2]", "nan", "NaN", "Infinity", "[\x00]",
    // strings: escapes, surrogates, control bytes and UTF-8 as the standard draws it
    R"("")", R"("plain")", R"("\" \\ \/ \b \f \n \r \t")", R"("\u0041\u00e9\u2603")", R"("\u0000")",
    R"("\uD83D\uDE00")", R"("\ud83d\ude00")", R"("\uD83D")", R"("\uD83Dx")", R"("\uD83D\u0041")",
    R"("\uDE00")", R"("\uDE00\uD83D")", R"("\u12")", R"("\u12G4")", R"("\x")", R"("\)", "\"a\nb\"",
    "\"a\tb\"", "\"\x1f\"", "\"\x7f\"", "\"\xC3\xA9\"", "\"\xC0\x80\"", "\"\xC1\xBF\"", "\"\xC2\x80\"",
    "\"\xE0\x80\x80\"", "\"\xE0\xA0\x80\"", "\"\xED\x9F\xBF\"", "\"\xED\xA0\x80\"", "\"\xEF\xBF\xBF\"",
    "\"\xF0\x8F\xBF\xBF\"", "\"\xF0\x90\x80\x80\"", "\"\xF4\x8F\xBF\xBF\"", "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"",
    "\"\xFF\"", "\"\x80\"", "\"\xC3\"", "\"\xE2\x98\"", "\"unterminated",
    // objects: order kept; a repeated key keeps its first place and its last value
    R"({"z":1,"a":2,"m":{"k":[1,{"x":null}]}})", R"({"a":1,"b":2,"a":3})", R"({"a":{"x":1},"b":2,"a":[5]})",
    R"({"":0,"":1})", R"j({"filename":"src/Objects/Tree","path":"/root/Game/Tree","global_position":"(16, -8)"})j",
};

}  // namespace

TEST(Json, QuickReaderReadsExactlyWhatTheLibraryReads) {
    for (const char* text : kReadingCases) expect_same_reading(text);
    // Strings with bytes the table cannot hold, and nesting at and past the bound.
    expect_same_reading(std::string("\"a\0b\"", 5));
    // The length 4 takes in the zero byte behind the closing bracket; without it the string would
    // end at the bracket and be sound JSON.
    expect_same_reading(std::string("[0]\0", 4));
    expect_same_reading(std::string("[0] \0 junk", 10));
    expect_same_reading(std::string("[0,\0]", 5));
    expect_same_reading(std::string("\0", 1));
    const auto nested = [](int depth, const char* inner) {
        return std::string(depth, '[') + inner + std::string(depth, ']');
    };
    expect_same_reading(nested(Json::kMaxDepth, ""));
    expect_same_reading(nested(Json::kMaxDepth, "1"));
    // One level too deep: the library's event reading would accept this while the quick one
    // refuses it, so the events are not compared.
    expect_same_reading(nested(Json::kMaxDepth + 1, ""), false);
    expect_same_reading(nested(Json::kMaxDepth - 1, "{}"));
    // 511 arrays and the object make 512 levels, and the inner [] is the 513th. With {} in its
    // place, as above, the text stays within the bound.
    expect_same_reading(nested(Json::kMaxDepth - 1, R"({"a":[]})"), false);
}

TEST(Json, QuickReaderAgreesWithTheLibraryOnDamagedText) {
    // Sound texts damaged at random, byte by byte: each reading must be the library's.
    const std::string samples[] = {
        R"j({"nodes":[{"filename":"src/Objects/Tree","parent":"/root/Game","path":"/root/Game/Tree2","global_position":"(16, -8)","hp":2.5,"meta":{"tree_stage":3,"ids":["a","\u00e9"]}}],"version":0.2})j",
        R"([true,false,null,-0,1e5,-2.25E-3,"x\"y\\z\n","\ud83d\ude00",{},[[]],{"a":{"b":{"c":[1,2,3]}}}])",
        "{\"caf\xC3\xA9\":\"\xE2\x98\x83\xF0\x9F\x98\x80\",\"n\":18446744073709551615}",
    };
    // Characters that matter to JSON, control bytes, and bytes at the edges of the UTF-8 ranges,
    // so that a random edit often lands on a real decision in the reader.
    static constexpr char kAlphabet[] =
        "{}[]\",:\\/u0123456789abcdefABCDEF.eE+- \t\n\rtrufalsn\x00\x01\x1f\x7f\x80\xbf\xc0\xc2\xdf\xe0\xed\xef\xf0\xf4\xf5\xff";
    // The size is given because the alphabet holds a zero byte, where a plain C string would end;
    // the - 1 leaves out the closing one.
    const std::string alphabet(kAlphabet, sizeof kAlphabet - 1);
    // The fixed seed makes the same build try the same texts on each run, so a failure can be
    // repeated.
    std::mt19937 random(20261231);
    for (int round = 0; round < 20000; ++round) {
        // The three samples take turns: rounds 0, 1 and 2 use one each, and round 3 starts over.
        std::string text = samples[round % std::size(samples)];
        const int edits = 1 + static_cast<int>(random() % 3);
        // An empty text ends the edits, as the remainder by its size below would divide by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = random() % text.size();
            const char c = alphabet[random() % alphabet.size()];
            // Replaces a byte, puts one in, removes one to three, or copies a piece of up to six
            // bytes to another place. The copy gives doubled brackets, commas and keys that single
            // bytes rarely would. Counts that reach past the end are cut off by std::string.
            switch (random() % 4) {
                case 0: text[at] = c; break;
                case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
                case 2: text.erase(at, 1 + random() % 3); break;
                default: text.insert(at, text.substr(random() % text.size(), 1 + random() % 6)); break;
            }
        }
        expect_same_reading(text);
        if (HasFailure()) return;  // one shown case is enough to mend
    }
}

TEST(Json, RefusedTextKeepsItsReasons) {
    // The whole message is compared, place included. In "[1 2]" the 2 is the fourth character,
    // hence column 4, and in {"a":1,} the closing brace is the eighth.
    const std::pair<const char*, const char*> cases[] = {
        {"[1 2]",
         "JSON: parse error at line 1, column 4: syntax error while parsing array - unexpected number literal; "
         "expected ']'"},
        {R"({"a":1,})",
         "JSON: parse error at line 1, column 8: syntax error while parsing object key - unexpected '}'; expected "
         "string literal"},
        {"1e999", "JSON: number overflow parsing '1e999'"},
        {"", "JSON: parse error at line 1, column 1: syntax error while parsing value - unexpected end of input; "
             "expected '[', '{', or a literal"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(Json::parse(text, &error)) << text;
        EXPECT_EQ(error, reason) << text;
    }
    std::string error;
    // The brackets are never closed, so this also shows that the depth is refused before the end
    // of the text is missed.
    EXPECT_FALSE(Json::parse(std::string(Json::kMaxDepth + 1, '['), &error));
    EXPECT_EQ(error, "JSON: nested deeper than 512 levels");
}

TEST(Json, OneObjectWithManyKeysReadsWhole) {
    // A hostile file's worth of keys: all kept, in order, each found; a repeated one last wins.
    constexpr int kKeys = 300000;
    std::string text = "{";
    // Each entry ends in a comma, which the repeated key7 then follows. A reader that compared a
    // new key with all earlier ones would make about 45 billion comparisons over these keys.
    for (int i = 0; i < kKeys; ++i) text += "\"key" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += R"("key7":"again"})";
    const std::optional<Value> v = Json::parse(text);
    ASSERT_TRUE(v);
    // 300000 and not 300001, because the repeated key7 adds no entry.
    ASSERT_EQ(v->size(), static_cast<size_t>(kKeys));
    EXPECT_EQ((*v)["key0"], 0.0);
    EXPECT_EQ((*v)["key7"], "again");
    EXPECT_EQ((*v)["key299999"], 299999.0);
    // The repeated key took the new value but kept its first place, with seven keys before it.
    EXPECT_EQ(std::next(v->begin(), 7).key(), "key7");
    EXPECT_EQ(std::prev(v->end()).key(), "key299999");
}

TEST(Json, WritingAppendsToWhatIsThereAndGrowsForEveryEscape) {
    // Text that takes the most room a byte can take (six-byte escapes), broken UTF-8 and
    // plain runs, written after text already there, long enough to grow the text many times.
    std::string awkward;
    std::string expected_awkward = "\"";
    for (int i = 0; i < 5000; ++i) {
        awkward += '\x01';
        awkward += "ok\xff\"";
        expected_awkward += "\\u0001ok\xEF\xBF\xBD\\\"";
    }
    expected_awkward += '"';
    const Value v = Value::array({awkward, 1.5, Value::object({{"k", -3}}), nullptr, true});
    std::string out = "line: ";
    Json::append(out, v);
    EXPECT_EQ(out, "line: [" + expected_awkward + R"(,1.5,{"k":-3},null,true])");
    std::string quoted = "q=";
    // Writes the string and its quotes alone, with the same escapes as a string inside a value.
    Json::append_quoted(quoted, awkward);
    EXPECT_EQ(quoted, "q=" + expected_awkward);
    std::string number = "n=";
    // Nothing is put between two numbers; a caller has to add its own separator. The second one,
    // the largest 64-bit unsigned number, is written with all its digits, not rounded as a real
    // would be.
    Json::append_number(number, Value(-1e300));
    Json::append_number(number, Value(uint64_t{18446744073709551615u}));
    EXPECT_EQ(number, "n=-1e+30018446744073709551615");
    // Skips the 6 characters of "line: ", which are not JSON.
    const std::optional<Value> back = Json::parse(out.substr(6));
    ASSERT_TRUE(back);
    // A round reads back as 1 + 2 + 3 + 1 = 7 bytes, against the 5 that were written, since the
    // broken byte has become three.
    EXPECT_EQ((*back)[0].get_ref<const std::string&>().size(), 5000u * 7) << "each \\xff read back as U+FFFD";
    // Written from the integer -3 and read back as a real, like every parsed number.
    EXPECT_EQ((*back)[2]["k"], -3.0);
}
