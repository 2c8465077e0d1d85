#pragma once
#include <vector>

#include "tools/art/Image.h"
#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The opening storyboard's pictures: the 33 scenes at a quarter of the screen (320 x 180),
// the first scene's four parallax layers, the three tall pictures that scroll, the text box
// and its arrow; and the dust that flies while the basement's work station is built.
// Layouts in docs/art.md.
class OpeningPainter {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;
    static constexpr int kScenes = 33;
    static constexpr int kColumns = 6;
    static constexpr int kRows = 6;

    explicit OpeningPainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;

private:
    Sheet paint_scenes() const;
    Image paint_scene(int n) const;
    std::vector<Sheet> paint_parallax() const;
    Sheet paint_tall(int n, int height) const;
    Sheet paint_box() const;
    Sheet paint_arrow() const;
    Sheet paint_building_dust() const;
    const Palette& palette_;
};

}  // namespace qm::art
