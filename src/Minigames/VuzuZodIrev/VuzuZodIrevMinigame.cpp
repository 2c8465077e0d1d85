/*
 * Runs the minigame from menu to end screen: it builds one arena per wave, carries the player over
 * between them and keeps the HUD, the music and the pause state in step. The menu starts
 * start_run(); each finished level leads to next_wave() or the won screen, and a lost one to the
 * lost screen. Both coroutines swap arenas behind the screen fader and go straight on when there
 * is none. While the scene is up it also holds the settings window's Exit, which has to be given
 * back on every way out.
 */
#include "Minigames/VuzuZodIrev/VuzuZodIrevMinigame.h"

#include "Minigames/VuzuZodIrev/ArenaStatsPanel.h"
#include "Minigames/VuzuZodIrev/EndScreen.h"
#include "Minigames/VuzuZodIrev/GlobalControls.h"
#include "Minigames/VuzuZodIrev/Level.h"
#include "Minigames/VuzuZodIrev/Menu.h"
#include "Minigames/VuzuZodIrev/Player.h"
#include "Minigames/VuzuZodIrev/StatusEmote.h"
#include "Minigames/VuzuZodIrev/Upgrade.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevGlobals.h"
#include "UI/ScreenFader.h"
#include "UI/Settings.h"
#include "UI/SettingsWindow.h"
#include "Utils/GameUtils.h"
#include "Utils/SceneSwitcher.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Await.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/render/CanvasLayer.h"

namespace qm::vuzuzodirev {

namespace {
using G = VuzuZodIrevGlobals;

const std::vector<ScreenFader::TransitionTypes>& masks() {
    static const std::vector<ScreenFader::TransitionTypes> list{ScreenFader::GOOEY, ScreenFader::WATER_FILL,
                                                                ScreenFader::ENCLOSED_TRIANGLES, ScreenFader::FAST_SPIRAL};
    return list;
}

// Null when there is no settings singleton; callers have to check.
SettingsWindow* settings_window() {
    Settings* settings = singleton<Settings>();
    return settings ? settings->window() : nullptr;
}
}  // namespace

VuzuZodIrevMinigame::VuzuZodIrevMinigame() : Node("VuzuZodIrevMinigame") {
    // The flow and its waits run while the arena is paused; only the arena stops.
    set_process_mode(ProcessMode::Always);
    hud_ = add_child(std::make_unique<CanvasLayer>("HUD"));
    hud_->set_layer(kHudLayer);
    stats_ = hud_->add_child(std::make_unique<ArenaStatsPanel>());
    menu_ = hud_->add_child(std::make_unique<Menu>());
    upgrade_ = hud_->add_child(std::make_unique<Upgrade>());
    won_ = hud_->add_child(std::make_unique<EndScreen>(true));
    lost_ = hud_->add_child(std::make_unique<EndScreen>(false));
    controls_ = hud_->add_child(std::make_unique<GlobalControls>());
    auto music = [this](const char* name, const char* file) {
        auto* p = add_child(std::make_unique<AudioStreamPlayer>(name));
        p->load_stream(file);
        p->set_bus("Music");
        p->set_looping(true);
        // Players start silent and are not yet playing; fade_music() starts one and raises it.
        p->set_volume_db(kSilentDb);
        return p;
    };
    menu_player_ = music("MenuPlayer", kMenuMusic);
    level_player_ = music("LevelPlayer", kLevelMusic);
    boss_player_ = music("BossPlayer", kBossMusic);
}

VuzuZodIrevMinigame::~VuzuZodIrevMinigame() = default;

void VuzuZodIrevMinigame::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<VuzuZodIrevMinigame>(); });
}

void VuzuZodIrevMinigame::_ready() {
    menu_->started.connect(this, [this](int d) { _on_Menu_started(d); });
    stats_->upgrade.connect(this, [this] { upgrade_->activate(); });
    upgrade_->upgrade_accepted.connect(this, [this] { stats_->_on_upgrade_accepted(); });
    won_->accepted.connect(this, [this] { _on_Won_win_accepted(); });
    lost_->accepted.connect(this, [this] { _on_Lost_loss_accepted(); });
    if (ScreenFader* fader = singleton<ScreenFader>()) fader->pick_transition_in(masks(), ScreenFader::WHEATFIELD);
    play_menu_theme();
    if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = false;
    take_over_exit();
}

