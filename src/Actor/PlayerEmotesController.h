#pragma once
#include <array>
#include <memory>
#include <string>

#include "UI/ClosableWindow.h"
#include "engine/core/Node2D.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer;
class EmotesMenu;
class Sprite;
class Timer;
class Tween;

// The bubble over a character's head: each emote pops it in with its voice and plays its
// animation for a while. Every character carries one; the player's also reads the number keys
// and carries the fan of emotes that "ui_emotes" opens.
class PlayerEmotesController : public Node2D, public ClosableWindow {
public:
    // The emotes in the story signals' numbering (keys 1 to 8 are 0 to 7), then the sleepy two.
    enum Emote { EXCLAMATION = 0, LOVE, SING, PUZZLED, SWEAT, IDEA, DOT, SUN, SLEEPING, SLEEPY };
    static constexpr int kKeyEmotes = 8;
    static constexpr int kEmoteCount = 10;
    static constexpr int kDrawOrder = 5;

    static constexpr const char* kSheet = "assets/effects/emotes.png";
    static constexpr int kColumns = 4;
    static constexpr int kRows = 9;
    static constexpr Vector2 kBubbleOffset{6.0, -26.0};
    static constexpr Vector2 kAnchor{8.0, 15.0};
    // One pass of a bubble's four frames at speed 1.
    static constexpr double kClipSeconds = 1.0;
    // The pop: from a quarter to three quarters, in half a second.
    static constexpr double kPopSeconds = 0.5;
    static constexpr double kHiddenScale = 0.25;
    static constexpr double kShownScale = 0.75;
    // Between two emotes of the number keys.
    static constexpr double kDebounceSeconds = 0.5;
    static constexpr const char* kVoiceFolder = "assets/sounds/emotes/";
    static constexpr std::array<const char*, 5> kVoices{"Happy01", "Happy02", "Happy03", "Happy04", "Surprised01"};

    struct Row {
        const char* operation;
        const char* voice;
        double pitch_min;
        double pitch_max;
        const char* animation;
        double speed;
        double seconds;
    };
    static const std::array<Row, kEmoteCount> kTable;

    PlayerEmotesController();
    ~PlayerEmotesController() override;

    // The story signal ("zude_emote", "zuro_emote") whose number this character shows.
    std::string connect_signal;
    // Only the player's reads the keys and has the fan.
    bool input_controls = false;
    bool active = false;

    void _ready() override;
    void _input(InputEvent& event) override;

    // Takes the keys and builds the fan (before the node enters the tree).
    void enable_input_controls();

    void emote(Emote which);
    // A story signal's number: 0 to 7 show that emote, anything else nothing.
    void emote_number(int number);
    void exclamation() { emote(EXCLAMATION); }
    void love() { emote(LOVE); }
    void sing() { emote(SING); }
    void puzzled() { emote(PUZZLED); }
    void sweat() { emote(SWEAT); }
    void idea() { emote(IDEA); }
    void dot() { emote(DOT); }
    void sun() { emote(SUN); }
    void sleeping() { emote(SLEEPING); }
    void sleepy() { emote(SLEEPY); }

    // Shows the bubble, plays the animation from its start and hides it after `duration`.
    void show_emote(const std::string& animation, double playback_speed, double duration = 3.0);
    // Pops the bubble in (a bubble already up only restarts) or out.
    void ui_show();
    void ui_hide();

    bool is_window_open() const override;
    void close_window() override;

    Emote get_emote() const { return emote_; }
    Sprite* get_sprite() const { return sprite_; }
    AnimationPlayer* get_animation_player() const { return animation_; }
    Timer* get_debounce_timer() const { return debounce_timer_; }
    Timer* get_max_emote_timer() const { return max_emote_timer_; }
    AudioStreamPlayer* get_voice(const std::string& name) const;
    EmotesMenu* get_menu() const { return menu_; }

private:
    void read_keys();
    static bool digit_held(int digit);

    Sprite* sprite_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    Timer* debounce_timer_ = nullptr;
    Timer* max_emote_timer_ = nullptr;
    std::array<AudioStreamPlayer*, kVoices.size()> voices_{};
    EmotesMenu* menu_ = nullptr;
    std::shared_ptr<Tween> tween_;
    Emote emote_ = EXCLAMATION;
};

}  // namespace qm
