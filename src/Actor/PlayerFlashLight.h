#pragma once
#include "engine/core/Node2D.h"

namespace qm {

class AudioStreamPlayer;
class LightSource;
class Player;

// The lantern's light around the player: it lights at night outdoors while a lantern is in the
// backpack (from dusk, on leaving a house, on taking one up, in the basement) and goes out
// indoors, when the last lantern leaves the backpack, and on leaving the basement.
class PlayerFlashLight : public Node2D {
public:
    static constexpr const char* kGlow = "assets/lights/light_lantern.png";
    static constexpr const char* kSwitchOnSound = "assets/sounds/player/lantern_on.wav";
    static constexpr const char* kSwitchOffSound = "assets/sounds/player/lantern_off.wav";
    static constexpr double kGlowScale = 1.2;
    static constexpr double kEnergy = 0.9;
    static constexpr Vector2 kOffset{0.0, -8.0};

    PlayerFlashLight();

    bool active = false;
    bool has_lantern = false;
    bool forced_nighttime = false;

    void _ready() override;

    void switch_on();
    void switch_off();
    // Night is the clock's, or forced in the basement.
    bool is_daytime() const;
    // After a level or a trip has loaded: the lantern counted again, lit without a sound at night.
    void after_loading();

    LightSource* get_light() const { return light_; }
    AudioStreamPlayer* get_switch_on_sound() const { return on_sound_; }
    AudioStreamPlayer* get_switch_off_sound() const { return off_sound_; }

private:
    Player* player() const;
    bool count_lantern() const;
    bool player_can_light() const;
    void on_content_updated();

    LightSource* light_ = nullptr;
    AudioStreamPlayer* on_sound_ = nullptr;
    AudioStreamPlayer* off_sound_ = nullptr;
    bool waiting_for_level_ = false;
};

}  // namespace qm
