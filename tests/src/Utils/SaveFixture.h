/*
 * Supplies the scene the save tests run on: persistent nodes, a level and a weather that write
 * what happens to them into one shared journal. On a save each persistent node turns itself into a
 * record, a common header plus its own fields, and on a restore it reads those fields back with a
 * default for whatever is missing or of the wrong type. SetUp registers the scenes before it
 * instances any, then puts the global nodes into the tree ahead of the main scene, and tests rely
 * on that order in the records. Tests clear the journal just before the step they watch and
 * compare its lines afterwards.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../ServicesFixture.h"
#include "Utils/Persistent.h"
#include "Utils/RecordReader.h"
#include "Utils/RestorableLevel.h"
#include "Utils/RestorableWeather.h"
#include "Utils/SaveState.h"
#include "engine/core/Node2D.h"
#include "engine/core/ValueText.h"

namespace qm::test {

// What happened, in order, across the nodes of a save test.
inline std::vector<std::string>& journal() {
    // Being a static in an inline function, the list is one and the same in all sources that
    // include this header. It outlives a single test, which is why SetUp clears it.
    static std::vector<std::string> lines;
    return lines;
}

// A saved world object: a crate with a stock and a place.
class Crate : public Node2D, public Persistent {
public:
    static constexpr const char* kScene = "test/Crate";
    static constexpr int kDefaultStock = 5;
    static constexpr int kMaxStock = 999;

    // The group alone does not get a crate saved: one built directly instead of through
    // SceneRegistry is skipped as not an instanced scene.
    Crate() : Node2D("Crate") { add_to_group(SaveState::kPersistGroup); }

    void _ready() override { journal().push_back("ready " + get_name()); }

    // The position is stored as text, such as "(16, 32)", and the stock as a whole number.
    Value persist_save() const override {
        Value record = record::header(*this);
        record["stock"] = stock;
        record["global_position"] = ValueText::from_vector2(get_position());
        return record;
    }
    void persist_load(const Value& data) override {
        // Notes whether the record arrived while the crate was still outside the tree, as a
        // restore promises for nodes it creates.
        loaded_before_ready = !is_node_ready() && !is_inside_tree();
        stock = static_cast<int>(record::get_int(data, "stock", kDefaultStock, 0, kMaxStock));
        const Value position = data.value("global_position", Value());
        // A position that is not text, or text that does not parse, leaves the crate where it is
        // instead of failing the load.
        if (std::optional<Vector2> at = position.is_string() ? ValueText::parse_vector2(position.get<std::string>())
                                                             : std::nullopt) {
            set_position(*at);
        }
        journal().push_back("load " + record::get_string(data, "path", ""));
    }
    void childs_loaded(const Value& data) override {
        ++childs_loaded_calls;
        journal().push_back("childs " + record::get_string(data, "path", ""));
    }

    int stock = kDefaultStock;
    bool loaded_before_ready = false;
    int childs_loaded_calls = 0;
};

// A global singleton that takes part in the saves.
class Keeper : public Node, public Persistent {
public:
    static constexpr const char* kScene = "test/Keeper";

    Keeper() : Node("Keeper") { add_to_group(SaveState::kPersistGroup); }

    Value persist_save() const override {
        Value record = record::header(*this);
        record["finished_chapters"] = chapters;
        return record;
    }
    void persist_load(const Value& data) override {
        chapters = static_cast<int>(record::get_int(data, "finished_chapters", 0, 0, 100));
        journal().push_back("load Keeper");
    }
    int chapters = 0;
};

// A fresh level as a restore sees it, with its object container. Its record is the island's,
// without which a slot is not a save.
class TestLevel : public Node2D, public RestorableLevel, public Persistent {
public:
    TestLevel() : Node2D("LevelGenerator") {
        // The level is built directly, not from the registry, so it names its scene itself; a save
        // needs that for its record.
        set_scene_file(SaveState::kLevelScene);
        add_to_group(SaveState::kPersistGroup);
        add_to_group(SaveState::kLevelGroup);
        // Made in the constructor, so the parent that crate records name exists as soon as the
        // level does.
        objects = add_child(std::make_unique<Node2D>("Objects"));
    }

    Value persist_save() const override {
        Value record = record::header(*this);
        record["world_label"] = world_label;
        return record;
    }
    void persist_load(const Value& data) override { world_label = record::get_string(data, "world_label", ""); }

    void show_loading() override { journal().push_back("show_loading"); }
    void hide_loading() override { journal().push_back("hide_loading"); }
    void advance_cycle() override { journal().push_back("advance_cycle"); }

    Node2D* objects;
    std::string world_label;
};

class TestWeather : public Node, public RestorableWeather {
public:
    TestWeather() : Node("Weather") {}
    void restore_weather() override { journal().push_back("restore_weather"); }
};

// A tree with the saves, a weather, a keeper and a level under the main scene "Game".
class SaveFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        journal().clear();
        // The last argument lets records create the scene. A scene registered without it is
        // skipped on restore as if it did not exist.
        SceneRegistry::add(Crate::kScene, [] { return std::make_unique<Crate>(); }, true);
        SceneRegistry::add(Keeper::kScene, [] { return std::make_unique<Keeper>(); }, true);
        keeper = add_scene<Keeper>(Keeper::kScene);
        add(std::make_unique<TestWeather>());
        save = add(std::make_unique<SaveState>());
        game = tree->set_current_scene(std::make_unique<Node>("Game"));
        level = game->add_child(std::make_unique<TestLevel>());
        save->saved.connect([this] { ++saves; });
        save->loaded.connect([this] { ++loads; });
    }

    Crate* add_crate(const std::string& name, int stock, Vector2 at) {
        // Instanced through the registry so that the crate carries its scene and can be saved.
        std::unique_ptr<Crate> crate = SceneRegistry::instance_as<Crate>(Crate::kScene);
        crate->set_name(name);
        crate->stock = stock;
        crate->set_position(at);
        return level->objects->add_child(std::move(crate));
    }
    // The old level goes; a fresh one takes its place and path.
    void replace_level() {
        // Pointers to crates of the old level dangle after this; look them up again with crate().
        level->free();
        level = game->add_child(std::make_unique<TestLevel>());
    }
    Crate* crate(const std::string& name) const { return level->objects->get_node_as<Crate>(name); }

    Keeper* keeper = nullptr;
    SaveState* save = nullptr;
    Node* game = nullptr;
    TestLevel* level = nullptr;
    int saves = 0;
    int loads = 0;
};

}  // namespace qm::test
