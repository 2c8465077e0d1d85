#pragma once
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace qm {

class PlayerHouse;

// Turns the live house into another style. Until the house styles land, a style is its id
// and outside look, and every style has the same footprint, so a sweep clears nothing new;
// the sweep still finishes a frame later with `transfer_finished`, as the real one does.
class PlayerHouseTransferer : public Node {
public:
    static constexpr const char* kName = "PlayerHouseTransferer";

    PlayerHouseTransferer();

    // The visible change (day end after an order, the debug restyle).
    void transition_by_id(PlayerHouse* house, const std::string& house_id);
    // The style at once, the ground untouched (a level load).
    void transfer_by_id(PlayerHouse* house, const std::string& house_id);
    // The style and the ground it covers cleared; `transfer_finished` comes a frame later.
    void transfer_by_id_and_sweep(PlayerHouse* house, const std::string& house_id);

    bool transitioning = false;

    Signal<> transfer_finished;
};

}  // namespace qm
