#pragma once
#include <vector>

namespace qm {

class Canvas;

// A canvas item that a YSort sorts row by row among its other children instead of as one item
// (a map of fences: the player walks behind a fence north of him and in front of one south of
// him). Rows are whole numbers from the top; their places in the sort are in the item's own
// coordinates.
class YSortRows {
public:
    virtual ~YSortRows() = default;
    // Off, the item sorts as one piece by its position.
    virtual bool is_cell_y_sort() const = 0;
    // The rows that hold something, from the top.
    virtual std::vector<int> get_used_rows() const = 0;
    virtual double get_row_sort_y(int row) const = 0;
    // Draws the rows first_row to last_row (both included), in the item's own coordinates.
    virtual void draw_rows(Canvas& canvas, int first_row, int last_row) = 0;
};

}  // namespace qm
