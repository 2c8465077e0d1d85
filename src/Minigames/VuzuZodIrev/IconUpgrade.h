#pragma once
#include <string>

#include "engine/core/Node2D.h"

namespace qm {
class LabelControl;
class Sprite;
}  // namespace qm

namespace qm::vuzuzodirev {

// The picture of one offer: what the upgrade is, a badge when it improves something already
// owned (weapon or stat), and the level a weapon reaches.
class IconUpgrade : public Node2D {
public:
    static constexpr int kSheetFrames = 16;
    static constexpr double kFrameSide = 32.0;
    static constexpr int kStatBadge = 13;
    static constexpr int kWeaponBadge = 14;
    static constexpr double kIconScale = 3.0;

    IconUpgrade();

    void _ready() override;

    // The icon sheet's frame of an `UpgradeTypes` value, or -1 for NONE (and anything else).
    static int frame_of(int type);
    // "", "MAX" or "★" and the number.
    static std::string level_text(int level);

    int get_type() const { return type_; }
    void set_type(int type);
    bool get_is_upgrade() const { return is_upgrade_; }
    void set_is_upgrade(bool on);
    bool get_is_weapon() const { return is_weapon_; }
    void set_is_weapon(bool on);
    int get_level() const { return level_; }
    void set_level(int level);

    Sprite* sprite() const { return sprite_; }
    Sprite* upgrade_sprite() const { return upgrade_sprite_; }
    LabelControl* level_label() const { return level_label_; }

private:
    Sprite* sprite_ = nullptr;
    Sprite* upgrade_sprite_ = nullptr;
    LabelControl* level_label_ = nullptr;
    int type_ = 0;
    bool is_upgrade_ = false;
    bool is_weapon_ = false;
    int level_ = 0;
};

}  // namespace qm::vuzuzodirev
