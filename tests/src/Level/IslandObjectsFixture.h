#pragma once
#include <map>
#include <string>
#include <vector>

#include "Data/ItemsDb.h"
#include "Level/FoliageGenerator.h"
#include "Level/GeneratorHelpers.h"
#include "LevelFixture.h"
#include "Objects/Boat.h"
#include "Objects/WaterObject.h"
#include "WildSceneFixtures.h"
#include "engine/core/Node2D.h"

namespace qm::test {

// A level fixture whose islands carry objects: the content database for the kind bags, the
// boat and the floating things, and bare stand-ins under the wild objects' scene names.
class IslandObjectsFixture : public LevelFixture {
protected:
    struct Placed {
        std::string scene;
        Vector2 position;
        Vector2i cell;
        Value meta;
    };

    void SetUp() override {
        LevelFixture::SetUp();
        db = add(std::make_unique<ItemsDb>());
        // The kind bags come from the shipped database (the build's data folder).
        ASSERT_FALSE(db->trees_dict().empty());
        ASSERT_FALSE(db->bushes_dict().empty());
        Boat::register_scene();
        WaterObject::register_scene();
        register_wild_scene_fixtures();
    }

    // The world objects in the level's object container, in child order.
    static std::vector<Placed> objects_of(const LevelGenerator& level) {
        std::vector<Placed> out;
        for (Node* child : level.object_container()->get_children()) {
            auto* node = dynamic_cast<Node2D*>(child);
            // World objects only (the player's targeting pin lives here too).
            if (!node || node->is_queued_for_deletion() || !node->is_in_group(GenericObject::kGroup)) continue;
            out.push_back({node->get_scene_file(), node->get_position(),
                           GameWorldState::world_to_map(node->get_position()), node->get_meta_dictionary()});
        }
        return out;
    }
    static std::string objects_text(const LevelGenerator& level) {
        std::string text;
        for (const Placed& p : objects_of(level)) {
            text += p.scene + " " + std::to_string(p.position.x) + "," + std::to_string(p.position.y) + " " + Json::stringify(p.meta) + "\n";
        }
        return text;
    }
    // Generates an island and keeps what the foliage pass alone placed.
    LevelGenerator* generate_keeping_pass(int64_t seed, int width, int height, bool temporary, Biome biome,
                                          std::vector<Placed>& pass) {
        pass.clear();
        return generate(seed, width, height, temporary, biome, [&pass](LevelGenerator& level) {
            auto* foliage = level.generator_helpers()->get_node_as<FoliageGenerator>("FoliageGenerator");
            foliage->completed.connect([&pass, &level] { pass = objects_of(level); });
        });
    }
    static bool is_scene(const Placed& p, const char* scene) { return p.scene == scene; }

    ItemsDb* db = nullptr;
};

}  // namespace qm::test
