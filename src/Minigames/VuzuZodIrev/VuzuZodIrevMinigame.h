#pragma once
#include <initializer_list>
#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/core/Value.h"
#include "engine/core/WeakRef.h"

namespace qm {
class AudioStreamPlayer;
class CanvasLayer;
class Tween;
}  // namespace qm

namespace qm::vuzuzodirev {

class ArenaStatsPanel;
class EndScreen;
class GlobalControls;
class Level;
class Menu;
class Upgrade;

// The arena minigame: the difficulty menu, ten waves each on a new arena, the hero carried
// from wave to wave, the level-up dialog, the HUD, the music, the Won or Lost screen, and the
// rewards handed back to the island. It takes over the settings menu's Exit for its life.
class VuzuZodIrevMinigame : public Node {
public:
    static constexpr const char* kSceneName = "src/Minigames/VuzuZodIrevMinigame";
    static constexpr int max_wave = 10;
    static constexpr int kHudLayer = 20;
    static constexpr double kSilentDb = -60.0;
    static constexpr double kPlayingDb = -12.0;
    static constexpr double kMusicFadeSeconds = 2.0;
    static constexpr const char* kMenuMusic = "assets/music/VuzuZodIrev_Menu.ogg";
    static constexpr const char* kLevelMusic = "assets/music/VuzuZodIrev_Level.ogg";
    static constexpr const char* kBossMusic = "assets/music/VuzuZodIrev_Boss.ogg";
    // Rerolls of each wave after the first, by difficulty; the first wave has 3.
    static constexpr int kRerolls[3]{3, 2, 1};
    static constexpr int kFirstWaveRerolls = 3;

    VuzuZodIrevMinigame();
    ~VuzuZodIrevMinigame() override;

    static void register_scene();

    void _ready() override;
    void _exit_tree() override;

    int difficulty = 1;
    int current_wave = 1;
    WeakRef<Level> current_level;
    Value player_snapshot;

    Menu* menu() const { return menu_; }
    ArenaStatsPanel* stats_panel() const { return stats_; }
    Upgrade* upgrade() const { return upgrade_; }
    EndScreen* won() const { return won_; }
    EndScreen* lost() const { return lost_; }
    GlobalControls* global_controls() const { return controls_; }
    AudioStreamPlayer* menu_player() const { return menu_player_; }
    AudioStreamPlayer* level_player() const { return level_player_; }
    AudioStreamPlayer* boss_player() const { return boss_player_; }
    bool is_exit_taken_over() const { return exit_taken_; }

    void _on_Menu_started(int d);
    void _on_Level_level_finished();
    void _on_Level_level_lost();
    void _on_Won_win_accepted() { leave_with_rewards(); }
    void _on_Lost_loss_accepted() { leave_with_rewards(); }
    void _on_Settings_exit_confirm();
    void _on_Settings_ui_hidden();

    void play_menu_theme();
    void play_level_theme();
    void play_boss_theme();

private:
    Task start_run(int d);
    Task next_wave();
    void setup_wave();
    void leave_with_rewards();
    void take_over_exit();
    void give_back_exit();
    void pause_game(bool paused);
    void keep_paused();
    // Fades `up` in from silence (its track from the start) and the others out.
    void fade_music(AudioStreamPlayer* up, std::initializer_list<AudioStreamPlayer*> down);

    CanvasLayer* hud_ = nullptr;
    Menu* menu_ = nullptr;
    ArenaStatsPanel* stats_ = nullptr;
    Upgrade* upgrade_ = nullptr;
    EndScreen* won_ = nullptr;
    EndScreen* lost_ = nullptr;
    GlobalControls* controls_ = nullptr;
    AudioStreamPlayer* menu_player_ = nullptr;
    AudioStreamPlayer* level_player_ = nullptr;
    AudioStreamPlayer* boss_player_ = nullptr;
    std::shared_ptr<Tween> music_tween_;
    ConnectionId exit_link_ = 0;
    ConnectionId hidden_link_ = 0;
    bool exit_taken_ = false;
};

}  // namespace qm::vuzuzodirev
