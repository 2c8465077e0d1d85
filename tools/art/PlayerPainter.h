#pragma once
#include <string>
#include <vector>

#include "tools/art/Image.h"
#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The player (and the companion, on the same doll), painted as a posed paper doll: a body layer (the character) and an overhead
// layer (the tools and what the hands hold, drawn over the objects around), on one shared grid
// of animations by four facing directions, with a descriptor of the animations and of where the
// hat sits on every frame. Also the sixteen hats, four facings each. Layout in docs/art.md.
class PlayerPainter {
public:
    explicit PlayerPainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;
    // The body layer and the overhead layer (same grid) of a person: 0 the player, 1 the
    // companion (the same animations, her own looks).
    std::vector<Sheet> paint_character(size_t look) const;
    std::vector<Sheet> paint_hats() const;

    // The hats in item order (the items sheet shows each one's front frame), with their files.
    struct Hat {
        const char* id;
        const char* file;
    };
    static const std::vector<Hat>& hats();
    // The front-facing picture of hat i (16 x 16), for icons.
    Image hat_front(size_t i) const;

private:
    Image paint_hat(size_t i, int facing) const;
    const Palette& palette_;
};

}  // namespace qm::art
