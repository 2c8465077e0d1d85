/*
 * Plays the finale as a five-second clip whose steps move the camera, finish the machine, feed it
 * seeds and swap the level music for the credits track. The clip's last step does not end the
 * scene: it only opens it to input and starts a timer. A press or the timeout then leads to the
 * same closing fade, which restores the level music before finishing. The day clock is paused from
 * the started signal to the finished one, where the global flags are saved as well.
 */
#include "Actor/Cutscenes/AllPartsDoneCutscene.h"

#include "Actor/Cutscenes/AllPartsDoneText.h"
#include "Actor/Cutscenes/PartDoneCutscene.h"
#include "Level/DayCycle.h"
#include "Level/LevelMusicPlayer.h"
#include "Objects/MachineBuilderController.h"
#include "Objects/MachineScaffolding.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Animation.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/Control.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputEventScreenTouch.h"

namespace qm {

namespace {
// Gives null when there is no tree or no such player, so callers test the result.
LevelMusicPlayer* level_music(SceneTree* tree) {
    return dynamic_cast<LevelMusicPlayer*>(tree ? tree->get_first_node_in_group(LevelMusicPlayer::kGroup) : nullptr);
}
}  // namespace

AllPartsDoneCutscene::AllPartsDoneCutscene() : Cutscene("AllPartsDoneCutscene") {
    pause_disabled = true;
    camera_disabled = false;
    music_ = add_child(std::make_unique<AudioStreamPlayer>("Music"));
    music_->load_stream(kMusic);
    music_->set_bus("Music");
    music_->set_looping(true);
    music_->set_volume_db(kMutedDb);
    auto_end_timer_ = add_child(std::make_unique<Timer>("AutoEndTimer", kAutoEndSeconds, true));
    text_ = add_child(std::make_unique<AllPartsDoneText>());
    Animation& clip = start_animation(kLength);
    key_positions(clip, get_camera_doll(), {{0.0, {}}, {kCameraArrives, PartDoneCutscene::machine_view()}});
    const int credits = clip.add_value_track(CanvasProperties::modulate_alpha(text_->get_panel()));
    // The credits begin to appear at 3 s, together with their music, and are fully shown at 5 s,
    // just as input is accepted.
    clip.add_key(credits, kCreditsFrom, 0.0);
    clip.add_key(credits, kCreditsShown, 1.0);
    add_step(clip, 0.0, "activate", [this] { activate(); });
    add_step(clip, kUnlockAt, "unlock_part", [this] { unlock_part(); });
    add_step(clip, kSeedsAt, "load_starfruit_seeds", [this] { load_starfruit_seeds(); });
    add_step(clip, kMusicAt, "fade_ending_music", [this] { fade_ending_music(); });
    add_step(clip, kListenAt, "wait_for_input", [this] { wait_for_input(); });
}

void AllPartsDoneCutscene::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<AllPartsDoneCutscene>(); });
}

void AllPartsDoneCutscene::_ready() {
    // The scene hangs under its crate, which stops drawing while off screen: the credits go to
    // the level (or the main scene) so they always show, and leave with the scene.
    SceneTree* tree = get_tree();
    // The level comes first, and the current scene is used only when no level is found.
    Node* holder = tree ? tree->get_first_node_in_group("LevelGenerator") : nullptr;
    if (!holder && tree) holder = tree->get_current_scene();
    if (holder && holder != get_parent()) {
        // Ownership passes from this scene to the holder, while text_ remains as a plain pointer
        // for the closing fade.
        std::unique_ptr<Node> moved = remove_child(text_);
        holder->add_child(std::move(moved));
        // The holder may destroy the credits before this scene leaves the tree, so the handler
        // keeps a weak reference instead of a pointer.
        WeakRef<AllPartsDoneText> credits(text_);
        tree_exiting.connect(this, [credits] {
            if (AllPartsDoneText* t = credits.get()) t->queue_free();
        });
    }
    started.connect(this, [] {
        if (DayCycle* clock = singleton<DayCycle>()) clock->pause();
    });
    finished.connect(this, [this] { on_finished(); });
    auto_end_timer_->timeout.connect(this, [this] {
        if (active) end_credits_cutscene();
    });
    // The base runs last, so that any signal it raises already finds the handlers above connected.
    Cutscene::_ready();
}

