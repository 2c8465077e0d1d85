#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Value.h"

namespace qm {

class Random;

// Every content record of the game, read once from "data/Quillmoor DB.json" when the singleton
// is ready: items, plants, trees, bushes, crafting recipes, skill abilities, house styles,
// supply bundles, achievements, juices, oven recipes, buffs and seedlings. The first
// expansion's crafts are merged into the recipes. Lookups hand out the stored record itself
// (callers such as the order desk write into it); nothing is saved. The item ids the code
// names live in src/Utils/ItemIds.h.
class ItemsDb : public Node {
public:
    static constexpr const char* kName = "ItemsDb";
    // Under the game's data directory.
    static constexpr const char* kDatabaseFile = "data/Quillmoor DB.json";
    static constexpr const char* kFarReachesCraftsFile = "data/Far Reaches Crafts.json";
    static constexpr size_t kTableCount = 13;
    // Largest count a recipe may ask for or make: one inventory stack.
    static constexpr int kMaxCount = 9999;

    // The tables by their position in the database file.
    enum Table : size_t {
        ITEMS, PLANTS, TREES, BUSHES, CRAFTS, ABILITIES, HOUSES, SUPPLY_BUNDLES, ACHIEVEMENTS,
        JUICES, RECIPES, BUFFS, SEEDLINGS
    };

    ItemsDb();

    void _ready() override;

    // Replaces every table with the contents of `data_dir` (the game's data directory). A
    // missing database leaves every table empty; a malformed one, or a malformed table, is
    // skipped with a printed line. False when the database could not be read at all.
    bool load(const std::string& data_dir);

    // The tables, for the few callers that walk one (shop lists, crafting menu, generation,
    // the console). Records are reached for writing through the lookups below.
    const Value& items_dict() const { return table(ITEMS); }
    const Value& plants_dict() const { return table(PLANTS); }
    const Value& trees_dict() const { return table(TREES); }
    const Value& bushes_dict() const { return table(BUSHES); }
    const Value& crafts_dict() const { return table(CRAFTS); }
    const Value& abilities_dict() const { return table(ABILITIES); }
    const Value& houses_dict() const { return table(HOUSES); }
    const Value& supply_bundles_dict() const { return table(SUPPLY_BUNDLES); }
    const Value& achievements_dict() const { return table(ACHIEVEMENTS); }
    const Value& juice_dict() const { return table(JUICES); }
    const Value& recipes_dict() const { return table(RECIPES); }
    const Value& buffs_dict() const { return table(BUFFS); }
    const Value& seedlings_dict() const { return table(SEEDLINGS); }
    const Value& table(Table t) const { return tables_[t]; }

    // The record of an item, plant, seedling, tree, bush or recipe, searched in that order;
    // null for an empty id or one found nowhere.
    Value* by_id(std::string_view id);
    const Value* by_id(std::string_view id) const;
    // The record of one table, or null.
    Value* find(Table t, std::string_view id);
    const Value* find(Table t, std::string_view id) const;

    // Ids of the recipes one of whose five required levels equals the argument of the same
    // skill (-1 asks nothing of a skill), in recipe order.
    std::vector<std::string> by_proficiency(int farming, int mining, int foraging, int crafting, int fishing) const;
    // Ids of the recipes all five of whose required levels are at or below the arguments, in
    // recipe order.
    std::vector<std::string> by_proficiency_and_lower(int farming, int mining, int foraging, int crafting,
                                                      int fishing) const;

    Value* get_ability(std::string_view skill) { return find(ABILITIES, skill); }
    Value* get_house(std::string_view id) { return find(HOUSES, id); }
    Value* get_achievement(std::string_view id) { return find(ACHIEVEMENTS, id); }
    Value* get_supply_bundle(std::string_view id) { return find(SUPPLY_BUNDLES, id); }
    Value* get_juice(std::string_view id) { return find(JUICES, id); }
    Value* get_recipe(std::string_view id) { return find(RECIPES, id); }
    // The item's buffs as a list of [buff number, seconds] pairs; empty when the item has no
    // buff record or its record is malformed (with a printed line).
    std::optional<Value> get_buff(std::string_view id) const;

    // Whether the id is one of the five surprise eggs.
    static bool is_festive_consumable(std::string_view id);
    // Reward strings drawn, independently and with their weights, from the egg's table: one
    // draw for the two small eggs, one or two for the middle ones, one to three for the
    // biggest. Empty for an id that is no egg.
    static std::vector<std::string> get_festive_rewards(std::string_view id);
    static std::vector<std::string> get_festive_rewards(std::string_view id, Random& random);

private:
    void clear();
    void take_tables(Value& tables);
    void merge_crafts(Value& crafts, const std::string& source);
    void prepare_recipes();
    void index_tables();
    std::vector<std::string> recipes_where(const std::array<int, 5>& asked, bool all_at_or_below) const;

    std::array<Value, kTableCount> tables_;
    // Record by id for each table; the tables never change shape after loading.
    std::array<std::unordered_map<std::string, Value*>, kTableCount> index_;
    // The five required levels of each recipe, in recipe order.
    std::vector<std::pair<std::string, std::array<int, 5>>> recipe_levels_;
};

}  // namespace qm
