/*
 * Draws a map marker with a progress ring laid over it and animates the ring as the focus comes
 * and goes. Both handlers share ring_tween_, and each kills the running tween before starting its
 * own, so a fill and a fade never compete. Gaining the focus also announces the world through the
 * focused signal.
 */
#include "UI/WorldButton.h"

#include "UI/UiCues.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Tween.h"
#include "engine/gui/TextureProgress.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TranslationServer.h"

namespace qm {

WorldButton::WorldButton(int64_t seed, std::string name_key, bool default_world)
    : TextureButton("WorldButton"), world_seed(seed), world_name(std::move(name_key)), is_default(default_world) {
    add_to_group(kGroup);
    set_focus_mode(FocusMode::All);
    TextureCache& cache = TextureCache::instance();
    const TextureRegion marker(cache.get(kMarkerImage));
    set_normal_texture(marker);
    set_ignore_texture_size(true);
    // The button takes three times the marker's pixel size, and the ring, anchored to the full
    // rectangle, follows it.
    set_custom_minimum_size(marker.size() * kMarkerScale);
    set_size(marker.size() * kMarkerScale);
    // The ring stands for the focus.
    set_focused_texture(marker);
    auto ring = std::make_unique<TextureProgress>("Ring");
    ring->set_progress_texture(cache.get(kRingImage));
    ring->set_fill_mode(TextureProgress::Fill::Clockwise);
    ring->set_anchors_and_offsets_preset(Preset::FullRect);
    ring->set_mouse_filter(MouseFilter::Ignore);
    // Starts fully transparent; the ring first shows when the focus arrives.
    ring->set_modulate(Color(1, 1, 1, 0));
    ring_ = add_child(std::move(ring));
}

void WorldButton::_ready() {
    focus_entered.connect(this, [this] { _on_focus_entered(); });
    focus_exited.connect(this, [this] { _on_focus_exited(); });
}

void WorldButton::_on_focus_entered() {
    UiCues::play("focus");
    // A fade still running from a quick return would otherwise keep pulling the alpha set below
    // back to 0.
    if (ring_tween_) ring_tween_->kill();
    ring_->set_modulate(Color(1, 1, 1, 1));
    ring_->set_value(0.0);
    ring_tween_ = Tween::create(this);
    // Keeps the ring moving while the game is paused.
    ring_tween_->set_pause_mode(TweenPauseMode::Process);
    // Quadratic ease-out fills fast and then slows: halfway, at 0.4 seconds, the value is 100 * (1
    // - 0.5 * 0.5) = 75.
    ring_tween_->tween_method<double>([this](const double& v) { ring_->set_value(v); }, 0.0, 100.0, kRingFillSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    // Sent as the fill starts, not when it ends. The name is translated at this moment, while
    // world_name keeps the key.
    focused.emit(world_seed, tr(world_name), is_default);
}

// Only the alpha is animated, so a fill cut short fades out at the value it had reached; the next
// focus resets it to 0.
void WorldButton::_on_focus_exited() {
    if (ring_tween_) ring_tween_->kill();
    ring_tween_ = Tween::create(this);
    ring_tween_->set_pause_mode(TweenPauseMode::Process);
    ring_tween_->tween_property(CanvasProperties::modulate_alpha(ring_), 0.0, kRingFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
}

}  // namespace qm
