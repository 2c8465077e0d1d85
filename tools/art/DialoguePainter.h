#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The faces of the dialogue box (one 48-pixel portrait per speaker: Zude, Zuro, Orla) and the
// five skill pictures of the morning recap (farming, mining, foraging, crafting, fishing).
// Layouts in docs/art.md.
class DialoguePainter {
public:
    static constexpr int kPortrait = 48;
    static constexpr int kPortraits = 3;
    static constexpr int kSkill = 24;
    static constexpr int kSkills = 5;

    explicit DialoguePainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;

private:
    Sheet paint_portraits() const;
    Sheet paint_skills() const;
    const Palette& palette_;
};

}  // namespace qm::art
