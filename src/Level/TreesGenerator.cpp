/*
 * Keeps a weighted bag of tree kinds and saves it in the node's record. _ready() fills it from
 * ItemsDb unless persist_load() restored one first, and pick_tree() draws from whichever bag that
 * left.
 */
#include "Level/TreesGenerator.h"

#include "Data/ItemsDb.h"
#include "Utils/RecordReader.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "engine/core/Random.h"

namespace qm {

TreesGenerator::TreesGenerator() : Node("TreesGenerator") {
    set_scene_file(kSceneName);
    add_to_group(SaveState::kPersistGroup);
}

void TreesGenerator::_ready() {
    // A record restored before the node joined the tree keeps its bag.
    if (restored_) return;
    if (const ItemsDb* db = singleton<ItemsDb>()) tree_weights_bag.fill_from_table(db->trees_dict());
}

std::string TreesGenerator::pick_tree() { return tree_weights_bag.pick(Random::global()).value_or(std::string()); }

Value TreesGenerator::persist_save() const {
    Value out = record::header(*this);
    out[kWeightsKey] = tree_weights_bag.to_value();
    return out;
}

void TreesGenerator::persist_load(const Value& data) {
    if (!data.is_object() || !data.contains(kWeightsKey)) return;
    // Once set, the flag stays set: a later record whose weights aren't an object doesn't undo an
    // earlier restore.
    restored_ = tree_weights_bag.from_value(data[kWeightsKey]) || restored_;
}

}  // namespace qm
