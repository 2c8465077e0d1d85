#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The pets that follow the player, one sheet each, painted from a few body plans (four-legged,
// bird, blob, frog, shell, crab, bee, sprout) in each pet's colours. Pets face right; the game
// mirrors them when they move left. Layout in docs/art.md.
class PetPainter {
public:
    explicit PetPainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;
    // The first idle frame of the pet named `name` ("dino", "froggy", ...; the pet item's name
    // key in lower case), finished; empty for a pet that has no sheet.
    std::optional<Image> portrait(std::string_view name) const;

private:
    const Palette& palette_;
};

}  // namespace qm::art
