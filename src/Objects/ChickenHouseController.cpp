/*
 * Keeps a coop's chickens, chicks and eggs in step across saved records and live nodes. The
 * amounts say how many birds belong to the coop, the spawned counters how many have been put out,
 * and weak references point at the living nodes. read_meta loads amounts and lists,
 * spawn_chickens_and_eggs turns them into nodes, and collect_lists and write_meta go the other
 * way. Signals from the animals drive hatching and growing up; those handlers change the amounts
 * before they spawn, because the spawn methods check against them.
 */
#include "Objects/ChickenHouseController.h"

#include <algorithm>

#include "Actor/Chicken.h"
#include "Actor/ChickenBaby.h"
#include "Actor/ChickenEgg.h"
#include "Objects/GenericObject.h"
#include "Objects/PlainConstructionController.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

ChickenHouseController::ChickenHouseController()
    : AnimalHouseController("ChickenHouseController", ItemIds::chicken_coop_id) {}

void ChickenHouseController::register_scene() {
    SceneRegistry::add(
        kSceneName,
        [] {
            auto root = PlainConstructionController::make_root("ChickenHouse", ItemIds::chicken_coop_id);
            auto* controller = root->add_child(std::make_unique<ChickenHouseController>());
            controller->build(*root, kWalkCentre, kWalkExtents);
            return root;
        },
        true);
}

void ChickenHouseController::read_meta() {
    const GenericObject* r = root();
    if (!r) return;
    using herd_records::whole;
    // The present amount is the fallback, and the result is held between 0 and chickens_max.
    chickens_amount = static_cast<int>(whole(r->get_meta(kChickensAmount), chickens_amount, 0, chickens_max));
    chicks_amount = static_cast<int>(whole(r->get_meta(kChicksAmount), chicks_amount, 0, chickens_max));
    chickens_info = herd_records::read(*r, kChickensInfo, static_cast<size_t>(chickens_max));
    chicks_info = herd_records::read(*r, kChicksInfo, static_cast<size_t>(chickens_max));
    eggs_info = herd_records::read(*r, kEggsInfo, kMostEggs);
}

void ChickenHouseController::write_meta() {
    GenericObject* r = root();
    if (!r) return;
    // Chickens are stored by position alone; chicks and eggs also carry their progress, so they
    // resume where they stopped.
    auto list = [](const std::vector<herd_records::Entry>& entries, bool with_progress) {
        Value out = Value::array();
        for (const auto& e : entries) {
            out.push_back(with_progress ? herd_records::entry(e.position, e.progress) : herd_records::entry(e.position));
        }
        return out;
    };
    r->set_meta(kChickensAmount, chickens_amount);
    r->set_meta(kChicksAmount, chicks_amount);
    // The lists are written as they stand, so collect_lists has to run first when current
    // positions are wanted.
    r->set_meta(kChickensInfo, list(chickens_info, false));
    r->set_meta(kChicksInfo, list(chicks_info, true));
    r->set_meta(kEggsInfo, list(eggs_info, true));
}

void ChickenHouseController::collect_lists() {
    chickens_info.clear();
    chicks_info.clear();
    eggs_info.clear();
    for (const auto& ref : chickens_refs) {
        // A freed hen gives a null reference and one on its way out reports is_gone; neither is
        // recorded.
        if (const Chicken* hen = ref.get(); hen && !hen->is_gone()) chickens_info.push_back({hen->get_global_position(), 0});
    }
    for (const auto& ref : chicks_refs) {
        if (const ChickenBaby* chick = ref.get(); chick && !chick->is_gone()) {
            chicks_info.push_back({chick->get_global_position(), chick->progress});
        }
    }
    for (const auto& ref : eggs_refs) {
        if (const ChickenEgg* egg = ref.get(); egg && !egg->is_gone() && eggs_info.size() < kMostEggs) {
            eggs_info.push_back({egg->get_global_position(), egg->progress});
        }
    }
}

void ChickenHouseController::spawn_chicken(const Vector2& pos, bool replace) {
    if (is_destroyed()) return;
    // With 3 chickens owned and 3 already out, an ordinary call adds none; replace skips this
    // limit for a chick that has grown up.
    if (!replace && chickens_spawned_amount >= chickens_amount) return;
    auto hen = std::make_unique<Chicken>();
    prepare(*hen, replace);
    hen->spawn_egg.connect(this, [this](Vector2 at) { _on_spawn_egg(at); });
    // The weak reference is taken before the move, which leaves hen empty. If placing fails,
    // neither the list nor the counter changes, so a later fill can try again.
    WeakRef<Chicken> ref(hen.get());
    if (!place(std::move(hen), pos)) return;
    chickens_refs.push_back(ref);
    ++chickens_spawned_amount;
}

