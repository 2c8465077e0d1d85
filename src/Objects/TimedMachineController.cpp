/*
 * Runs the work cycle of a machine, from the picked item to the dropped product. The registered
 * factory builds the root and the parts around the controller; _ready then connects the signals
 * and restores the saved state. An accepted pick sets the state, writes it to the root's metadata
 * and starts the timer, whose timeout drops the product and clears both again. A kind with an
 * empty work_key keeps just the flag `working`, any other kind keeps the item and product ids, and
 * is_busy, restore and write_meta all branch on that.
 */
#include "Objects/TimedMachineController.h"

#include "Objects/GenericObject.h"
#include "Objects/ProductionScene.h"
#include "Objects/ProductionSheet.h"
#include "Objects/SavedMeta.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/render/Sprite.h"

namespace qm {

namespace {

constexpr const char* kHumSound = "assets/sounds/world/machine_hum.wav";
constexpr Color kShown{1.0, 1.0, 1.0, 1.0};
constexpr Color kGone{1.0, 1.0, 1.0, 0.0};

}  // namespace

// The Node base is initialized before kind_, so kind.name is read before the move. The body has to
// use kind_, since kind has been moved from by then.
TimedMachineController::TimedMachineController(Kind kind) : Node(kind.name + "Controller"), kind_(std::move(kind)) {
    timer_ = add_child(std::make_unique<Timer>(kind_.timer, kind_.seconds, true));
    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
}

void TimedMachineController::register_kind(const Kind& kind, std::function<std::unique_ptr<TimedMachineController>()> make) {
    SceneRegistry::add(
        "src/Objects/" + kind.name,
        [kind, make] {
            auto root = production_scene::make_root(kind.name, kind.group, kind.item_id);
            auto* controller = root->add_child(make());
            // The steam is placed from the picture's top edge: a top of -32 puts it at -32 - 12 =
            // -44.
            const double top = root->get_sprite()->get_rect().position.y;
            controller->steam_ =
                production_scene::add_part(*root, "Steam", {0.0, top - kSteamAbove}, production_sheet::kSteamFirst);
            controller->drop_point_ = production_scene::add_drop_point(*root, kDropAt);
            controller->hum_ = production_scene::add_sound(*controller, "HumSound", kHumSound, true);
            controller->drop_sound_ = production_scene::add_sound(*controller, "DropSound", production_scene::kDropSound);
            // Comes after the steam is added, because the tracks are bound to steam_.
            controller->build_animations();
            return root;
        },
        true);
}

void TimedMachineController::build_animations() {
    // At work the machine puffs steam; "RESET" puts it back at rest.
    Animation& work = animation_->add_animation(kind_.animation, kWorkLoopSeconds, true);
    // Frames are whole numbers, so the track jumps between them: each of the two shows for 0.4 of
    // the loop's 0.8 seconds.
    const int puff = work.add_value_track<int>(
        steam_, "frame", [this](const int& f) { steam_->set_frame(f); }, Animation::UpdateMode::Discrete);
    work.add_key(puff, 0.0, production_sheet::kSteamFirst);
    work.add_key(puff, kWorkLoopSeconds / 2.0, production_sheet::kSteamFirst + 1);
    const int shown = work.add_value_track(CanvasProperties::modulate(steam_));
    work.add_key(shown, 0.0, kShown);
    Animation& reset = animation_->add_animation(kReset, kResetSeconds);
    const int hidden = reset.add_value_track(CanvasProperties::modulate(steam_));
    reset.add_key(hidden, 0.0, kGone);
}

GenericObject* TimedMachineController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

bool TimedMachineController::is_busy() const { return kind_.work_key.empty() ? working : !work_id.empty(); }

void TimedMachineController::_ready() {
    GenericObject* r = root();
    if (!r) return;
    r->set_sprite(dynamic_cast<Sprite*>(r->get_node("Sprite")));
    r->interact.connect(this, [this] { on_interact(); });
    timer_->timeout.connect(this, [this] { on_timer(); });
    // Hidden before restore(), which may start the work animation that shows the steam again.
    steam_->set_modulate(kGone);
    restore();
}

void TimedMachineController::restore() {
    const GenericObject* r = root();
    if (kind_.work_key.empty()) {
        working = saved_meta::flag(*r, kind_.working_key);
        // The product is not saved in this mode, so it is worked out again from the fixed input.
        produce_id = working ? kind_.produce(kind_.fixed_input) : std::string();
    } else {
        work_id = saved_meta::text(*r, kind_.work_key);
        produce_id = saved_meta::text(*r, kProduceId);
    }
    // The work's progress is not kept: a busy machine starts its work over.
    if (is_busy()) start_work();
}

void TimedMachineController::write_meta() {
    GenericObject* r = root();
    if (!r) return;
    if (kind_.work_key.empty()) {
        r->set_meta(kind_.working_key, working);
        return;
    }
    r->set_meta(kind_.work_key, work_id);
    r->set_meta(kProduceId, produce_id);
}

void TimedMachineController::on_interact() {
    if (is_busy()) {
        SelectModePick::play_error();
        return;
    }
    pick_.open([this](const Value& item) { on_pick(item); });
}

void TimedMachineController::on_pick(const Value& item) {
    // Tested again when the pick is answered, so that a job already running is not overwritten.
    if (is_busy()) {
        SelectModePick::play_error();
        return;
    }
    const std::string id = SelectModePick::item_id(item);
    const std::string product = kind_.produce(id);
    // An empty product means the machine refuses the item. The state changes only after take()
    // succeeds, so a failed pick leaves the machine idle.
    if (!pick_.take(item, !product.empty())) return;
    produce_id = product;
    if (kind_.work_key.empty()) {
        working = true;
    } else {
        work_id = id;
    }
    write_meta();
    start_work();
}

void TimedMachineController::start_work() {
    // Sets the full time, for a fresh job and a restored one alike.
    timer_->start(kind_.seconds);
    animation_->play(kind_.animation);
    hum_->play();
}

void TimedMachineController::on_timer() {
    if (!is_busy()) return;
    // A job without a product drops nothing but still ends, which frees the machine.
    if (!produce_id.empty()) {
        production_scene::drop(produce_id, production_scene::spread_around(drop_point_->get_global_position(),
                                                                           production_scene::kMachineSpread));
        drop_sound_->play();
    }
    // The ids are cleared after the drop, which needs produce_id, and before write_meta, so that a
    // reload finds the machine idle.
    work_id.clear();
    produce_id.clear();
    working = false;
    write_meta();
    hum_->stop();
    animation_->play(kReset);
}

}  // namespace qm
