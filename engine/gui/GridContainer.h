#pragma once
#include "engine/gui/Container.h"

namespace qm {

// Children in rows of `columns`, left to right and top to bottom. A column is as wide as its
// widest child and a row as tall as its tallest; columns and rows holding an expanding child
// share the room left over. Separations come from the theme ("h_separation", "v_separation")
// unless set.
class GridContainer : public Container {
public:
    explicit GridContainer(std::string name = "GridContainer");

    int get_columns() const { return columns_; }
    // At least 1.
    void set_columns(int columns);
    double get_h_separation() const;
    double get_v_separation() const;
    // Negative: the theme's.
    void set_h_separation(double pixels);
    void set_v_separation(double pixels);

    Vector2 get_minimum_size() const override;

protected:
    void layout_children() override;

private:
    struct Lines {
        std::vector<double> widths, heights;
        std::vector<bool> wide, tall;
    };
    Lines measure() const;

    int columns_ = 1;
    double h_separation_ = -1.0;
    double v_separation_ = -1.0;
};

}  // namespace qm
