#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The island's plants and stones, painted by code from clumps, blades and lumps: the five
// leaf sheets and the trunk of trees, the four bush sheets, grass, flowers, mushrooms, bamboo,
// cacti and the nine stones. Frame layouts and anchors are in docs/art.md.
class FoliagePainter {
public:
    explicit FoliagePainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;

    std::vector<Sheet> paint_trees() const;
    std::vector<Sheet> paint_bushes() const;
    Sheet paint_stones() const;
    Sheet paint_grass() const;
    Sheet paint_flowers() const;
    Sheet paint_mushrooms() const;
    Sheet paint_bamboo() const;
    Sheet paint_cactus() const;

private:
    const Palette& palette_;
};

}  // namespace qm::art
