#pragma once
#include "engine/gui/Control.h"

namespace qm {

// A list for a scroll area that places its shown children one under another only when told
// (`restack`), so filling it with a hundred rows costs one pass instead of one per row; its
// minimum height is what the rows take, so the scroll area knows its range.
class StackedList : public Control {
public:
    explicit StackedList(std::string name = "List", double separation = 4.0);

    // Puts the shown children in a column from the top and sets the list's height.
    void restack();

private:
    double separation_;
};

}  // namespace qm