// Covers a scene that leaves the tree by some other way than the exit question or the rewards.
// After either of those the call does nothing.
void VuzuZodIrevMinigame::_exit_tree() { give_back_exit(); }

// --- the settings menu's Exit ---

void VuzuZodIrevMinigame::take_over_exit() {
    SettingsWindow* window = settings_window();
    if (!window) return;
    window->enable_exit_button();
    // Both connections are kept so that give_back_exit() can remove exactly these two.
    exit_link_ = window->exit_confirm.connect(this, [this] { _on_Settings_exit_confirm(); });
    hidden_link_ = window->ui_hidden.connect(this, [this] { _on_Settings_ui_hidden(); });
    window->is_custom_exit_connected = true;
    exit_taken_ = true;
}

// May be called repeatedly: the flag lets only the first call after a takeover through. It is
// cleared even if the window has gone in the meantime.
void VuzuZodIrevMinigame::give_back_exit() {
    if (!exit_taken_) return;
    exit_taken_ = false;
    SettingsWindow* window = settings_window();
    if (!window) return;
    window->restore_exit_button();
    window->exit_confirm.disconnect(exit_link_);
    window->ui_hidden.disconnect(hidden_link_);
    window->is_custom_exit_connected = false;
}

// Restores the level the player came from if a snapshot of it exists, and otherwise quits the
// program. No rewards are assigned on this way out.
void VuzuZodIrevMinigame::_on_Settings_exit_confirm() {
    give_back_exit();
    SceneSwitcher* switcher = singleton<SceneSwitcher>();
    const bool island = switcher && switcher->has_snapshot();
    if (island) switcher->restore_level();
    else if (SceneTree* tree = get_tree()) tree->quit();
}

// Gives the focus back to whichever screen was waiting beneath the settings, and keeps the game
// paused for an end screen or the upgrade dialog. The end screens also count while merely visible.
void VuzuZodIrevMinigame::_on_Settings_ui_hidden() {
    if (menu_->active) menu_->activate();
    if (lost_->active || lost_->is_visible()) {
        keep_paused();
        lost_->grab_back_focus();
    }
    if (won_->active || won_->is_visible()) {
        keep_paused();
        won_->grab_back_focus();
    }
    if (upgrade_->active) {
        keep_paused();
        upgrade_->grab_back_focus();
    }
}

void VuzuZodIrevMinigame::keep_paused() {
    pause_game(true);
    // A declined exit question resumes the game as its popup closes, after this answer: pause
    // again once it has, while the dialog or screen still waits.
    if (SceneTree* tree = get_tree()) {
        tree->call_deferred(this, [this] {
            // The condition is tested again because the screen may have been answered before the
            // deferred call runs; pausing then would freeze the arena with nothing left to resume
            // it.
            if (upgrade_->active || won_->is_visible() || lost_->is_visible()) pause_game(true);
        });
    }
}

void VuzuZodIrevMinigame::pause_game(bool paused) {
    if (SceneTree* tree = get_tree()) tree->set_paused(paused);
}

// --- music ---

void VuzuZodIrevMinigame::fade_music(AudioStreamPlayer* up, std::initializer_list<AudioStreamPlayer*> down) {
    // The tween has to run in a paused tree, since both end screens pause the game before their
    // music changes. Parallel mode makes the fades overlap instead of following one another.
    music_tween_ = Tween::create(this);
    music_tween_->set_pause_mode(TweenPauseMode::Process);
    music_tween_->set_parallel(true);
    // Faded players run on, silent.
    for (AudioStreamPlayer* player : down)
        music_tween_->tween_property(player->volume_db_property(), kSilentDb, kMusicFadeSeconds);
    music_tween_->tween_property(up->volume_db_property(), kPlayingDb, kMusicFadeSeconds).from(kSilentDb);
    up->play();
}

void VuzuZodIrevMinigame::play_menu_theme() { fade_music(menu_player_, {level_player_, boss_player_}); }

// Only the menu theme is faded, as the level theme starts from the menu alone.
void VuzuZodIrevMinigame::play_level_theme() { fade_music(level_player_, {menu_player_}); }

void VuzuZodIrevMinigame::play_boss_theme() { fade_music(boss_player_, {menu_player_, level_player_}); }

// --- the run ---

void VuzuZodIrevMinigame::_on_Menu_started(int d) { start_run(d); }

