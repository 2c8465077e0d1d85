#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The moving parts of the machines and producers: the oven's meter and fire, the producers'
// bubble, the rack's hanging fish, a working machine's steam and the display case's glass.
// Layout in docs/art.md (src/Objects/ProductionSheet.h reads the same frames).
class ProductionPainter {
public:
    explicit ProductionPainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;

private:
    const Palette& palette_;
};

}  // namespace qm::art
