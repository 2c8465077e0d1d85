/*
 * Takes the starting zoom from the settings at once, without easing, and then follows the
 * setting's change signal through a tween.
 */
#include "Actor/PlayerCamera.h"

#include "UI/Settings.h"
#include "Utils/Singleton.h"
#include "engine/core/Tween.h"

namespace qm {

PlayerCamera::PlayerCamera() : Camera2D("Camera") {}

PlayerCamera::~PlayerCamera() {
    if (zoom_tween_) zoom_tween_->kill();
}

void PlayerCamera::_ready() {
    double zoom = Settings::zoom_default;
    if (Settings* settings = singleton<Settings>()) {
        zoom = settings->get_real("camera_zoom");
        settings->camera_zoom_changed.connect(this, [this](double value) { set_camera_zoom(value); });
    }
    set_zoom({zoom, zoom});
}

void PlayerCamera::set_camera_zoom(double value) {
    // A tween still running is killed first, so that two never write the zoom together; the getter
    // lets the new one start from the zoom reached so far.
    if (zoom_tween_) zoom_tween_->kill();
    zoom_tween_ = Tween::create(this);
    zoom_tween_
        ->tween_property<Vector2>(
            this, "zoom", [this] { return get_zoom(); }, [this](const Vector2& z) { set_zoom(z); }, Vector2{value, value},
            kZoomTweenSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
}

}  // namespace qm
