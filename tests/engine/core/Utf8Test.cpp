/*
 * Checks UTF-8 decoding, encoding and validation, above all on input that is not valid.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

using namespace qm;

TEST(Utf8, DecodesCharactersAndReplacesEveryMalformedSequence) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string code_points;
    };
    // Each rejected byte yields its own replacement character and decoding goes on at the next
    // byte, so the three bytes of a surrogate give three. The lone continuation is written as two
    // literals because "a" is a hex digit and would be read into the escape.
    const std::vector<Case> cases = {
        {"ascii", "ab", U"ab"},
        {"two, three and four bytes", "ё日😀", U"ё日😀"},
        {"lone continuation", "\x80" "a", U"\uFFFD" "a"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"past the last plane", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut short at the end", "a\xE6\x97", U"a\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::to_utf32(c.bytes), c.code_points) << c.what;
        EXPECT_EQ(utf8::length(c.bytes), c.code_points.size()) << c.what;
        // Works because no case holds a real U+FFFD: finding one in the expected text means the
        // bytes were malformed.
        EXPECT_EQ(utf8::is_valid(c.bytes), c.code_points.find(utf8::kReplacement) == std::u32string::npos) << c.what;
    }
}

TEST(Utf8, EncodesAndRefusesNonCharacters) {
    EXPECT_EQ(utf8::from_utf32(U"Ж★日😀"), "Ж★日😀");
    std::string out;
    utf8::append(out, 0xD800);
    utf8::append(out, 0x110000);
    // The surrogate and the value above 0x10FFFF each became U+FFFD, three bytes long.
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
    size_t pos = 5;
    EXPECT_EQ(utf8::decode("abc", pos), utf8::kReplacement);  // past the end: no move
    EXPECT_EQ(pos, 5u);
}
