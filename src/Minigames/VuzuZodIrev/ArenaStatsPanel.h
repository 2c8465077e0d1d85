/*
 * Declares a panel that watches a level and a player it does not own. Both are weak references,
 * and the connection ids beside them are what let the panel detach before it is bound to others.
 * Control flows out through upgrade and has to come back through _on_upgrade_accepted.
 */
#pragma once
#include <limits>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/core/WeakRef.h"
#include "engine/gui/Control.h"

namespace qm {
class AudioStreamPlayer;
class LabelControl;
class ProgressBar;
class Tween;
}  // namespace qm

namespace qm::vuzuzodirev {

class Level;
class Player;
class StatusEmote;

// The HUD of a wave (the node "Stats"): health and experience with their bars, the hero's
// face, the wave and its last seconds, and the score counting up.
class ArenaStatsPanel : public Control {
public:
    static constexpr double kPulseScale = 1.05;
    static constexpr double kPulseSeconds = 0.1;
    // Counted from the start of the pulse, not from the end of the growth, so the bar stays large
    // for 0.1 s.
    static constexpr double kPulseBack = 0.2;
    static constexpr double kScoreSeconds = 0.3;
    static constexpr double kScorePop = 1.1;
    static constexpr double kScorePopSeconds = 0.2;
    // In degrees, the largest lean to either side.
    static constexpr double kScoreTilt = 5.0;
    // The reading in seconds that changes the colour; ticking begins one second below it.
    static constexpr int kLowTime = 10;
    static constexpr const char* kTickSound = "assets/sounds/minigames/clock_tick.wav";
    static constexpr const char* kWaveKey = "MINIGAME_WAVE_AMOUNT";
    static constexpr const char* kLevelKey = "MINIGAME_LEVEL_AMOUNT";

    ArenaStatsPanel();
    ~ArenaStatsPanel() override;

    void _ready() override;
    void _process(double delta) override;

    // Null is accepted and only detaches the current level.
    void set_level(Level* level);
    void set_player(Player* player);
    void set_wave(int wave);
    void _on_upgrade_accepted();

    WeakRef<Player> player;
    WeakRef<Level> level;
    bool low_time = false;
    // The score on display, which trails the real total while it counts up.
    double score = 0.0;
    // The previous whole-second reading, infinite until the first one of a level.
    double time_left = std::numeric_limits<double>::infinity();

    StatusEmote* status_emote() const { return emote_; }
    LabelControl* wave_label() const { return wave_label_; }
    LabelControl* time_label() const { return time_label_; }
    LabelControl* score_label() const { return score_label_; }
    LabelControl* hp_label() const { return hp_label_; }
    LabelControl* xp_label() const { return xp_label_; }
    ProgressBar* hp_bar() const { return hp_bar_; }
    ProgressBar* xp_bar() const { return xp_bar_; }
    AudioStreamPlayer* tick() const { return tick_; }

    // A level-up wants the dialog.
    Signal<> upgrade;

private:
    void unbind();
    void refresh_hp();
    void refresh_xp();
    void pulse(Control* control);
    void show_score(double value);
    void _on_health_chaged(double value);
    void _on_level_up(int next_level);
    void _on_score_changed(double value);

    StatusEmote* emote_ = nullptr;
    ProgressBar* hp_bar_ = nullptr;
    ProgressBar* xp_bar_ = nullptr;
    LabelControl* hp_label_ = nullptr;
    LabelControl* xp_label_ = nullptr;
    LabelControl* wave_label_ = nullptr;
    LabelControl* time_label_ = nullptr;
    Control* score_box_ = nullptr;
    LabelControl* score_label_ = nullptr;
    AudioStreamPlayer* tick_ = nullptr;
    int wave_ = 1;
    std::shared_ptr<Tween> score_tween_;
    // Shared by the bar pulses and the score pop, so it refers to whichever started last.
    std::shared_ptr<Tween> pulse_tween_;
    // This id and the two below belong to the current player's stats and mean nothing for another
    // player.
    ConnectionId health_link_ = 0;
    ConnectionId exp_link_ = 0;
    ConnectionId level_up_link_ = 0;
    ConnectionId finished_link_ = 0;
    ConnectionId lost_link_ = 0;
};

}  // namespace qm::vuzuzodirev
