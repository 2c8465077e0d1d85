#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Level/SkyParticipants.h"
#include "engine/audio/AudioStreamPlayer.h"

namespace qm {

class Timer;
class Tween;

// The island's music (group "LevelMusic"): a track, then a while of wind chimes, then a track
// again, each change faded through silence; rainy and foggy days play their own music in
// place of the track. `play` and `stop` stand in for the plain player's; cutscenes `fade` it
// out and every wake-up starts the rotation anew with `play_from_start`.
class LevelMusicPlayer : public AudioStreamPlayer, public LevelMusic {
public:
    static constexpr const char* kGroup = "LevelMusic";
    static constexpr const char* kBus = "Music";

    struct Track {
        std::string stream;
        double duration;
        double volume_db;
        bool operator==(const Track&) const = default;
    };
    static const std::vector<Track>& tracks();
    static const std::vector<Track>& temp_tracks();
    static const Track& rain();
    static const Track& fog();
    static constexpr const char* kWindChimes = "assets/music/Wind_Chimes.ogg";
    static constexpr double kChimesDb = -4.0;
    static constexpr double kChimesMinSeconds = 20.0;
    static constexpr double kChimesMaxSeconds = 40.0;
    static constexpr double muted_db = -60.0;
    static constexpr double fade_out_duration = 2.0;
    // The first fade, when nothing has played yet, is quick.
    static constexpr double kFirstFadeSeconds = 0.1;
    // How long `fade` waits before it stops playing.
    static constexpr double kFadeTimerSeconds = 2.0;

    LevelMusicPlayer();
    ~LevelMusicPlayer() override;

    void _ready() override;

    // Starts again where it was, or, after a stop or a fade, with a fresh fade and pick.
    void play(double from_position);
    void play() override { play(0.0); }
    // Silent at once; nothing plays until the next `play` or `play_from_start`.
    void stop() override;
    // Fades out over kFadeTimerSeconds and then stops playing.
    void fade();
    // A new rotation: a track (or the day's rain or fog music) comes next.
    void play_from_start() override;
    // Fades the present piece out; its end picks what comes next.
    void play_next();

    const std::optional<Track>& get_current_track() const { return current_track_; }
    bool is_stopped() const { return stopped_; }
    bool is_track_played() const { return track_played_; }
    bool is_chimes_played() const { return chimes_played_; }
    // The piece that plays now (its stream's name), empty before the first.
    const std::string& get_playing_stream() const { return playing_stream_; }
    Timer* get_duration_timer() const { return duration_timer_; }
    Timer* get_fade_timer() const { return fade_timer_; }

private:
    // The one fade under way, to the muted volume; with `pick_after` its end picks the next piece.
    void fade_to_muted(double seconds, bool pick_after);
    void _on_fade_completed();
    void start_piece(const std::string& stream, double volume_db, double seconds);

    Timer* duration_timer_ = nullptr;
    Timer* fade_timer_ = nullptr;
    std::shared_ptr<Tween> tween_;
    std::optional<Track> current_track_;
    std::string playing_stream_;
    bool stopped_ = false;
    bool track_played_ = false;
    bool chimes_played_ = false;
};

}  // namespace qm
