#pragma once
#include <cstdint>

#include "engine/core/Random.h"

namespace qm {

// The egg game's chance: reseeded from a high-resolution clock before every egg, so no two
// rounds roll alike. Tests give the game a generator of their own by overriding it.
class RodEzeRoruzDice {
public:
    virtual ~RodEzeRoruzDice() = default;

    virtual void reseed();
    // A whole number from `low` to `high`, both included.
    virtual int64_t whole(int64_t low, int64_t high);
    // A real from `low` up to `high`.
    virtual double real(double low, double high);

protected:
    Random random_;
};

}  // namespace qm
