/*
 * Draws ids at random by weight and lowers the weight of the one drawn, so that repeats grow less
 * likely. Entries keep their order because the first has a special role: a filled table gives it
 * weight zero.
 */
#include "Level/WeightBag.h"

#include <cmath>

#include "engine/core/Random.h"

namespace qm {

void WeightBag::fill_from_table(const Value& table) {
    entries_.clear();
    if (!table.is_object()) return;
    for (auto it = table.begin(); it != table.end(); ++it) {
        entries_.emplace_back(it.key(), entries_.empty() ? 0.0 : kStartWeight);
    }
}

std::optional<std::string> WeightBag::pick(Random& random) {
    if (entries_.empty()) return std::nullopt;
    bool any_positive = false;
    for (const auto& entry : entries_) any_positive = any_positive || entry.second > 0.0;
    size_t index = 0;
    // Weights can sink to zero or below after many picks; the weighted draw is used only while one
    // is still positive.
    if (any_positive) {
        std::vector<double> weights;
        weights.reserve(entries_.size());
        for (const auto& entry : entries_) weights.push_back(entry.second);
        index = *random.pick_weighted_index(weights);
    } else if (entries_.size() > 1) {
        // A large island can ask for more than the table holds; the first id stays out.
        index = 1 + *random.pick_index(entries_.size() - 1);
    }
    entries_[index].second -= kPickCost;
    return entries_[index].first;
}

Value WeightBag::to_value() const {
    Value out = Value::object();
    for (const auto& [id, w] : entries_) out[id] = w;
    return out;
}

bool WeightBag::from_value(const Value& map) {
    if (!map.is_object()) return false;
    entries_.clear();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!it.value().is_number()) continue;
        const double w = it.value().get<double>();
        // Entries that aren't finite numbers are dropped, yet the map still counts as loaded.
        if (std::isfinite(w)) entries_.emplace_back(it.key(), w);
    }
    return true;
}

std::optional<double> WeightBag::weight(const std::string& id) const {
    for (const auto& [key, w] : entries_) {
        if (key == id) return w;
    }
    return std::nullopt;
}

}  // namespace qm
