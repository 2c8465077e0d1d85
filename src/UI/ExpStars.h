#pragma once
#include <array>

#include "engine/gui/HBoxContainer.h"

namespace qm {

class TextureRect;

// A row of five stars showing a skill level from 0 to 5 in half steps.
class ExpStars : public HBoxContainer {
public:
    static constexpr int kStarCount = 5;
    static constexpr const char* kEmptyImage = "assets/ui/widgets/Star_Filled-Empty.png";
    static constexpr const char* kHalfImage = "assets/ui/widgets/Star_Filled-Half.png";
    static constexpr const char* kFullImage = "assets/ui/widgets/Star_Filled.png";
    enum class Fill { Empty, Half, Full };

    explicit ExpStars(std::string name = "ExpStars");

    void _ready() override;

    double stars = 0.0;
    void set_stars(double value);

    // Star n (1 to 5) at a level: half from n - 0.5, full from n.
    static Fill fill_of(double stars, int n);
    Fill get_fill(int n) const { return fills_[static_cast<size_t>(n - 1)]; }

private:
    std::array<TextureRect*, kStarCount> images_{};
    std::array<Fill, kStarCount> fills_{};
};

}  // namespace qm
