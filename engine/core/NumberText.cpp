/*
 * Turns reals into text through one writer that fills a caller's buffer, which the string forms
 * wrap, and reads single hex digits.
 */
#include "engine/core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qm {

std::string number_to_text(double value) {
    std::string text;
    append_number_text(text, value);
    return text;
}

void append_number_text(std::string& out, double value) {
    char buf[kNumberTextRoom];
    out.append(buf, write_number_text(buf, value));
}

char* write_number_text(char* first, double value) {
    char* const last = first + kNumberTextRoom;
    if (std::isnan(value)) return std::copy_n("nan", 3, first);
    if (std::isinf(value)) return value > 0 ? std::copy_n("inf", 3, first) : std::copy_n("-inf", 4, first);
    // Below 1e15 a whole real converts to long long exactly, so 3.0 gives "3"; 1e15 and above take
    // the shortest form that reads back the same.
    if (std::trunc(value) == value && std::fabs(value) < 1e15) {
        return std::to_chars(first, last, static_cast<long long>(value)).ptr;  // also turns -0 into "0"
    }
    return std::to_chars(first, last, value).ptr;
}

int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace qm
