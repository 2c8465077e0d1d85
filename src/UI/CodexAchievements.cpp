/*
 * Builds one item for each category and passes their picks on through a single signal, so a
 * listener need not know the items. Turning to the tab focuses the first item, refreshes the icons
 * and sets the focus links.
 */
#include "UI/CodexAchievements.h"

namespace qm {

CodexAchievements::CodexAchievements() : GridContainer("CodexAchievements") {
    set_columns(kColumns);
    set_h_separation(kSpacing);
    set_v_separation(kSpacing);
    set_h_size_flags(SIZE_SHRINK_CENTER);
    for (int n = 0; n < CodexAchievementsItem::kTypeCount; ++n) {
        // The first item has no number and the second ends in 2, so index n is named n + 1.
        const std::string name = n == 0 ? "CodexAchievementsItem" : "CodexAchievementsItem" + std::to_string(n + 1);
        auto* made = add_child(std::make_unique<CodexAchievementsItem>(name, static_cast<CodexAchievementsItem::Types>(n)));
        made->selected.connect(this, [this](int type) { selected.emit(type); });
        items_[static_cast<size_t>(n)] = made;
    }
}

void CodexAchievements::on_tab_changed(int index) {
    if (index != 2) return;
    items_[0]->focus();
    for (CodexAchievementsItem* item : items_) item->update_stars();
    link_neighbours();
}

// Item 4 (row 1, column 1) links to 1 above, 7 below, 3 left and 5 right. The column checks keep 2
// from leading right to 3, which lies in the next row.
void CodexAchievements::link_neighbours() {
    const int count = static_cast<int>(items_.size());
    for (int n = 0; n < count; ++n) {
        const int row = n / kColumns;
        const int col = n % kColumns;
        auto at = [this, count](int i) -> Control* { return i >= 0 && i < count ? items_[static_cast<size_t>(i)] : nullptr; };
        CodexAchievementsItem* item = items_[static_cast<size_t>(n)];
        item->set_focus_neighbor(Side::Top, row > 0 ? at(n - kColumns) : nullptr);
        item->set_focus_neighbor(Side::Bottom, at(n + kColumns));
        item->set_focus_neighbor(Side::Left, col > 0 ? at(n - 1) : nullptr);
        item->set_focus_neighbor(Side::Right, col < kColumns - 1 ? at(n + 1) : nullptr);
    }
}

}  // namespace qm
