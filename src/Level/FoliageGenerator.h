#pragma once
#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace qm {

class Timer;

// Covers a new island's land with the well, stones, trees, bushes and plants. The pass
// waits for IdleTimer first; the objects it places come with the island's foliage, so for
// now the pass only keeps its place (and its wait) in the pipeline.
class FoliageGenerator : public Node {
public:
    static constexpr double kIdleSeconds = 0.1;

    FoliageGenerator();

    // Completes (emits `completed`) once IdleTimer has run out and the pass is done.
    void place_foliage();

    Signal<> completed;

private:
    Timer* idle_timer_ = nullptr;
};

}  // namespace qm
