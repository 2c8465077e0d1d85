/*
 * Lays out rows in one pass on request; adding, hiding or resizing a row moves nothing until
 * `restack` is called again.
 */
#include "UI/StackedList.h"

#include <algorithm>

namespace qm {

StackedList::StackedList(std::string name, double separation) : Control(std::move(name)), separation_(separation) {
    set_mouse_filter(MouseFilter::Pass);
}

void StackedList::restack() {
    double y = 0.0;
    double width = 0.0;
    for (size_t i = 0; i < get_child_count(); ++i) {
        auto* row = dynamic_cast<Control*>(get_child(i));
        // Rows waiting for deletion are still children, so skipping them lets a list be refilled
        // and restacked at once.
        if (!row || !row->is_visible() || row->is_queued_for_deletion()) continue;
        // Gaps go only between rows: heights 20 and 30 with a separation of 4 start at 0 and 24
        // and end at 54.
        if (y > 0.0) y += separation_;
        const Vector2 size = row->get_combined_minimum_size();
        row->set_position({0.0, y});
        row->set_size(size);
        y += size.y;
        width = std::max(width, size.x);
    }
    set_custom_minimum_size({width, y});
    set_size({width, y});
}

}  // namespace qm
