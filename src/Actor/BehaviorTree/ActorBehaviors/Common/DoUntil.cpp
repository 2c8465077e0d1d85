/*
 * Succeeds tick after tick while the timer runs, then fails on one tick. The timeout handler only
 * sets `stopped` and draws the next time; the following run() turns that flag into the failure,
 * and a later run() starts the timer again.
 */
#include "Actor/BehaviorTree/ActorBehaviors/Common/DoUntil.h"

#include "Actor/NPC.h"
#include "Level/Storyline.h"
#include "Utils/Singleton.h"
#include "engine/core/Random.h"
#include "engine/core/Timer.h"

namespace qm {

DoUntil::DoUntil(double wait, double spread) : bt::Leaf("DoUntil"), wait_time(wait), randomized(spread) {
    timer_ = add_child(std::make_unique<Timer>("Timer", wait, true));
    timer_->set_process_callback(Timer::ProcessCallback::Physics);
}

void DoUntil::_enter_tree() {
    bt::Leaf::_enter_tree();
    draw_time();
}

void DoUntil::_ready() {
    timer_->timeout.connect(this, [this] {
        stopped = true;
        draw_time();
    });
}

// With `wait_time` 5 and `randomized` 2 the draw lies between 3 and 7; a spread of 0 keeps
// `wait_time` exactly.
void DoUntil::draw_time() {
    drawn_ = randomized != 0.0 ? Random::global().randf_range(wait_time - randomized, wait_time + randomized) : wait_time;
}

void DoUntil::run() {
    const NPC* npc = NPC::of(blackboard);
    const Storyline* story = singleton<Storyline>();
    if ((npc && npc->talking) || (story && story->cutscene)) {
        fail();
        return;
    }
    if (stopped) {
        stopped = false;
        fail();
        return;
    }
    if (timer_->is_stopped()) timer_->start(drawn_);
    success();
}

void DoUntil::clear_state() { timer_->stop(); }

}  // namespace qm
