#pragma once
#include <string>

#include "Actor/BehaviorTree/Leaf.h"

namespace qm {

class Timer;

// Succeeds on every tick while its time runs and fails once on the first tick after: how
// long a character keeps doing what the branch beside it does. The time is drawn from
// `wait_time` ± `randomized` on entering the tree and again whenever it runs out.
class DoUntil : public bt::Leaf {
public:
    explicit DoUntil(double wait_time = 1.0, double randomized = 0.0);

    void _enter_tree() override;
    void _ready() override;
    void run() override;

    double wait_time = 1.0;
    double randomized = 0.0;
    bool stopped = false;

    Timer* get_timer() const { return timer_; }
    double get_drawn_time() const { return drawn_; }

protected:
    void clear_state() override;

private:
    void draw_time();

    Timer* timer_ = nullptr;
    double drawn_ = 1.0;
};

}  // namespace qm
