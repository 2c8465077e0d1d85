#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The arena minigame's pictures (under minigames/arena/): its hero, the five slimes, drops,
// the berry bush, the weapons and their pieces, the upgrade icons, the hero's face, the menu's
// buttons and background, the end screens' character and the control bar's icons.
class ArenaPainter {
public:
    explicit ArenaPainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;

private:
    Sheet paint_player() const;
    Sheet paint_slimes() const;
    Sheet paint_material() const;
    Sheet paint_bush() const;
    Sheet paint_weapons() const;
    Sheet paint_icons() const;
    Sheet paint_face() const;
    Sheet paint_menu_buttons() const;
    Sheet paint_characters() const;
    Sheet paint_controls() const;
    Sheet paint_flow() const;

    const Palette& palette_;
};

}  // namespace qm::art
