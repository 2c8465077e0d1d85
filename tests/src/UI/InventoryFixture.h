/*
 * Sets up the shared ground of the inventory tests: a clean input state, the nodes an inventory
 * works with and an empty level to hold the stores. Time moves only when a test calls frame or
 * seconds, which keeps results independent of the real clock.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../ServicesFixture.h"
#include "Data/ItemsDb.h"
#include "UI/Inventory.h"
#include "Utils/GameActions.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "engine/core/Node2D.h"
#include "engine/input/Input.h"

namespace qm::test {

// Inventories in a level of their own, with the content database, the menu gate and the
// input actions; time is driven frame by frame.
class InventoryFixture : public ServicesFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    // Items of the shipped content database.
    static constexpr const char* kStone = "Hy8Ni";  // sells for 2
    static constexpr const char* kClay = "CpIGU";   // sells for 3
    static constexpr const char* kWood = "8c-jn";
    static constexpr const char* kDust = "ks33A";
    static constexpr const char* kFiber = "zT7L7";
    static constexpr const char* kSardine = "u6ylP";  // basket 1
    static constexpr const char* kAnchovy = "Tv5s9";  // basket 1
    static constexpr const char* kPear = "DIzJc";     // basket 2

    // The base class goes first because the tree it provides is used below.
    void SetUp() override {
        ServicesFixture::SetUp();
        Input::get().reset();
        add_game_actions();
        utils = add(std::make_unique<GameUtils>());
        add(std::make_unique<ItemsDb>());
        add(std::make_unique<SFXPlayerNode>());
        level = static_cast<Node2D*>(tree->set_current_scene(std::make_unique<Node2D>("Level")));
    }
    // Input is a singleton that outlives the test, so a press left over would leak into the next
    // one.
    void TearDown() override {
        Input::get().reset();
        ServicesFixture::TearDown();
    }

    // The level takes ownership; the returned pointer is valid until the test calls free or the
    // level goes.
    Inventory* make_inventory(int size, const std::string& name = "Inventory") {
        auto* inv = level->add_child(std::make_unique<Inventory>());
        inv->set_name(name);
        inv->set_size(size);
        return inv;
    }
    // Queued input reaches the tree before the nodes are processed, so a press made beforehand
    // counts in this frame.
    void frame() {
        Input& in = Input::get();
        in.begin_frame();
        in.flush_events(tree.get());
        in.begin_process();
        tree->process_frame(kFrame);
        tree->end_frame();
    }
    // Adding 0.5 rounds to the nearest frame: 0.1 s gives 6 even if the division lands just below.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) frame();
    }

    GameUtils* utils = nullptr;
    Node2D* level = nullptr;
};

}  // namespace qm::test
