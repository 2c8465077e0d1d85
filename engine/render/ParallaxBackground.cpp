/*
 * Turns the world's canvas transform into one scroll vector and one scale, then hands both to each
 * direct ParallaxLayer child, which works out its own place.
 */
#include "engine/render/ParallaxBackground.h"

#include "engine/render/ParallaxLayer.h"

namespace qm {

ParallaxBackground::ParallaxBackground(std::string name) : CanvasLayer(std::move(name)) { set_layer(kDefaultLayer); }

void ParallaxBackground::update_scroll(const Transform2D& world_to_canvas, const Vector2& visible_size) {
    // Layers scale uniformly, so the axes are averaged: 2 and 1 give 1.5.
    const double scale = ignore_zoom_ ? 1.0 : (world_to_canvas.get_scale().x + world_to_canvas.get_scale().y) * 0.5;
    scroll_offset_ = world_to_canvas.origin;
    const Vector2 scroll = base_offset_ + scroll_offset_ * base_scale_;
    for (Node* child : get_children()) {
        if (auto* layer = dynamic_cast<ParallaxLayer*>(child)) layer->place(scroll, scale, visible_size * 0.5);
    }
}

}  // namespace qm
