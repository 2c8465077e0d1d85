#pragma once
#include <memory>
#include <utility>

#include "Level/StorylineEvent/StorylineEvent.h"

namespace qm {

class AudioStreamPlayer;
class Tween;

// The first falling-star night: from the morning it is queued it blocks travel, sleep and the
// basement; between 21:00 and 23:00 the clock stops, stars fall with their own music (none
// drops a star fruit), a talk follows, and a fade puts the player to bed until morning. The
// weather's falling-star settings are kept from the moment the event is made and put back at
// its end, or whenever it goes before its end.
class StarfallEvent : public StorylineEvent {
public:
    static constexpr double kPingSeconds = 5.0;
    static constexpr double kWindowFromHour = 21.0;
    static constexpr double kWindowToHour = 23.0;
    static constexpr double kDurationSeconds = 18.0;
    static constexpr std::pair<double, double> kStarFrequency{0.5, 1.0};
    static constexpr double kMusicSilentDb = -60.0;
    static constexpr double kMusicDb = -5.0;
    static constexpr double kMusicFadeSeconds = 2.0;
    // The player lies this far above the bed's position (0.55 tiles).
    static constexpr double kBedOffset = 8.8;
    static constexpr const char* kMusic = "assets/music/Starfall.ogg";

    StarfallEvent();
    ~StarfallEvent() override;

    void _ready() override;
    void start_event() override;
    void end_event() override;

    int original_drop_chance = 0;
    std::pair<double, double> original_drop_freq{0.0, 0.0};

    Timer* get_ping_timer() const { return ping_timer_; }
    Timer* get_duration_timer() const { return duration_timer_; }
    AudioStreamPlayer* get_music() const { return music_; }
    bool is_started() const { return started_; }

protected:
    void arm() override;

private:
    void on_ping();
    void after_fade_out();
    // The shower stops and the settings come back (once).
    void restore_weather();
    void put_player_to_bed();

    Timer* ping_timer_ = nullptr;
    Timer* duration_timer_ = nullptr;
    AudioStreamPlayer* music_ = nullptr;
    std::shared_ptr<Tween> tween_;
    bool started_ = false;
    bool restored_ = false;
    bool fading_ = false;
};

}  // namespace qm
