#pragma once
#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The two signs' 38 faces each ("objects/signs.png"): row 0 the wooden sign, row 1 the metal
// one; faces blank, eight arrows (north, then clockwise), A to Z, a heart, a star, a fish.
class SignPainter {
public:
    static constexpr int FACES = 38;

    explicit SignPainter(const Palette& palette) : palette_(palette) {}

    Sheet paint() const;

private:
    const Palette& palette_;
};

}  // namespace qm::art
