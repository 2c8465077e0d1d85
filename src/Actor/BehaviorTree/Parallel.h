#pragma once
#include <cstddef>
#include <string>

#include "Actor/BehaviorTree/Task.h"

namespace qm::bt {

// Runs every sub-task on every tick and counts every report. Under the SEQUENCE policy all
// must succeed (one failure fails at once); under SELECTOR one success is enough (all
// failing fails).
class Parallel : public Task {
public:
    enum Policy : bool { SEQUENCE = false, SELECTOR = true };

    explicit Parallel(std::string name = "Parallel");

    void run() override;
    void child_success() override;
    void child_fail() override;

    Policy policy = SEQUENCE;
    size_t num_results = 0;

protected:
    void clear_state() override { num_results = 0; }

private:
    // Counts a report; true when it completes the count of sub-tasks (then cleared).
    bool count_report();
};

}  // namespace qm::bt
