/*
 * Runs the starfall night as a chain of timers and callbacks. _ready() saves the weather's
 * settings, arm() begins polling the clock, and start_event() pauses the day and starts the
 * shower, its music and the duration timer. That timer's timeout starts the talk, whose end leads
 * through end_event(), the fade and after_fade_out() to the base ending. The flags started_,
 * fading_ and restored_ keep the start, the fade and the restore from running twice.
 */
#include "Level/StorylineEvent/StarfallEvent.h"

#include "Actor/Player.h"
#include "Level/DayCycle.h"
#include "Level/LevelMusicPlayer.h"
#include "Level/Storyline.h"
#include "UI/ScreenFader.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/core/WeakRef.h"

namespace qm {

StarfallEvent::StarfallEvent()
    : StorylineEvent("StarfallEvent", {"first_starfall", "first_starfall", "[event]: first starfall queued",
                                       "[event]: first starfall started", "[event]: first starfall ended",
                                       {true, true, true}, {true, true, true}}) {
    ping_timer_ = add_child(std::make_unique<Timer>("PingDayTimer", kPingSeconds, true));
    duration_timer_ = add_child(std::make_unique<Timer>("DurationTimer", kDurationSeconds, true));
    ping_timer_->timeout.connect(this, [this] { on_ping(); });
    // The talk may outlast this node, so its end callback checks the weak reference before it
    // touches the captured pointer.
    duration_timer_->timeout.connect(this, [this] {
        if (Storyline* s = story()) s->start_timeline(setup_.timeline, [this, alive = WeakRef<Node>(this)] {
            if (alive.get()) end_event();
        });
    });
    music_ = add_child(std::make_unique<AudioStreamPlayer>("Music"));
    music_->set_bus("Music");
}

StarfallEvent::~StarfallEvent() = default;

void StarfallEvent::_ready() {
    if (const Weather* weather = singleton<Weather>()) {
        original_drop_chance = weather->starfall_drop_chance;
        original_drop_freq = weather->starfall_freq;
    }
    // Freed before its end (a return to the title), the shower must not go on.
    tree_exiting.connect(this, [this] { restore_weather(); }, CONNECT_ONE_SHOT);
    // The base sets the blocks and then calls the overridden arm(), so the ping timer starts here
    // and StartDelay never does.
    StorylineEvent::_ready();
}

void StarfallEvent::arm() { ping_timer_->start(); }

void StarfallEvent::on_ping() {
    const DayCycle* day = singleton<DayCycle>();
    const double hour = day ? day->get_day_position() : 0.0;
    // Both bounds are exclusive: 22.0 starts the event, while exactly 21.0 waits another five
    // seconds. Without a DayCycle the hour stays 0.0 and the polling goes on.
    if (hour > kWindowFromHour && hour < kWindowToHour) {
        start_event();
    } else {
        ping_timer_->start();
    }
}

void StarfallEvent::start_event() {
    if (started_) return;
    started_ = true;
    info(setup_.started_line);
    if (DayCycle* day = singleton<DayCycle>()) day->pause();
    if (Weather* weather = singleton<Weather>()) {
        weather->starfall_drop_chance = 0;
        weather->starfall_freq = kStarFrequency;
        weather->start_starfall();
    }
    duration_timer_->start();
    // The island's own music makes way for the shower's.
    if (const GameUtils* utils = singleton<GameUtils>()) {
        if (auto* level_music = dynamic_cast<LevelMusicPlayer*>(utils->get_group_node(LevelMusicPlayer::kGroup))) level_music->fade();
    }
    if (!music_->get_stream()) music_->set_stream(AudioStreamCache::load(kMusic));
    // Silenced before play() so the track can't begin loud; the tween then raises it from -60 to
    // -5 dB over two seconds.
    music_->set_volume_db(kMusicSilentDb);
    music_->play();
    tween_ = Tween::create(this);
    tween_->tween_method([this](double db) { music_->set_volume_db(db); }, kMusicSilentDb, kMusicDb, kMusicFadeSeconds);
}

// Nothing changes until the screen has faded out.
void StarfallEvent::end_event() {
    // The base marks the event ended only after the fade, so fading_ covers the time between: a
    // second call there would connect after_fade_out() again.
    if (fading_ || has_ended()) return;
    fading_ = true;
    tween_ = Tween::create(this);
    tween_->tween_method([this](double db) { music_->set_volume_db(db); }, kMusicDb, kMusicSilentDb, kMusicFadeSeconds);
    ScreenFader* fader = singleton<ScreenFader>();
    // With no fader no signal would arrive to finish the event, so the ending runs directly.
    if (!fader) {
        after_fade_out();
        return;
    }
    // One-shot, so that the end of the later fade_in() can't run the ending a second time.
    fader->animation_finished.connect(this, [this] { after_fade_out(); }, CONNECT_ONE_SHOT);
    fader->fade_out();
}

void StarfallEvent::after_fade_out() {
    if (DayCycle* day = singleton<DayCycle>()) day->resume();
    restore_weather();
    put_player_to_bed();
    if (ScreenFader* fader = singleton<ScreenFader>()) fader->fade_in();
    // Last, because it records the event, lifts the blocks and queues this node for freeing.
    StorylineEvent::end_event();
}

void StarfallEvent::restore_weather() {
    // Reached both from the normal ending and from tree_exiting; the flag makes the second call do
    // nothing, and an event that never started leaves the weather alone.
    if (restored_ || !started_) return;
    restored_ = true;
    if (!get_tree()) return;
    if (Weather* weather = singleton<Weather>()) {
        weather->stop_starfall();
        weather->starfall_drop_chance = original_drop_chance;
        weather->starfall_freq = original_drop_freq;
    }
}

void StarfallEvent::put_player_to_bed() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    if (auto* player = dynamic_cast<Player*>(tree->get_first_node_in_group("Player"))) {
        player->enter_sleeping();
        if (auto* bed = dynamic_cast<Node2D*>(tree->get_first_node_in_group("Bed"))) {
            // Subtracting moves the player up the screen: a bed at y 100 puts the player at y
            // 91.2.
            player->set_global_position(bed->get_global_position() - Vector2{0.0, kBedOffset});
        }
    }
    // Outside the player check, so morning comes even when no player or bed is found.
    if (DayCycle* day = singleton<DayCycle>()) day->advance_until_morning();
}

}  // namespace qm
