/*
 * Turns a stamina value into a frame of a ring sprite: the value is clamped, scaled to the range
 * and rounded down.
 */
#include "Actor/StaminaBar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

StaminaBar::StaminaBar() : Node2D("StaminaBar") {
    circle_ = add_child(std::make_unique<Sprite>("StaminaCircle"));
    circle_->set_texture(TextureCache::instance().get(kSheet));
    circle_->set_hframes(kFrames);
    circle_->set_scale({kScale, kScale});
    set_value(max_value);
}

void StaminaBar::set_value(double value) {
    value_ = std::clamp(value, min_value, max_value);
    const int last = circle_->get_frame_count() - 1;
    const double span = max_value - min_value;
    // With 21 frames, 50 of 100 gives frame 10 and 99 gives 19, so the last frame appears only at
    // the full value; an empty range shows frame 0.
    const int frame = span > 0.0 ? static_cast<int>(std::floor((value_ - min_value) / span * last)) : 0;
    circle_->set_frame(std::clamp(frame, 0, last));
}

}  // namespace qm
