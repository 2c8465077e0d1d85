#include "Level/PlayerHouseTransferer.h"

#include "Level/PlayerHouse.h"
#include "engine/core/SceneTree.h"

namespace qm {

PlayerHouseTransferer::PlayerHouseTransferer() : Node(kName) { set_process_mode(ProcessMode::Always); }

void PlayerHouseTransferer::transition_by_id(PlayerHouse* house, const std::string& house_id) {
    transitioning = true;
    transfer_by_id_and_sweep(house, house_id);
}

void PlayerHouseTransferer::transfer_by_id(PlayerHouse* house, const std::string& house_id) {
    if (house) house->set_house_id(house_id);
}

void PlayerHouseTransferer::transfer_by_id_and_sweep(PlayerHouse* house, const std::string& house_id) {
    transfer_by_id(house, house_id);
    SceneTree* tree = get_tree();
    if (!tree) return;
    tree->call_deferred(this, [this] {
        if (SceneTree* t = get_tree()) t->set_paused(false);
        transitioning = false;
        transfer_finished.emit();
    });
}

}  // namespace qm
