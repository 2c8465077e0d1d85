#include "engine/text/UnicodeCase.h"

#include "engine/core/Utf8.h"

namespace qm {

namespace {

// A block where upper and lower case letters alternate: the first of each pair is upper
// case when `upper_even` says so of the pair's first code point's parity.
struct AlternatingBlock {
    char32_t first;
    char32_t last;
    bool upper_even;
};

constexpr AlternatingBlock kAlternating[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true},  {0x0139, 0x0148, false}, {0x014A, 0x0177, true},
    {0x0179, 0x017E, false}, {0x0182, 0x0185, true},  {0x01A0, 0x01A5, true},  {0x01CD, 0x01DC, false},
    {0x01DE, 0x01EF, true},  {0x01F8, 0x021F, true},  {0x0222, 0x0233, true},  {0x0246, 0x024F, true},
    {0x03D8, 0x03EF, true},  {0x0460, 0x0481, true},  {0x048A, 0x04BF, true},  {0x04C1, 0x04CE, false},
    {0x04D0, 0x052F, true},  {0x1E00, 0x1E95, true},  {0x1EA0, 0x1EFF, true},
};

// Pairs that follow no simple rule: {upper, lower}.
struct CasePair {
    char32_t upper;
    char32_t lower;
};

constexpr CasePair kPairs[] = {
    {0x0178, 0x00FF},  // Ÿ ÿ
    {0x0130, 0x0069},  // İ lowers to i; i itself upper-cases to I before this table is read
    {0x0386, 0x03AC},  // Ά ά
    {0x0388, 0x03AD}, {0x0389, 0x03AE}, {0x038A, 0x03AF},  // Έ Ή Ί
    {0x038C, 0x03CC}, {0x038E, 0x03CD}, {0x038F, 0x03CE},  // Ό Ύ Ώ
    {0x04C0, 0x04CF},  // Ӏ ӏ
    {0x0187, 0x0188}, {0x018B, 0x018C}, {0x0191, 0x0192}, {0x0198, 0x0199},
    {0x01A7, 0x01A8}, {0x01AC, 0x01AD}, {0x01AF, 0x01B0}, {0x01B3, 0x01B4}, {0x01B5, 0x01B6},
    {0x01B8, 0x01B9}, {0x01BC, 0x01BD}, {0x01C4, 0x01C6}, {0x01C7, 0x01C9}, {0x01CA, 0x01CC},
    {0x01F1, 0x01F3}, {0x01F4, 0x01F5}, {0x023B, 0x023C}, {0x0241, 0x0242},
};

char32_t alternating(char32_t c, bool to_upper, bool& found) {
    for (const auto& block : kAlternating) {
        if (c < block.first || c > block.last) continue;
        found = true;
        const bool is_upper = ((c % 2) == 0) == block.upper_even;
        if (to_upper) return is_upper ? c : c - 1;
        return is_upper ? c + 1 : c;
    }
    found = false;
    return c;
}

}  // namespace

char32_t UnicodeCase::upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    // Latin-1: à..þ without ÷.
    if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return c - 32;
    if (c == 0x00B5) return 0x039C;  // micro sign -> Greek capital mu
    if (c == 0x0131) return 'I';     // dotless i
    if (c == 0x017F) return 'S';     // long s
    // Greek.
    if (c >= 0x03B1 && c <= 0x03C9) return c == 0x03C2 ? 0x03A3 : c - 32;  // final sigma -> Σ
    if (c == 0x03CA || c == 0x03CB) return c - 32;                         // ϊ ϋ
    // Cyrillic.
    if (c >= 0x0430 && c <= 0x044F) return c - 32;
    if (c >= 0x0450 && c <= 0x045F) return c - 80;
    for (const auto& pair : kPairs) {
        if (pair.lower == c) return pair.upper;
    }
    // Title-case digraphs (ǅ ǈ ǋ ǲ) go to their capital forms.
    if (c == 0x01C5 || c == 0x01C8 || c == 0x01CB || c == 0x01F2) return c - 1;
    bool found = false;
    const char32_t alt = alternating(c, true, found);
    return found ? alt : c;
}

char32_t UnicodeCase::lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0x80) return c;
    if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return c + 32;
    if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) return c + 32;
    if (c == 0x03AA || c == 0x03AB) return c + 32;
    if (c >= 0x0410 && c <= 0x042F) return c + 32;
    if (c >= 0x0400 && c <= 0x040F) return c + 80;
    for (const auto& pair : kPairs) {
        if (pair.upper == c) return pair.lower;
    }
    // Title-case digraphs (ǅ ǈ ǋ ǲ) lower to their small forms.
    if (c == 0x01C5 || c == 0x01C8 || c == 0x01CB || c == 0x01F2) return c + 1;
    bool found = false;
    const char32_t alt = alternating(c, false, found);
    return found ? alt : c;
}

std::string UnicodeCase::to_upper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = utf8::decode(text, pos);
        if (c == 0x00DF) {
            out += "SS";  // ß has no single upper-case letter in common use
            continue;
        }
        utf8::append(out, upper(c));
    }
    return out;
}

std::string UnicodeCase::to_lower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) utf8::append(out, lower(utf8::decode(text, pos)));
    return out;
}

std::string UnicodeCase::capitalize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool word_start = true;
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = utf8::decode(text, pos);
        if (c == '_') c = ' ';
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == 0x3000;
        if (space) {
            word_start = true;
            utf8::append(out, c);
            continue;
        }
        utf8::append(out, word_start ? upper(c) : lower(c));
        word_start = false;
    }
    return out;
}

std::string UnicodeCase::capitalize_first(std::string_view text) {
    if (text.empty()) return {};
    size_t pos = 0;
    const char32_t first = utf8::decode(text, pos);
    std::string out;
    out.reserve(text.size() + 2);
    utf8::append(out, upper(first));
    out.append(text.substr(pos));
    return out;
}

}  // namespace qm
