/*
 * Runs a barn's herd and its milk. read_meta takes the counts, the waiting milk and the calf
 * progress from the root object's metadata, spawn_cows turns them into live animals, and
 * write_meta puts them back after a new day, a milking or a calf growing up. The amount fields say
 * how many animals the barn owns and the spawned_amount fields how many have been placed; the
 * spawn methods compare the two before adding one. Milk leaves through drop_produced_milk, reached
 * by a hand interaction or by the barn's destruction.
 */
#include "Objects/CowHouseController.h"

#include <algorithm>

#include "Actor/Cow.h"
#include "Actor/CowBaby.h"
#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "Objects/NotifyBubble.h"
#include "Objects/PlainConstructionController.h"
#include "Objects/ProductionScene.h"
#include "Utils/ItemIds.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

CowHouseController::CowHouseController() : AnimalHouseController("CowHouseController", ItemIds::cow_barn_id) {}

void CowHouseController::register_scene() {
    SceneRegistry::add(
        kSceneName,
        [] {
            auto root = PlainConstructionController::make_root("CowHouse", ItemIds::cow_barn_id);
            root->add_to_group(kGroup);
            // Milk is taken by hand; a tool swung at the barn takes the barn back instead.
            root->interactable = true;
            root->interactable_by_hand_only = true;
            auto* controller = root->add_child(std::make_unique<CowHouseController>());
            controller->build(*root, kWalkCentre, kWalkExtents);
            // drop_position_, drop_ and bubble_ are filled in here and used unchecked by the
            // methods below, so a controller made without this factory must not reach _ready.
            controller->drop_position_ = controller->add_child(std::make_unique<Node2D>("DropPosition"));
            controller->drop_position_->set_position(kDropAt);
            controller->drop_ = production_scene::add_sound(*controller, "Drop", kDropSound);
            controller->bubble_ = root->add_child(std::make_unique<NotifyBubble>());
            controller->bubble_->set_position(kBubbleAt);
            // Over the trees and roofs around the barn.
            controller->bubble_->set_z_index(kBubbleLayer);
            root->interact.connect(controller, [controller] { controller->drop_produced_milk(); });
            return root;
        },
        true);
}

void CowHouseController::_ready() {
    AnimalHouseController::_ready();
    if (const int frame = production_scene::icon_frame(ItemIds::milk_id); frame >= 0) bubble_->set_icon_frame(frame);
    // Reads the live count through this and not a copy, so the answer turns false once
    // drop_produced_milk has set the count to zero.
    bubble_->keep_showing = [this] { return production_count > 0; };
    // A restored barn shows its waiting milk at once.
    if (production_count > 0) bubble_->show_waiting();
}

void CowHouseController::read_meta() {
    const GenericObject* r = root();
    if (!r) return;
    using herd_records::whole;
    cows_amount = static_cast<int>(whole(r->get_meta(kCowsAmount), cows_amount, 0, cows_max));
    baby_cows_amount = static_cast<int>(whole(r->get_meta(kBabyCowsAmount), baby_cows_amount, 0, cows_max));
    production_count = static_cast<int>(whole(r->get_meta(kProductionCount), production_count, 0, kMostMilk));
    // A record without this key leaves the progress as it stands.
    if (r->has_meta(kSpawnProgress)) {
        spawn_progress = static_cast<int>(whole(r->get_meta(kSpawnProgress), 0, 0, kMostSpawnProgress));
    }
    cows_info = herd_records::read(*r, kCowsInfo, static_cast<size_t>(cows_max));
    baby_cows_info = herd_records::read(*r, kBabyCowsInfo, static_cast<size_t>(cows_max));
}

// Writes the two position lists as they stand. spawn_cows leaves them empty and collect_lists
// refills them from the live animals, so the herd's places are in the record only if the lists
// were filled beforehand; with empty lists the next spawn_cows goes by the amounts and picks spawn
// points.
void CowHouseController::write_meta() {
    GenericObject* r = root();
    if (!r) return;
    Value cows = Value::array();
    for (const auto& e : cows_info) cows.push_back(herd_records::entry(e.position));
    Value calves = Value::array();
    for (const auto& e : baby_cows_info) calves.push_back(herd_records::entry(e.position, e.progress));
    r->set_meta(kCowsAmount, cows_amount);
    r->set_meta(kBabyCowsAmount, baby_cows_amount);
    r->set_meta(kProductionCount, production_count);
    r->set_meta(kSpawnProgress, spawn_progress);
    r->set_meta(kCowsInfo, cows);
    r->set_meta(kBabyCowsInfo, calves);
}

// Rebuilds both lists from the weak references, skipping animals that were freed or are already
// gone, such as a calf that has become a cow. A cow's progress is 0 because only calves grow.
void CowHouseController::collect_lists() {
    cows_info.clear();
    baby_cows_info.clear();
    for (const auto& ref : cows_refs) {
        if (const Cow* cow = ref.get(); cow && !cow->is_gone()) cows_info.push_back({cow->get_global_position(), 0});
    }
    for (const auto& ref : baby_cows_refs) {
        if (const CowBaby* calf = ref.get(); calf && !calf->is_gone()) {
            baby_cows_info.push_back({calf->get_global_position(), calf->progress});
        }
    }
}

