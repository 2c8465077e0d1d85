#include "Actor/EnsureSleep.h"

#include "Actor/FarmAnimal.h"
#include "Level/DayCycle.h"
#include "Utils/Singleton.h"

namespace qm {

void EnsureSleep::run() {
    FarmAnimal* animal = actor();
    const DayCycle* clock = singleton<DayCycle>();
    if (!animal || !clock) {
        fail();
        return;
    }
    if (is_rest_time(clock->get_day_position())) {
        if (!animal->resting) animal->go_rest();
        running();
        return;
    }
    if (animal->resting) animal->wake_up();
    fail();
}

void EnsureSleep::cancel() {
    if (FarmAnimal* animal = actor()) animal->wake_up();
    AnimalLeaf::cancel();
}

}  // namespace qm
