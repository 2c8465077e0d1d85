#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

namespace qm {

class Random;

// A shrinking bag of kind ids with weights, for the island's trees and bushes: each pick makes
// the picked kind less likely next time, so an island mixes its kinds. The first id of a
// table starts at 0 and is never picked while any other weight is above 0.
class WeightBag {
public:
    // What a pick takes off the picked id's weight (1000 becomes 250, then -500, ...).
    static constexpr double kPickCost = 750.0;
    // The weight of every id of a table but the first.
    static constexpr double kStartWeight = 1000.0;

    // Every key of a content table at kStartWeight, the first at 0, in the table's order.
    void fill_from_table(const Value& table);
    // A weighted pick (weights at or below 0 count as 0); with no weight above 0 a uniform
    // pick among the ids but the first (the first only when alone). The picked weight drops
    // by kPickCost. None only from an empty bag.
    std::optional<std::string> pick(Random& random);

    // {id: weight} in the bag's order.
    Value to_value() const;
    // The bag becomes the map's pairs whose weight is a finite number; false (bag unchanged)
    // for anything but an object.
    bool from_value(const Value& map);

    const std::vector<std::pair<std::string, double>>& entries() const { return entries_; }
    std::optional<double> weight(const std::string& id) const;
    bool empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<std::string, double>> entries_;
};

}  // namespace qm
