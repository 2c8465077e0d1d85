/*
 * Builds the park clock's scene and turns its two hands to the day clock's time. The scene's
 * builder hangs both hands on the construction's sprite and stores them in the controller, which
 * needs them before its first update. From then on each physics tick reads the day position and
 * sets both rotations, and the ticks are switched on and off as the clock enters and leaves the
 * screen.
 */
#include "Objects/ParkClockController.h"

#include <cmath>

#include "Level/DayCycle.h"
#include "Objects/GenericObject.h"
#include "Objects/PlainConstructionController.h"
#include "Objects/PlaceableManagerInstancer.h"
#include "Utils/ItemIds.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Line2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/VisibilityNotifier2D.h"

namespace qm {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr Color kHandColor{0x3b / 255.0, 0x2a / 255.0, 0x3a / 255.0};
}  // namespace

ParkClockController::ParkClockController() : Node("ParkClockController") {}

void ParkClockController::register_scene() {
    SceneRegistry::add(
        kSceneName,
        [] {
            auto root = PlainConstructionController::make_root("ParkClock", ItemIds::park_clock_id);
            auto* sprite = dynamic_cast<Sprite*>(root->get_node("Sprite"));
            PlainConstructionController::show_construction(*sprite, ItemIds::park_clock_id);
            sprite->set_offset(PlaceableManagerInstancer().construction_offset(ItemIds::park_clock_id));
            auto* controller = root->add_child(std::make_unique<ParkClockController>());
            for (auto [hand, name, length] : {std::tuple{&controller->hour_, "Hour", kHourHandLength},
                                              std::tuple{&controller->minute_, "Minute", kMinuteHandLength}}) {
                *hand = sprite->add_child(std::make_unique<Line2D>(name));
                (*hand)->set_points({{0.0, 0.0}, {0.0, -length}});
                (*hand)->set_width(kHandWidth);
                (*hand)->set_default_color(kHandColor);
                (*hand)->set_position(kFaceCentre);
            }
            return root;
        },
        true);
}

void ParkClockController::_ready() {
    auto* root = dynamic_cast<GenericObject*>(get_parent());
    if (!root) return;
    if (auto* sprite = dynamic_cast<Sprite*>(root->get_node("Sprite"))) root->set_sprite(sprite);
    // Set once before the visibility check, so a clock that starts off screen still shows the time
    // it was placed at.
    _update_clock();
    // Only a clock someone can see keeps time.
    if (VisibilityNotifier2D* notifier = root->get_notifier()) {
        notifier->screen_entered.connect(this, [this] { set_physics_process(true); });
        notifier->screen_exited.connect(this, [this] { set_physics_process(false); });
        // The signals tell only of changes, so the starting state is read here.
        set_physics_process(notifier->is_on_screen());
    }
}

void ParkClockController::_physics_process(double /*delta*/) { _update_clock(); }

void ParkClockController::_update_clock() {
    if (const DayCycle* clock = singleton<DayCycle>()) update_clock(clock->get_day_position());
}

void ParkClockController::update_clock(double h) {
    // At h = 15.5 the hour is 15, which gives 15 * pi / 6, a full turn and 90 degrees, so the hour
    // hand points at three. The remaining 0.5 is 30 minutes and puts the minute hand at 180
    // degrees.
    const double hour = std::trunc(h);
    hour_->set_rotation(hour * kPi / 6.0);
    minute_->set_rotation((h - hour) * 60.0 * kPi / 30.0);
}

}  // namespace qm
