/*
 * Lays out a container's children as a grid whose column widths and row heights come from their
 * combined minimum sizes. The reported minimum size and the actual placement both start from the
 * same measuring pass, so they agree on how many lines there are and how large each must be.
 * Placement then gives spare room to the expanding lines and walks the cells row by row.
 */
#include "engine/gui/GridContainer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qm {

namespace {
// Separations stand only between lines: three lines of 10 with a separation of 4 give 30 + 8 = 38.
// The empty case is apart because the unsigned size() - 1 would wrap.
double total(const std::vector<double>& v, double sep) {
    return v.empty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) + sep * static_cast<double>(v.size() - 1);
}

// Gives the room left over to the lines marked to expand, in equal shares.
void share(std::vector<double>& lines, const std::vector<bool>& expand, double room) {
    const auto n = std::count(expand.begin(), expand.end(), true);
    // The room is negative when the container is smaller than its minimum; the lines then keep
    // their minimum and overflow instead of shrinking.
    if (n == 0 || room <= 0.0) return;
    // Rounded down, so less than one pixel per expanding line stays unused at the far edge: 10
    // pixels over 3 lines give 3 each and leave 1.
    const double each = std::floor(room / static_cast<double>(n));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (expand[i]) lines[i] += each;
    }
}
}  // namespace

GridContainer::GridContainer(std::string name) : Container(std::move(name)) {}

void GridContainer::set_columns(int columns) {
    columns_ = std::max(1, columns);
    child_layout_changed();
}

double GridContainer::get_h_separation() const { return h_separation_ >= 0.0 ? h_separation_ : theme_constant("h_separation"); }
double GridContainer::get_v_separation() const { return v_separation_ >= 0.0 ? v_separation_ : theme_constant("v_separation"); }

void GridContainer::set_h_separation(double pixels) {
    h_separation_ = pixels;
    child_layout_changed();
}

void GridContainer::set_v_separation(double pixels) {
    v_separation_ = pixels;
    child_layout_changed();
}

GridContainer::Lines GridContainer::measure() const {
    const std::vector<Control*> kids = laid_out_children();
    Lines lines;
    // With fewer children than columns the grid has one column per child, so empty columns add no
    // separation. The floor of 1 keeps the row count from dividing by zero when there are no
    // children.
    const size_t cols = std::min<size_t>(static_cast<size_t>(columns_), std::max<size_t>(kids.size(), 1));
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const size_t rows = (kids.size() + cols - 1) / cols;
    lines.widths.assign(cols, 0.0);
    lines.wide.assign(cols, false);
    lines.heights.assign(rows, 0.0);
    lines.tall.assign(rows, false);
    for (size_t i = 0; i < kids.size(); ++i) {
        const size_t col = i % cols, row = i / cols;
        const Vector2 m = kids[i]->get_combined_minimum_size();
        lines.widths[col] = std::max(lines.widths[col], m.x);
        lines.heights[row] = std::max(lines.heights[row], m.y);
        // One expanding child is enough to make its entire column or row expand.
        if (kids[i]->get_h_size_flags() & SIZE_EXPAND) lines.wide[col] = true;
        if (kids[i]->get_v_size_flags() & SIZE_EXPAND) lines.tall[row] = true;
    }
    return lines;
}

Vector2 GridContainer::get_minimum_size() const {
    const Lines lines = measure();
    return {total(lines.widths, get_h_separation()), total(lines.heights, get_v_separation())};
}

void GridContainer::layout_children() {
    const std::vector<Control*> kids = laid_out_children();
    if (kids.empty()) return;
    Lines lines = measure();
    const double hsep = get_h_separation(), vsep = get_v_separation();
    share(lines.widths, lines.wide, get_size().x - total(lines.widths, hsep));
    share(lines.heights, lines.tall, get_size().y - total(lines.heights, vsep));
    const size_t cols = lines.widths.size();
    double y = 0.0;
    for (size_t row = 0; row < lines.heights.size(); ++row) {
        double x = 0.0;
        for (size_t col = 0; col < cols; ++col) {
            const size_t i = row * cols + col;
            // The last row may be short; its missing cells simply stay empty.
            if (i >= kids.size()) break;
            place_in_slot(kids[i], Rect2(x, y, lines.widths[col], lines.heights[row]));
            x += lines.widths[col] + hsep;
        }
        y += lines.heights[row] + vsep;
    }
}

}  // namespace qm
