#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Level/DailyParticipants.h"
#include "engine/core/Node.h"
#include "engine/core/Vector2i.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer2D;
class GenericObject;
class Sprite;
class Timer;
class Tween;

// A sprinkler: every morning without rain it waters the cells around it, by kind: the plain
// one a plus, the advanced one a 3 by 3 square, the magic one a 5 by 5 square. The kind is the
// construction it was placed from. The scene `Sprinkler` is built here.
class SprinklerController : public Node, public Sprinkling {
public:
    static constexpr const char* kSceneName = "src/Objects/Sprinkler";
    static constexpr const char* kNodeName = "SprinklerController";
    static constexpr const char* kGroup = "Sprinkler";
    static constexpr const char* kSheet = "assets/constructions.png";
    static constexpr const char* kSpraySheet = "assets/effects/sprinkle.png";
    static constexpr const char* kSound = "assets/sounds/world/sprinkler.wav";
    static constexpr int kSheetColumns = 8;
    static constexpr int kSheetRows = 24;
    static constexpr int kSprayFrames = 3;
    static constexpr double kFadeSeconds = 0.5;
    // How long the spray shows, and one beat of its drops.
    static constexpr double kSprinkleSeconds = 2.5;
    static constexpr double kSprayBeatSeconds = 0.5;
    // The sound carries across a few cells only.
    static constexpr double kSoundReach = 160.0;
    static constexpr int kSprayZ = 1;

    // One kind: its construction id, sprite frame, animation and spray frame.
    struct Kind {
        const char* id;
        int frame;
        const char* animation;
        int spray_frame;
    };

    SprinklerController() : Node(kNodeName) {}

    static void register_scene();

    // The kind: the root's "construction_id".
    std::string sprinkler_id;

    void _ready() override;

    // The cells this kind waters around `cell`, its own cell first; empty for an unknown kind.
    std::vector<Vector2i> get_water_cells(const Vector2i& cell) override;
    // The show of watering: the spray fades in and plays, then fades out.
    void sprinkle() override;
    void _on_SprinkleTimer_timeout();

    Sprite* get_overlay() const { return overlay_; }
    Timer* get_sprinkle_timer() const { return sprinkle_timer_; }
    AnimationPlayer* get_animation_player() const { return animation_; }
    AudioStreamPlayer2D* get_sound() const { return sound_; }

private:
    const Kind* kind() const;
    void build_animations();
    void fade_overlay(double alpha);

    Sprite* overlay_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    Timer* sprinkle_timer_ = nullptr;
    AudioStreamPlayer2D* sound_ = nullptr;
    std::shared_ptr<Tween> tween_;
};

}  // namespace qm
