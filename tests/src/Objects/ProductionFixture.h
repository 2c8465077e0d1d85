#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../Actor/PlayerFixture.h"
#include "../Utils/CueRecorder.h"
#include "Level/DayCycle.h"
#include "Level/FishSpawnManager.h"
#include "Objects/GenericObject.h"
#include "Objects/PickableObject.h"
#include "Objects/ProductionScenes.h"
#include "UI/Inventory.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/core/Json.h"
#include "engine/core/SceneRegistry.h"

namespace qm::test {

// The system with a program clock the test moves.
class ClockOs : public FakeOs {
public:
    uint64_t ticks = 100000;
    uint64_t get_ticks_msec() const override { return ticks; }
};

// A fish spawner that hands out the catch the test names.
class FixedFishSpawner : public FishSpawnManager {
public:
    std::string next = "u6ylP";
    std::string pull_fish_id() const override { return next; }
};

// The player on a patch of ground with the production and storage scenes, the day clock, the
// weather, a program clock of the test's and the cues recorded. Objects are placed straight
// into the level, picks are injected as the backpack's clicks, and a reload goes through the
// object's save record as a slot would keep it.
class ProductionFixture : public PlayerFixture {
protected:
    // Items of the shipped content database.
    static constexpr const char* kPotato = "e8waK";      // consumable, oven recipe: baked potato
    static constexpr const char* kBakedPotato = "VsddN";  // a dish
    static constexpr const char* kWheat = "qwizj";        // not consumable, oven recipe
    static constexpr const char* kSurpriseEgg = "EkMKC";  // consumable, no recipe
    static constexpr const char* kStone = "Hy8Ni";        // neither; sells for 2
    static constexpr const char* kApple = "HeoA6";        // juice record
    static constexpr const char* kAppleJuice = "tLP6L";
    static constexpr const char* kSardine = "u6ylP";      // fish tier 1, sells for 22
    static constexpr const char* kClay = "CpIGU";         // sells for 3
    static constexpr int kBackpackCells = 16;

    void SetUp() override {
        PlayerFixture::SetUp();
        OsServices::set(&clock);
        ProductionScenes::register_scenes();
        weather = add(std::make_unique<Weather>());
        day = add(std::make_unique<DayCycle>());
        backpack = player->get_inventory();
        backpack->set_size(kBackpackCells);
        auto* fish = level->add_child(std::make_unique<Node2D>("FishManager"));
        fish->add_to_group("FishManager");
        spawner = fish->add_child(std::make_unique<FixedFishSpawner>());
    }

    template <typename Controller>
    Controller* place(const std::string& scene, const Vector2& at = {40.0, 8.0},
                      const std::vector<std::pair<std::string, Value>>& meta = {}) {
        std::unique_ptr<GenericObject> made = SceneRegistry::instance_as<GenericObject>(scene);
        made->set_position(at);
        for (const auto& [key, value] : meta) made->set_meta(key, value);
        GenericObject* root = items->add_child(std::move(made));
        return controller_of<Controller>(root);
    }
    template <typename Controller>
    static Controller* controller_of(GenericObject* root) {
        if (!root) return nullptr;
        for (Node* child : root->get_children()) {
            if (auto* c = dynamic_cast<Controller*>(child)) return c;
        }
        return nullptr;
    }
    template <typename Controller>
    static GenericObject* root_of(Controller* controller) {
        return dynamic_cast<GenericObject*>(controller->get_parent());
    }

    // The object's record through JSON text, as a slot gives it back.
    static Value saved(const GenericObject* root) { return *Json::parse(Json::stringify(root->persist_save())); }
    // Frees the object and makes it again from its record, as a rebuilt level does.
    template <typename Controller>
    Controller* reload(Controller* controller) {
        GenericObject* root = root_of(controller);
        const Value record = saved(root);
        root->free();
        return restore<Controller>(record);
    }
    template <typename Controller>
    Controller* restore(const Value& record) {
        std::unique_ptr<GenericObject> made = SceneRegistry::instance_as<GenericObject>(record["filename"].get<std::string>());
        made->persist_load(record);
        return controller_of<Controller>(items->add_child(std::move(made)));
    }

    // The backpack's row of an item, as its cell reports a click.
    static Value row(const std::string& id, const Value& info) {
        Value r = Value::object();
        r["id"] = id;
        r["count"] = 1;
        r["info"] = info;
        return r;
    }
    Value row(const std::string& id) const {
        const ItemsDb* db = singleton<ItemsDb>();
        const Value* record = db->by_id(id);
        return row(id, record ? *record : Value());
    }
    // Interacts with the object and, once the backpack takes clicks, clicks the item.
    void interact(GenericObject* root) {
        root->interact.emit();
        seconds(Inventory::kCloseCooldownSeconds + 0.05);
    }
    void click(const Value& item) { backpack->cell_click.emit(item); }

    std::map<std::string, int> drops() const {
        std::map<std::string, int> out;
        for (const Node* child : items->get_children()) {
            if (const auto* p = dynamic_cast<const PickableObject*>(child)) out[p->item_id] += p->count;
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
    int errors() const { return cues.plays_of("ui/error.wav"); }
    void away(double s) { clock.ticks += static_cast<uint64_t>(s * 1000.0); }

    ClockOs clock;
    CueRecorder cues;
    Weather* weather = nullptr;
    DayCycle* day = nullptr;
    Inventory* backpack = nullptr;
    FixedFishSpawner* spawner = nullptr;
};

}  // namespace qm::test
