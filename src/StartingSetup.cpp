/*
 * Fills in what a level needs at its start: container sizes, first items and the running day
 * clock. A new level goes through setup_level, which finds the chest and the player by group in
 * the current scene tree and picks the debug or the normal kit. A restored level takes two calls
 * instead, restore_level for the clock and restore_level_loaded for the day's experience baseline.
 * Chest, backpack and singletons are each optional, and a missing one is skipped.
 */
#include "StartingSetup.h"

#include "Level/Storyline.h"
#include "Actor/Player.h"
#include "Actor/Stats.h"
#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "Utils/ItemIds.h"
#include "Utils/Singleton.h"
#include "engine/core/ProjectSettings.h"

namespace qm {

namespace {
// Pairs each id with kDebugItemCount, in the order given, so two ids become two entries of 100.
Inventory::Contents hundred_each(std::initializer_list<const char*> ids) {
    Inventory::Contents contents;
    for (const char* id : ids) contents.emplace_back(id, StartingSetup::kDebugItemCount);
    return contents;
}

// Null for a null owner, and also when the node at the path is no Inventory, so callers need just
// one check.
Inventory* inventory_at(Node* owner, const char* path) {
    return owner ? dynamic_cast<Inventory*>(owner->get_node(path)) : nullptr;
}
}  // namespace

const Inventory::Contents& StartingSetup::chest_contents() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const Inventory::Contents contents = {
        {"HgWvv", 10}, {"etz9U", 10}, {"pBjFh", 10}, {"wEjhx", 10},
        {ItemIds::travel_supplies_id, 3}, {ItemIds::dino_pet_id, 1}, {ItemIds::wizard_hat_id, 1},
    };
    return contents;
}

const Inventory::Contents& StartingSetup::debug_chest_contents() {
    static const Inventory::Contents contents =
        hundred_each({"O5P8T", "wEjhx", "l_qFj", "XeL0A", "HgWvv", "rl5FJ", "etz9U", "pBjFh", "gg_Id", "9eQwQ", "8Sewf",
                      "MVioi", "2fv1f", "VhUF9"});
    return contents;
}

const Inventory::Contents& StartingSetup::debug_backpack_contents() {
    static const Inventory::Contents contents = hundred_each(
        {"N3gzL", "XArCo", "A30Mj", "2nJG6", "NgHbD", "iknA6", "MBdE9", "hMZuU", "Zhydx", "gegCs", "IQQyJ", "2aJgV"});
    return contents;
}

StartingSetup::StartingSetup() : Node("StartingSetup") {}

Inventory* StartingSetup::first_chest_inventory() {
    SceneTree* tree = SceneTree::current();
    return tree ? inventory_at(tree->get_first_node_in_group(kChestGroup), kChestInventoryPath) : nullptr;
}

Inventory* StartingSetup::backpack() {
    SceneTree* tree = SceneTree::current();
    return tree ? inventory_at(tree->get_first_node_in_group(kPlayerGroup), kBackpackPath) : nullptr;
}

void StartingSetup::setup_level(LevelGenerator* level) {
    // A temporary level leaves before anything is touched: no items, no sizes and no clock start.
    if (!level || level->is_temporary()) return;
    Inventory* chest = first_chest_inventory();
    Inventory* pack = backpack();
    // Sizes first, so every starting stack fits.
    if (ProjectSettings::is_debug_build()) {
        if (chest) {
            chest->set_size(kChestCells);
            chest->init_with_contents(debug_chest_contents());
        }
        if (pack) {
            pack->set_size(kDebugBackpackCells);
            pack->init_with_contents(debug_backpack_contents());
        }
        SceneTree* tree = SceneTree::current();
        if (auto* player = tree ? dynamic_cast<Player*>(tree->get_first_node_in_group(kPlayerGroup)) : nullptr) {
            if (Stats* stats = player->get_stats()) stats->set_coins(kDebugCoins);
        }
        if (Storyline* story = singleton<Storyline>()) {
            // Pointers to the fields let one loop write all five; each value passes through
            // clamp_exp, so the stored figure can differ from kDebugExp.
            for (double* exp : {&story->farming_exp, &story->mining_exp, &story->foraging_exp, &story->crafting_exp,
                                &story->fishing_exp})
                *exp = Storyline::clamp_exp(kDebugExp);
            // Must follow the loop, so that the capture sees the new experience and not the values
            // before it.
            story->capture_day_exp();
        }
    } else {
        if (chest) {
            chest->set_size(kChestCells);
            chest->init_with_contents(chest_contents());
        }
        // Outside a debug build the backpack is only resized; no starting items are put in it
        // here.
        if (pack) pack->set_size(kBackpackCells);
    }
    // Reached by both kits, and even when neither chest nor backpack was found.
    if (DayCycle* clock = singleton<DayCycle>()) clock->startup();
}

void StartingSetup::restore_level(LevelGenerator* /*level*/) {
    if (DayCycle* clock = singleton<DayCycle>()) clock->startup();
}

// Waits for the records because the capture reads the experience as it stands at the time of the
// call.
void StartingSetup::restore_level_loaded(LevelGenerator* /*level*/) {
    if (Storyline* story = singleton<Storyline>()) story->capture_day_exp();
}

}  // namespace qm
