/*
 * Repeats the first sub-task, whose reports come back as direct calls, so child_success() can run
 * nested inside run().
 */
#include "Actor/BehaviorTree/Repeat.h"

namespace qm::bt {

Repeat::Repeat(std::string name) : Task(std::move(name)) {}

void Repeat::clear_state() {
    count = 0;
    repeating = false;
    rerun_owed_ = false;
}

void Repeat::run() {
    in_pass_ = true;
    ran_in_pass_ = false;
    if (!repeating) {
        repeating = true;
        ran_in_pass_ = true;
        run_first_task();
    } else if (rerun_owed_) {
        rerun_owed_ = false;
        ran_in_pass_ = true;
        run_first_task();
    }
    in_pass_ = false;
    running();
}

void Repeat::child_success() {
    // With LIMIT at 3, the third success brings count to 3, clears it and succeeds; at 0 the test
    // stops before counting.
    if (LIMIT > 0 && ++count >= LIMIT) {
        count = 0;
        repeating = false;
        success();
    }
    if (repeating) rerun();
}

void Repeat::child_fail() {
    repeating = false;
    rerun_owed_ = false;
    fail();
}

void Repeat::rerun() {
    if (LIMIT > 0) {
        run_first_task();
        return;
    }
    // A report between ticks is a pass of its own.
    const bool opens_pass = !in_pass_;
    if (opens_pass) {
        in_pass_ = true;
        ran_in_pass_ = false;
    }
    // A sub-task that succeeds inside its own run would otherwise recurse here without end. The
    // owed run is made by the next run().
    if (ran_in_pass_) {
        rerun_owed_ = true;
    } else {
        ran_in_pass_ = true;
        run_first_task();
    }
    if (opens_pass) in_pass_ = false;
}

}  // namespace qm::bt
