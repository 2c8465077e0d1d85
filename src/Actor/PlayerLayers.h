#pragma once
#include <cstdint>

namespace qm {

// The collision layers of the player's parts, so world objects and pickups can look for
// exactly them.
struct PlayerLayers {
    static constexpr int kBodyLayerBit = 1;
    static constexpr int kInteractionLayerBit = 2;
    static constexpr int kMonitoringLayerBit = 3;
    static constexpr uint32_t kBodyBit = 1u << kBodyLayerBit;
    static constexpr uint32_t kInteractionBit = 1u << kInteractionLayerBit;
    static constexpr uint32_t kMonitoringBit = 1u << kMonitoringLayerBit;
};

}  // namespace qm
