/*
 * Builds eight touch buttons round an empty middle and turns the pressed ones into one direction.
 * Each press or release signal makes recompute read all the buttons again, so no count of fingers
 * has to be kept in step.
 */
#include "UI/DPad.h"

#include "engine/gui/TouchScreenButton.h"
#include "engine/render/TextureCache.h"

namespace qm {

DPad::DPad() : Node2D("DPad") {
    const auto arrows = TextureCache::instance().get(kArrows);
    for (size_t k = 0; k < kButtonNames.size(); ++k) {
        auto* button = add_child(std::make_unique<TouchScreenButton>(kButtonNames[k]));
        button->set_rectangle({kArrowSide, kArrowSide});
        // A three-by-three square with the arrows round its empty middle.
        button->set_position(kSteps[k] * kArrowSide - Vector2{kArrowSide, kArrowSide} / 2.0);
        if (arrows) {
            // Column k of the sheet belongs to step k, with the normal picture above the pressed
            // one: Right (k = 2) uses (48, 0) and (48, 24). Without the sheet the buttons are
            // still made, only without pictures.
            const double x = static_cast<double>(k) * kArrowSide;
            button->set_normal_texture(TextureRegion(arrows, {x, 0.0, kArrowSide, kArrowSide}));
            button->set_pressed_texture(TextureRegion(arrows, {x, kArrowSide, kArrowSide, kArrowSide}));
        }
        buttons_[k] = button;
    }
}

void DPad::_ready() {
    for (TouchScreenButton* button : buttons_) {
        button->pressed.connect(this, [this] { recompute(); });
        button->released.connect(this, [this] { recompute(); });
    }
}

// Up and Right together give (1, -1). Up and Down cancel out, so is_touching is then false
// although both are held.
void DPad::recompute() {
    Vector2 sum{};
    for (size_t k = 0; k < buttons_.size(); ++k) {
        if (buttons_[k]->is_pressed()) sum += kSteps[k];
    }
    direction = sum;
    is_touching = sum != Vector2{};
}

bool DPad::holds_finger(int finger) const {
    for (const TouchScreenButton* button : buttons_) {
        if (button->is_pressed() && button->get_finger() == finger) return true;
    }
    return false;
}

}  // namespace qm
