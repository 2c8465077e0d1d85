#pragma once
#include <memory>
#include <string>

#include "Level/IslandScenes.h"
#include "Objects/GenericObject.h"
#include "engine/core/SceneRegistry.h"

namespace qm::test {

// Bare world objects under the names generation and regrowth place (trees, bushes, stones,
// grass, flowers, the well, bamboo, cacti, mushrooms), for tests that look at where things go
// rather than at the things themselves. Each keeps its scene name for the test to read.
inline void register_wild_scene_fixtures() {
    auto add = [](const std::string& name) {
        if (SceneRegistry::has(name)) return;
        SceneRegistry::add(name, [name] {
            auto object = std::make_unique<GenericObject>("WildFixture");
            object->set_scene_file(name);
            return object;
        }, true);
    };
    for (const char* single : {IslandScenes::kTree, IslandScenes::kBush, IslandScenes::kBamboo, IslandScenes::kCactus,
                               IslandScenes::kWell, IslandScenes::kMushroom}) {
        add(single);
    }
    for (int n = 1; n <= 9; ++n) add(IslandScenes::numbered(IslandScenes::kStone, n));
    for (int n = 1; n <= 4; ++n) {
        add(IslandScenes::numbered(IslandScenes::kGrass, n));
        add(IslandScenes::numbered(IslandScenes::kFlower, n));
    }
}

}  // namespace qm::test
