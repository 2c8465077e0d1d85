/*
 * Stores a leaf's status before reporting it to the linked control, and finds the animal by
 * climbing the parents.
 */
#include "Actor/AnimalLeaf.h"

#include "Actor/AnimalDecisions.h"
#include "Actor/FarmAnimal.h"

namespace qm {

void AnimalLeaf::cancel() {
    // A fresh or failed leaf keeps its status.
    if (status == RUNNING) status = CANCELLED;
}

void AnimalLeaf::running() {
    status = RUNNING;
    if (control) control->child_running();
}

void AnimalLeaf::fail() {
    status = FAILED;
    if (control) control->child_fail(this);
}

FarmAnimal* AnimalLeaf::actor() const {
    for (Node* node = get_parent(); node; node = node->get_parent()) {
        if (auto* animal = dynamic_cast<FarmAnimal*>(node)) return animal;
    }
    return nullptr;
}

}  // namespace qm
