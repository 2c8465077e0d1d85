/*
 * Reads metadata from a node and checks its kind and range before a controller uses it. The three
 * number reads share finite_number, then apply their own limits; text, flag and texts test the
 * kind themselves.
 */
#include "Objects/SavedMeta.h"

#include <algorithm>
#include <cmath>

namespace qm::saved_meta {

namespace {

// May write out even when it returns false, so callers use it only on true. NaN must stop here,
// since std::clamp would pass it through.
bool finite_number(const Value& value, double& out) {
    if (!value.is_number()) return false;
    out = value.get<double>();
    return std::isfinite(out);
}

}  // namespace

std::string text(const Node& root, const std::string& key) {
    const Value value = root.get_meta(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

bool flag(const Node& root, const std::string& key, bool fallback) {
    const Value value = root.get_meta(key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

double clamped(const Node& root, const std::string& key, double fallback, double low, double high) {
    double number = 0.0;
    if (!finite_number(root.get_meta(key), number)) return fallback;
    return std::clamp(number, low, high);
}

double positive(const Node& root, const std::string& key, double fallback) {
    double number = 0.0;
    if (!finite_number(root.get_meta(key), number) || number <= 0.0) return fallback;
    return number;
}

// Cuts towards zero, then clamps, both before the cast, so 1e30 is brought down to high first.
// With a range of 0 to 5, 3.9 gives 3 and -2.7 gives 0.
int64_t whole(const Node& root, const std::string& key, int64_t fallback, int64_t low, int64_t high) {
    double number = 0.0;
    if (!finite_number(root.get_meta(key), number)) return fallback;
    const double cut = std::clamp(std::trunc(number), static_cast<double>(low), static_cast<double>(high));
    return static_cast<int64_t>(cut);
}

// The limit counts accepted texts, not entries: with a limit of 2, ["a", 5, "b", "c"] gives "a"
// and "b".
std::vector<std::string> texts(const Node& root, const std::string& key, size_t limit) {
    std::vector<std::string> out;
    const Value list = root.get_meta(key);
    if (!list.is_array()) return out;
    for (const Value& entry : list) {
        if (out.size() >= limit) break;
        if (entry.is_string()) out.push_back(entry.get<std::string>());
    }
    return out;
}

}  // namespace qm::saved_meta
