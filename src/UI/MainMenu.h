#pragma once
#include <array>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace qm {

class AnimatedSprite;
class AudioStreamPlayer;
class Button;
class CPUParticles2D;
class LabelControl;
class Node2D;
class TextureRect;
class Timer;
class Tween;

// The title screen: the island at sea with its drifting clouds, the cat who runs in and the
// gulls, the logo, the title music, Play, Settings, About and Exit, and the publisher's links.
// Christmas brings the winter music, background, logo and snow; Valentine's the hearts logo
// and the cat's hearts.
class MainMenu : public Control {
public:
    static constexpr const char* kSceneName = "src/UI/MainMenu";
    static constexpr const char* kMusic = "assets/music/Title.ogg";
    static constexpr const char* kWinterMusic = "assets/music/Title_Winter.ogg";
    static constexpr double kMusicStartDb = -10.0;
    static constexpr double kMusicVolumeDb = 0.0;
    static constexpr double kMusicFadeSeconds = 1.0;
    static constexpr const char* kBackground = "assets/ui/title/background.png";
    static constexpr const char* kWinterBackground = "assets/ui/title/background_winter.png";
    static constexpr const char* kLogo = "assets/ui/title/logo.png";
    static constexpr const char* kHeartsLogo = "assets/ui/title/logo_hearts.png";
    static constexpr const char* kWinterLogo = "assets/ui/title/logo_winter.png";
    static constexpr const char* kCatSheet = "assets/ui/title/cat.png";
    static constexpr const char* kBirdSheet = "assets/ui/title/bird.png";
    static constexpr const char* kSnowflake = "assets/ui/title/snowflake.png";
    static constexpr const char* kHeart = "assets/ui/title/heart.png";
    static constexpr Color kValentinesLabelColor{0xd8 / 255.0, 0x8b / 255.0, 0x8e / 255.0};
    // The background's pixels are drawn this many screen pixels wide.
    static constexpr double kArtScale = 4.0;
    static constexpr double kLogoScale = 3.0;
    static constexpr Vector2 kLogoCentre{0.0, -200.0};
    // The cat runs in from off the left edge to its place by the house (background pixels).
    static constexpr Vector2 kCatStart{-24.0, 138.0};
    static constexpr Vector2 kCatPlace{196.0, 138.0};
    static constexpr double kCatSpeedFps = 8.0;
    static constexpr double kBirdSpeedFps = 6.0;
    static constexpr double kBirdsFlySeconds = 9.0;
    static constexpr double kStartDelaySeconds = 0.8;
    static constexpr double kPopDelaySeconds = 1.5;
    // Clouds: the first pass of each layer, and every pass after.
    static constexpr double kCloudScale = 2.0;
    static constexpr double kCloudFadeSeconds = 5.0;
    static constexpr double kLayer1FirstSeconds = 50.0;
    static constexpr double kLayer2FirstSeconds = 115.0;
    static constexpr double kLayer2Delay = 1.0;
    static constexpr double kLayer1LoopSeconds = 100.0;
    static constexpr double kLayer2LoopSeconds = 120.0;
    static constexpr double kSnowAboveTop = 50.0;
    static constexpr Vector2 kButtonsCentre{0.0, -96.0};
    static constexpr Vector2 kButtonSize{200.0, 48.0};

    static void register_scene();

    MainMenu();
    ~MainMenu() override;

    void _ready() override;
    void _unhandled_input(InputEvent& event) override;

    void _on_PlayButton_button_up();
    void _on_AboutButton_pressed();
    void _on_ExitButton_pressed();
    void _on_StartTimer_timeout();
    void _on_PopTimer_timeout();
    // Rewinds the gulls' picture to its first frame (for an animation track).
    void reset_birds_animation();

    // Play was released while no transition plays; carries this menu.
    Signal<MainMenu*> play;

    Button* play_button() const { return play_; }
    Button* settings_button() const { return settings_; }
    Button* about_button() const { return about_; }
    Button* exit_button() const { return exit_; }
    Button* link_button(int index) const { return links_[static_cast<size_t>(index)]; }
    AudioStreamPlayer* music() const { return music_; }
    AnimatedSprite* cat() const { return cat_; }
    AnimatedSprite* birds() const { return birds_; }
    TextureRect* logo() const { return logo_; }
    TextureRect* background() const { return background_; }
    LabelControl* logo_label() const { return logo_label_; }
    CPUParticles2D* snow() const { return snow_; }
    CPUParticles2D* hearts() const { return hearts_; }
    Control* cloud_layer(int index) const { return clouds_[static_cast<size_t>(index)]; }

private:
    void build_scene();
    void start_clouds();
    // A pass from off the left edge to off the right, fading in, then the next pass.
    void cloud_pass(int index, double seconds, double delay);
    void on_cat_finished();

    AudioStreamPlayer* music_ = nullptr;
    TextureRect* background_ = nullptr;
    std::array<Control*, 2> clouds_{};
    std::array<std::shared_ptr<Tween>, 2> cloud_tweens_{};
    Node2D* stage_ = nullptr;
    AnimatedSprite* cat_ = nullptr;
    AnimatedSprite* birds_ = nullptr;
    CPUParticles2D* hearts_ = nullptr;
    CPUParticles2D* snow_ = nullptr;
    TextureRect* logo_ = nullptr;
    LabelControl* logo_label_ = nullptr;
    Button* play_ = nullptr;
    Button* settings_ = nullptr;
    Button* about_ = nullptr;
    Button* exit_ = nullptr;
    std::array<Button*, 4> links_{};
    Timer* start_timer_ = nullptr;
    Timer* pop_timer_ = nullptr;
    std::shared_ptr<Tween> music_fade_;
    std::shared_ptr<Tween> cat_walk_;
    std::shared_ptr<Tween> birds_flight_;
    bool christmas_ = false;
    bool valentines_ = false;
};

}  // namespace qm
