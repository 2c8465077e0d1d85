/*
 * Works on a copy of the set, so the caller has to store what comes back.
 */
#include "engine/physics/CollisionBits.h"

#include <string>

#include "engine/core/Log.h"

namespace qm {

uint32_t CollisionBits::set(uint32_t bits, int bit, bool value, const char* what) {
    if (bit < 0 || bit >= COUNT) {
        Log::error(std::string(what) + ": bit " + std::to_string(bit) + " is outside 0.." + std::to_string(COUNT - 1));
        return bits;
    }
    const uint32_t b = 1u << bit;
    // Bits 0101 with bit 1 switched on give 0111.
    return value ? (bits | b) : (bits & ~b);
}

}  // namespace qm
