#include "Actor/WalkTo.h"

#include "Actor/FarmAnimal.h"
#include "engine/core/Random.h"

namespace qm {

void WalkTo::run() {
    FarmAnimal* animal = actor();
    if (!animal) {
        fail();
        return;
    }
    if (navigating) {
        if (animal->has_destination()) {
            running();
            return;
        }
        navigating = false;
        fail();
        return;
    }
    if (animal->has_destination()) {
        fail();
        return;
    }
    Random& random = Random::global();
    const Rect2& area = animal->walk_area;
    animal->set_destination({random.randf_range(area.position.x, area.end().x),
                             random.randf_range(area.position.y, area.end().y)});
    navigating = true;
    running();
}

void WalkTo::cancel() {
    navigating = false;
    if (FarmAnimal* animal = actor()) animal->unset_destination();
    AnimalLeaf::cancel();
}

}  // namespace qm
