#pragma once
#include <string>

#include "Minigames/VuzuZodIrev/VuzuZodIrevGlobals.h"
#include "engine/core/Node2D.h"

namespace qm {
class Stats;
}

namespace qm::vuzuzodirev {

// The shape every arena weapon shares: it attacks by itself while enabled, and its level
// (0 to 10) picks the row of its table that sets its damage, push and own parameters.
class ArcadeWeapon : public Node2D {
public:
    static constexpr const char* kScenePrefix = "src/Minigames/VuzuZodIrev/Weapons/";
    static constexpr const char* kPiecesGroup = "WeaponsContainer";

    ArcadeWeapon(std::string name, VuzuZodIrevGlobals::UpgradeTypes type);

    // The scene of a weapon type ("src/Minigames/VuzuZodIrev/Weapons/CazyPot"), empty for none.
    static std::string scene_of(int type);

    const VuzuZodIrevGlobals::UpgradeTypes upgrade_type;

    int get_level() const { return level_; }
    // Held within 0 to 10; applies the row at once once the weapon is in the tree.
    void set_level(int level);
    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled);

    Stats* get_stats() const { return stats_; }

    void _ready() override;

protected:
    // The row of `level`: damage, push and the weapon's own parameters.
    virtual void apply_row(int level) = 0;
    // The weapon was enabled or disabled while in the tree.
    virtual void apply_enabled() {}
    // The node that receives pieces (the arena's "WeaponsContainer"), or the weapon's parent.
    Node* pieces_container() const;

private:
    Stats* stats_ = nullptr;
    int level_ = 0;
    bool enabled_ = false;
};

}  // namespace qm::vuzuzodirev
