#pragma once
#include <string>
#include <string_view>

namespace qm {

// UTF-8 in and out. Text from files and translators may be malformed: every bad byte
// decodes to U+FFFD and decoding always moves forward, so no input can stall a loop.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // The code point starting at `pos`; `pos` moves past it.
    static char32_t decode(std::string_view text, size_t& pos);
    static std::u32string to_utf32(std::string_view text);
    static void append(std::string& out, char32_t code_point);
    static std::string from_utf32(std::u32string_view text);
    // The number of code points.
    static size_t length(std::string_view text);
};

}  // namespace qm
