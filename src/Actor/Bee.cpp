/*
 * Moves a bee along a figure of eight and fades it in and out together with its buzz. _ready draws
 * speed, size and starting point and makes the first pick; from then on the timer repeats
 * pick_state, which ends in fly or hide_bee. Both drive the same alpha and volume through tweens,
 * so each kills the other's tween before starting its own. The flying group, shared by the bees of
 * a tree, is what fly counts against the limit. free_bee ends the cycle for good.
 */
#include "Actor/Bee.h"

#include <cmath>
#include <numbers>

#include "Level/DayCycle.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Path2D.h"
#include "engine/core/PathFollow2D.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/VisibilityNotifier2D.h"

namespace qm {

namespace {
constexpr int kPathPoints = 16;
const Rect2 kSeenRect{-4.0, -4.0, 8.0, 8.0};
}  // namespace

Bee::Bee() : KinematicBody("Bee") {
    // Nobody meets a bee.
    set_collision_layer(0);
    set_collision_mask(0);
    path_ = add_child(std::make_unique<Path2D>("Path"));
    std::vector<Vector2> loop;
    // x swings once while y swings twice, which gives the eight. Point 2 has phase pi/4: x is
    // about 0.71 of the half width, y the full half height. Point 16 would repeat point 0, so the
    // loop stops before it.
    for (int i = 0; i < kPathPoints; ++i) {
        const double phase = 2.0 * std::numbers::pi * i / kPathPoints;
        loop.push_back({kPathHalfWidth * std::sin(phase), kPathHalfHeight * std::sin(2.0 * phase)});
    }
    path_->set_points(std::move(loop), true);
    follower_ = path_->add_child(std::make_unique<PathFollow2D>("PathFollow"));
    body_ = follower_->add_child(std::make_unique<Sprite>("Body"));
    body_->set_texture(TextureCache::instance().get(kSheet));
    body_->set_hframes(2);
    notifier_ = follower_->add_child(std::make_unique<VisibilityNotifier2D>());
    notifier_->set_rect(kSeenRect);
    buzz_ = add_child(std::make_unique<AudioStreamPlayer2D>("Buzz"));
    buzz_->load_stream(kBuzzSound);
    buzz_->set_bus("SFX");
    buzz_->set_volume_db(kBuzzQuietDb);
    pick_timer_ = add_child(std::make_unique<Timer>("PickStateTimer", kPickMax, true));
    // Above the crops it visits.
    set_z_index(1);
}

Bee::~Bee() {
    // The tweens' callbacks capture this, so none may outlive the bee.
    for (auto* tween : {&show_tween_, &hide_tween_, &free_tween_}) {
        if (*tween) (*tween)->kill();
    }
}

void Bee::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Bee>(); });
}

void Bee::_ready() {
    const GameUtils* utils = singleton<GameUtils>();
    if (utils && utils->low_performance) {
        queue_free();
        return;
    }
    Random& random = Random::global();
    fly_speed = random.randf_range(kFlySpeedLeast, kFlySpeedMost);
    bee_size = random.randf_range(kSizeLeast, kSizeMost);
    body_->set_scale({bee_size, bee_size});
    path_->shift(path_offset);
    follower_->set_offset(random.randf_range(0.0, kStartAlongMost));
    // Starts transparent and hidden, so the first flight fades in from nothing.
    set_modulate({1.0, 1.0, 1.0, 0.0});
    hide();
    // Only the follower, which carries the body, is switched here; the bee's own visibility
    // belongs to fly and hide_bee.
    notifier_->screen_exited.connect(follower_, [this] { follower_->hide(); });
    notifier_->screen_entered.connect(follower_, [this] { follower_->show(); });
    pick_timer_->timeout.connect(this, [this] {
        pick_state();
        pick_timer_->start(Random::global().randf_range(kPickMin, kPickMax));
    });
    pick_state();
    pick_timer_->start(random.randf_range(kPickMin, kPickMax));
}

void Bee::pick_state() {
    if (freeing_) return;
    const Weather* weather = singleton<Weather>();
    const DayCycle* clock = singleton<DayCycle>();
    // Rest is tested before force_fly_state, so even a forced bee hides in rain. A missing Weather
    // or DayCycle does not hold it back.
    const bool resting = !notifier_->is_on_screen() || (weather && weather->raining) || (clock && !clock->is_daytime());
    if (resting) {
        hide_bee();
        return;
    }
    if (force_fly_state || flies_on(static_cast<int>(Random::global().randi_range(0, 99)))) {
        fly();
    } else {
        hide_bee();
    }
}

void Bee::fly() {
    SceneTree* tree = get_tree();
    // A flying bee counts itself among the flying.
    const size_t flying = tree ? tree->get_nodes_in_group(kFlyingGroup).size() : 0;
    if (flying >= static_cast<size_t>(MAX_BEES_ON_SCREEN)) {
        hide_bee();
        return;
    }
    flying_ = true;
    add_to_group(kFlyingGroup);
    show();
    // A hide fade left running would end by taking the bee out of the group, hiding it and
    // stopping the buzz in mid-flight.
    if (hide_tween_) hide_tween_->kill();
    show_tween_ = Tween::create(this);
    show_tween_->set_parallel(true);
    show_tween_->tween_property(CanvasProperties::modulate_alpha(this), 1.0, kFadeSeconds);
    // Starts from the present volume, so turning round in mid-fade makes no jump.
    show_tween_->tween_method<double>([this](const double& db) { set_buzz_db(db); }, buzz_->get_volume_db(), kBuzzLoudDb,
                                      kFadeSeconds);
    buzz_->set_pitch_scale(Random::global().randf_range(kBuzzPitchLow, kBuzzPitchHigh));
    buzz_->play();
}

void Bee::hide_bee() {
    flying_ = false;
    if (show_tween_) show_tween_->kill();
    hide_tween_ = Tween::create(this);
    hide_tween_->set_parallel(true);
    hide_tween_->tween_property(CanvasProperties::modulate_alpha(this), 0.0, kFadeSeconds);
    hide_tween_->tween_method<double>([this](const double& db) { set_buzz_db(db); }, buzz_->get_volume_db(), kBuzzQuietDb,
                                      kFadeSeconds);
    // The bee leaves the group only after the fade, so one that is fading out still counts towards
    // MAX_BEES_ON_SCREEN.
    hide_tween_->chain().tween_callback([this] {
        remove_from_group(kFlyingGroup);
        hide();
        buzz_->stop();
    });
}

void Bee::set_buzz_db(double db) { buzz_->set_volume_db(db); }

void Bee::_process(double delta) {
    time_ += delta;
    // Does not look at flying_, so a hidden bee moves on and reappears further along.
    follower_->move_by(fly_speed * delta);
    // At 2.5 times kWingSeconds the quotient is cut to 2, frame 0; at 3.5 times to 3, frame 1.
    body_->set_frame(static_cast<int>(time_ / kWingSeconds) % 2);
}

void Bee::free_bee() {
    if (freeing_) return;
    freeing_ = true;
    // No pick may bring it back.
    pick_timer_->stop();
    if (show_tween_) show_tween_->kill();
    if (hide_tween_) hide_tween_->kill();
    free_tween_ = Tween::create(this);
    free_tween_->set_parallel(true);
    free_tween_->tween_property(CanvasProperties::modulate_alpha(this), 0.0, kFreeSeconds);
    free_tween_->tween_method<double>([this](const double& db) { set_buzz_db(db); }, buzz_->get_volume_db(), kBuzzQuietDb,
                                      kFreeSeconds);
    free_tween_->chain().tween_callback([this] { queue_free(); });
}

}  // namespace qm
