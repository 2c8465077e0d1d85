#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace qm {
class AnimationPlayer;
class BaseButton;
class Control;
class LabelControl;
class Node;
class Sprite;
class Tween;
}  // namespace qm

namespace qm::vuzuzodirev {

// What the arena's screens share: the 1280 x 720 screen, its colours, its sheets and the
// pulse every one of its buttons plays while it has the focus.
struct ArenaUi {
    static constexpr double kScreenWidth = 1280.0;
    static constexpr double kScreenHeight = 720.0;
    static constexpr Color kCream{0xf6 / 255.0, 0xf0 / 255.0, 0xe4 / 255.0};
    static constexpr Color kPlum{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
    static constexpr Color kShade{0x45 / 255.0, 0x34 / 255.0, 0x4f / 255.0};
    static constexpr Color kWarning{0xa3 / 255.0, 0x5b / 255.0, 0x70 / 255.0};
    static constexpr Color kYellow{0xf3 / 255.0, 0xcf / 255.0, 0x4e / 255.0};
    static constexpr const char* kFaceSheet = "assets/minigames/arena/face.png";
    static constexpr const char* kIconSheet = "assets/minigames/arena/upgrade_icons.png";
    static constexpr const char* kButtonSheet = "assets/minigames/arena/menu_buttons.png";
    static constexpr const char* kCharacterSheet = "assets/minigames/arena/characters.png";
    static constexpr const char* kControlsSheet = "assets/minigames/arena/controls.png";
    static constexpr const char* kFlowSheet = "assets/minigames/arena/flow.png";
    static constexpr const char* kFocusedClip = "focused";
    static constexpr const char* kResetClip = "RESET";
    static constexpr double kFocusPulseSeconds = 0.8;
    static constexpr double kFocusScale = 1.08;

    // A label in the arena's cream with the plum outline.
    static std::unique_ptr<LabelControl> label(const std::string& name, int font_size);
    // A sprite showing frame `frame` of a sheet of `columns` x `rows`.
    static std::unique_ptr<Sprite> sprite(const std::string& name, const char* sheet, int columns, int rows,
                                          int frame);
    // The "focused" pulse and its "RESET" on a button of `size`, scaled about its middle.
    static AnimationPlayer* add_focus_animations(Control& button, const Vector2& size);
    // Fades a screen's opacity to `to` over `seconds` (quadratic, easing out), also while the
    // game is paused.
    static std::shared_ptr<Tween> fade(Control& screen, double to, double seconds);
};

}  // namespace qm::vuzuzodirev
