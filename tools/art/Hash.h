#pragma once
#include <cstdint>

namespace qm::art {

// A small integer hash for repeatable speckles and scatter: the same arguments always give
// the same picture, so a rebuild changes nothing.
constexpr uint32_t hash3(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// A real from 0 to 1 from the hash.
constexpr double hash_unit(int x, int y, int seed) { return (hash3(x, y, seed) & 0xffffff) / double(0x1000000); }

}  // namespace qm::art
