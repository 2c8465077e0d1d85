#pragma once
#include "engine/gui/VBoxContainer.h"

namespace qm {

class CodexRow;

// The character page's first block: stamina (whole points of the maximum), coins and days.
// Without a player on the island it keeps what it showed.
class CodexCharacterInfo : public VBoxContainer {
public:
    CodexCharacterInfo();

    void refresh();

    CodexRow* stamina() const { return stamina_; }
    CodexRow* coins() const { return coins_; }
    CodexRow* days() const { return days_; }

private:
    CodexRow* stamina_ = nullptr;
    CodexRow* coins_ = nullptr;
    CodexRow* days_ = nullptr;
};

}  // namespace qm
