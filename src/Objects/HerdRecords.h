#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2.h"

namespace qm {

// The saved lists of a coop or barn: one record per animal or egg with its "global_position"
// (the "(x, y)" text) and, for the young and the eggs, its "progress". Reading trusts nothing:
// an entry that is not a record or has no readable position is skipped, a progress that is
// not a finite number in range reads as 0.
namespace herd_records {

inline constexpr const char* kPosition = "global_position";
inline constexpr const char* kProgress = "progress";
// Far beyond any real growth (a few tens a morning), so a tampered number stays harmless.
inline constexpr int64_t kMostProgress = 1000000;

struct Entry {
    Vector2 position;
    int progress = 0;
};

// At most `limit` entries of the list under `key` of the root's metadata.
std::vector<Entry> read(const Node& root, const std::string& key, size_t limit);
// A whole number from a finite real, held to [low, high]; the fallback for anything else.
int64_t whole(const Value& value, int64_t fallback, int64_t low, int64_t high);
Value entry(const Vector2& position);
Value entry(const Vector2& position, int progress);

}  // namespace herd_records
}  // namespace qm