void CowHouseController::spawn_cow(const Vector2& pos, bool replace) {
    if (is_destroyed()) return;
    // A replacing cow skips this check, since its calf has already given up its own place in the
    // counts.
    if (!replace && cows_spawned_amount >= cows_amount) return;
    auto cow = std::make_unique<Cow>();
    prepare(*cow, replace);
    // Taken before the move below, which leaves the unique pointer empty. The reference and the
    // count are added only after place succeeds, so a failed placement leaves the books unchanged.
    WeakRef<Cow> ref(cow.get());
    if (!place(std::move(cow), pos)) return;
    cows_refs.push_back(ref);
    ++cows_spawned_amount;
}

void CowHouseController::spawn_cow_baby(const Vector2& pos, bool replace, int progress) {
    if (is_destroyed()) return;
    // Unlike spawn_cow, the limit holds for a replacement too.
    if (baby_cows_spawned_amount >= baby_cows_amount) return;
    auto calf = std::make_unique<CowBaby>();
    prepare(*calf, replace);
    calf->progress = progress;
    calf->transformed_signal.connect(this, [this](Vector2 at) { _on_calf_transformed(at); });
    WeakRef<CowBaby> ref(calf.get());
    if (!place(std::move(calf), pos)) return;
    baby_cows_refs.push_back(ref);
    ++baby_cows_spawned_amount;
}

void CowHouseController::spawn_cows() {
    // Without saved positions, only the shortfall is placed: 2 owned and 1 placed gives one new
    // cow. With positions, spawn_cow itself turns down entries beyond the owned amount.
    if (cows_info.empty()) {
        for (int i = cows_spawned_amount; i < cows_amount; ++i) spawn_cow(spawn_point());
    } else {
        for (const auto& e : cows_info) spawn_cow(e.position);
    }
    if (baby_cows_info.empty()) {
        for (int i = baby_cows_spawned_amount; i < baby_cows_amount; ++i) spawn_cow_baby(spawn_point());
    } else {
        for (const auto& e : baby_cows_info) spawn_cow_baby(e.position, false, e.progress);
    }
    // Emptied so that a later call takes the shortfall branch and does not place the saved herd
    // again.
    cows_info.clear();
    baby_cows_info.clear();
}

// Moves one animal from the calf counts to the cow counts, then puts the cow where the calf stood.
// With 1 cow and 1 calf, the amounts become 2 and 0, the placed calves drop to 0, and spawn_cow
// raises the placed cows to 2.
void CowHouseController::_on_calf_transformed(const Vector2& pos) {
    if (is_destroyed()) return;
    cows_amount = std::clamp(cows_amount + 1, 0, cows_max);
    baby_cows_amount = std::clamp(baby_cows_amount - 1, 0, cows_max);
    baby_cows_spawned_amount = std::clamp(baby_cows_spawned_amount - 1, 0, cows_max);
    spawn_cow(pos, true);
    write_meta();
}

void CowHouseController::advance_cycle() {
    if (is_destroyed()) return;
    spawn_progress += kDailySpawnProgress;
    // Calves give no milk, as only cows_amount is added. The sum is made in 64 bits to match the
    // type of kMostMilk for std::min: 9998 waiting and 2 cows give 9999.
    production_count = static_cast<int>(std::min<int64_t>(int64_t{production_count} + cows_amount, kMostMilk));
    if (spawn_progress >= kCalfAt) {
        // The progress starts over even when there is no room, so a full barn waits another ten
        // mornings before the next try.
        spawn_progress = 0;
        // Calves and cows share the limit: with cows_max at 2, one cow alone leaves room for a
        // calf, but a cow and a calf give 3 and the amount stays. spawn_cow_baby then refuses if
        // the calves owned are already placed.
        if (baby_cows_amount + 1 + cows_amount <= cows_max) ++baby_cows_amount;
        spawn_cow_baby(spawn_point());
    }
    if (production_count > 0) show_notification();
    write_meta();
}

void CowHouseController::show_notification() { bubble_->pop_up(); }

void CowHouseController::dismiss_notification() { bubble_->go(); }

void CowHouseController::drop_produced_milk() {
    if (production_count <= 0) return;
    dismiss_notification();
    const Vector2 door = drop_position_->get_global_position();
    for (int i = 0; i < production_count; ++i) {
        production_scene::drop(ItemIds::milk_id, production_scene::spread_around(door, production_scene::kMachineSpread));
    }
    // Reset after the loop, which counts up to it, and before write_meta, so the record does not
    // offer the same milk again.
    production_count = 0;
    // The experience is given once per collection, however many pieces were dropped.
    if (Storyline* story = singleton<Storyline>()) story->farming_exp = Storyline::clamp_exp(story->farming_exp + kCollectExp);
    production_scene::play(drop_);
    write_meta();
}

void CowHouseController::on_destroyed() {
    // Waiting milk falls out first, so it is not lost with the barn.
    drop_produced_milk();
    for (auto& ref : cows_refs) {
        if (Cow* cow = ref.get()) cow->queue_free();
    }
    for (auto& ref : baby_cows_refs) {
        if (CowBaby* calf = ref.get()) calf->queue_free();
    }
}

}  // namespace qm
