#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace qm {

using SceneBuilder = std::function<std::unique_ptr<Node>()>;

// Scene name ("src/Level/LevelGenerator") to the builder that makes its node subtree with
// its defaults. Saves name scenes this way, and only registered names can be instanced.
class SceneRegistry {
public:
    // `persisted` marks scenes whose instances saves may make and load into.
    static void add(const std::string& name, SceneBuilder builder, bool persisted = false);
    static bool has(const std::string& name);
    static bool is_persisted(const std::string& name);
    // A new instance with its scene name set, or null for an unknown name.
    static std::unique_ptr<Node> instance(const std::string& name);
    template <typename T>
    static std::unique_ptr<T> instance_as(const std::string& name) {
        std::unique_ptr<Node> node = instance(name);
        if (T* typed = dynamic_cast<T*>(node.get())) {
            node.release();
            return std::unique_ptr<T>(typed);
        }
        return nullptr;
    }
    static std::vector<std::string> names();
    // Tests start from an empty registry.
    static void clear();
};

}  // namespace qm
