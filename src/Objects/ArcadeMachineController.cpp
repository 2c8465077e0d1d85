/*
 * Decides when the arcade cabinet is visible and usable, and when it carries an exclamation mark.
 * The season is checked on entering the tree, each morning and after a load; the last two also
 * start a short timer that raises the mark. Using the cabinet hides the mark, records that in the
 * root's metadata and then asks for the farm to be saved. The flag in this object and the one in
 * the metadata are kept equal through write_meta().
 */
#include "Objects/ArcadeMachineController.h"

#include "Effects/ExclamationEmote.h"
#include "Level/DayCycle.h"
#include "Level/Houses/HouseFixtures.h"
#include "Objects/GenericObject.h"
#include "UI/ScreenFader.h"
#include "Utils/Expansions.h"
#include "Utils/SceneSwitcher.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"

namespace qm {

ArcadeMachineController::ArcadeMachineController() : Node2D(kNodeName) {
    emote_position_ = add_child(std::make_unique<Node2D>("EmotePosition"));
    emote_position_->set_position(kEmotePosition);
    notify_timer_ = add_child(std::make_unique<Timer>("NotifyTimer", kNotifySeconds, true));
}

std::unique_ptr<GenericObject> ArcadeMachineController::make_cabinet() {
    auto root = std::make_unique<GenericObject>("ArcadeMachine");
    // Saved for its mark's state; the house places it, so a record never makes one.
    root->set_scene_file(kSceneName);
    root->restore_position = false;
    root->set_sprite(root->add_child(HouseFixtures::fixture_sprite(kCabinetFrame)));
    root->add_child(std::make_unique<ArcadeMachineController>());
    // Starts hidden; show_cabinet() reveals it once the season check passes.
    root->enable_hidden();
    return root;
}

void ArcadeMachineController::register_scene() { SceneRegistry::add(kSceneName, [] { return make_cabinet(); }, false); }

GenericObject* ArcadeMachineController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

// False if either singleton is missing. The comparison is strict, so with a limit of 3 the first
// day count that passes is 4.
bool ArcadeMachineController::in_season() {
    const Expansions* seasons = singleton<Expansions>();
    const DayCycle* clock = singleton<DayCycle>();
    return seasons && seasons->christmas() && clock && clock->days_passed > kDaysBefore;
}

void ArcadeMachineController::_ready() {
    GenericObject* r = root();
    if (!r) return;
    r->interact.connect(this, [this] { _on_ArcadeMachine_interact(); });
    r->loaded.connect(this, [this] { _on_ArcadeMachine_loaded(); });
    notify_timer_->timeout.connect(this, [this] { _on_NotifyTimer_timeout(); });
    if (DayCycle* clock = singleton<DayCycle>()) clock->day_cycle_morning.connect(this, [this] { _on_DayCycleMorning(); });
    // Already in season on entry: shown at once, without waiting for a morning.
    if (in_season()) show_cabinet();
}

// Callers check root() first; it is used here without a null test.
void ArcadeMachineController::show_cabinet() {
    GenericObject* r = root();
    r->disable_hidden();
    r->enable_interactable();
}

void ArcadeMachineController::_on_DayCycleMorning() {
    GenericObject* r = root();
    // Acts only on a cabinet still hidden, so later mornings of the same season do not repeat the
    // appearance.
    if (!r || !r->hidden || !in_season()) return;
    // Pops in from a quarter of its size.
    set_scale({GenericObject::kPopStartScale, GenericObject::kPopStartScale});
    set_modulate(Color(1.0, 1.0, 1.0, 0.0));
    // An earlier tween still running would drive the same scale and colour as the new one.
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    // Lets the scale and the fade run side by side instead of one after the other.
    tween_->set_parallel();
    tween_->tween_property(CanvasProperties::scale(this), Vector2{1.0, 1.0}, GenericObject::kPopScaleSeconds)
        .set_trans(TransitionType::Back)
        .set_ease(EaseType::Out);
    tween_->tween_property(CanvasProperties::modulate(this), Color(1.0, 1.0, 1.0, 1.0), GenericObject::kPopFadeSeconds);
    show_cabinet();
    notify_timer_->start();
}

void ArcadeMachineController::_on_ArcadeMachine_loaded() {
    GenericObject* r = root();
    if (!r) return;
    const Value shown = r->get_meta(kShownMeta, false);
    // Missing or non-boolean metadata counts as not yet shown.
    notification_shown = shown.is_boolean() && shown.get<bool>();
    if (in_season()) {
        show_cabinet();
        notify_timer_->start();
        return;
    }
    r->enable_hidden();
    r->disable_interactable();
    // Out of season the flag is cleared and stored, so the mark can come up again when the cabinet
    // next appears.
    notification_shown = false;
    write_meta();
}

void ArcadeMachineController::_on_NotifyTimer_timeout() {
    GenericObject* r = root();
    if (!r) return;
    // The cabinet may have been hidden again while the timer ran, for instance by a load out of
    // season.
    if (r->hidden) {
        notification_shown = false;
        write_meta();
        return;
    }
    // The flag turns true only when the player uses the cabinet, not when the mark appears, so an
    // unused cabinet gets its mark again after the next load in season.
    if (!notification_shown) show_notification();
}

void ArcadeMachineController::show_notification() {
    // The weak reference yields null if the earlier mark is already gone.
    if (ExclamationEmote* old = exclamation_.get()) old->ui_hide();
    std::unique_ptr<ExclamationEmote> made = SceneRegistry::instance_as<ExclamationEmote>(ExclamationEmote::kSceneName);
    if (!made) return;
    made->set_position(emote_position_->get_position());
    made->set_z_index(kMarkZ);
    ExclamationEmote* mark = add_child(std::move(made));
    exclamation_ = mark;
    mark->ui_show();
}

void ArcadeMachineController::_on_ArcadeMachine_interact() {
    const ScreenFader* fader = singleton<ScreenFader>();
    // A press during a screen fade is dropped whole: the mark stays and nothing is saved.
    if (fader && fader->is_playing()) return;
    if (ExclamationEmote* mark = exclamation_.get()) mark->ui_hide();
    notification_shown = true;
    // Must come before the save below, or the saved record would still ask for the mark.
    write_meta();
    if (SceneSwitcher* switcher = singleton<SceneSwitcher>()) switcher->save_the_farm();
}

void ArcadeMachineController::write_meta() {
    if (GenericObject* r = root()) r->set_meta(kShownMeta, notification_shown);
}

}  // namespace qm
