/*
 * Carries a fish from its fade-in to its removal. Bait entering the vision area starts CHASE, in
 * which the physics step swims the fish to the bait. reach_bait() then draws a number of bites,
 * and start_bite() and bite_done() take turns through a tween until the last bite starts PULLING
 * and emits `struggle`. Timers, or bait that leaves during the chase or the bites, end in
 * despawn(), which clears `active`, fades the fish and frees it.
 */
#include "Actor/Fish.h"

#include <cmath>

#include "Data/ItemsDb.h"
#include "Level/Storyline.h"
#include "Utils/RecordReader.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/MathUtils.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/VisibilityNotifier2D.h"

namespace qm {

namespace {
constexpr const char* kSfxBus = "SFX";
constexpr int kBaitLayerBit = 9;
// The sheet draws the fish facing left; the fish heads up at rotation 0.
constexpr double kArtTurn = math::kPi / 2.0;
constexpr int kMaxTier = 100;
// The shadow's first frame by size: 1 small, 2 medium, 3 big, each followed by its idle frame.
int shadow_frame(int size) { return 2 + (size - 1) * 2; }

// Turns the short way round: from 170 to -170 degrees the raw difference of -340 becomes +20. The
// result is not wrapped, so it can pass 180 degrees.
double lerp_angle(double from, double to, double weight) {
    double diff = std::fmod(to - from, math::kTau);
    diff = std::fmod(2.0 * diff, math::kTau) - diff;
    return from + diff * weight;
}
}  // namespace

Fish::Fish() : KinematicBody("Fish") {
    set_scene_file(kSceneName);
    add_to_group(kGroup);
    // The body itself touches nothing; sensing is left to the vision area, and the chase sets the
    // position directly.
    set_collision_layer(0);
    set_collision_mask(0);

    const auto sheet = TextureCache::instance().get(kSheet);
    auto make_shadow = [&](const char* name) {
        auto* s = add_child(std::make_unique<Sprite>(name));
        s->set_texture(sheet);
        s->set_hframes(kSheetFrames);
        s->set_rotation(kArtTurn);
        return s;
    };
    shadow_ = make_shadow("FishShadow");
    shadow_idle_ = make_shadow("FishShadowIdle");
    shadow_idle_->hide();

    vision_area_ = add_child(std::make_unique<Area>("VisionArea"));
    vision_area_->set_collision_layer(1u << kVisionLayerBit);
    // The mask takes a bit and not a number: bit 9 is the value 512.
    vision_area_->set_collision_mask(1u << kBaitLayerBit);
    vision_shape_ = vision_area_->add_child(
        std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kWanderVision)));

    // The durations given to these four timers are only initial values, as each start() below
    // passes its own.
    life_timer_ = add_child(std::make_unique<Timer>("LifeTimer", max_lifetime, true));
    caught_timer_ = add_child(std::make_unique<Timer>("CaughtTimer", base_caught_time, true));
    pulled_timer_ = add_child(std::make_unique<Timer>("PulledTimer", 1.0, true));
    bite_timer_ = add_child(std::make_unique<Timer>("BiteTimer", 1.0, true));

    auto make_sound = [this](const char* name, const char* file) {
        auto* sound = add_child(std::make_unique<AudioStreamPlayer2D>(name));
        sound->load_stream(file);
        sound->set_bus(kSfxBus);
        return sound;
    };
    bite_sound_ = make_sound("BiteSound", kBiteSound);
    fighting_sound_ = make_sound("FightingSound", kFightingSound);
    // Loops because the struggle has no fixed length; despawn() fades it out.
    fighting_sound_->set_looping(true);

    animation_player_ = add_child(std::make_unique<AnimationPlayer>());
    // Needs the animation player and both shadows to exist already.
    build_animations();
    notifier_ = add_child(std::make_unique<VisibilityNotifier2D>());
}

Fish::~Fish() = default;

void Fish::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Fish>(); });
}

void Fish::build_animations() {
    // Both clips swap the two shadows (the tail swings); "float" also rises and sinks gently.
    auto swim = [this](const char* name, double length, double bob) {
        Animation& clip = animation_player_->add_animation(name, length, true);
        const int main = clip.add_value_track<bool>(
            this, "FishShadow:visible", [this](const bool& on) { shadow_->set_visible(on); },
            Animation::UpdateMode::Discrete);
        const int idle = clip.add_value_track<bool>(
            this, "FishShadowIdle:visible", [this](const bool& on) { shadow_idle_->set_visible(on); },
            Animation::UpdateMode::Discrete);
        // The two visibility tracks hold opposite values, so one shadow shows at a time: in a clip
        // of 1 second the main one shows until 0.5, the idle one after it.
        clip.add_key(main, 0.0, true);
        clip.add_key(idle, 0.0, false);
        clip.add_key(main, length / 2.0, false);
        clip.add_key(idle, length / 2.0, true);
        if (bob > 0.0) {
            // Both shadows are moved together, or the fish would jump at each swap.
            const int lift = clip.add_value_track<Vector2>(this, "FishShadow:position", [this](const Vector2& p) {
                shadow_->set_position(p);
                shadow_idle_->set_position(p);
            });
            clip.add_key(lift, 0.0, Vector2{0.0, 0.0});
            clip.add_key(lift, length / 2.0, Vector2{0.0, bob});
            clip.add_key(lift, length, Vector2{0.0, 0.0});
        }
    };
    swim("float", kFloatSeconds, kFloatBob);
    swim("idle", kIdleSeconds, 0.0);
}