void AllPartsDoneCutscene::unlock_part() {
    SceneTree* tree = get_tree();
    if (auto* scaffolding = dynamic_cast<MachineScaffolding*>(tree ? tree->get_first_node_in_group(MachineScaffolding::kGroup) : nullptr)) {
        auto tween = Tween::create(this);
        tween->tween_property(CanvasProperties::modulate_alpha(scaffolding), 0.0, kScaffoldingFadeSeconds)
            .from(1.0)
            .set_trans(TransitionType::Quad)
            .set_ease(EaseType::Out);
        // The frame could be freed during its fade, hence the weak reference in the callback.
        WeakRef<MachineScaffolding> frame(scaffolding);
        tween->tween_callback([frame] {
            if (MachineScaffolding* s = frame.get()) {
                s->enable_hidden();
                // Opacity is put back once the frame is hidden, so it would not be transparent if
                // shown again.
                s->set_modulate(Color{1.0, 1.0, 1.0, 1.0});
            }
        });
    }
    // The part unlocks at once, while the scaffolding is still fading over its 0.3 s.
    if (MachineBuilderController* builder = PartDoneCutscene::machine(tree)) builder->unlock_part(unlock_id);
}

void AllPartsDoneCutscene::load_starfruit_seeds() {
    if (MachineBuilderController* builder = PartDoneCutscene::machine(get_tree())) builder->produce(kStarfruitSeeds);
}

void AllPartsDoneCutscene::fade_ending_music() {
    if (LevelMusicPlayer* music = level_music(get_tree())) music->fade();
    // The volume is set to the muted level before playback starts, so the track does not burst in
    // ahead of its fade.
    music_->set_volume_db(kMutedDb);
    music_->play(kMusicFrom);
    // Starting at 3 s and lasting 2 s, this fade ends at 5 s, when a press can first begin the
    // fade out.
    music_tween_ = Tween::create(this);
    music_tween_->tween_property(music_->volume_db_property(), kMusicDb, kMusicFadeSeconds).from(kMutedDb);
}

void AllPartsDoneCutscene::wait_for_input() {
    listening_ = true;
    auto_end_timer_->start();
}

void AllPartsDoneCutscene::_input(InputEvent& event) {
    // Presses made before the listening step pass through unhandled.
    if (!listening_) return;
    const auto* touch = dynamic_cast<const InputEventScreenTouch*>(&event);
    if (event.is_action_pressed("ui_accept") || event.is_action_pressed("ui_cancel") || event.is_action_pressed("ui_click") ||
        (touch && touch->is_pressed())) {
        event.set_handled();
        end_credits_cutscene();
    }
}

void AllPartsDoneCutscene::end_credits_cutscene() {
    // A press and the timeout can both ask for the end, but only the first request starts the
    // fade.
    if (ending_) return;
    ending_ = true;
    listening_ = false;
    auto_end_timer_->stop();
    music_tween_ = Tween::create(this);
    music_tween_->set_parallel(true);
    music_tween_->tween_property(music_->volume_db_property(), kMutedDb, kMusicFadeSeconds).from(kMusicDb);
    music_tween_->tween_property(CanvasProperties::modulate_alpha(text_->get_panel()), 0.0, kMusicFadeSeconds);
    // Runs after both fades. The credits track stops before the level music returns, so the two do
    // not overlap, and finishing comes last.
    music_tween_->chain().tween_callback([this] {
        music_->stop();
        if (LevelMusicPlayer* music = level_music(get_tree())) music->play();
        finish();
    });
}

void AllPartsDoneCutscene::on_finished() {
    // The flag must be set before the save, or the stored flags would miss it.
    if (SaveState* saves = singleton<SaveState>()) {
        saves->game_finished = true;
        saves->save_global_flags();
    }
    if (DayCycle* clock = singleton<DayCycle>()) clock->resume();
}

}  // namespace qm
