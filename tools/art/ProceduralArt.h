#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The sheets drawn by code rather than by hand: ground tile sets, water, the transition
// masks, light sprites, clouds and particles.
class ProceduralArt {
public:
    explicit ProceduralArt(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;

    std::vector<Sheet> paint_ground() const;
    Sheet paint_water(const char* path) const;
    std::vector<Sheet> paint_masks() const;
    std::vector<Sheet> paint_lights() const;
    std::vector<Sheet> paint_clouds() const;

private:
    const Palette& palette_;
};

}  // namespace qm::art
