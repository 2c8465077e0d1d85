/*
 * Builds a small level in which a wild object can be placed, hit and watched without the whole
 * game. place() makes an object from its registered scene and returns its controller, frames() and
 * seconds() move time, and drops() or pickups() read what fell. A derived fixture registers its
 * own scenes after calling this SetUp(), because the base clears the registry.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../ServicesFixture.h"
#include "Data/ItemsDb.h"
#include "Effects/Smoke.h"
#include "Effects/SwayShaders.h"
#include "GameWorldState.h"
#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "Objects/PickableObject.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Weather/Weather.h"
#include "engine/core/SceneRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tilemap/TileMap.h"

namespace qm::test {

// A patch of island for the wild objects: the services they talk to, the item container, a
// sand map, and counters of the stamina they charge and the pickups they drop.
class WildObjectFixture : public ServicesFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        ServicesFixture::SetUp();
        PickableObject::register_scene();
        Smoke::register_scene();
        SwayShaders::register_shaders();
        utils = add(std::make_unique<GameUtils>());
        add(std::make_unique<ItemsDb>());
        add(std::make_unique<GameWorldState>());
        add(std::make_unique<SFXPlayerNode>());
        story = add(std::make_unique<Storyline>());
        weather = add(std::make_unique<Weather>());
        level = static_cast<Node2D*>(tree->set_current_scene(std::make_unique<Node2D>("Level")));
        items = level->add_child(std::make_unique<Node2D>("LevelItemsContainer"));
        // The container and the sand map join groups so that code holding no pointer to them can
        // look them up.
        items->add_to_group("LevelItemsContainer");
        sand = level->add_child(std::make_unique<TileMap>("SandMap"));
        sand->add_to_group("SandSurface");
        // Adds up costs over the whole test; a test that needs a fresh count sets stamina to 0
        // itself.
        utils->stamina_action.connect([this](double cost) { stamina += cost; });
    }

    // The day's skill level as a whole or fractional number of stars (the curve's inverse).
    void set_foraging_level(double stars) {
        story->foraging_exp = exp_for(stars);
        // Without the capture the new experience would not count for today's level.
        story->capture_day_exp();
    }
    void set_mining_level(double stars) {
        story->mining_exp = exp_for(stars);
        story->capture_day_exp();
    }
    // Five stars need 30 times the factor, two stars 6 times.
    double exp_for(double stars) const { return story->exp_factor() * (stars * stars + stars); }

    // Puts the object at the centre of its 16-unit cell, so cell (2, 3) becomes (40, 56). The
    // metadata is set before add_child(), so it is there when the object enters the tree.
    template <typename Controller>
    Controller* place(const std::string& scene, const Vector2i& cell, const std::vector<std::pair<std::string, Value>>& meta = {}) {
        std::unique_ptr<GenericObject> made = SceneRegistry::instance_as<GenericObject>(scene);
        made->set_position(Vector2(cell.x * 16.0 + 8.0, cell.y * 16.0 + 8.0));
        for (const auto& [key, value] : meta) made->set_meta(key, value);
        GenericObject* root = level->add_child(std::move(made));
        sand->set_cell(cell, 1);
        return root->get_node_as<Controller>(controller_name(scene));
    }
    // Drops the path and any trailing digits, so "a/Kind12" gives "KindController". Without a
    // slash, rfind() returns npos, and npos + 1 wraps to 0, which keeps the whole name.
    static std::string controller_name(const std::string& scene) {
        std::string kind = scene.substr(scene.rfind('/') + 1);
        while (!kind.empty() && kind.back() >= '0' && kind.back() <= '9') kind.pop_back();
        return kind + "Controller";
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Physics goes first, so the tree's step already sees this frame's physics results.
            PhysicsWorld::of(*tree).step(kFrame);
            tree->step(kFrame);
        }
    }
    // Adding 0.5 rounds to the nearest frame; a quotient just under 3 for 0.05 s would otherwise
    // be cut to 2.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    // Pickups in the container (and under `also`), item id to count.
    std::map<std::string, int> drops(const Node* also = nullptr) const {
        std::map<std::string, int> out;
        for (const Node* parent : {static_cast<const Node*>(items), also}) {
            if (!parent) continue;
            for (const Node* child : parent->get_children()) {
                // Adds the stack's count, so one pickup holding three items counts as three.
                if (const auto* p = dynamic_cast<const PickableObject*>(child)) out[p->item_id] += p->count;
            }
        }
        return out;
    }
    std::vector<const PickableObject*> pickups() const {
        std::vector<const PickableObject*> out;
        for (const Node* child : items->get_children()) {
            if (const auto* p = dynamic_cast<const PickableObject*>(child)) out.push_back(p);
        }
        return out;
    }
    // Empties the container of whatever it holds, so pointers from an earlier pickups() must not
    // be used afterwards.
    void clear_drops() {
        for (Node* child : items->get_children()) child->free();
    }

    // The tree owns these nodes; the pointers are only good until TearDown() resets it.
    GameUtils* utils = nullptr;
    Storyline* story = nullptr;
    Weather* weather = nullptr;
    Node2D* level = nullptr;
    Node2D* items = nullptr;
    TileMap* sand = nullptr;
    double stamina = 0.0;
};

}  // namespace qm::test
