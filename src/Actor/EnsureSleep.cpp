/*
 * Gates the animal's behaviour on the hour: run() reports running through the night, and fails by
 * day or when the animal or the clock is absent.
 */
#include "Actor/EnsureSleep.h"

#include "Actor/FarmAnimal.h"
#include "Level/DayCycle.h"
#include "Utils/Singleton.h"

namespace qm {

FarmAnimal* EnsureSleep::animal() const { return dynamic_cast<FarmAnimal*>(get_actor()); }

void EnsureSleep::run() {
    FarmAnimal* a = animal();
    const DayCycle* clock = singleton<DayCycle>();
    if (!a || !clock) {
        fail();
        return;
    }
    if (is_rest_time(clock->get_day_position())) {
        // The flag keeps repeated ticks from travelling to Sleep again.
        if (!a->resting) a->go_rest();
        running();
        return;
    }
    if (a->resting) a->wake_up();
    fail();
}

void EnsureSleep::clear_state() {
    if (FarmAnimal* a = animal()) a->wake_up();
}

}  // namespace qm
