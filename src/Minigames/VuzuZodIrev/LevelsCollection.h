#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Node.h"

namespace qm::vuzuzodirev {

// The fifteen noise seeds an arena's island is drawn from.
class LevelsCollection : public Node {
public:
    static constexpr std::array<uint64_t, 15> levels_collection{
        745979879u,  539608492u,  1264551969u, 3583624313u, 3237010117u, 3407677505u, 726462924u, 1064996699u,
        935697809u, 538959915u, 3672079892u, 1440443030u, 2580507140u, 502239132u,  1978558851u};

    LevelsCollection() : Node("LevelsCollection") {}

    // One seed, uniformly, after reseeding the global generator from the clock.
    uint64_t pick_one() const;
};

}  // namespace qm::vuzuzodirev
