/*
 * Runs a scripted story scene in which keyed dolls stand in for the real actors and, if wanted,
 * the camera. Builders fill the clips through start_animation, add_step and the key helpers, and
 * capture_positions then ties a driven camera's first key to the live camera. From activate on,
 * each tick copies the dolls onto the actors; finish stops the copying and hands over to the
 * finish_sequence coroutine. Doll positions are relative to cutscene_origin, so the origin has to
 * be set before positions are captured.
 */
#include "Actor/Cutscenes/Cutscene.h"

#include "Actor/Cutscenes/CutsceneActor.h"
#include "Actor/Player.h"
#include "GameWorldState.h"
#include "Level/DayCycle.h"
#include "Level/LevelMusicPlayer.h"
#include "Level/Storyline.h"
#include "UI/ScreenFader.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Await.h"
#include "engine/core/CanvasItem.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"

namespace qm {

namespace {
constexpr const char* kDollNames[Cutscene::kActorCount] = {"ActorA", "ActorB", "ActorC"};
constexpr Vector2 kFaceDown{0.0, 1.0};

// A null tree, an empty group and a node of another type all come out as null, so callers need
// just one test.
LevelMusicPlayer* level_music(SceneTree* tree) {
    return dynamic_cast<LevelMusicPlayer*>(tree ? tree->get_first_node_in_group(LevelMusicPlayer::kGroup) : nullptr);
}
}  // namespace

Cutscene::Cutscene(std::string name) : Node2D(std::move(name)) {
    for (int i = 0; i < kActorCount; ++i) {
        dolls_[static_cast<size_t>(i)] = add_child(std::make_unique<Node2D>(kDollNames[i]));
        // Hidden because the dolls serve only as position and tint sources; their own visibility
        // is not copied to the actors.
        dolls_[static_cast<size_t>(i)]->hide();
    }
    camera_doll_ = add_child(std::make_unique<Node2D>("CameraPosition"));
    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    // The dolls move in the physics ticks that place the actors.
    animation_->set_process_callback(AnimationPlayer::ProcessCallback::Physics);
}

Animation& Cutscene::start_animation(double length) {
    Animation& clip = animation_->add_animation(kStartAnimation, length);
    animation_->set_autoplay(kStartAnimation);
    return clip;
}

// The track index is remembered under the clip's address, so later steps of a clip join the track
// its first step made. A clip must therefore stay at the same address while it is being built.
void Cutscene::add_step(Animation& clip, double time, std::string name, std::function<void()> call) {
    auto found = step_tracks_.find(&clip);
    const int track = found != step_tracks_.end() ? found->second : (step_tracks_[&clip] = clip.add_method_track(this));
    clip.add_method_key(track, time, std::move(name), std::move(call));
}

void Cutscene::key_positions(Animation& clip, Node2D* doll, const std::vector<std::pair<double, Vector2>>& keys) {
    const int track = clip.add_value_track(CanvasProperties::position(doll));
    for (const auto& [time, at] : keys) clip.add_key(track, time, at);
}

void Cutscene::key_tints(Animation& clip, Node2D* doll, const std::vector<std::pair<double, Color>>& keys) {
    const int track = clip.add_value_track(CanvasProperties::modulate(doll));
    for (const auto& [time, tint] : keys) clip.add_key(track, time, tint);
}

void Cutscene::_ready() {
    // The actors are resolved once the scene is in the tree; a path that leads nowhere leaves
    // that actor out.
    for (size_t i = 0; i < actors_.size(); ++i) {
        const std::string& path = actor_paths[i];
        actors_[i] = path.empty() ? nullptr : dynamic_cast<Node2D*>(get_node(path));
        // An empty path means the slot is unused and stays silent; a path that yields no Node2D is
        // logged.
        if (!path.empty() && !actors_[i]) Log::print(get_name() + ": no actor at " + path);
    }
    set_physics_process(true);
    set_process(true);
}

Node2D* Cutscene::get_doll(int actor) const {
    return actor >= 0 && actor < kActorCount ? dolls_[static_cast<size_t>(actor)] : nullptr;
}

// Null for an index outside 0 to 2, for an unused slot, and for an actor freed since _ready, as
// the slots are weak references.
Node2D* Cutscene::get_actor(int actor) const {
    return actor >= 0 && actor < kActorCount ? actors_[static_cast<size_t>(actor)].get() : nullptr;
}

// Steps fetch their actor here so that a missing one costs a log line and the animation runs on.
// Callers may cast the result directly, since dynamic_cast turns null into null.
Node2D* Cutscene::actor_or_say(int actor, const char* step) const {
    Node2D* node = get_actor(actor);
    if (!node) Log::print(get_name() + ": " + step + " of actor " + std::to_string(actor) + ", who is not here");
    return node;
}

Node2D* Cutscene::camera_node() const {
    const GameUtils* utils = singleton<GameUtils>();
    return utils ? dynamic_cast<Node2D*>(utils->camera.get()) : nullptr;
}

// Needs cutscene_origin set first, because the camera's key is stored relative to it. With the
// camera at (500, 300) and the origin at (400, 250), key 0 becomes (100, 50); following adds the
// origin back, so the clip begins exactly where the camera stands. This is also the one place that
// stores camera_position_, which restore returns a driven camera to.
void Cutscene::capture_positions() {
    if (!camera_disabled) {
        if (Node2D* camera = camera_node()) camera_position_ = camera->get_global_position();
        Animation* start = animation_->get_animation(kStartAnimation);
        const int track = start ? start->find_value_track(camera_doll_, kCameraTrack) : -1;
        if (track >= 0 && start->get_key_count(track) > 0) start->set_key_value(track, 0, camera_position_ - cutscene_origin);
    }
    // Before _ready the actor slots are empty and nothing is stored here; activate records the
    // positions once the actors are resolved.
    remember_positions();
}

void Cutscene::remember_positions() {
    for (size_t i = 0; i < actors_.size(); ++i) {
        if (Node2D* node = actors_[i].get()) actor_positions_[i] = node->get_global_position();
    }
}

void Cutscene::activate() {
    GameUtils* utils = singleton<GameUtils>();
    if (pause_disabled && utils) utils->pause_disabled = true;
    if (mute_level_music) {
        if (LevelMusicPlayer* music = level_music(get_tree())) music->fade();
    }
    // Has to come before active is set: from then on follow_dolls overwrites the very positions
    // that restore needs.
    remember_positions();
    if (Storyline* story = singleton<Storyline>()) story->cutscene = true;
    if (DayCycle* clock = singleton<DayCycle>()) clock->pause();
    active = true;
    started.emit();
}

void Cutscene::_physics_process(double) {
    // The clip may move the dolls before activate and after finish, but the actors are left alone
    // then.
    if (active) follow_dolls();
}

void Cutscene::_process(double) {
    // A camera riding on a player who moved after the tick still ends on its doll.
    if (active && !camera_disabled) {
        if (Node2D* camera = camera_node()) camera->set_global_position(cutscene_origin + camera_doll_->get_position());
    }
}

// The doll's local position plus the origin is written as a global position, so where this node
// itself sits has no effect. A doll at (30, -10) with the origin at (400, 250) puts its actor at
// (430, 240).
void Cutscene::follow_dolls() {
    if (!camera_disabled) {
        if (Node2D* camera = camera_node()) camera->set_global_position(cutscene_origin + camera_doll_->get_position());
    }
    for (size_t i = 0; i < actors_.size(); ++i) {
        Node2D* node = actors_[i].get();
        if (!node) continue;
        node->set_global_position(cutscene_origin + dolls_[i]->get_position());
        node->set_modulate(dolls_[i]->get_modulate());
    }
}

void Cutscene::update_blend_position(int actor, const Vector2& direction) {
    // A node that is present but does not implement CutsceneActor is passed over without a
    // message.
    if (auto* driven = dynamic_cast<CutsceneActor*>(actor_or_say(actor, "update_blend_position"))) {
        driven->update_blend_position(direction);
    }
}

void Cutscene::travel_state(int actor, const std::string& name) {
    if (auto* driven = dynamic_cast<CutsceneActor*>(actor_or_say(actor, "travel_state"))) driven->travel_state(name);
}

void Cutscene::show_actor(int actor) {
    if (Node2D* node = actor_or_say(actor, "show_actor")) node->show();
}

void Cutscene::hide_actor(int actor) {
    if (Node2D* node = actor_or_say(actor, "hide_actor")) node->hide();
}

void Cutscene::story_signal(const std::string& event_name, int emote) {
    Storyline* story = singleton<Storyline>();
    if (!story) return;
    if (event_name == "zude_emote") story->zude_emote.emit(emote);
    if (event_name == "zuro_emote") story->zuro_emote.emit(emote);
}

void Cutscene::start_conversation(const std::string& name, const std::string& animation_after) {
    Storyline* story = singleton<Storyline>();
    if (!story) {
        // With no story to run the talk, the scene carries on as if it had ended, so it still
        // reaches its next clip or its finish.
        after_conversation(animation_after);
        return;
    }
    // The story's completion of this very talk, not the next `dialog_end`: a call rung during
    // the scene may end first.
    WeakRef<Cutscene> self(this);
    story->start_timeline(name, [self, animation_after] {
        // A scene queued for deletion still exists for a moment, so the weak reference alone would
        // let it play on.
        if (Cutscene* scene = self.get(); scene && !scene->is_queued_for_deletion()) scene->after_conversation(animation_after);
    });
}

void Cutscene::start_random_conversation(const std::vector<std::string>& names, const std::string& animation_after) {
    const std::string* name = Random::global().pick(names);
    if (name) start_conversation(*name, animation_after);
}

void Cutscene::after_conversation(const std::string& animation_after) {
    if (animation_after.empty()) {
        finish();
        return;
    }
    // Set again so that the ban on pausing holds for the next clip even if it was lifted during
    // the talk.
    if (pause_disabled) {
        if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = true;
    }
    animation_->play(animation_after);
}

void Cutscene::finish() {
    // The flag is not reset, so a scene ends once and a second call cannot hand out the reward
    // again.
    if (finishing_) return;
    finishing_ = true;
    finish_task_ = finish_sequence();
}

// Puts back position and, for actors that have one, a downward facing. Tint and visibility stay as
// the scene left them.
void Cutscene::restore() {
    if (!camera_disabled) {
        if (Node2D* camera = camera_node()) camera->set_global_position(camera_position_);
    }
    for (size_t i = 0; i < actors_.size(); ++i) {
        Node2D* node = actors_[i].get();
        if (!node) continue;
        node->set_global_position(actor_positions_[i]);
        if (auto* driven = dynamic_cast<CutsceneActor*>(node)) driven->update_blend_position(kFaceDown);
    }
}

// With a fade, the screen darkens for 0.3 s, the actors move back unseen, 0.5 s pass, and the rest
// runs while the screen brightens, since that last fade is not awaited. So finished comes roughly
// 0.8 s after finish. Without a fade nothing suspends and the whole ending runs in one go.
Task Cutscene::finish_sequence() {
    GameUtils* utils = singleton<GameUtils>();
    if (pause_disabled && utils) utils->pause_disabled = false;
    if (mute_level_music) {
        if (LevelMusicPlayer* music = level_music(get_tree())) music->play_from_start();
    }
    // Cleared before restore, or the next tick would put the actors back onto their dolls.
    active = false;
    ScreenFader* fader = singleton<ScreenFader>();
    if (fade_at_the_end && fader) {
        fader->fade_out(kFadeSeconds);
        co_await wait_signal(fader->animation_finished);
        if (return_original_pos) restore();
        co_await wait_seconds(this, kRestoreWaitSeconds);
        fader->fade_in(kFadeSeconds);
    } else if (return_original_pos) {
        restore();
    }
    Storyline* story = singleton<Storyline>();
    for (const auto& [flag, value] : {std::pair{&set_story_flag_to_true, true}, std::pair{&set_story_flag_to_false, false}}) {
        if (flag->empty()) continue;
        // A missing story or a refused flag name is logged and the ending continues, so the story
        // mode and the clock are still released.
        if (!story || !story->set_property_by_name(*flag, value)) Log::print(get_name() + ": no story flag " + *flag);
    }
    if (story) story->cutscene = false;
    if (DayCycle* clock = singleton<DayCycle>()) clock->resume();
    // Listeners find the flags set, the story mode over and the clock resumed, but the reward not
    // yet given.
    finished.emit();
    if (!reward_id.empty()) {
        const GameWorldState* world = singleton<GameWorldState>();
        if (auto* player = dynamic_cast<Player*>(world ? world->player.get() : nullptr)) player->item_get(reward_id);
    }
    queue_free();
}

}  // namespace qm
