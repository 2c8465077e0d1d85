#pragma once
#include <array>

#include "engine/gui/VBoxContainer.h"

namespace qm {

class CodexRow;

// What the player has done: shipments, crafts, harvests, trees felled, rocks broken, fish
// caught and coins earned, each with thousands separated.
class CodexCharacterCounters : public VBoxContainer {
public:
    static constexpr int kCount = 7;

    CodexCharacterCounters();

    void refresh();

    CodexRow* row(int n) const { return rows_[static_cast<size_t>(n)]; }

private:
    std::array<CodexRow*, kCount> rows_{};
};

}  // namespace qm
