#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// Built things of the island painted by code: the well, the boat, the floating water objects,
// the house's fixtures and the fishing bobber and fish shadows. Frame layouts and anchors are
// in docs/art.md.
class StructurePainter {
public:
    explicit StructurePainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;

    Sheet paint_well() const;
    Sheet paint_boat() const;
    Sheet paint_water_objects() const;
    Sheet paint_fixtures() const;
    Sheet paint_fishing() const;

private:
    const Palette& palette_;
};

}  // namespace qm::art
