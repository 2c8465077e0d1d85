#pragma once
#include <string>
#include <string_view>

namespace qm {

// Upper, lower and title case beyond ASCII: Latin-1, Latin Extended A and B, Latin Extended
// Additional, Greek and Cyrillic, so item names read right in every language the game
// offers. Scripts without case (Chinese, Japanese, Korean) pass through unchanged.
class UnicodeCase {
public:
    static char32_t upper(char32_t c);
    static char32_t lower(char32_t c);
    static std::string to_upper(std::string_view text);
    static std::string to_lower(std::string_view text);
    // Underscores become spaces, and each word gets a capital first letter and a
    // lower-case rest: "wooden_FENCE" -> "Wooden Fence".
    static std::string capitalize(std::string_view text);
    // Only the first letter upper-cased, the rest kept: "schneekugel mit Elf" -> "Schneekugel mit Elf".
    static std::string capitalize_first(std::string_view text);
};

}  // namespace qm
