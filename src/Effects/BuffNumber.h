#pragma once
#include <string>

#include "engine/core/Node2D.h"

namespace qm {

class AnimationPlayer;
class Label;

// A short floating text above the player that names a bonus just gained ("+SPEED"): it rises,
// swells with a small random tilt, settles and fades, then frees itself.
class BuffNumber : public Node2D {
public:
    static constexpr const char* kSceneName = "BuffNumber";
    // The rise and the swing of the text.
    static constexpr double kRise = 30.0;
    static constexpr double kRiseSeconds = 0.5;
    static constexpr double kSwellScale = 1.2;
    static constexpr double kSettleScale = 1.1;
    static constexpr double kSwingSeconds = 0.25;
    static constexpr double kMaxTiltDegrees = 10.0;
    // The whole show, after which the notice is freed; it fades over its last part.
    static constexpr double kUpSeconds = 1.2;
    static constexpr double kFadeSeconds = 0.4;
    static constexpr int kFontSize = 16;

    BuffNumber();

    static void register_scene();

    void _ready() override;

    // The text shown.
    std::string value;

    Node2D* get_container() const { return container_; }
    Label* get_label() const { return label_; }

private:
    Node2D* container_ = nullptr;
    Label* label_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace qm
