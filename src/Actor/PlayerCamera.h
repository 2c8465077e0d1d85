#pragma once
#include <memory>

#include "engine/render/Camera2D.h"

namespace qm {

class Tween;

// The view that rides on the player: it starts at the settings' "camera_zoom" and eases to a
// new zoom when the setting changes.
class PlayerCamera : public Camera2D {
public:
    static constexpr double kZoomTweenSeconds = 0.3;

    PlayerCamera();
    ~PlayerCamera() override;

    void _ready() override;
    // Eases the zoom to (value, value).
    void set_camera_zoom(double value);

private:
    std::shared_ptr<Tween> zoom_tween_;
};

}  // namespace qm
