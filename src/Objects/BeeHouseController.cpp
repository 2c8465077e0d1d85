/*
 * Counts mornings and keeps the honeycombs waiting to be taken. The registered scene builds the
 * parent object and hands its parts to this controller, _ready restores the two counters from the
 * parent's meta, advance_cycle sets the waiting count and collect empties it. Both write the
 * counters back to the meta after a change.
 */
#include "Objects/BeeHouseController.h"

#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "Objects/NotifyBubble.h"
#include "Objects/ProductionScene.h"
#include "Objects/SavedMeta.h"
#include "Utils/ItemIds.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Sprite.h"

namespace qm {

void BeeHouseController::register_scene() {
    SceneRegistry::add(
        kSceneName,
        [] {
            // The bubble, drop point and sound are set here and used later without a null check,
            // so the controller has to be built through this scene.
            auto root = production_scene::make_root("BeeHouse", kGroup, ItemIds::bee_house_id);
            auto* controller = root->add_child(std::make_unique<BeeHouseController>());
            controller->bubble_ = root->add_child(std::make_unique<NotifyBubble>());
            controller->bubble_->set_position(kBubbleAt);
            controller->drop_point_ = production_scene::add_drop_point(*root, kDropAt);
            controller->drop_sound_ = production_scene::add_sound(*controller, "DropSound", production_scene::kDropSound);
            return root;
        },
        true);
}

GenericObject* BeeHouseController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

void BeeHouseController::_ready() {
    GenericObject* r = root();
    if (!r) return;
    r->set_sprite(dynamic_cast<Sprite*>(r->get_node("Sprite")));
    r->interact.connect(this, [this] { collect(); });
    // Destroying the house collects too, so waiting combs drop to the ground instead of being
    // lost.
    r->destroyed.connect(this, [this] { collect(); });
    if (const int frame = production_scene::icon_frame(ItemIds::honeycomb_id); frame >= 0) bubble_->set_icon_frame(frame);
    bubble_->keep_showing = [this] { return production_count > 0; };
    production_cycle = saved_meta::whole(*r, kCycle, 0, 0, INT64_MAX);
    // The upper bound is the largest count advance_cycle can set.
    production_count = static_cast<int>(saved_meta::whole(*r, kCount, 0, 0, kBeeDayMost));
    if (production_count > 0) bubble_->show_waiting();
}

void BeeHouseController::write_meta() {
    GenericObject* r = root();
    if (!r) return;
    r->set_meta(kCycle, production_cycle);
    r->set_meta(kCount, production_count);
}

void BeeHouseController::advance_cycle() {
    // The cycle also counts bee days, so they do not shift the rhythm: cycles 3, 6 and 9 bring one
    // comb, while 4 and 5 leave the count as it was.
    ++production_cycle;
    const Storyline* story = singleton<Storyline>();
    // The count is set, not added: combs left waiting give way to the new count.
    if (story && story->current_day_event == Storyline::BEE_DAY) {
        production_count = static_cast<int>(Random::global().randi_range(kBeeDayLeast, kBeeDayMost));
        bubble_->pop_up();
    } else if (production_cycle % kCycleLength == 0) {
        production_count = 1;
        bubble_->pop_up();
    }
    write_meta();
}

void BeeHouseController::collect() {
    if (production_count <= 0) return;
    const int combs = production_count;
    // Zeroed before the drops, so a second call finds nothing, and the bubble's keep_showing test
    // is already false when it is told to go.
    production_count = 0;
    write_meta();
    bubble_->go();
    for (int i = 0; i < combs; ++i) {
        production_scene::drop(ItemIds::honeycomb_id, production_scene::spread_around(drop_point_->get_global_position(),
                                                                                      production_scene::kMachineSpread));
    }
    if (Storyline* story = singleton<Storyline>()) {
        // Paid per collection, not per comb: one comb or four give the same 0.5.
        story->farming_exp = Storyline::clamp_exp(story->farming_exp + kCollectExp);
        story->foraging_exp = Storyline::clamp_exp(story->foraging_exp + kCollectExp);
    }
    drop_sound_->play();
}

}  // namespace qm
