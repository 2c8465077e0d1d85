/*
 * Cooks one picked item at a time and drops the resulting dish beside the oven. A click opens the
 * pick, an accepted item sets the two ids and starts the timers, and the cooking timer's end plays
 * the "ready" blink, whose own end drops the dish and frees the oven. is_cooking stays true
 * through that blink, so the oven still refuses new work. Progress and ids are copied to the
 * parent object's meta along the way, from which restore resumes an interrupted cooking.
 */
#include "Objects/BrickOvenController.h"

#include <algorithm>

#include "Data/ItemsDb.h"
#include "Objects/GenericObject.h"
#include "Objects/ProductionScene.h"
#include "Objects/ProductionSheet.h"
#include "Objects/SavedMeta.h"
#include "Utils/ItemIds.h"
#include "Utils/ProgramRun.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"

namespace qm {

namespace {

constexpr const char* kFireSound = "assets/sounds/world/fire.wav";
constexpr const char* kSwitchOnSound = "assets/sounds/world/machine_start.wav";
constexpr const char* kSwitchOffSound = "assets/sounds/world/machine_stop.wav";
constexpr const char* kBellSound = "assets/sounds/world/oven_bell.wav";
constexpr Color kShown{1.0, 1.0, 1.0, 1.0};
// White with zero alpha, so fades between the two colours change the transparency alone.
constexpr Color kGone{1.0, 1.0, 1.0, 0.0};

// A record that is no object, a missing key and a value that is not boolean all count as false, so
// odd item data cannot break the checks.
bool is_true(const Value& record, const char* key) {
    return record.is_object() && record.contains(key) && record[key].is_boolean() && record[key].get<bool>();
}

}  // namespace

BrickOvenController::BrickOvenController() : Node("BrickOvenController") {
    // The cooking timer fires once at the end; the progress timer repeats and merely refreshes the
    // meter and the saved state.
    cooking_timer_ = add_child(std::make_unique<Timer>("CookingTimer", kCookingSeconds, true));
    progress_timer_ = add_child(std::make_unique<Timer>("ProgressTimer", kProgressSeconds, false));
    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    // A second player is needed because finish_cooking runs the fire's fade and the meter's blink
    // at the same time.
    meter_animation_ = add_child(std::make_unique<AnimationPlayer>("MeterAnimation"));
}

void BrickOvenController::register_scene() {
    SceneRegistry::add(
        kSceneName,
        [] {
            auto root = production_scene::make_root("BrickOven", kGroup, ItemIds::brick_oven_id);
            auto* controller = root->add_child(std::make_unique<BrickOvenController>());
            controller->fire_ = production_scene::add_part(*root, "Fire", kFireAt, production_sheet::kFireFirst);
            controller->meter_ = production_scene::add_part(*root, "Meter", kMeterAt, production_sheet::kMeterFirst);
            controller->drop_point_ = production_scene::add_drop_point(*root, kDropAt);
            controller->fire_sound_ = production_scene::add_sound(*controller, "FireSound", kFireSound, true);
            controller->switch_on_ = production_scene::add_sound(*controller, "SwitchOnSound", kSwitchOnSound);
            controller->switch_off_ = production_scene::add_sound(*controller, "SwitchOffSound", kSwitchOffSound);
            controller->bell_ = production_scene::add_sound(*controller, "BellSound", kBellSound);
            controller->drop_sound_ = production_scene::add_sound(*controller, "DropSound", production_scene::kDropSound);
            // Has to follow the lines that set fire_ and meter_, because the animation tracks are
            // bound to those sprites.
            controller->build_animations();
            return root;
        },
        true);
}

void BrickOvenController::build_animations() {
    // The fire catches, flickers while it cooks and dies down; the meter blinks when ready.
    Animation& start = animation_->add_animation("start_cooking", kStartSeconds);
    const int start_fire = start.add_value_track(CanvasProperties::modulate(fire_));
    start.add_key(start_fire, 0.0, kGone);
    start.add_key(start_fire, kStartSeconds, kShown);
    Animation& cooking = animation_->add_animation("cooking", kCookingLoopSeconds, true);
    const int flicker = cooking.add_value_track<int>(
        fire_, "frame", [this](const int& f) { fire_->set_frame(f); }, Animation::UpdateMode::Discrete);
    cooking.add_key(flicker, 0.0, production_sheet::kFireFirst);
    cooking.add_key(flicker, kCookingLoopSeconds / 2.0, production_sheet::kFireFirst + 1);
    // Holds the fire fully visible while it flickers, also when restore enters this clip without
    // the fade-in.
    const int steady = cooking.add_value_track(CanvasProperties::modulate(fire_));
    cooking.add_key(steady, 0.0, kShown);
    Animation& finish = animation_->add_animation("finish_cooking", kFinishSeconds);
    const int finish_fire = finish.add_value_track(CanvasProperties::modulate(fire_));
    finish.add_key(finish_fire, 0.0, kShown);
    finish.add_key(finish_fire, kFinishSeconds, kGone);
    Animation& ready = meter_animation_->add_animation("ready", kReadySeconds);
    const int blink = ready.add_value_track<int>(
        meter_, "frame", [this](const int& f) { meter_->set_frame(f); }, Animation::UpdateMode::Discrete);
    // Each blink takes two steps, spread evenly over the clip: even steps show the ready picture,
    // odd ones the last picture of the filling meter.
    const int steps = 2 * kReadyBlinks;
    for (int step = 0; step < steps; ++step) {
        ready.add_key(blink, kReadySeconds * step / steps,
                      step % 2 == 0 ? production_sheet::kMeterReady
                                    : production_sheet::kMeterFirst + production_sheet::kMeterFrames - 1);
    }
}

GenericObject* BrickOvenController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

void BrickOvenController::_ready() {
    GenericObject* r = root();
    if (!r) return;
    r->set_sprite(dynamic_cast<Sprite*>(r->get_node("Sprite")));
    r->interact.connect(this, [this] { on_interact(); });
    r->destroyed.connect(this, [this] { on_destroyed(); });
    cooking_timer_->timeout.connect(this, [this] { finish_cooking(); });
    progress_timer_->timeout.connect(this, [this] { on_progress(); });
    animation_->animation_finished.connect(this, [this](const std::string& name) {
        // The fire's sound and flicker wait until it has caught, and start only if the oven is
        // still cooking.
        if (name == "start_cooking" && is_cooking) {
            animation_->play("cooking");
            fire_sound_->play();
        }
    });
    meter_animation_->animation_finished.connect(this, [this](const std::string& name) {
        if (name == "ready") on_ready_shown();
    });
    // Both parts are hidden before restore, which shows them again when a cooking is under way;
    // the other order would hide a resumed fire.
    fire_->set_modulate(kGone);
    meter_->set_modulate(kGone);
    restore();
}

bool BrickOvenController::is_acceptable(const std::string& id, const Value& record) {
    ItemsDb* db = singleton<ItemsDb>();
    const bool has_recipe = db && db->get_recipe(id);
    // Food or anything with a recipe is taken, even an item that is not consumable, but a finished
    // dish is refused whatever else it is.
    return (is_true(record, "consumable") || has_recipe) && !is_true(record, "dish");
}

std::string BrickOvenController::produce_for(const std::string& id) {
    ItemsDb* db = singleton<ItemsDb>();
    const Value* recipe = db ? db->get_recipe(id) : nullptr;
    if (recipe && recipe->is_object() && recipe->contains("produce") && (*recipe)["produce"].is_string()) {
        return (*recipe)["produce"].get<std::string>();
    }
    // Reached for accepted food without a recipe, and for a recipe whose "produce" is missing or
    // not a string.
    return kMysteryDish;
}

int BrickOvenController::meter_frame() const {
    // The cast rounds down, so the last picture appears only at full progress. Were there five
    // pictures, 0.5 would give picture 2, 0.99 picture 3 and 1.0 picture 4.
    return std::clamp(static_cast<int>(cooking_progress * (production_sheet::kMeterFrames - 1)), 0,
                      production_sheet::kMeterFrames - 1);
}

void BrickOvenController::show_meter_frame() { meter_->set_frame(production_sheet::kMeterFirst + meter_frame()); }

void BrickOvenController::write_meta() {
    GenericObject* r = root();
    if (!r) return;
    // The clock reading is saved together with the id of the program run, as restore can use the
    // one only when the other matches.
    r->set_meta(kUpdatedTs, ProgramRun::clock_msec());
    r->set_meta(kCookingId, cooking_id);
    r->set_meta(kProduceId, produce_id);
    r->set_meta(kProgress, cooking_progress);
    r->set_meta(kIsCooking, is_cooking);
    r->set_meta(kCookingTime, cooking_time);
    r->set_meta(kUpdatedRun, ProgramRun::id());
}

void BrickOvenController::restore() {
    GenericObject* r = root();
    // Runs once per controller, so the time spent away is not added to the progress twice.
    if (restored_ || !r) return;
    restored_ = true;
    // Without this key no state has been written yet, and the defaults stay.
    if (!r->has_meta(kIsCooking)) return;
    cooking_id = saved_meta::text(*r, kCookingId);
    produce_id = saved_meta::text(*r, kProduceId);
    cooking_progress = saved_meta::clamped(*r, kProgress, 0.0, 0.0, 1.0);
    // Has to be above zero because the elapsed time is divided by it.
    cooking_time = saved_meta::positive(*r, kCookingTime, kCookingSeconds);
    is_cooking = saved_meta::flag(*r, kIsCooking);
    if (!is_cooking) return;
    // The program clock begins again at every start: only a reading of this run counts.
    const int64_t run = saved_meta::whole(*r, kUpdatedRun, -1, -1, ProgramRun::kLimit);
    const int64_t stamp = saved_meta::whole(*r, kUpdatedTs, -1, -1, INT64_MAX);
    if (run == ProgramRun::id() && stamp >= 0) {
        // If the cooking time were 60 seconds, the saved progress 0.25 and the stamp 15 seconds
        // old, progress would become 0.5 and 30 seconds would remain.
        const double elapsed = static_cast<double>(ProgramRun::clock_msec() - stamp) / 1000.0;
        if (elapsed > 0.0) cooking_progress = std::clamp(cooking_progress + elapsed / cooking_time, 0.0, 1.0);
    }
    meter_->set_modulate(kShown);
    show_meter_frame();
    const double remaining = cooking_time * (1.0 - cooking_progress);
    // Covers work that ran out in the meantime and an oven saved during its blink, when progress
    // was already 1.0; the blink plays again and then hands out the dish.
    if (remaining <= 0.0) {
        finish_cooking();
        return;
    }
    cooking_timer_->start(remaining);
    progress_timer_->start();
    fire_->set_modulate(kShown);
    animation_->play("cooking");
    fire_sound_->play();
}

void BrickOvenController::on_interact() {
    if (is_cooking) {
        SelectModePick::play_error();
        return;
    }
    pick_.open([this](const Value& item) { on_pick(item); });
}

void BrickOvenController::on_pick(const Value& item) {
    // A second click after an accepted one (the backpack refused to hide in its cool-down)
    // must not replace the work.
    if (is_cooking) {
        SelectModePick::play_error();
        return;
    }
    const std::string id = SelectModePick::item_id(item);
    // A refused item returns before the ids are touched, so the oven stays idle.
    if (!pick_.take(item, is_acceptable(id, SelectModePick::item_record(item)))) return;
    cooking_id = id;
    produce_id = produce_for(id);
    start_cooking();
}

void BrickOvenController::start_cooking() {
    cooking_progress = 0.0;
    cooking_time = kCookingSeconds;
    is_cooking = true;
    // Saved at once, so the item is on record before the first progress tick.
    write_meta();
    animation_->play("start_cooking");
    cooking_timer_->start(kCookingSeconds);
    progress_timer_->start();
    show_meter_frame();
    fade_meter(1.0);
    switch_on_->play();
}

void BrickOvenController::on_progress() {
    // A tick that comes once the cooking timer has stopped is ignored; finish_cooking has set the
    // final progress by then.
    if (!is_cooking || cooking_timer_->is_stopped()) return;
    // Divides by the whole cooking time, not by the timer's own length, so a resumed timer fits
    // too: 30 seconds left of 60 reads as 0.5 even if the timer was started with 30.
    cooking_progress = std::clamp(1.0 - cooking_timer_->get_time_left() / cooking_time, 0.0, 1.0);
    write_meta();
    show_meter_frame();
}

// Reached from the timer and directly from restore. The ids and is_cooking are left alone here,
// since on_ready_shown needs them for the drop and on_destroyed for the refund.
void BrickOvenController::finish_cooking() {
    cooking_progress = 1.0;
    write_meta();
    progress_timer_->stop();
    cooking_timer_->stop();
    show_meter_frame();
    animation_->play("finish_cooking");
    meter_animation_->play("ready");
    fire_sound_->stop();
    switch_off_->play();
    bell_->play();
}

void BrickOvenController::on_ready_shown() {
    if (!cooking_id.empty() && !produce_id.empty()) {
        production_scene::drop(produce_id,
                               production_scene::spread_around(drop_point_->get_global_position(), production_scene::kOvenSpread));
        drop_sound_->play();
    }
    // Cleared and saved after the drop, so a later restore finds an idle oven and does not hand
    // out the dish again.
    cooking_progress = 0.0;
    cooking_id.clear();
    produce_id.clear();
    is_cooking = false;
    write_meta();
    fade_meter(0.0);
}

void BrickOvenController::on_destroyed() {
    // Destroying a busy oven returns the ingredient, not the dish, even while the meter is already
    // blinking.
    if (!is_cooking || cooking_id.empty()) return;
    production_scene::drop(cooking_id,
                           production_scene::spread_around(drop_point_->get_global_position(), production_scene::kOvenSpread));
}

void BrickOvenController::fade_meter(double alpha) {
    // Stops a fade still running, such as the fade-out of the last dish when new work starts
    // quickly; two tweens would pull the meter's alpha in opposite directions.
    if (meter_tween_) meter_tween_->kill();
    meter_tween_ = Tween::create(this);
    meter_tween_->set_trans(TransitionType::Quad).set_ease(EaseType::Out);
    meter_tween_->tween_property(CanvasProperties::modulate(meter_), Color(1.0, 1.0, 1.0, alpha), kMeterFadeSeconds);
}

}  // namespace qm
