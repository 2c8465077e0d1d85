#pragma once
#include <cstdint>

#include "engine/core/Value.h"
#include "engine/core/Vector2.h"

namespace qm {

// Reading the fields of a stored input event: every number is range-checked and anything
// that does not fit refuses the whole event. Saved numbers may come back as reals.
class InputValueFields {
public:
    // A missing key takes `fallback`; a present one must be a whole number in [min, max].
    static bool read_int(const Value& in, const char* key, int64_t min, int64_t max, int64_t& out, int64_t fallback);
    static bool read_real(const Value& in, const char* key, double min, double max, double& out, double fallback);
    static bool read_bool(const Value& in, const char* key, bool& out, bool fallback);
    // [x, y]
    static bool read_vector(const Value& in, const char* key, Vector2& out);
    static Value vector_value(const Vector2& v) { return Value::array({v.x, v.y}); }
};

}  // namespace qm