// Each tier above 1 shortens the time to react and fishing skill lengthens it. Tier 3 at a level
// part of 0.5 gives the base less two kTierStep plus half a kLevelStep. Tier 0 ignores the level,
// and a negative tier adds time.
double Fish::catch_window(int tier, double level_part) {
    if (tier == 0) return base_caught_time;
    return base_caught_time - (tier - 1) * kTierStep + level_part * kLevelStep;
}

void Fish::_ready() {
    const ItemsDb* db = singleton<ItemsDb>();
    // Without a database or a matching item the fish still works, with the default shadow and its
    // preset `caught_time`.
    const Value* info = db ? db->by_id(fish_id) : nullptr;
    int size = kDefaultShadow;
    if (info) {
        const int tier = static_cast<int>(record::get_int(*info, "fish_tier", 0, -kMaxTier, kMaxTier));
        const Storyline* story = singleton<Storyline>();
        // With no storyline the level part counts as 0, so no time is added for skill.
        if (tier != 0) caught_time = catch_window(tier, story ? story->get_fishing_level_part() : 0.0);
        const int64_t shadow = record::get_int(*info, "fish_shadow", 0, 0, 3);
        // A shadow of 0 means that none was given, and the default size stays.
        if (shadow >= 1) size = static_cast<int>(shadow);
    }
    shadow_->set_frame(shadow_frame(size));
    // The idle frame follows its main frame: size 2 uses frames 4 and 5.
    shadow_idle_->set_frame(shadow_frame(size) + 1);

    chase_position = get_global_position();
    chase_rotation = get_rotation();
    set_modulate({1.0, 1.0, 1.0, 0.0});
    tween_ = Tween::create(this);
    tween_->tween_property(CanvasProperties::modulate_alpha(this), 1.0, kFadeInSeconds);
    // A random lifetime keeps fish that appear together from vanishing together.
    life_timer_->start(Random::global().randf_range(min_lifetime, max_lifetime));
    animation_player_->play("float");

    vision_area_->area_entered.connect(this, [this](Area* area) { _on_VisionArea_area_entered(area); });
    vision_area_->area_exited.connect(this, [this](Area* area) { _on_VisionArea_area_exited(area); });
    life_timer_->timeout.connect(this, [this] {
        // A fish that is already leaving must not start a second despawn.
        if (active) despawn(kLifeDespawn);
    });
    caught_timer_->timeout.connect(this, [this] {
        if (active) despawn(kQuickDespawn);
    });
    pulled_timer_->timeout.connect(this, [this] { despawn(kQuickDespawn); });
    bite_timer_->timeout.connect(this, [this] {
        Random& random = Random::global();
        // `last_bite_` is set before this timer starts, so the pitch belongs to the bite under
        // way.
        bite_sound_->set_pitch_scale(last_bite_ ? random.randf_range(kLastBitePitchMin, kLastBitePitchMax)
                                                : random.randf_range(kBitePitchMin, kBitePitchMax));
        bite_sound_->play();
    });
    notifier_->screen_exited.connect(this, [this] { hide(); });
    notifier_->screen_entered.connect(this, [this] { show(); });
}

double Fish::get_vision_radius() const { return vision_shape_->get_shape().get_radius(); }

void Fish::set_vision_radius(double radius) { vision_shape_->set_shape(Shape2D::circle(radius)); }

void Fish::_physics_process(double delta) {
    if (state != CHASE) return;
    const Vector2 to = chase_position - get_global_position();
    const double distance = to.length();
    // Reached, or this step would carry it past the bait.
    if (distance < kReachDistance || distance <= velocity.length() * delta) {
        reach_bait();
        return;
    }
    velocity = velocity.lerp(to / distance * speed, delta * acceleration);
    set_rotation(lerp_angle(get_rotation(), chase_rotation, delta * rotate_acceleration));
    set_global_position(get_global_position() + velocity * delta);
}

