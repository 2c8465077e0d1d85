#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>

namespace qm {

std::string number_to_text(double value) {
    std::string text;
    append_number_text(text, value);
    return text;
}

void append_number_text(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "inf" : "-inf";
        return;
    }
    char buf[64];
    std::to_chars_result res{};
    if (std::trunc(value) == value && std::fabs(value) < 1e15) {
        res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value));  // also turns -0 into "0"
    } else {
        res = std::to_chars(buf, buf + sizeof buf, value);
    }
    out.append(buf, res.ptr);
}

int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace qm
