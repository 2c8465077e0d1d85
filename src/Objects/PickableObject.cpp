#include "Objects/PickableObject.h"

#include "engine/core/SceneRegistry.h"

namespace qm {

void PickableObject::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<PickableObject>(); }, true);
}

}  // namespace qm
