#pragma once
#include <cstdint>

namespace qm {

// Reading and changing one bit of a collision layer or mask.
class CollisionBits {
public:
    static constexpr int COUNT = 32;

    static bool get(uint32_t bits, int bit) { return bit >= 0 && bit < COUNT && (bits & (1u << bit)) != 0; }
    // A bit outside 0..31 leaves the set as it is and prints a line naming `what`.
    static uint32_t set(uint32_t bits, int bit, bool value, const char* what);
};

}  // namespace qm
