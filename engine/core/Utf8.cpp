/*
 * Reads and writes UTF-8 strictly, with `sequence_length` as the one judge of what is well formed.
 * `is_valid` and `decode` both ask it, and `to_utf32` and `length` loop over `decode`, so
 * checking, counting and converting agree on where a sequence ends. `append` is the way back, one
 * code point at a time, and `from_utf32` loops over it.
 */
#include "engine/core/Utf8.h"

namespace qm::utf8 {

namespace {
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

size_t sequence_length(std::string_view text, size_t index) {
    if (index >= text.size()) return 0;
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[index + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0x80 to 0xBF can only continue a sequence, and 0xC0 and 0xC1 could only start overlong
    // forms, so they all fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused here, before the checks below read its
    // later bytes.
    if (index + length > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (size_t k = 2; k < length; ++k) {
        if (!continuation(byte(k))) return 0;
    }
    return length;
}

bool is_valid(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = sequence_length(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

char32_t decode(std::string_view text, size_t& pos) {
    const size_t n = sequence_length(text, pos);
    if (n == 0) {
        // At the end of the text `pos` stays put, so loops must test it against the size
        // themselves. A cut-off E2 82 gives two replacements, one per byte.
        if (pos < text.size()) ++pos;
        return kReplacement;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    // Indexed by the sequence length, this keeps the lead byte's payload bits. E2 82 AC starts as
    // 0x02, becomes 0x82, then 0x20AC.
    constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t cp = lead & kLeadBits[n];
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[pos + k]) & 0x3F);
    pos += n;
    return cp;
}

void append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u32string to_utf32(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so this is never too small.
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) out.push_back(decode(text, pos));
    return out;
}

std::string from_utf32(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) append(out, cp);
    return out;
}

size_t length(std::string_view text) {
    size_t n = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        decode(text, pos);
        ++n;
    }
    return n;
}

}  // namespace qm::utf8
