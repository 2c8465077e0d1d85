#pragma once

namespace qm {

// Registers the scenes of crafting and trade: the dresser, the crafting bench, the order desk
// and the travelling merchant's stall.
class TradeScenes {
public:
    static void register_scenes();
};

}  // namespace qm
