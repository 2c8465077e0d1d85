/*
 * Looks up one key at a time in a stored record and checks its kind and range before handing it
 * out. The scalar getters share find(), which gives null for a missing key or a record that is not
 * an object, and turn each failure into the caller's fallback; header() works the other way and
 * starts a new record from a node.
 */
#include "Utils/RecordReader.h"

#include <cmath>

#include "engine/core/Json.h"
#include "engine/core/MathUtils.h"
#include "engine/core/ValueText.h"

namespace qm::record {

namespace {

// The pointer leads into `record`, so it is good only while the record lives unchanged.
const Value* find(const Value& record, const std::string& key) {
    if (!record.is_object()) return nullptr;
    const auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

}  // namespace

bool get_bool(const Value& record, const std::string& key, bool fallback) {
    const Value* v = find(record, key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

double get_real(const Value& record, const std::string& key, double fallback, double low, double high) {
    const Value* v = find(record, key);
    if (!v || !v->is_number()) return fallback;
    const double d = v->get<double>();
    // The finite test also refuses an infinity when the caller's own bounds are infinite.
    return std::isfinite(d) && d >= low && d <= high ? d : fallback;
}

std::optional<int64_t> to_whole(const Value& v) {
    if (!v.is_number()) return std::nullopt;
    if (v.is_number_integer()) {
        // Unsigned values past the signed range are refused rather than wrapped.
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
        return v.get<int64_t>();
    }
    const double d = v.get<double>();
    // A real must equal its floor: 3.0 passes as 3, while 3.5 gives empty.
    if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
    return math::to_int64(d);
}

int64_t get_int(const Value& record, const std::string& key, int64_t fallback, int64_t low, int64_t high) {
    const Value* v = find(record, key);
    const std::optional<int64_t> i = v ? to_whole(*v) : std::nullopt;
    // Out of range means the fallback, not the nearest bound: 12 with a range of 0 to 10 does not
    // become 10.
    return i && *i >= low && *i <= high ? *i : fallback;
}

std::string get_string(const Value& record, const std::string& key, const std::string& fallback) {
    const Value* v = find(record, key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

std::optional<Vector2> get_vector2(const Value& record, const std::string& key, double max_abs) {
    // The key must be known to exist before the const record is indexed below.
    if (!record.is_object() || !record.contains(key)) return std::nullopt;
    const std::optional<Vector2> v = ValueText::to_vector2(record[key]);
    if (!v || !std::isfinite(v->x) || !std::isfinite(v->y) || std::abs(v->x) > max_abs || std::abs(v->y) > max_abs) {
        return std::nullopt;
    }
    return v;
}

Value header(const Node& node) {
    Value out = Json::object(8);
    out["filename"] = node.get_scene_file();
    // A node without a parent gets an empty "parent" text, so the key is present either way.
    out["parent"] = node.get_parent() ? node.get_parent()->get_path() : std::string();
    out["path"] = node.get_path();
    return out;
}

}  // namespace qm::record
