#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2.h"

namespace qm {

// Typed reads of save records and other stored dictionaries. A key that is missing, holds
// the wrong kind of value or a number outside the allowed range counts as missing and gives
// the fallback, so one bad value never drops a whole record. Numbers may come as reals
// (JSON) or whole numbers (in-memory snapshots); booleans must be booleans.
namespace record {

bool get_bool(const Value& record, const std::string& key, bool fallback);
// A finite real within [low, high].
double get_real(const Value& record, const std::string& key, double fallback, double low, double high);
// A whole number within [low, high]; a real with a fraction is not one.
int64_t get_int(const Value& record, const std::string& key, int64_t fallback, int64_t low, int64_t high);
// A whole number held by a value (a whole real or an integer), or empty.
std::optional<int64_t> to_whole(const Value& value);
std::string get_string(const Value& record, const std::string& key, const std::string& fallback);
// A vector written as "(x, y)" text with both parts finite and within `max_abs`; empty
// otherwise.
std::optional<Vector2> get_vector2(const Value& record, const std::string& key, double max_abs);

// The keys every saved node's record begins with: "filename" (its registered scene),
// "parent" and "path" (absolute node paths).
Value header(const Node& node);

}  // namespace record
}  // namespace qm
