#pragma once
#include <cstddef>
#include <string>

namespace qm {

// A real as saves and the console show it: whole reals without a fraction ("3", not "3.0"),
// others with the fewest digits that read back to the same value.
std::string number_to_text(double value);
// The same text appended to `out`, for writers that build one long text.
void append_number_text(std::string& out, double value);
// The same text written at `first`, which has room for kNumberTextRoom bytes; returns its end.
inline constexpr size_t kNumberTextRoom = 32;
char* write_number_text(char* first, double value);
// The value of a hexadecimal digit of either case, -1 for any other character.
int hex_digit_value(char c);

}  // namespace qm
