/*
 * Assembles a walking animal from child nodes and drives it along two paths. The tick timer runs
 * the behaviour tree, whose leaves choose states and destinations, while the physics step carries
 * the body toward `destination`. Both paths meet in travel(), which asks the animation state
 * machine for a state. The constructor leaves the clips, links and leaves to add_state_clips(),
 * link_states() and build_tree(), and _ready() then starts the tree and the state machine.
 */
#include "Actor/FarmAnimal.h"

#include <algorithm>

#include "Actor/BehaviorTree/RandomSequence.h"
#include "Actor/BehaviorTree/Selector.h"
#include "Actor/DoAction.h"
#include "Actor/EnsureSleep.h"
#include "Actor/WalkTo.h"
#include "Utils/GameUtils.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/AnimationTree.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RayCast.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
constexpr const char* kLeft = "_left";
constexpr const char* kRight = "_right";
}  // namespace

// The look is kept by reference, so it must outlive the animal; a temporary would leave `look_`
// dangling.
FarmAnimal::FarmAnimal(std::string name, const AnimalLook& look) : KinematicBody(std::move(name)), look_(look) {
    build_body();
}

FarmAnimal::~FarmAnimal() {
    // The tween writes this animal's alpha, so it is ended before the animal goes.
    if (appear_tween_) appear_tween_->kill();
}

void FarmAnimal::build_body() {
    // The body: a small circle at the feet. Nobody bumps into an animal, and no ray or area
    // but its own sees it.
    set_collision_layer(0);
    set_collision_mask(1u << GameUtils::WORLD_BIT);
    add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(look_.body_radius)));

    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(look_.sheet));
    sprite_->set_hframes(kSheetColumns);
    // Rows count from 0, so a highest row of 5 gives 6 vertical frames. The look needs at least
    // one clip, because the maximum found here is dereferenced.
    sprite_->set_vframes(static_cast<int>(std::max_element(look_.clips.begin(), look_.clips.end(),
                                                           [](const AnimalClip& a, const AnimalClip& b) {
                                                               return a.row < b.row;
                                                           })->row) +
                         1);
    const double half = look_.frame_size / 2.0;
    // Shifts a centred frame so that the anchor lands on the node's origin: a 32 pixel frame with
    // its anchor at (16, 28) gets the offset (0, -12).
    sprite_->set_offset({half - look_.anchor.x, half - look_.anchor.y});

    animation_player_ = add_child(std::make_unique<AnimationPlayer>());
    animation_tree_ = add_child(std::make_unique<AnimationTree>());
    animation_tree_->set_animation_player(animation_player_);
    // The state machine advances on physics steps, in time with move(), which reads its current
    // state.
    animation_tree_->set_process_callback(AnimationPlayer::ProcessCallback::Physics);

    facing_checker_ = add_child(std::make_unique<RayCast>("FacingChecker"));
    facing_checker_->set_collision_mask(1u << GameUtils::WORLD_BIT);
    facing_checker_->set_enabled(true);

    tick_timer_ = add_child(std::make_unique<Timer>("BehaviorTickTimer", kTickSeconds, false));
    tick_timer_->set_autostart(true);
    tick_timer_->set_process_callback(Timer::ProcessCallback::Physics);
    tick_timer_->timeout.connect(this, [this] {
        // Ticks are dropped while the animal may not act, so the tree neither starts nor advances
        // a leaf then.
        if (is_awake_to_act()) behavior_tree_->run();
    });
    behavior_tree_ = add_child(std::make_unique<bt::Selector>("BehaviorTree"));
}

AudioStreamPlayer2D* FarmAnimal::add_sound(const std::string& name, const std::string& path) {
    auto* sound = add_child(std::make_unique<AudioStreamPlayer2D>(name));
    sound->load_stream(path);
    sound->set_bus(kSoundBus);
    sound->set_max_distance(kSoundReach);
    return sound;
}

void FarmAnimal::play_pitched(AudioStreamPlayer2D* sound) {
    // A null player is accepted and plays nothing.
    if (!sound) return;
    sound->set_pitch_scale(Random::global().randf_range(kPitchLow, kPitchHigh));
    sound->play();
}

