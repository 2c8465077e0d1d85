/*
 * Keeps one process-wide map from scene names to builders, which every method here reads or
 * changes. Adding a name again replaces its entry, and `names` comes out sorted because the map is
 * ordered.
 */
#include "engine/core/SceneRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace qm {

namespace {
struct Entry {
    SceneBuilder builder;
    bool persisted = false;
};
// The map is built on first use, so scenes can be added even during static initialisation.
std::map<std::string, Entry>& entries() {
    static std::map<std::string, Entry> e;
    return e;
}
}  // namespace

void SceneRegistry::add(const std::string& name, SceneBuilder builder, bool persisted) {
    entries()[name] = Entry{std::move(builder), persisted};
}

bool SceneRegistry::has(const std::string& name) { return entries().count(name) != 0; }

bool SceneRegistry::is_persisted(const std::string& name) {
    auto it = entries().find(name);
    return it != entries().end() && it->second.persisted;
}

std::unique_ptr<Node> SceneRegistry::instance(const std::string& name) {
    auto it = entries().find(name);
    // An entry with an empty builder is refused too, since calling an empty std::function throws.
    if (it == entries().end() || !it->second.builder) {
        Log::error("scene '" + name + "' is not registered, so it cannot be made");
        return nullptr;
    }
    std::unique_ptr<Node> node = it->second.builder();
    // `SceneTree::reload_current_scene` reads this name to build the scene again.
    if (node) node->set_scene_file(name);
    return node;
}

std::vector<std::string> SceneRegistry::names() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries()) out.push_back(name);
    return out;
}

void SceneRegistry::clear() { entries().clear(); }

}  // namespace qm
