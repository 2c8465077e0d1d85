#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace qm {

// Reads of the metadata a world object's controller keeps on its root. A save gives the values
// back as they were written, so each read holds its value to what the controller can use: a
// wrong kind reads as missing, numbers are held to their range.
namespace saved_meta {

// A text, or "" (an id that is not a text is missing).
std::string text(const Node& root, const std::string& key);
// A boolean, or the fallback.
bool flag(const Node& root, const std::string& key, bool fallback = false);
// A finite real held to [low, high], or the fallback.
double clamped(const Node& root, const std::string& key, double fallback, double low, double high);
// A finite real above 0, or the fallback.
double positive(const Node& root, const std::string& key, double fallback);
// A finite number cut to a whole one and held to [low, high], or the fallback.
int64_t whole(const Node& root, const std::string& key, int64_t fallback, int64_t low, int64_t high);
// The texts of a list, at most `limit` of them; other entries are skipped.
std::vector<std::string> texts(const Node& root, const std::string& key, size_t limit);

}  // namespace saved_meta
}  // namespace qm
