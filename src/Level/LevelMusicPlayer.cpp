/*
 * Keeps a rotation of music going with two timers and one volume tween. A piece plays until
 * duration_timer_ runs out, play_next lowers the volume to muted_db, and the end of that fade
 * picks and starts the next piece, which sets the timer again. stopped_ breaks this circle: stop
 * and fade set it, the fade's end checks it, and play and play_from_start clear it. current_track_
 * remembers the last ordinary track, so it is not repeated while its list has another.
 */
#include "Level/LevelMusicPlayer.h"

#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/core/Random.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"

namespace qm {

const std::vector<LevelMusicPlayer::Track>& LevelMusicPlayer::tracks() {
    static const std::vector<Track> list{{"assets/music/Quillmoor - Happy Days.ogg", 238.0, -6.0}};
    return list;
}

const std::vector<LevelMusicPlayer::Track>& LevelMusicPlayer::temp_tracks() {
    static const std::vector<Track> list{{"assets/music/Quillmoor - Neighbor Dovedu.ogg", 146.0, -2.0}};
    return list;
}

const LevelMusicPlayer::Track& LevelMusicPlayer::rain() {
    static const Track track{"assets/music/Quillmoor - Rain.ogg", 142.0, 2.0};
    return track;
}

const LevelMusicPlayer::Track& LevelMusicPlayer::fog() {
    static const Track track{"assets/music/Quillmoor - Foggy Day.ogg", 140.0, 10.0};
    return track;
}

LevelMusicPlayer::LevelMusicPlayer() : AudioStreamPlayer("LevelMusicPlayer") {
    add_to_group(kGroup);
    set_bus(kBus);
    // Looping keeps the sound going under the fade even if the stream is shorter than its listed
    // duration. The change of piece comes from duration_timer_, not from the end of the stream.
    set_looping(true);
    duration_timer_ = add_child(std::make_unique<Timer>("DurationTimer", 1.0, true));
    fade_timer_ = add_child(std::make_unique<Timer>("FadeTimer", kFadeTimerSeconds, true));
}

LevelMusicPlayer::~LevelMusicPlayer() = default;

void LevelMusicPlayer::_ready() {
    duration_timer_->timeout.connect(this, [this] { play_next(); });
    fade_timer_->timeout.connect(this, [this] {
        // A play during the wait clears stopped_, so this late timeout leaves the new music alone.
        if (stopped_) AudioStreamPlayer::stop();
    });
}

void LevelMusicPlayer::play_next() {
    if (current_track_) {
        // Each fade starts from the track's own level, for example from -6 down to -60 dB, even if
        // an earlier fade was cut short halfway.
        set_volume_db(current_track_->volume_db);
        fade_to_muted(fade_out_duration, true);
    } else {
        fade_to_muted(kFirstFadeSeconds, true);
    }
}

void LevelMusicPlayer::fade_to_muted(double seconds, bool pick_after) {
    // One fade at a time: a new one takes the place of the one under way and of its end.
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    tween_->tween_property(volume_db_property(), muted_db, seconds);
    if (pick_after) tween_->tween_callback([this] { _on_fade_completed(); });
}

void LevelMusicPlayer::_on_fade_completed() {
    // stop does not kill a running tween, so its callback can still arrive here; without this test
    // it would start a new piece after the stop.
    if (stopped_ || get_volume_db() != muted_db) return;
    // The two flags alternate: after a 238-second track this branch plays 20 to 40 seconds of
    // chimes and swaps them, so the next fade goes on to music.
    if (track_played_ && !chimes_played_) {
        start_piece(kWindChimes, kChimesDb, Random::global().randf_range(kChimesMinSeconds, kChimesMaxSeconds));
        chimes_played_ = true;
        track_played_ = false;
        return;
    }
    const Weather* weather = singleton<Weather>();
    if (weather && weather->raining) {
        start_piece(rain().stream, rain().volume_db, rain().duration);
    } else if (weather && weather->fog) {
        start_piece(fog().stream, fog().volume_db, fog().duration);
    } else {
        const GameUtils* utils = singleton<GameUtils>();
        const std::vector<Track>& list = utils && utils->is_on_temporary_level() ? temp_tracks() : tracks();
        std::vector<Track> others;
        for (const Track& t : list) {
            if (!current_track_ || !(t == *current_track_)) others.push_back(t);
        }
        // A list of one track is empty after the filter once that track is the current one; it
        // then repeats, as the pick below is dereferenced and needs a candidate.
        if (others.empty()) others.push_back(list.front());
        current_track_ = *Random::global().pick(others);
        start_piece(current_track_->stream, current_track_->volume_db, current_track_->duration);
    }
    // Rain and fog count as the track here, so chimes follow them too, but they leave
    // current_track_ unchanged.
    track_played_ = true;
    chimes_played_ = false;
}

void LevelMusicPlayer::start_piece(const std::string& stream, double volume_db, double seconds) {
    set_stream(AudioStreamCache::load(stream));
    playing_stream_ = stream;
    set_volume_db(volume_db);
    AudioStreamPlayer::play();
    duration_timer_->start(seconds);
}

void LevelMusicPlayer::play(double from_position) {
    if (stopped_) {
        stopped_ = false;
        play_next();
        return;
    }
    if (current_track_) {
        const double left = current_track_->duration - from_position;
        // Written as a negation so that a NaN position also moves on. Starting at 100 in a
        // 238-second track leaves 138 for the timer.
        if (!(left > 0.0)) {
            // Asked to start past the piece's end: the rotation moves on.
            play_next();
            return;
        }
        duration_timer_->start(left);
    }
    AudioStreamPlayer::play(from_position);
}

void LevelMusicPlayer::stop() {
    stopped_ = true;
    duration_timer_->stop();
    AudioStreamPlayer::stop();
}

void LevelMusicPlayer::fade() {
    // Must be set before fade_timer_ runs out, because its handler stops the player only while
    // this flag is up.
    stopped_ = true;
    duration_timer_->stop();
    fade_to_muted(fade_out_duration, false);
    fade_timer_->start();
}

void LevelMusicPlayer::play_from_start() {
    stopped_ = false;
    // With this cleared the next pick is music even if chimes were due.
    track_played_ = false;
    chimes_played_ = false;
    play_next();
}

}  // namespace qm
