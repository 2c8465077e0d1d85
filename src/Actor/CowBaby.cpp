/*
 * Grows a calf by a fixed step each daily cycle; at the threshold it announces its position and
 * frees itself.
 */
#include "Actor/CowBaby.h"

#include "engine/core/SceneRegistry.h"

namespace qm {

namespace {
const AnimalLook& calf_look() {
    static const AnimalLook look = Cow::look_on(CowBaby::kSheet);
    return look;
}
}  // namespace

CowBaby::CowBaby() : Cow("CowBaby", calf_look()) {
    set_scene_file(kSceneName);
    add_to_group(kGroup);
}

void CowBaby::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<CowBaby>(); });
}

void CowBaby::advance_cycle() {
    if (transformed) return;
    progress += kDailyGrowth;
    // From zero, progress runs 20, 40, 60, 80, 100, so the fifth call passes.
    if (progress < kGrownAt) return;
    transformed = true;
    transformed_signal.emit(get_global_position());
    queue_free();
}

}  // namespace qm
