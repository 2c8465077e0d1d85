#pragma once
#include <array>
#include <string>

#include "engine/core/Node.h"

namespace qm {

class AudioStreamPlayer;
class Timer;

// The interface and action sounds every part of the game plays by name ("SFXPlayer"). Each cue
// has its own player, a random pitch per play and never queues; four busy interface cues drop
// repeats that come too close; a menu can swallow the next focus sound; a hit makes the tool
// swing inaudible. Runs while the game is paused, since menus play their cues then.
class SFXPlayerNode : public Node {
public:
    static constexpr const char* kName = "SFXPlayer";

    // The rate limits of the four busy cues and how long a swallowed focus sound waits to come.
    static constexpr double kClickLimitSeconds = 0.05;
    static constexpr double kFocusLimitSeconds = 0.05;
    static constexpr double kPopupLimitSeconds = 0.1;
    static constexpr double kPopdownLimitSeconds = 0.1;
    static constexpr double kSurpressFocusSeconds = 0.2;
    // The swing is heard under the hits; a hit silences a swing still sounding.
    static constexpr double kSwingVolumeDb = -15.0;
    static constexpr double kSwingMutedDb = -80.0;
    static constexpr const char* kBus = "SFX";

    enum class Limit { None, Click, Focus, Popup, Popdown };
    struct Cue {
        const char* name;
        const char* player;
        const char* sound;
        double pitch_min;
        double pitch_max;
        Limit limit;
        bool mutes_swing;
    };
    static constexpr int kCueCount = 31;
    static const std::array<Cue, kCueCount>& cues();

    SFXPlayerNode();

    void _ready() override;

    void click();
    void focus();
    void notify();
    void alert();
    void loot();
    void pop_message();
    void place();
    void drop();
    void pop_remove();
    void book_open();
    void book_close();
    void book_flip();
    void popup();
    void popdown();
    void suck();
    void swoosh();
    void axe_hit();
    void axe_hit_fence();
    void stone_hit();
    void stone_crush();
    void ground_hit();
    void water();
    void error();
    void door_open();
    void door_close();
    void upgrade();
    void plant();
    void switch_();
    void switch_small();
    void win();
    void buff_expire();

    // Swallows the next `focus` cue, for a menu that moves the focus itself as it opens.
    void surpress_focus();

    // A cue by its name ("click", "switch", ...); false for an unknown name.
    bool play_cue(const std::string& name);

    bool focus_surpressed = false;

    AudioStreamPlayer* get_player(const std::string& player_name) const;
    Timer* get_limit_timer(Limit limit) const;
    Timer* get_surpress_focus_timer() const { return surpress_focus_timer_; }

private:
    void play(int cue);
    AudioStreamPlayer* swing_player() const;

    std::array<AudioStreamPlayer*, kCueCount> players_{};
    Timer* click_timer_ = nullptr;
    Timer* focus_timer_ = nullptr;
    Timer* popup_timer_ = nullptr;
    Timer* popdown_timer_ = nullptr;
    Timer* surpress_focus_timer_ = nullptr;
};

}  // namespace qm
