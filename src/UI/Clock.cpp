/*
 * Draws a clock from three frames of one sheet and, while visible, turns its hands each physics
 * tick to the hour read from `DayCycle`.
 */
#include "UI/Clock.h"

#include <cmath>
#include <memory>

#include "Level/DayCycle.h"
#include "Utils/Singleton.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

Clock::Clock() : Node2D("Clock") {
    const auto sheet = TextureCache::instance().get(kSheet);
    auto make = [&](const char* name, int frame) {
        auto* sprite = add_child(std::make_unique<Sprite>(name));
        sprite->set_texture(sheet);
        sprite->set_hframes(kSheetColumns);
        sprite->set_frame(frame);
        return sprite;
    };
    // Added before the hands, so they are drawn over it.
    make("Face", kFaceFrame);
    hour_ = make("Hour", kHourFrame);
    minute_ = make("Minute", kMinuteFrame);
}

// At 14.5 the hour hand turns 14 * 30 = 420 degrees, which looks like 2 o'clock, and the minute
// hand takes the remaining half hour to 180 degrees.
void Clock::show_hour(double hour) {
    const double whole = std::floor(hour);
    hour_->set_rotation(whole * M_PI / 6.0);
    minute_->set_rotation((hour - whole) * 60.0 * M_PI / 30.0);
}

void Clock::_physics_process(double /*delta*/) {
    if (!is_visible_in_tree()) return;
    if (const DayCycle* day = singleton<DayCycle>()) show_hour(day->get_day_position());
}

}  // namespace qm
