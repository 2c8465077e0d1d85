#pragma once
#include <array>

#include "UI/CodexAchievementsItem.h"
#include "engine/core/Signal.h"
#include "engine/gui/GridContainer.h"

namespace qm {

// The achievements tab's grid: the nine categories, three by three, the keys moving between
// them as they lie.
class CodexAchievements : public GridContainer {
public:
    static constexpr int kColumns = 3;
    static constexpr double kSpacing = 18.0;

    CodexAchievements();

    // The book turned to a tab.
    void on_tab_changed(int index);

    Signal<int> selected;

    CodexAchievementsItem* item(int n) const { return items_[static_cast<size_t>(n)]; }

private:
    void link_neighbours();

    std::array<CodexAchievementsItem*, CodexAchievementsItem::kTypeCount> items_{};
};

}  // namespace qm
