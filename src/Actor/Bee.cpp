#include "Actor/Bee.h"

#include <cmath>
#include <numbers>

#include "Level/DayCycle.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

Bee::Bee() : Node2D("Bee") {
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    sprite_->set_hframes(2);
    state_timer_ = add_child(std::make_unique<Timer>("StateTimer", kPickMax, true));
    // Above the crops it visits.
    set_z_index(1);
}

Bee::~Bee() {
    if (free_tween_) free_tween_->kill();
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
    centre_ = get_position() + path_offset;
    state_timer_->timeout.connect(this, [this] { pick_state(); });
    pick_state();
}

void Bee::pick_state() {
    const Weather* weather = singleton<Weather>();
    const DayCycle* clock = singleton<DayCycle>();
    const bool resting = (weather && weather->raining) || (clock && !clock->is_daytime());
    Random& random = Random::global();
    bool fly = !resting && (force_fly_state || random.randi_range(0, 99) > kFlyAbove);
    if (fly && !flying_) {
        SceneTree* tree = get_tree();
        fly = !tree || static_cast<int>(tree->get_nodes_in_group(kFlyingGroup).size()) < kMaxFlying;
    }
    flying_ = fly;
    if (flying_) {
        add_to_group(kFlyingGroup);
    } else {
        remove_from_group(kFlyingGroup);
    }
    set_visible(flying_);
    set_process(flying_);
    state_timer_->start(random.randf_range(kPickMin, kPickMax));
}

void Bee::_process(double delta) {
    time_ += delta;
    const double phase = 2.0 * std::numbers::pi * time_ / kPathSeconds;
    set_position(centre_ + Vector2{kPathHalfWidth * std::sin(phase), kPathHalfHeight * std::sin(2.0 * phase)});
    sprite_->set_frame(static_cast<int>(time_ / kWingSeconds) % 2);
    sprite_->set_flip_h(std::cos(phase) < 0.0);
}

void Bee::free_bee() {
    if (free_tween_) return;
    free_tween_ = Tween::create(this);
    free_tween_->tween_property(CanvasProperties::modulate(this), Color{1.0, 1.0, 1.0, 0.0}, kFreeSeconds).from_current();
    free_tween_->finished.connect(this, [this] { queue_free(); });
}

}  // namespace qm
