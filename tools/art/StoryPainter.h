#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The basement's story objects: the supply crates filling up, the chalk board, the machine
// builder's nine parts (and its working lights) and the scaffolding around the unfinished
// machine. Layouts in docs/art.md.
class StoryPainter {
public:
    explicit StoryPainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;

private:
    Sheet paint_crates() const;
    Sheet paint_chalkboard() const;
    Sheet paint_machine() const;
    Sheet paint_scaffolding() const;
    const Palette& palette_;
};

}  // namespace qm::art
