/*
 * Turns UTF-8 bytes into code points and back. Decoding walks the text through a caller-owned
 * position, which to_utf32 and length use as their loop variable, while from_utf32 builds its
 * result through append. Malformed input and code points that cannot be encoded both come out as
 * kReplacement, so neither direction reports an error.
 */
#include "engine/text/Utf8.h"

namespace qm {

namespace {
bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

char32_t Utf8::decode(std::string_view text, size_t& pos) {
    if (pos >= text.size()) return kReplacement;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    // The smallest value that needs this many bytes; a smaller result is an overlong form, such as
    // C0 80 for zero, and is refused after the loop.
    char32_t min_value = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        min_value = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        min_value = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        min_value = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    // The sequence runs past the end of the text. Just the lead byte is consumed, so the bytes
    // after it are decoded on their own.
    if (pos + static_cast<size_t>(extra) >= text.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + static_cast<size_t>(i)]);
        if (!is_continuation(c)) {
            ++pos;
            return kReplacement;
        }
        // Six bits per continuation byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    pos += static_cast<size_t>(extra) + 1;
    // Overlong forms, surrogates and values past the last plane are not characters.
    if (cp < min_value || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return kReplacement;
    return cp;
}

std::u32string Utf8::to_utf32(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) out.push_back(decode(text, pos));
    return out;
}

void Utf8::append(std::string& out, char32_t cp) {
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

std::string Utf8::from_utf32(std::u32string_view text) {
    std::string out;
    // One byte per code point is the least needed; longer sequences make the string grow.
    out.reserve(text.size());
    for (char32_t cp : text) append(out, cp);
    return out;
}

size_t Utf8::length(std::string_view text) {
    size_t n = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        decode(text, pos);
        ++n;
    }
    return n;
}

}  // namespace qm