void ChickenHouseController::spawn_chick(const Vector2& pos, bool replace, bool born, int progress) {
    if (is_destroyed()) return;
    // Unlike for chickens, replace does not lift this limit, so the hatching handler raises
    // chicks_amount before it calls.
    if (chicks_spawned_amount >= chicks_amount) return;
    auto chick = std::make_unique<ChickenBaby>();
    prepare(*chick, replace);
    chick->born = born;
    chick->progress = progress;
    chick->transformed_signal.connect(this, [this](Vector2 at) { _on_chick_transformed(at); });
    WeakRef<ChickenBaby> ref(chick.get());
    if (!place(std::move(chick), pos)) return;
    chicks_refs.push_back(ref);
    ++chicks_spawned_amount;
}

void ChickenHouseController::spawn_egg(const Vector2& pos, int progress) {
    if (is_destroyed()) return;
    auto egg = std::make_unique<ChickenEgg>();
    egg->progress = progress;
    // Decided from the herd's size as the egg is placed: with a maximum of 8, 5 chickens and 2
    // chicks allow a birth, 5 and 3 do not. The herd can grow before the egg hatches, so
    // _on_spawn_chick counts again.
    egg->allow_birth = chickens_amount + chicks_amount < chickens_max;
    egg->spawn_chick.connect(this, [this](Vector2 at) { _on_spawn_chick(at); });
    WeakRef<ChickenEgg> ref(egg.get());
    if (!place(std::move(egg), pos)) return;
    eggs_refs.push_back(ref);
}

void ChickenHouseController::spawn_chickens_and_eggs() {
    // Without saved positions just the shortfall is filled: with 3 owned and 1 out, two are placed
    // at spawn points. With saved positions the birds return to them, still under the limit in
    // spawn_chicken.
    if (chickens_info.empty()) {
        for (int i = chickens_spawned_amount; i < chickens_amount; ++i) spawn_chicken(spawn_point());
    } else {
        for (const auto& e : chickens_info) spawn_chicken(e.position);
    }
    if (chicks_info.empty()) {
        for (int i = chicks_spawned_amount; i < chicks_amount; ++i) spawn_chick(spawn_point());
    } else {
        for (const auto& e : chicks_info) spawn_chick(e.position, false, true, e.progress);
    }
    for (const auto& e : eggs_info) spawn_egg(e.position, e.progress);
    // Placed now: a later fill starts from what lives.
    chickens_info.clear();
    chicks_info.clear();
    eggs_info.clear();
}

void ChickenHouseController::_on_spawn_chick(const Vector2& pos) {
    if (is_destroyed()) return;
    // With a maximum of 8, 5 chickens and 2 chicks make 8 with the newcomer, so it joins. With 3
    // chicks it would be 9, so an egg item is dropped instead, and the spawn_chick call below adds
    // nothing if the counted chicks are already out.
    if (chicks_amount + 1 + chickens_amount <= chickens_max) {
        ++chicks_amount;
    } else if (GameUtils* utils = singleton<GameUtils>()) {
        utils->drop_item(ItemIds::chicken_egg_id, pos);
    }
    spawn_chick(pos, true);
    write_meta();
}

void ChickenHouseController::_on_chick_transformed(const Vector2& pos) {
    if (is_destroyed()) return;
    chickens_amount = std::clamp(chickens_amount + 1, 0, chickens_max);
    // The bird moves from one count to the other, so 5 chickens and 3 chicks become 6 and 2. The
    // chick's spawned counter falls too, or the next fill would think it was still out.
    chicks_amount = std::clamp(chicks_amount - 1, 0, chickens_max);
    chicks_spawned_amount = std::clamp(chicks_spawned_amount - 1, 0, chickens_max);
    // The new hen takes the chick's place, and spawn_chicken itself raises the chickens' spawned
    // counter.
    spawn_chicken(pos, true);
    write_meta();
}

void ChickenHouseController::on_destroyed() {
    for (auto& ref : chickens_refs) {
        // queue_free delays the removal to the end of the frame, so a bird in the middle of its
        // own step is not deleted under it.
        if (Chicken* hen = ref.get()) hen->queue_free();
    }
    for (auto& ref : chicks_refs) {
        if (ChickenBaby* chick = ref.get()) chick->queue_free();
    }
    // The eggs stay until gathered, and never hatch into nothing.
    for (auto& ref : eggs_refs) {
        if (ChickenEgg* egg = ref.get()) egg->allow_birth = false;
    }
}

}  // namespace qm
