#pragma once
#include <string>

#include "engine/core/Node2D.h"

namespace qm {

class AnimationPlayer;
class Sprite;

// The face (and, going up, the arrow) that rises over a character when a gift or a chat
// changes its friendship: a happy face floats up, a sad one sinks.
class NPCReaction : public Node2D {
public:
    static constexpr const char* kSheet = "assets/ui/reactions.png";
    static constexpr int kFrames = 9;
    static constexpr int kFaveFace = 0;
    static constexpr int kGoodFace = 2;
    static constexpr int kNeutralFace = 4;
    static constexpr int kBadFace = 6;
    static constexpr int kReallyBadFace = 8;
    static constexpr Vector2 kPosition{0.0, -50.0};
    static constexpr Vector2 kArrowOffset{10.0, 0.0};
    static constexpr double kAnimationSeconds = 1.6;
    static constexpr double kFadeInSeconds = 0.25;
    static constexpr double kFadeOutAt = 1.2;
    static constexpr double kRise = 10.0;
    static constexpr double kSink = 6.0;

    NPCReaction();

    void _ready() override;

    void fave() { react(kFaveFace, true); }
    void good() { react(kGoodFace, true); }
    void neutral() { react(kNeutralFace, true); }
    void bad() { react(kBadFace, false); }
    void really_bad() { react(kReallyBadFace, false); }

    Sprite* get_face() const { return face_; }
    Sprite* get_arrow() const { return arrow_; }
    AnimationPlayer* get_animation_player() const { return animation_; }

private:
    // Faces going up carry the arrow of the frame after theirs.
    void react(int face, bool up);
    void build_animation(const std::string& name, bool up);

    Sprite* face_ = nullptr;
    Sprite* arrow_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace qm
