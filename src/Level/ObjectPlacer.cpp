/*
 * Builds the scene while nothing else owns it, gives it position and metadata, then hands
 * ownership to the container.
 */
#include "Level/ObjectPlacer.h"

#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

Node2D* ObjectPlacer::place(Node* container, const std::string& scene, const Vector2& position, const Meta& meta) {
    if (!container) return nullptr;
    std::unique_ptr<Node2D> object = SceneRegistry::instance_as<Node2D>(scene);
    if (!object) {
        // The set lasts for the whole run, so a scene name is logged once however many times it is
        // asked for.
        static std::set<std::string> reported;
        if (reported.insert(scene).second) Log::warning("scene '" + scene + "' is not registered, not placed");
        return nullptr;
    }
    object->set_position(position);
    if (meta.key) object->set_meta(meta.key, meta.value);
    return container->add_child(std::move(object));
}

}  // namespace qm
