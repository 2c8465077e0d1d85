#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The egg game's pictures: its stage (the coop wall in a wooden frame with four rails and the
// nest boxes), the figure's four poses with the basket, a chicken, the rolling egg, a broken
// egg and the touch and exit buttons. Laid out by src/Minigames/RodEzeRoruz/RodEzeRoruzStage.h.
class EggGamePainter {
public:
    explicit EggGamePainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;

private:
    Sheet paint_stage() const;
    Sheet paint_figure() const;
    Sheet paint_chicken() const;
    Sheet paint_eggs() const;
    Sheet paint_broken() const;
    Sheet paint_buttons() const;

    const Palette& palette_;
};

}  // namespace qm::art
