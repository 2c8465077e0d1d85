#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// Built things of the island painted by code: the well, the boat, the floating water objects,
// the house's fixtures, the fishing bobber and fish shadows, the travelling merchant's stall and
// the walkie-talkie, and the wooden bridge's pieces. Frame layouts and anchors are
// in docs/art.md.
class StructurePainter {
public:
    explicit StructurePainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;

    Sheet paint_well() const;
    Sheet paint_mound() const;
    Sheet paint_boat() const;
    Sheet paint_water_objects() const;
    Sheet paint_fixtures() const;
    Sheet paint_fishing() const;
    Sheet paint_merchant_stall() const;
    Sheet paint_walkie_talkie() const;
    Sheet paint_bridge() const;

private:
    const Palette& palette_;
};

}  // namespace qm::art
