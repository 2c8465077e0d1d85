/*
 * Builds the four lamp scenes from one table and lights or darkens each lamp as the day cycle
 * changes. A factory makes the root and the controller, then fits the picture and the flame's
 * place to the table row. Once in the tree, the lamp sets its first state from the clock and then
 * follows the clock's signals, its root's destruction and the screen notifier. These handlers
 * share is_daytime, where the forced night outranks the clock.
 */
#include "Objects/LanternController.h"

#include <algorithm>

#include "Level/DayCycle.h"
#include "Objects/GenericObject.h"
#include "Objects/LightSource.h"
#include "Utils/ItemIds.h"
#include "Utils/SheetLayout.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/VisibilityNotifier2D.h"

namespace qm {

namespace {
// The screen test covers the lamp with room for its light.
const Rect2 kNotifierRect{-32.0, -48.0, 64.0, 72.0};
}  // namespace

// The flame offset is measured from the node's origin with negative y upwards, so the street lamps
// glow 19 units up, and the curved one also 3 to the right.
const LanternController::Kind LanternController::kKinds[4] = {
    {"src/Objects/Lantern", "Lantern", ItemIds::lantern_id, 1, {0.0, -2.0}},
    {"src/Objects/GroundLantern", "GroundLantern", ItemIds::ground_lantern_id, 2, {0.0, 0.0}},
    {"src/Objects/StreetLamp", "StreetLamp", ItemIds::street_lamp_id, -1, {0.0, -19.0}},
    {"src/Objects/CurvedStreetLamp", "CurvedStreetLamp", ItemIds::curved_street_lamp_id, -1, {3.0, -19.0}},
};

LanternController::LanternController() : Node2D(kNodeName) {
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    light_ = add_child(std::make_unique<LightSource>());
    core_ = add_child(std::make_unique<Sprite>("LanternCore"));
    core_->set_texture(TextureCache::instance().get(kCoreSheet));
    notifier_ = add_child(std::make_unique<VisibilityNotifier2D>());
    notifier_->set_rect(kNotifierRect);
}

void LanternController::register_scenes() {
    for (const Kind& kind : kKinds) {
        // The factory runs long after this loop and holds its kind by reference. That works
        // because kKinds has static storage; a kind copied into a local would dangle.
        SceneRegistry::add(
            kind.scene,
            [&kind] {
                auto root = std::make_unique<GenericObject>(kind.name);
                root->set_meta("construction_id", std::string(kind.construction_id));
                auto* controller = root->add_child(std::make_unique<LanternController>());
                Sprite* sprite = controller->get_sprite();
                if (kind.frame >= 0) {
                    sprite->set_hframes(kSheetColumns);
                    sprite->set_vframes(kSheetRows);
                    sprite->set_frame(kind.frame);
                } else {
                    const auto& regions = SheetLayout::CONSTRUCTION_REGIONS;
                    const auto found = std::find_if(regions.begin(), regions.end(), [&kind](const SheetLayout::Region& r) {
                        return r.id == kind.construction_id;
                    });
                    if (found != regions.end()) {
                        // A region 48 high gets an offset of (16 - 48) / 2 = -16. A centred
                        // picture then spans -40 to 8, so its foot meets the lower edge of a
                        // 16-high cell.
                        sprite->set_region_enabled(true);
                        sprite->set_region_rect(Rect2(found->x, found->y, found->width, found->height));
                        // A tall picture stands on its lowest cell.
                        sprite->set_offset({0.0, (kFrameSide - found->height) / 2.0});
                    }
                }
                controller->get_light()->set_position(kind.core);
                controller->get_core()->set_position(kind.core);
                return root;
            },
            true);
    }
}

// Null when the parent is not a GenericObject; the lamp then still follows the clock but has no
// root to report its destruction.
GenericObject* LanternController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

void LanternController::_ready() {
    if (GenericObject* r = root()) {
        r->set_sprite(sprite_);
        r->destroyed.connect(this, [this] { _on_Lantern_destroyed(); });
    }
    const DayCycle* clock_state = singleton<DayCycle>();
    // The basement flag has to be set before the first is_daytime call below, or a lamp placed
    // there by day would start dark.
    if (clock_state && clock_state->inbasement) forced_nighttime = true;
    if (is_daytime()) {
        core_->hide();
    } else {
        switch_on();
    }
    notifier_->screen_entered.connect(this, [this] { _on_screen_entered(); });
    notifier_->screen_exited.connect(this, [this] { _on_screen_exited(); });
    DayCycle* clock = singleton<DayCycle>();
    // Without a clock there is nothing to follow: is_daytime has already answered false, so the
    // lamp was lit above and gets no evening or morning.
    if (!clock) return;
    clock->day_cycle_evening.connect(this, [this] { _on_DayCycle_evening(); });
    clock->day_cycle_morning.connect(this, [this] { _on_DayCycle_morning(); });
    clock->force_nightlight.connect(this, [this] { _on_DayCycle_force_nightlight(); });
    clock->cancel_force_nightlight.connect(this, [this] { _on_DayCycle_cancel_force_nightlight(); });
}

bool LanternController::is_daytime() const {
    if (forced_nighttime) return false;
    const DayCycle* clock = singleton<DayCycle>();
    return clock && clock->is_daytime();
}

// Does nothing by day, so the evening signal lights the lamp only if the clock has already left
// daytime when it arrives.
void LanternController::switch_on() {
    if (is_daytime()) return;
    light_->set_enabled(true);
    core_->show();
}

void LanternController::switch_off() {
    light_->set_enabled(false);
    core_->hide();
}

void LanternController::_on_DayCycle_evening() { switch_on(); }

void LanternController::_on_DayCycle_morning() { switch_off(); }

void LanternController::_on_DayCycle_force_nightlight() {
    // Set before switch_on, which would otherwise see daytime and return at once.
    forced_nighttime = true;
    switch_on();
}

void LanternController::_on_DayCycle_cancel_force_nightlight() {
    forced_nighttime = false;
    // The end of a forced night may fall by day or by night, so the clock decides the state again.
    if (is_daytime()) {
        switch_off();
    } else {
        switch_on();
    }
}

void LanternController::_on_Lantern_destroyed() { switch_off(); }

// Off screen a lamp costs no light; its core stays as it is.
void LanternController::_on_screen_entered() {
    if (!is_daytime()) light_->set_enabled(true);
}

void LanternController::_on_screen_exited() { light_->set_enabled(false); }

}  // namespace qm