// Frame numbers run along the sheet's rows of four: row 2 with 3 frames at 4 fps gives frames 8, 9
// and 10 at 0, 0.25 and 0.5 seconds, in a clip of 0.75 seconds.
void FarmAnimal::add_state_clips(const AnimalClip& c, Sprite* sprite, bool faces) {
    auto make = [&](const std::string& name, bool right) {
        Animation& clip = animation_player_->add_animation(name, c.frames / c.fps, c.loop);
        const int frame = clip.add_value_track<int>(
            sprite, "frame", [sprite](const int& f) { sprite->set_frame(f); }, Animation::UpdateMode::Discrete);
        for (int i = 0; i < c.frames; ++i) clip.add_key(frame, i / c.fps, c.row * kSheetColumns + i);
        // The sheets face left; the right-hand clips mirror them.
        const int flip = clip.add_value_track<bool>(
            sprite, "flip_h", [sprite](const bool& on) { sprite->set_flip_h(on); }, Animation::UpdateMode::Discrete);
        // The left clip keys the flip as well, with false; otherwise the mirroring set by a right
        // clip would stay on after a turn.
        clip.add_key(flip, 0.0, right);
        // This runs once for each clip made, so a faced state gets its method keys in both.
        add_moments(c.state, clip, clip.add_method_track(this));
    };
    if (!faces) {
        make(c.state, false);
        animation_tree_->add_state(c.state, c.state);
        return;
    }
    make(std::string(c.state) + kLeft, false);
    make(std::string(c.state) + kRight, true);
    animation_tree_->add_blend_state_1d(c.state, {{-1.0, std::string(c.state) + kLeft}, {1.0, std::string(c.state) + kRight}});
    // Only states listed here receive the facing in update_blend_position().
    faced_states_.push_back(c.state);
}

void FarmAnimal::link_states(const std::vector<std::string>& standing, const std::string& lie_down) {
    using Mode = AnimationTree::SwitchMode;
    // Links have a direction, so both orders of a pair are added: three standing states give six
    // links, plus three to lying down.
    for (const std::string& from : standing) {
        for (const std::string& to : standing) {
            if (from != to) animation_tree_->add_transition(from, to);
        }
        animation_tree_->add_transition(from, lie_down);
    }
    // Down to lying, up again through getting up.
    animation_tree_->add_transition(lie_down, "IdleLay", Mode::AtEnd, true);
    // Neither lying state links straight to a standing one. A sleeping animal told to walk
    // therefore passes through GetUp and Idle first, which is why move() waits for Walk.
    animation_tree_->add_transition("IdleLay", "Sleep");
    animation_tree_->add_transition("Sleep", "IdleLay");
    animation_tree_->add_transition("IdleLay", "GetUp");
    animation_tree_->add_transition("Sleep", "GetUp");
    animation_tree_->add_transition("GetUp", "Idle", Mode::AtEnd, true);
    animation_tree_->set_start_state("Idle");
}

void FarmAnimal::build_tree(const std::vector<AnimalAction>& actions) {
    // First under the selector, so the hour is checked before the actions get their turn.
    behavior_tree_->add_child(std::make_unique<EnsureSleep>());
    auto* acts = behavior_tree_->add_child(std::make_unique<bt::RandomSequence>("Actions"));
    acts->add_child(std::make_unique<WalkTo>());
    // The second walk raises the share of walking: with three actions, two of the five leaves
    // walk.
    acts->add_child(std::make_unique<WalkTo>());
    for (const AnimalAction& a : actions) acts->add_child(std::make_unique<DoAction>(a.action, a.wait_time, a.randomized));
}

void FarmAnimal::_ready() {
    behavior_tree_->start();
    animation_tree_->set_active(true);
    // Passes the starting direction to the blend states and the ray, which have not received it
    // until now.
    update_blend_position({1.0, 0.0});
    if (tween_appear) {
        // Starts fully transparent, since the tween below only sets where the alpha ends.
        set_modulate({1.0, 1.0, 1.0, 0.0});
        appear_tween_ = Tween::create(this);
        appear_tween_->set_trans(TransitionType::Quad);
        appear_tween_->tween_property(CanvasProperties::modulate_alpha(this), 1.0, kFadeSeconds);
    }
}

