#pragma once
#include <memory>

#include "engine/core/Node2D.h"
#include "engine/render/Texture.h"

namespace qm {

// A glow that brightens the tinted layer it is in: its texture (a soft round spot when none is
// set), centred on the node plus `offset` and scaled by `texture_scale`, adds colour x energy to
// the layer's tint colour before the tint multiplies the picture. The light's modulate (alpha
// included) scales it too, so fading the node fades the glow. Without a tint in its layer
// there is nothing to brighten and the light shows nothing.
class PointLight2D : public Node2D {
public:
    // Size of the soft spot used when no texture is set, in pixels.
    static constexpr int kDefaultSpotSize = 128;

    explicit PointLight2D(std::string name = "PointLight2D") : Node2D(std::move(name)) { set_draw_kind(DrawKind::PointLight); }

    bool is_enabled() const { return enabled_; }
    void set_enabled(bool on) { enabled_ = on; }
    const std::shared_ptr<Texture>& get_texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    const Color& get_color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    double get_energy() const { return energy_; }
    void set_energy(double e) { energy_ = e < 0.0 ? 0.0 : e; }
    double get_texture_scale() const { return texture_scale_; }
    void set_texture_scale(double s) { texture_scale_ = s; }
    const Vector2& get_offset() const { return offset_; }
    void set_offset(const Vector2& offset) { offset_ = offset; }

    // The texture drawn: the set one or the shared soft spot.
    const Texture& get_light_texture() const;
    // The colour added at the centre of the light, before the tree's modulate.
    Color get_added_color() const;
    // Draws the glow into a light buffer whose canvas already holds the light's transform.
    void draw_light(Canvas& canvas, const Color& modulate) const;

    static const Texture& default_spot();

private:
    bool enabled_ = true;
    std::shared_ptr<Texture> texture_;
    Color color_{};
    double energy_ = 1.0;
    double texture_scale_ = 1.0;
    Vector2 offset_{};
};

}  // namespace qm
