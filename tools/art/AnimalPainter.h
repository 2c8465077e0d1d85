#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The farm animals (chicken, chick, cow, calf and the chicken's egg) and the small creatures
// (bee, cricket), painted as posed figures. Animals face left; the game mirrors them to face
// right. One row per animation state; layouts in docs/art.md.
class AnimalPainter {
public:
    explicit AnimalPainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;

private:
    Sheet paint_chicken(bool chick) const;
    Sheet paint_cow(bool calf) const;
    Sheet paint_egg() const;
    Sheet paint_bug(bool bee) const;
    const Palette& palette_;
};

}  // namespace qm::art
