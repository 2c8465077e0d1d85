/*
 * Keeps one random number in a function-local static, drawn at its first use; id() reads it and
 * begin_new_run() overwrites it through the same reference.
 */
#include "Utils/ProgramRun.h"

#include <random>

#include "engine/core/OsServices.h"

namespace qm {

namespace {

int64_t draw() {
    std::random_device device;
    std::uniform_int_distribution<int64_t> pick(0, ProgramRun::kLimit - 1);
    return pick(device);
}

int64_t& current() {
    static int64_t run = draw();
    return run;
}

}  // namespace

int64_t ProgramRun::id() { return current(); }

int64_t ProgramRun::clock_msec() { return static_cast<int64_t>(OsServices::get().get_ticks_msec()); }

void ProgramRun::begin_new_run() {
    const int64_t previous = current();
    // Draws again on a repeat, so the new number always differs from the previous one.
    do {
        current() = draw();
    } while (current() == previous);
}

}  // namespace qm
