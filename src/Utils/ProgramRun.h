#pragma once
#include <cstdint>

namespace qm {

// The run of the program: a number drawn once when the game starts, so that saved program
// clock readings are compared only with the clock of the run that wrote them (the clock
// begins again at every start).
class ProgramRun {
public:
    // Below 2^31, so it comes back exactly from a save that stores every number as a real.
    static constexpr int64_t kLimit = int64_t{1} << 31;

    // This run's number.
    static int64_t id();
    // Milliseconds since this run began.
    static int64_t clock_msec();
    // Draws a new number, as a fresh start of the program would.
    static void begin_new_run();
};

}  // namespace qm
