#pragma once
#include <array>
#include <string>

#include "engine/gui/HBoxContainer.h"

namespace qm {

class ControlHintIcon;

// The HUD's tap hints: the backpack, the tool wheel and the pause menu, in a row at the top
// right. They give way to the on-screen joystick: hidden while "vjoy" is on.
class ControlHints : public HBoxContainer {
public:
    static constexpr Vector2 kMargin{16.0, 16.0};
    static constexpr double kSeparation = 8.0;

    explicit ControlHints(std::string name = "ControlHints");

    void _ready() override;

    ControlHintIcon* hint(int binding) const { return hints_[static_cast<size_t>(binding)]; }

private:
    std::array<ControlHintIcon*, 3> hints_{};
};

}  // namespace qm
