#pragma once
#include <string>

#include "Level/WeightBag.h"
#include "Utils/Persistent.h"
#include "engine/core/Node.h"

namespace qm {

// The island's bag of tree kinds: every tree of the content database, the first one never
// generated, each pick making its kind less likely. Saved with the level, so trees grown
// later on the island keep the mix.
class TreesGenerator : public Node, public Persistent {
public:
    static constexpr const char* kSceneName = "src/Level/TreesGenerator";
    static constexpr const char* kWeightsKey = "tree_weights";

    TreesGenerator();

    void _ready() override;

    // A tree kind from the bag (its weight lowered); empty only when the database has no trees.
    std::string pick_tree();

    Value persist_save() const override;
    void persist_load(const Value& data) override;

    WeightBag tree_weights_bag;

private:
    bool restored_ = false;
};

}  // namespace qm