void FarmAnimal::travel(const std::string& state) { animation_tree_->travel(state); }

// Dropping the destination matters as much as the state: with one left, the next move() would
// travel back to Walk.
void FarmAnimal::idle() {
    travel("Idle");
    unset_destination();
}

void FarmAnimal::lay_down() {
    travel("IdleLay");
    unset_destination();
}

void FarmAnimal::sleep() {
    travel("Sleep");
    unset_destination();
}

void FarmAnimal::go_rest() {
    resting = true;
    // EnsureSleep reads this flag to tell whether the animal has already been sent to rest.
    sleep();
}

// Goes through idle() even if the animal was not resting, so a walk under way is cancelled too.
void FarmAnimal::wake_up() {
    resting = false;
    idle();
}

void FarmAnimal::pet() {
    travel("Pet");
    unset_destination();
}

// An unknown name returns false and changes neither state nor destination. "pet" goes through the
// virtual pet(), so a subclass's version is the one that runs.
bool FarmAnimal::perform(const std::string& action) {
    if (action == "lay") {
        lay_down();
    } else if (action == "pet") {
        pet();
    } else {
        return false;
    }
    return true;
}

// Only x is compared, so a target at x = 0 is a real one and an infinite x means none.
bool FarmAnimal::has_destination() const { return destination.x != kNoDestination.x; }

void FarmAnimal::set_destination(const Vector2& pos) {
    // A hit seen along the old facing must not end the new walk: the ray looks again from
    // the end of this frame.
    facing_checker_->set_enabled(false);
    destination = pos;
    if (SceneTree* tree = get_tree()) {
        // Until the deferred call comes, move() sees the ray disabled and skips the blocked test.
        tree->call_deferred(this, [this] { facing_checker_->set_enabled(true); });
    } else {
        // Outside the tree there is no frame end to wait for, so the ray is enabled again at once.
        facing_checker_->set_enabled(true);
    }
}

void FarmAnimal::update_blend_position(const Vector2& facing) {
    facing_ = facing;
    for (const std::string& state : faced_states_) animation_tree_->set_blend_position(state, {facing.x, 0.0});
    // The ray turns with the animal: facing (0, -1) with a factor of 10 looks 10 pixels up.
    facing_checker_->set_cast_to(facing * look_.ray_factor);
}

void FarmAnimal::_physics_process(double delta) {
    if (!is_awake_to_act()) return;
    move(delta);
}

void FarmAnimal::move(double delta) {
    // Capped at 1 so that a long step cannot overshoot the target velocity: at 12, a step of 1/60
    // second blends by 0.2, and one of 0.1 second would give 1.2.
    const double blend = std::min(1.0, delta * acceleration);
    if (!has_destination()) {
        // Without a destination the animal glides to a stop instead of halting at once.
        velocity = velocity.lerp({}, blend);
        velocity = move_and_slide(velocity, delta);
        return;
    }
    const Vector2 to = destination - get_global_position();
    const double distance = to.length();
    // Standing exactly on the target gives no direction and would divide by zero, so the old
    // facing is kept.
    const Vector2 direction = distance > 0.0 ? to / distance : facing_;
    update_blend_position(direction);
    // Pointed this way and looked along at once, so only what lies ahead now counts.
    bool blocked = false;
    if (facing_checker_->is_enabled()) {
        facing_checker_->force_raycast_update();
        blocked = facing_checker_->is_colliding();
    }
    // A fence ends the walk just as arriving does; the animal does not try to get round it. The
    // speed left over fades in the following steps.
    if (distance <= kArrivedPixels || blocked) {
        travel("Idle");
        unset_destination();
        return;
    }
    travel("Walk");
    // Getting up first: no step until the walk itself plays.
    if (animation_tree_->get_current_state() != "Walk") return;
    velocity = velocity.lerp(direction * speed, blend);
    // Keeps the velocity that remains after sliding, so the next step starts from the real motion.
    velocity = move_and_slide(velocity, delta);
}

}  // namespace qm
