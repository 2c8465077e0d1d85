#pragma once
#include <array>
#include <memory>

#include "engine/core/Node2D.h"

namespace qm {

class Sprite;
class Timer;
class Tween;

// Up to three hearts over a character's head showing its friendship level. A change fades
// them in for a while; every heart that gained pops from small to its size.
class NPCHearts : public Node2D {
public:
    static constexpr const char* kSheet = "assets/ui/npc_hearts.png";
    static constexpr int kFrames = 3;
    static constexpr int kHalfFrame = 1;
    static constexpr int kFullFrame = 2;
    static constexpr int kHeartCount = 3;
    static constexpr double kMaxHearts = 3.0;
    // The hearts stand side by side over the head.
    static constexpr Vector2 kPosition{0.0, -34.0};
    static constexpr double kSpacing = 9.0;
    static constexpr double kFadeSeconds = 0.3;
    static constexpr double kShowSeconds = 3.0;
    static constexpr double kPopSeconds = 0.5;
    static constexpr double kPopStagger = 0.05;
    static constexpr double kPopFromScale = 0.25;
    static constexpr double kHeartScale = 0.5;

    NPCHearts();
    ~NPCHearts() override;

    void _ready() override;

    double get_hearts() const { return hearts_; }
    // Clamped to 0..3; a new value updates the hearts and shows them.
    void set_hearts(double value);
    void ui_show();
    void ui_hide();
    // Back to no hearts at all, unseen (a loaded score shows from empty at its next change).
    void clear();

    Sprite* get_heart(int index) const { return hearts_sprites_[static_cast<size_t>(index)]; }
    Timer* get_show_timer() const { return show_timer_; }

private:
    void update_sprites(double old_value);

    double hearts_ = 0.0;
    std::array<Sprite*, kHeartCount> hearts_sprites_{};
    Timer* show_timer_ = nullptr;
    std::shared_ptr<Tween> fade_;
    std::shared_ptr<Tween> pop_;
};

}  // namespace qm