void Fish::_on_VisionArea_area_entered(Area* area) {
    // An inactive fish ignores bait, so one that is fading out cannot begin a new chase.
    if (!active || !area || !area->is_in_group(kBaitGroup)) return;
    set_vision_radius(kChaseVision);
    // The target is taken once, on entry; the physics step does not follow bait that moves
    // afterwards.
    chase_position = area->get_global_position() + Vector2{0.0, kBelowBait};
    // Turns the fish's head toward the target. A fish to the right of it has an angle of 0 and
    // gets -90 degrees, which points an upright fish left. One to the upper left gets -135 - 90 =
    // -225 degrees, which the next line brings to 135.
    double angle = (get_global_position() - chase_position).angle() - math::kPi / 2.0;
    if (angle < -math::kPi) angle += math::kTau;
    chase_rotation = angle;
    // From here on the fish may no longer run out of lifetime on its way to the bait.
    life_timer_->stop();
    animation_player_->play("idle", kIdleSpeed);
    state = CHASE;
}

void Fish::_on_VisionArea_area_exited(Area* area) {
    if (!area || !area->is_in_group(kBaitGroup)) return;
    // Losing the bait while chasing or nibbling scares the fish off for good, instead of sending
    // it back to wandering.
    if (active && (state == BAITED || state == CHASE)) {
        despawn(kQuickDespawn);
        return;
    }
    set_vision_radius(kWanderVision);
    animation_player_->play("float", 1.0);
    state = WANDER;
}

void Fish::reach_bait() {
    // Snaps to the exact pose, since the chase can end a little short of it and the bites take
    // their direction and resting place from here.
    set_global_position(chase_position);
    set_rotation(chase_rotation);
    velocity = {};
    state = BAITED;
    // Counts the bites still to come, the current one included; bite_done() takes one off after
    // each.
    bumps = static_cast<int>(Random::global().randi_range(kMinBites, kMaxBites));
    bite_sound_->play();
    start_bite();
}

void Fish::start_bite() {
    Random& random = Random::global();
    // Straight back from the bait, the way its tail points.
    const Vector2 back = Vector2{0.0, 1.0}.rotated(get_rotation()) * random.randf_range(kBiteBackMin, kBiteBackMax);
    const double charge = random.randf_range(kChargeMin, kChargeMax);
    const double strike = random.randf_range(kStrikeMin, kStrikeMax);
    // The local position, because that is what the tween drives. Each bite returns to it, so
    // repeated bites do not drift.
    const Vector2 home = get_position();
    // Known before the bite begins: with three bites drawn, `bumps` is 1 as the third starts.
    last_bite_ = bumps == 1;
    bump_tween_ = Tween::create(this);
    bump_tween_->tween_property(CanvasProperties::position(this), home + back, charge)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    // The Back curve shoots slightly past the resting place before settling, which makes the
    // strike look like a snap at the bait.
    bump_tween_->tween_property(CanvasProperties::position(this), home, strike)
        .set_trans(TransitionType::Back)
        .set_ease(EaseType::Out);
    bump_tween_->tween_callback([this] { bite_done(); });
    // The sound comes kBiteSoundLead before the bite ends: a charge of 0.6 and a strike of 0.2
    // seconds start it at 0.8 less that lead.
    bite_timer_->start(charge + strike - kBiteSoundLead);
}

void Fish::bite_done() {
    // despawn() leaves the bite tween running, so this callback can still arrive after the fish
    // has been scared off.
    if (!active || state != BAITED) return;
    --bumps;
    if (bumps > 0) {
        start_bite();
        return;
    }
    state = PULLING;
    animation_player_->set_speed_scale(kPullingSpeed);
    // The player's window to react opens now; if it runs out, the fish despawns.
    caught_timer_->start(caught_time);
    life_timer_->stop();
    fighting_sound_->play();
    // Emitted last, so listeners find the state, the timer and the sound already set.
    struggle.emit();
}

void Fish::despawn(double animation_speed) {
    // Cleared first, so bait, bites and the life and caught timers are ignored during the fade.
    active = false;
    tween_ = Tween::create(this);
    // Sound, alpha and size shrink side by side over the same time.
    tween_->set_parallel(true);
    tween_->tween_property(fighting_sound_->volume_db_property(), kMutedDb, animation_speed);
    tween_->tween_property(CanvasProperties::modulate_alpha(this), 0.0, animation_speed)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    tween_->tween_property(CanvasProperties::scale(this), Vector2{0.0, 0.0}, animation_speed)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    // Back to running in sequence, so the fish is freed only after the fade and not at its start.
    tween_->set_parallel(false);
    tween_->tween_callback([this] { queue_free(); });
}

void Fish::pulled(double time) {
    // Stops the catch window so that it cannot despawn the fish during the pull; the fish now
    // leaves once `time` has passed.
    caught_timer_->stop();
    pulled_timer_->start(time);
}

}  // namespace qm
