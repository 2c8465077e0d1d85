/*
 * Checked readers for single fields of a stored event: each returns false on a value that does not
 * fit and then leaves out untouched, so a failed read never yields a half-valid value.
 */
#include "engine/input/InputValueFields.h"

#include <cmath>

namespace qm {

bool InputValueFields::read_int(const Value& in, const char* key, int64_t min, int64_t max, int64_t& out,
                                int64_t fallback) {
    double d = 0.0;
    if (!read_real(in, key, static_cast<double>(min), static_cast<double>(max), d, static_cast<double>(fallback))) {
        return false;
    }
    // A real such as 3.0 passes as 3, while 3.5 is refused.
    if (d != std::floor(d)) return false;
    out = static_cast<int64_t>(d);
    return true;
}

bool InputValueFields::read_real(const Value& in, const char* key, double min, double max, double& out,
                                 double fallback) {
    auto it = in.find(key);
    if (it == in.end()) {
        out = fallback;
        return true;
    }
    if (!it->is_number()) return false;
    const double d = it->get<double>();
    // NaN compares false with both bounds, so only the finite test keeps it out.
    if (!std::isfinite(d) || d < min || d > max) return false;
    out = d;
    return true;
}

bool InputValueFields::read_bool(const Value& in, const char* key, bool& out, bool fallback) {
    auto it = in.find(key);
    if (it == in.end()) {
        out = fallback;
        return true;
    }
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool InputValueFields::read_vector(const Value& in, const char* key, Vector2& out) {
    auto it = in.find(key);
    // Unlike the other readers this one has no fallback: a missing key succeeds and out keeps the
    // value it had.
    if (it == in.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return false;
    const double x = (*it)[0].get<double>();
    const double y = (*it)[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    out = {x, y};
    return true;
}

}  // namespace qm