// Begins the first wave once the screen is covered, so the menu's removal and the new arena are
// not seen. The face is reset to nothing there and pops in only after the screen has opened again.
Task VuzuZodIrevMinigame::start_run(int d) {
    difficulty = d;
    play_level_theme();
    ScreenFader* fader = singleton<ScreenFader>();
    if (fader) {
        fader->pick_transition_out(masks(), ScreenFader::WHEATFIELD);
        co_await wait_signal(fader->animation_finished);
    }
    stats_->status_emote()->reset();
    menu_->deactivate();
    stats_->show();
    upgrade_->rerolls_available = kFirstWaveRerolls;
    setup_wave();
    if (fader) {
        fader->pick_transition_in(masks(), ScreenFader::WHEATFIELD);
        co_await wait_signal(fader->animation_finished);
    }
    stats_->status_emote()->appear();
}

// Everything the arena needs is set and connected before add_child(), so it is in place when the
// arena enters the tree. The globals get the same difficulty and wave, which scale the score.
void VuzuZodIrevMinigame::setup_wave() {
    std::unique_ptr<Level> arena = SceneRegistry::instance_as<Level>(Level::kSceneName);
    if (!arena) return;
    arena->difficulty = difficulty;
    arena->wave = current_wave;
    arena->player_snapshot = player_snapshot;
    if (G* globals = singleton<G>()) {
        globals->current_difficulty = difficulty;
        globals->current_wave = current_wave;
        // Only the first wave clears the score; later waves add to it.
        if (current_wave == 1) globals->reset_current_score();
    }
    arena->level_finished.connect(this, [this] { _on_Level_level_finished(); });
    arena->level_lost.connect(this, [this] { _on_Level_level_lost(); });
    Level* added = add_child(std::move(arena));
    current_level = added;
    stats_->set_level(added);
}

void VuzuZodIrevMinigame::_on_Level_level_finished() {
    const ScreenFader* fader = singleton<ScreenFader>();
    // A signal that arrives during a transition is dropped, so the wave cannot advance a second
    // time while the arenas are being swapped.
    if (fader && fader->is_playing()) return;
    pause_game(true);
    if (current_wave == max_wave) {
        play_menu_theme();
        won_->activate();
        return;
    }
    next_wave();
}

// Swaps the finished arena for the next one. The game was paused by the caller and stays so until
// the old arena is gone and the new one is about to be added.
Task VuzuZodIrevMinigame::next_wave() {
    ++current_wave;
    ScreenFader* fader = singleton<ScreenFader>();
    if (fader) fader->pick_transition_out(masks(), ScreenFader::WHEATFIELD);
    // Saved while the old arena still exists, as setup_wave() hands this snapshot to the next one.
    if (Level* arena = current_level.get()) player_snapshot = arena->player()->save_to_snapshot();
    if (fader) co_await wait_signal(fader->animation_finished);
    // Looked up again, because the arena may have gone during the wait.
    if (Level* arena = current_level.get()) arena->queue_free();
    // queue_free() only marks the arena for removal. Waiting a frame lets it go first, so that a
    // search of the player group does not find the old player beside the new one.
    co_await next_frame(this);
    stats_->status_emote()->reset();
    // The clamp keeps the index within 0 to 2 whatever the difficulty: 0 gives 0, and 5 gives 2.
    upgrade_->rerolls_available = kRerolls[std::clamp(difficulty, 1, 3) - 1];
    if (current_wave == G::max_waves) play_boss_theme();
    pause_game(false);
    setup_wave();
    if (fader) {
        fader->pick_transition_in(masks(), ScreenFader::WHEATFIELD);
        co_await wait_signal(fader->animation_finished);
    }
    stats_->status_emote()->appear();
}

// The score is cut to a quarter before the screen opens, so the rewards are later worked out from
// the reduced value. A score of 400000 becomes 100000, which still earns one draw of one item.
void VuzuZodIrevMinigame::_on_Level_level_lost() {
    if (G* globals = singleton<G>()) globals->reduce_loss_score();
    pause_game(true);
    play_menu_theme();
    lost_->activate();
}

// Hands the rewards to the switcher before it restores the level, and releases the settings
// window's Exit before this scene is replaced.
void VuzuZodIrevMinigame::leave_with_rewards() {
    give_back_exit();
    SceneSwitcher* switcher = singleton<SceneSwitcher>();
    if (!switcher) return;
    if (G* globals = singleton<G>()) switcher->rewards = globals->assign_rewards();
    switcher->restore_level();
}

}  // namespace qm::vuzuzodirev
