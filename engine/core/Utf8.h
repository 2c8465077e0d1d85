#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace qm::utf8 {

// Text from files, saves and translators may be malformed: every bad sequence decodes to
// U+FFFD and decoding always moves forward, so no input can stall a loop.
inline constexpr char32_t kReplacement = 0xFFFD;

// The length of the well-formed UTF-8 sequence that starts at `index` (1 to 4), or 0 when
// the bytes there are not one (overlong forms, surrogates and values past U+10FFFF included).
size_t sequence_length(std::string_view text, size_t index);
bool is_valid(std::string_view text);

// The code point starting at `pos`; `pos` moves past it (one byte for a malformed sequence).
char32_t decode(std::string_view text, size_t& pos);
// Surrogates and values past U+10FFFF are written as U+FFFD.
void append(std::string& out, char32_t code_point);
std::u32string to_utf32(std::string_view text);
std::string from_utf32(std::u32string_view text);
// The number of code points.
size_t length(std::string_view text);

}  // namespace qm::utf8
