/*
 * Sets a random destination on the first run and reports running while the animal still has one.
 */
#include "Actor/WalkTo.h"

#include "Actor/FarmAnimal.h"
#include "engine/core/Random.h"

namespace qm {

FarmAnimal* WalkTo::animal() const { return dynamic_cast<FarmAnimal*>(get_actor()); }

void WalkTo::run() {
    FarmAnimal* a = animal();
    if (!a) {
        fail();
        return;
    }
    if (navigating) {
        // The animal losing its destination is the only sign that the walk is over, so the flag
        // tells this walk's end from a destination set by someone else.
        if (a->has_destination()) {
            running();
            return;
        }
        navigating = false;
        fail();
        return;
    }
    if (a->has_destination()) {
        fail();
        return;
    }
    Random& random = Random::global();
    const Rect2& area = a->walk_area;
    a->set_destination({random.randf_range(area.position.x, area.end().x), random.randf_range(area.position.y, area.end().y)});
    navigating = true;
    running();
}

void WalkTo::clear_state() {
    navigating = false;
    if (FarmAnimal* a = animal()) a->unset_destination();
}

}  // namespace qm
