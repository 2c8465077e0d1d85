#pragma once
#include <cstddef>
#include <string_view>

namespace qm::utf8 {

// The length of the well-formed UTF-8 sequence that starts at `index` (1 to 4), or 0 when
// the bytes there are not one (overlong forms, surrogates and values past U+10FFFF included).
size_t sequence_length(std::string_view text, size_t index);
bool is_valid(std::string_view text);

}  // namespace qm::utf8
