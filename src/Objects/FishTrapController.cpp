/*
 * Gathers fish ids in caught and pays them out as drops. advance_cycle appends an id pulled from
 * the FishSpawnManager, and collect empties the list when the root is used or destroyed. Both
 * write the list to the root's metadata, from which _ready refills it. The bubble shows the newest
 * id, while the floating runs apart from the catch, started by the spawn timer.
 */
#include "Objects/FishTrapController.h"

#include <algorithm>

#include "Level/FishSpawnManager.h"
#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "Objects/NotifyBubble.h"
#include "Objects/ProductionScene.h"
#include "Objects/SavedMeta.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/SheetLayout.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/render/Sprite.h"

namespace qm {

namespace {

constexpr double kShortestSpawn = 0.001;

}  // namespace

// Both nodes exist from construction on, so build_animations and _ready can use them without a
// null check.
FishTrapController::FishTrapController() : Node("FishTrapController") {
    spawn_timer_ = add_child(std::make_unique<Timer>("SpawnTimer", kSpawnMostSeconds, true));
    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
}

void FishTrapController::register_scene() {
    SceneRegistry::add(
        kSceneName,
        [] {
            auto root = production_scene::make_root("FishTrap", kGroup, ItemIds::fish_trap_id);
            auto* controller = root->add_child(std::make_unique<FishTrapController>());
            controller->bubble_ = root->add_child(std::make_unique<NotifyBubble>());
            controller->bubble_->set_position(kBubbleAt);
            controller->drop_point_ = production_scene::add_drop_point(*root, kDropAt);
            controller->drop_sound_ = production_scene::add_sound(*controller, "DropSound", production_scene::kDropSound);
            // The root's sprite must be in place by now, as its pointer is dereferenced here.
            controller->build_animations(*root->get_sprite());
            return root;
        },
        true);
}

void FishTrapController::build_animations(Sprite& sprite) {
    // The trap bobs on the waves.
    Animation& float_clip = animation_->add_animation("float", kFloatSeconds, true);
    const int bob = float_clip.add_value_track(CanvasProperties::position(&sprite));
    // The offset is 0 at 0.0 s, 1 pixel at 1.0 s and 0 again at 2.0 s; equal first and last keys
    // let the clip repeat without a jump.
    float_clip.add_key(bob, 0.0, Vector2{0.0, 0.0});
    float_clip.add_key(bob, kFloatSeconds / 2.0, Vector2{0.0, kFloatPixels});
    float_clip.add_key(bob, kFloatSeconds, Vector2{0.0, 0.0});
}

GenericObject* FishTrapController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

void FishTrapController::_ready() {
    GenericObject* r = root();
    if (!r) return;
    r->set_sprite(dynamic_cast<Sprite*>(r->get_node("Sprite")));
    r->interact.connect(this, [this] { collect(); });
    // GenericObject emits this before it frees itself, so the drop point and the sound still exist
    // when collect runs.
    r->destroyed.connect(this, [this] { collect(); });
    spawn_timer_->timeout.connect(this, [this] { animation_->play("float"); });
    caught = saved_meta::texts(*r, kCaught, kMostCaught);
    if (!caught.empty()) {
        show_last_icon();
        bubble_->show_waiting();
    }
    // A timer of 0 would take its whole wait time: the draw starts just above it.
    spawn_timer_->start(std::max(Random::global().randf_range(0.0, kSpawnMostSeconds), kShortestSpawn));
}

void FishTrapController::write_meta() {
    GenericObject* r = root();
    if (!r) return;
    // Starting from an explicit array makes an empty catch save as an empty list, which replaces
    // the ids stored before.
    Value list = Value::array();
    for (const std::string& id : caught) list.push_back(id);
    r->set_meta(kCaught, std::move(list));
}

void FishTrapController::show_last_icon() {
    const int frame = production_scene::icon_frame(caught.empty() ? std::string() : caught.back());
    // A negative frame falls back to the empty item frame, so the icon of an earlier fish does not
    // linger.
    bubble_->set_icon_frame(frame >= 0 ? frame : SheetLayout::EMPTY_ITEM_FRAME);
}

void FishTrapController::advance_cycle() {
    // Tested before anything is pulled: with 49 fish the call adds the fiftieth, with 50 it
    // returns and leaves the spawner alone.
    if (caught.size() >= kMostCaught) return;
    const GameUtils* utils = singleton<GameUtils>();
    Node* fish = utils ? utils->get_group_node("FishManager") : nullptr;
    auto* spawner = fish ? dynamic_cast<FishSpawnManager*>(fish->get_node("SpawnManager")) : nullptr;
    if (!spawner) return;
    // Kept even without a record; its bubble then shows the empty icon.
    caught.push_back(spawner->pull_fish_id());
    write_meta();
    show_last_icon();
    bubble_->pop_up();
}

void FishTrapController::collect() {
    // An empty trap skips the bubble and the sound but still reaches the experience below.
    const bool waited = !caught.empty();
    if (waited) {
        bubble_->go();
        drop_sound_->play();
    }
    const Vector2 from = drop_point_->get_global_position();
    for (const std::string& id : caught) {
        production_scene::drop(id, production_scene::spread_around(from, production_scene::kMachineSpread));
    }
    // Clearing and saving after the drops keeps the same fish from being paid out again by a later
    // collect or after a load.
    caught.clear();
    write_meta();
    if (Storyline* story = singleton<Storyline>()) {
        story->fishing_exp = Storyline::clamp_exp(story->fishing_exp + kCollectExp);
        story->foraging_exp = Storyline::clamp_exp(story->foraging_exp + kCollectExp);
    }
}

}  // namespace qm
