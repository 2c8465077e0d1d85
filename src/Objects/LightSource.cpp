/*
 * Shows a soft glow and fades it in and out. The fade runs on this node's own modulate while
 * energy sets the child sprite's alpha, so the two multiply and neither overwrites the other. The
 * breathing clip changes a third value, the texture scale.
 */
#include "Objects/LightSource.h"

#include <algorithm>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Tween.h"
#include "engine/render/PointLight2D.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
const Color kGlowColour{1.0, 0.85, 0.55, 1.0};
const Color kOpaque{1.0, 1.0, 1.0, 1.0};
const Color kTransparent{1.0, 1.0, 1.0, 0.0};
}  // namespace

LightSource::LightSource() : Node2D("LightSource") {
    set_scene_file(kSceneName);
    sprite_ = add_child(std::make_unique<PointLight2D>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kGlowTexture));
    sprite_->set_color(kGlowColour);
    sprite_->set_texture_scale(kGlowScale);
    animation_player_ = add_child(std::make_unique<AnimationPlayer>());
    build_animations();
}

void LightSource::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<LightSource>(); });
}

void LightSource::build_animations() {
    auto scale_track = [this](Animation& clip) {
        return clip.add_value_track<double>(this, "Sprite:texture_scale",
                                            [this](const double& s) { sprite_->set_texture_scale(s); });
    };
    Animation& flow = animation_player_->add_animation("flow", kFlowSeconds, true);
    const int swell = scale_track(flow);
    flow.add_key(swell, 0.0, kGlowScale);
    // With the present constants the scale goes from 0.5 to 0.5 * 1.08 = 0.54 at one second and
    // back at two, so the loop closes without a jump.
    flow.add_key(swell, kFlowSeconds / 2.0, kGlowScale * (1.0 + kFlowSwell));
    flow.add_key(swell, kFlowSeconds, kGlowScale);
    // A single key at time zero puts the scale back to rest, since a light put out in mid-swell
    // would otherwise keep its swollen size.
    Animation& reset = animation_player_->add_animation("RESET", 0.0, false);
    reset.add_key(scale_track(reset), 0.0, kGlowScale);
}

void LightSource::_ready() {
    // Applies a state chosen before the node entered the tree.
    set_visible(enabled_);
    set_energy(energy_);
}

void LightSource::set_energy(double energy) {
    energy_ = std::clamp(energy, 0.0, 1.0);
    Color c = sprite_->get_modulate();
    c.a = energy_;
    sprite_->set_modulate(c);
}

void LightSource::set_enabled(bool on) {
    enabled_ = on;
    // Outside the tree the end state is set directly, with no tween.
    if (!is_inside_tree()) {
        set_visible(on);
        set_modulate(on ? kOpaque : kTransparent);
        return;
    }
    tween_ = Tween::create(this);
    if (on) {
        set_modulate(kTransparent);
        show();
        if (flow_) animation_player_->play("flow");
    } else if (flow_) {
        animation_player_->play("RESET");
    }
    tween_->tween_property(CanvasProperties::modulate(this), on ? kOpaque : kTransparent, kFadeSeconds)
        .set_trans(TransitionType::Quad);
    // The alpha is read when the fade ends, so a fade-in leaves the node visible and a fade-out
    // hides it.
    tween_->finished.connect(this, [this] {
        if (get_modulate().a <= 0.0) hide();
    });
}

}  // namespace qm
