#pragma once
#include <memory>

#include "engine/core/Node2D.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer2D;
class Sprite;
class Tween;

// The "!" over a character, a machine or the basement door when it has something for the
// player: it pops up with its own ding and bobs until hidden, then frees itself. Its creator
// keeps only a weak reference and makes a new one for every showing.
class ExclamationEmote : public Node2D {
public:
    static constexpr const char* kSceneName = "ExclamationEmote";
    static constexpr const char* kSheet = "assets/effects/exclamation.png";
    static constexpr const char* kSound = "assets/sounds/ui/exclamation.wav";
    static constexpr double kShowSeconds = 0.5;
    static constexpr double kHiddenScale = 0.25;
    static constexpr double kShownScale = 0.75;
    // "pop" shows the sheet's pop frame, then the settled one, and hands over to "idle", a
    // slow bob of the sign.
    static constexpr double kPopSeconds = 0.3;
    static constexpr double kSettleAt = 0.15;
    static constexpr double kIdleSeconds = 1.2;
    static constexpr double kBobPixels = 1.5;
    // Where the sign stands over its spot.
    static constexpr double kRaise = -6.0;

    ExclamationEmote();
    ~ExclamationEmote() override;

    static void register_scene();

    void ui_show();
    void ui_hide();
    // Called by the end of "pop".
    void _play_idle();

    Sprite* get_sprite() const { return sprite_; }
    AnimationPlayer* get_animation_player() const { return animation_; }

private:
    void tween_sprite(double scale, double alpha);
    void on_tween_finished();

    Sprite* sprite_ = nullptr;
    AudioStreamPlayer2D* sound_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    std::shared_ptr<Tween> tween_;
};

}  // namespace qm
