/*
 * Forwards each roll to the engine's generator, whose seed reseed() replaces with the current tick
 * count of the high-resolution clock.
 */
#include "Minigames/RodEzeRoruz/RodEzeRoruzDice.h"

#include <chrono>

namespace qm {

void RodEzeRoruzDice::reseed() {
    random_.seed(static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

int64_t RodEzeRoruzDice::whole(int64_t low, int64_t high) { return random_.randi_range(low, high); }

double RodEzeRoruzDice::real(double low, double high) { return random_.randf_range(low, high); }

}  // namespace qm
