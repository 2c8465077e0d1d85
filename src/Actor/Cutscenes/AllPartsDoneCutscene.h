#pragma once
#include <memory>

#include "Actor/Cutscenes/Cutscene.h"

namespace qm {

class AllPartsDoneText;
class AudioStreamPlayer;
class Timer;
class Tween;

// The finale, after the last crate: the scaffolding fades away, the last part grows into the
// machine, which starts on a handful of starfruit seeds; the level music gives way to the
// credits' own, the credits show, and a press (or the auto-end timer) brings the level music
// back and ends the scene, which marks the game finished in the global flags.
class AllPartsDoneCutscene : public Cutscene {
public:
    static constexpr const char* kSceneName = "src/Actor/Cutscenes/AllPartsDoneCutscene";
    static constexpr const char* kMusic = "assets/music/Credits.ogg";
    static constexpr const char* kStarfruitSeeds = "VhUF9";
    static constexpr double kMusicFrom = 40.0;
    static constexpr double kMutedDb = -60.0;
    static constexpr double kMusicDb = 5.0;
    static constexpr double kMusicFadeSeconds = 2.0;
    static constexpr double kScaffoldingFadeSeconds = 0.3;
    static constexpr double kAutoEndSeconds = 30.0;
    static constexpr double kCameraArrives = 0.8;
    static constexpr double kUnlockAt = 1.0;
    static constexpr double kSeedsAt = 2.2;
    static constexpr double kMusicAt = 3.0;
    static constexpr double kCreditsFrom = 3.0;
    static constexpr double kCreditsShown = 5.0;
    static constexpr double kListenAt = 5.0;
    static constexpr double kLength = 5.0;

    AllPartsDoneCutscene();
    static void register_scene();

    void _ready() override;
    void _input(InputEvent& event) override;

    // --- its steps ---
    void unlock_part();
    void load_starfruit_seeds();
    void fade_ending_music();
    void wait_for_input();
    void end_credits_cutscene();

    bool is_listening() const { return listening_; }
    AudioStreamPlayer* get_music() const { return music_; }
    Timer* get_auto_end_timer() const { return auto_end_timer_; }
    AllPartsDoneText* get_text() const { return text_; }

private:
    void on_finished();

    AudioStreamPlayer* music_ = nullptr;
    Timer* auto_end_timer_ = nullptr;
    AllPartsDoneText* text_ = nullptr;
    std::shared_ptr<Tween> music_tween_;
    bool listening_ = false;
    bool ending_ = false;
};

}  // namespace qm
