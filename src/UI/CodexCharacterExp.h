#pragma once
#include <array>

#include "engine/gui/VBoxContainer.h"

namespace qm {

class ExpStars;

// The five skills in half and whole stars: farming, mining, foraging, crafting, fishing.
class CodexCharacterExp : public VBoxContainer {
public:
    static constexpr std::array<const char*, 5> kLabels{"CODEX_FARMING", "CODEX_MINING", "CODEX_FORAGING",
                                                        "CODEX_CRAFTING", "CODEX_FISHING"};
    static constexpr double kStarsWidth = 170.0;

    CodexCharacterExp();

    void refresh();

    ExpStars* stars(int n) const { return stars_[static_cast<size_t>(n)]; }

private:
    std::array<ExpStars*, kLabels.size()> stars_{};
};

}  // namespace qm
