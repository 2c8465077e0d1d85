#pragma once
#include <memory>
#include <string>

namespace qm {
class Node;
class Sprite;
}  // namespace qm

namespace qm::vuzuzodirev {

// The weapons' shared sheet and how its frames are cut.
struct WeaponLook {
    static constexpr const char* kSheet = "assets/minigames/arena/weapons.png";
    static constexpr int kColumns = 8;
    static constexpr int kRows = 2;
    enum Frame {
        LUNAS_AURA = 0,
        SPRINKLER_AURA,
        POT,
        POT_CIRCLE,
        CLOUD,
        STATUE,
        MUSHROOM,
        SHARD,
        CLOUD_STRIKE,
        STATUE_SHADOW,
        MUSHROOM_POISON,
        SHARD_GLOW,
    };
    // A sprite showing one frame of the sheet.
    static std::unique_ptr<Sprite> sprite(const std::string& name, int frame);
    // The sheet of item pictures thrown by `RandomStuff`.
    static constexpr const char* kItemsSheet = "assets/items.png";
    static constexpr int kItemsColumns = 32;
    static constexpr int kItemsRows = 16;
};

}  // namespace qm::vuzuzodirev
