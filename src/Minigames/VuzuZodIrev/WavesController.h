#pragma once
#include "engine/core/Node.h"
#include "engine/core/Value.h"

namespace qm::vuzuzodirev {

// The wave table: per wave its first delay, duration, bush times and spawn groups.
class WavesController : public Node {
public:
    WavesController() : Node("WavesController") {}

    // A fresh entry {"initial_delay", "duration", "spawns", "bushes_spawn_time"} for waves 1 to
    // 10, the default entry for any other number. The difficulty leaves the table alone.
    static Value get_spawns_by_wave(int wave, int difficulty);
};

}  // namespace qm::vuzuzodirev
