#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../Level/LevelFixture.h"
#include "../Utils/CueRecorder.h"
#include "Actor/Player.h"
#include "Data/ItemsDb.h"
#include "GameBoot.h"
#include "Level/FencesTileMap.h"
#include "Level/LandTileMap.h"
#include "Level/LevelTileSets.h"
#include "Level/PlantsManager.h"
#include "Level/SandTileMap.h"
#include "Level/Storyline.h"
#include "Objects/Bridge.h"
#include "Objects/BridgePart.h"
#include "Objects/GenericObject.h"
#include "Objects/PickableObject.h"
#include "Objects/PlaceableManager.h"
#include "UI/Inventory.h"
#include "Utils/ItemIds.h"
#include "engine/core/Paths.h"
#include "Utils/SFXPlayerNode.h"
#include "engine/core/Timer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tilemap/TileMap.h"

namespace qm::test {

// A level in the tree (not generated) with the shipped content and every game scene: an island
// of land cells (-6..5, -6..5) with plain sand, the sea around it out to the world limits, and
// the player standing on it with a backpack. Placements are aimed by standing the player one
// step behind the cell; strokes are injected through the player's signals.
class ConstructionFixture : public LevelFixture {
protected:
    static constexpr int kIslandMin = -6;
    static constexpr int kIslandMax = 5;
    static constexpr int kSeaReach = 19;

    void SetUp() override {
        LevelFixture::SetUp();
        register_game_scenes();
        sfx = add(std::make_unique<SFXPlayerNode>());
        db = add(std::make_unique<ItemsDb>());
        ASSERT_TRUE(db->load(Paths::data_dir()));
        story = add(std::make_unique<Storyline>());
        utils->is_controller = true;
        utils->stamina_action.connect([this](double cost) { stamina += cost; });
        level = add_level();
        player = level->player();
        manager = level->placeable_manager();
        level->land_map()->set_tileset(LevelTileSets::land(Biome::GRASS));
        level->land_debris_map()->set_tileset(LevelTileSets::debris(Biome::GRASS));
        for (int y = -kSeaReach; y <= kSeaReach; ++y) {
            for (int x = -kSeaReach; x <= kSeaReach; ++x) {
                const bool land = x >= kIslandMin && x <= kIslandMax && y >= kIslandMin && y <= kIslandMax;
                if (land) {
                    level->land_map()->set_cell({x, y}, LandTileMap::kLand);
                    level->sand_map()->set_cell({x, y}, SandTileMap::kDiggable);
                } else {
                    level->water_map()->set_cell({x, y}, 0);
                }
            }
        }
        level->land_map()->update_bitmask_region();
        level->water_map()->update_bitmask_region();
        level->sand_map()->update_bitmask_region();
        level->land_map()->detect_isles();
        // Nothing of the house stands on the test island.
        if (Node* house = utils->get_group_node("House")) house->get_parent()->remove_child(house);
        step();
    }

    // A frame as the game runs it: the physics step (areas), then the tree.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            PhysicsWorld::of(*tree).step(kFrame);
            tree->step(kFrame);
        }
    }
    void run(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) step();
    }
    static Vector2 centre(const Vector2i& cell) { return {cell.x * 16.0 + 8.0, cell.y * 16.0 + 8.0}; }
    static Vector2 at(const Vector2i& cell) { return {static_cast<double>(cell.x), static_cast<double>(cell.y)}; }

    // An inventory row of the item, as the backpack hands it out.
    Value row(const std::string& id) const {
        Value v = Value::object();
        v["id"] = id;
        v["count"] = 1;
        if (const Value* r = db->find(ItemsDb::ITEMS, id)) v["info"] = *r;
        return v;
    }
    // The player holds `count` of the item focused and stands so the preview falls on the cell.
    void aim(const std::string& id, const Vector2i& cell, int count = 1) {
        Inventory* backpack = player->get_inventory();
        const int have = backpack->get_item_count(id);
        if (have < count) backpack->add_item(id, count - have);
        const Vector2 facing = player->get_walk_direction();
        player->set_global_position(centre(cell) - facing * 16.0);
        if (manager->preview_id() != id) player->item_preview.emit(row(id));
        manager->place_cooldown()->stop();
        step();
        // Held on the cell even where the player could not stand (out on the sea).
        manager->update_preview_cell(cell);
    }
    // The player walks there a little each frame, as the world lets it.
    void walk_to(const Vector2& target) {
        for (int i = 0; i < 400; ++i) {
            const Vector2 from = player->get_global_position();
            const Vector2 to = target - from;
            if (to.length() < 1.0) return;
            player->set_global_position(from + to.normalized() * std::min(2.0, to.length()));
            step();
        }
    }
    // How many of the item lie on the ground.
    int given_back(const std::string& id) const {
        const std::vector<std::string> ids = pickups();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
    // Aims and places; whether the cell took it (one item spent).
    bool build(const std::string& id, const Vector2i& cell) {
        aim(id, cell);
        const int before = player->get_inventory()->get_item_count(id);
        manager->place();
        step();
        return player->get_inventory()->get_item_count(id) < before;
    }
    void hoe(const Vector2i& cell) {
        manager->destroy_timer()->stop();
        player->hoe_ground.emit(at(cell));
    }
    GenericObject* object_at(const Vector2i& cell) const {
        return dynamic_cast<GenericObject*>(registry->get_object(cell));
    }
    std::vector<std::string> pickups() const {
        std::vector<std::string> ids;
        for (Node* child : level->object_container()->get_children()) {
            if (auto* p = dynamic_cast<PickableObject*>(child); p && !p->is_queued_for_deletion()) ids.push_back(p->item_id);
        }
        return ids;
    }
    std::vector<Bridge*> bridges() const {
        std::vector<Bridge*> out;
        for (Node* child : manager->bridges()->get_children()) {
            if (auto* b = dynamic_cast<Bridge*>(child); b && !b->is_queued_for_deletion()) out.push_back(b);
        }
        return out;
    }

    SFXPlayerNode* sfx = nullptr;
    ItemsDb* db = nullptr;
    Storyline* story = nullptr;
    LevelGenerator* level = nullptr;
    Player* player = nullptr;
    PlaceableManager* manager = nullptr;
    double stamina = 0.0;
};

}  // namespace qm::test
