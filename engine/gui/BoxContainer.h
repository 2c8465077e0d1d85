#pragma once
#include "engine/gui/Container.h"

namespace qm {

// Children in a row (or a column), each at least its minimum size, separated by the theme's
// "separation"; the room left over goes to the children that expand, by their stretch ratios,
// or, when none does, places the group at the start, centre or end.
class BoxContainer : public Container {
public:
    enum class Alignment { Begin, Center, End };

    BoxContainer(bool vertical, std::string name);

    bool is_vertical() const { return vertical_; }
    Alignment get_alignment() const { return alignment_; }
    void set_alignment(Alignment alignment);
    // Negative: the theme's "separation".
    void set_separation(double pixels);
    double get_separation() const;

    Vector2 get_minimum_size() const override;

protected:
    void layout_children() override;

private:
    bool vertical_;
    Alignment alignment_ = Alignment::Begin;
    double separation_ = -1.0;
};

}  // namespace qm
