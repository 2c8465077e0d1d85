#pragma once
#include "UI/Inventory.h"
#include "engine/core/Node.h"

namespace qm {

class LevelGenerator;

// What a new game starts with: the first chest's contents, the sizes of that chest and of the
// backpack (the debug kit in a debug build), and the day clock started for every home level.
class StartingSetup : public Node {
public:
    static constexpr int kChestCells = 32;
    static constexpr int kBackpackCells = 16;
    static constexpr int kDebugBackpackCells = 64;
    static constexpr int kDebugItemCount = 100;
    static constexpr double kDebugCoins = 100000.0;
    static constexpr double kDebugExp = 3000.0;
    static constexpr const char* kChestGroup = "Chest";
    static constexpr const char* kPlayerGroup = "Player";
    static constexpr const char* kChestInventoryPath = "ChestController/Inventory";
    static constexpr const char* kBackpackPath = "Inventory";

    static const Inventory::Contents& chest_contents();
    static const Inventory::Contents& debug_chest_contents();
    static const Inventory::Contents& debug_backpack_contents();

    StartingSetup();

    // A new level whose generation has started.
    void setup_level(LevelGenerator* level);
    // A slot's level before its records are applied.
    void restore_level(LevelGenerator* level);
    // The same level after the records are in.
    void restore_level_loaded(LevelGenerator* level);

private:
    static Inventory* first_chest_inventory();
    static Inventory* backpack();
};

}  // namespace qm
