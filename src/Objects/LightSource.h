#pragma once
#include <memory>

#include "engine/core/Node2D.h"

namespace qm {

class AnimationPlayer;
class PointLight2D;
class Tween;

// The fading glow of lamps, lanterns and the player's flash light: a soft light that brightens
// the tinted world around it. Lighting it fades it in, putting it out fades it away and hides
// it; "flow" makes the lit glow breathe.
class LightSource : public Node2D {
public:
    static constexpr const char* kSceneName = "src/Objects/LightSource";
    static constexpr const char* kGlowTexture = "assets/lights/light_soft.png";
    static constexpr double kFadeSeconds = 0.3;
    // The glow's look: a warm lamp colour spread over about four cells.
    static constexpr double kGlowScale = 0.5;
    // "flow": the glow swells and settles once every this many seconds, by this share.
    static constexpr double kFlowSeconds = 2.0;
    static constexpr double kFlowSwell = 0.08;

    LightSource();

    static void register_scene();

    void _ready() override;

    double get_energy() const { return energy_; }
    // Held within 0..1 and shown at once as the glow's opacity.
    void set_energy(double energy);
    bool is_enabled() const { return enabled_; }
    // Fades the glow in or out (at once where the node is not in a tree yet).
    void set_enabled(bool on);
    bool get_flow() const { return flow_; }
    void set_flow(bool on) { flow_ = on; }

    PointLight2D* get_sprite() const { return sprite_; }
    AnimationPlayer* get_animation_player() const { return animation_player_; }

private:
    void build_animations();

    PointLight2D* sprite_ = nullptr;
    AnimationPlayer* animation_player_ = nullptr;
    std::shared_ptr<Tween> tween_;
    double energy_ = 1.0;
    bool enabled_ = false;
    bool flow_ = false;
};

}  // namespace qm
