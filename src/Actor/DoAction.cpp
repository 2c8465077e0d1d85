/*
 * Holds one action of a farm animal for a drawn time. The first run() starts the timer and
 * performs the action, later calls during the hold return early, and the timeout fails the leaf.
 * With a wait of 3 and a spread of 1, the hold lasts 2 to 4 s.
 */
#include "Actor/DoAction.h"

#include "Actor/FarmAnimal.h"
#include "GameWorldState.h"
#include "Utils/Singleton.h"
#include "engine/core/Random.h"
#include "engine/core/Timer.h"

namespace qm {

// The base is initialised before the members, so act is still whole when the leaf's name is built.
DoAction::DoAction(std::string act, double wait, double spread)
    : bt::Leaf("DoAction_" + act), action(std::move(act)), wait_time(wait), randomized(spread) {
    // The leaf's own timer: no task of the tree.
    timer_ = add_child(std::make_unique<Timer>("Timer", wait_time, true));
    timer_->timeout.connect(this, [this] { fail(); });
}

FarmAnimal* DoAction::animal() const { return dynamic_cast<FarmAnimal*>(get_actor()); }

double DoAction::draw_hold_time() const {
    if (randomized == 0.0) return wait_time;
    return Random::global().randf_range(wait_time - randomized, wait_time + randomized);
}

void DoAction::run() {
    FarmAnimal* a = animal();
    if (!a) {
        fail();
        return;
    }
    // Checked before the timer, so the distance is tested on each run, also in mid-hold.
    if (action == "pet") {
        const GameWorldState* world = singleton<GameWorldState>();
        const auto* player = world ? dynamic_cast<const Node2D*>(world->player.get()) : nullptr;
        if (!player) {
            fail();
            return;
        }
        if (player->get_global_position().distance_to(a->get_global_position()) > kPetReach) {
            timer_->stop();
            fail();
            return;
        }
    }
    if (!timer_->is_stopped()) return;
    timer_->start(draw_hold_time());
    if (action != "wait") a->perform(action);
}

void DoAction::clear_state() { timer_->stop(); }

}  // namespace qm
