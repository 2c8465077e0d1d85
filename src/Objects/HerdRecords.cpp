/*
 * Converts the saved animal and egg lists to typed entries and builds single records for them.
 * `read` checks a record's position itself and leaves the progress to `whole`; the `entry`
 * builders write under the same keys that `read` looks for.
 */
#include "Objects/HerdRecords.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ValueText.h"

namespace qm::herd_records {

// The fraction is cut before the clamp: 2.9 gives 2, and -3.7 with a low bound of 0 gives 0.
// Infinities and NaN must be turned away first, since NaN would pass the clamp and has no defined
// integer value.
int64_t whole(const Value& value, int64_t fallback, int64_t low, int64_t high) {
    if (!value.is_number()) return fallback;
    const double number = value.get<double>();
    if (!std::isfinite(number)) return fallback;
    return static_cast<int64_t>(std::clamp(std::trunc(number), static_cast<double>(low), static_cast<double>(high)));
}

std::vector<Entry> read(const Node& root, const std::string& key, size_t limit) {
    std::vector<Entry> out;
    const Value list = root.get_meta(key);
    if (!list.is_array()) return out;
    for (const Value& record : list) {
        // The limit counts kept entries, so skipped records do not use it up.
        if (out.size() >= limit) break;
        if (!record.is_object() || !record.contains(kPosition) || !record[kPosition].is_string()) continue;
        const auto position = ValueText::parse_vector2(record[kPosition].get<std::string>());
        if (!position || !std::isfinite(position->x) || !std::isfinite(position->y)) continue;
        Entry e{*position, 0};
        if (record.contains(kProgress)) e.progress = static_cast<int>(whole(record[kProgress], 0, 0, kMostProgress));
        out.push_back(e);
    }
    return out;
}

Value entry(const Vector2& position) {
    Value record = Value::object();
    record[kPosition] = ValueText::from_vector2(position);
    return record;
}

Value entry(const Vector2& position, int progress) {
    Value record = entry(position);
    record[kProgress] = progress;
    return record;
}

}  // namespace qm::herd_records
