#pragma once
#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"

namespace qm::vuzuzodirev {

// The arena's collision bits: each kind of area meets only its counterpart.
struct ArenaLayers {
    // Water and bodies: the player, the slimes and the statue stay on land.
    static constexpr uint32_t kWorld = (1u << 0);
    static constexpr uint32_t kPlayerHitbox = (1u << 1);
    static constexpr uint32_t kEnemyHurtbox = (1u << 2);
    static constexpr uint32_t kEnemyHitbox = (1u << 3);
    static constexpr uint32_t kWeaponHurtbox = (1u << 4);
    static constexpr uint32_t kMaterialPickup = (1u << 5);
    static constexpr uint32_t kPlayerPickup = (1u << 6);
    static constexpr uint32_t kSoftCollision = (1u << 7);
    static constexpr uint32_t kBushUse = (1u << 8);

    static constexpr double kTile = 16.0;
    // The centre of a cell in arena pixels.
    static Vector2 cell_centre(const Vector2i& cell) {
        return {cell.x * kTile + kTile / 2.0, cell.y * kTile + kTile / 2.0};
    }
};

// The unit vector of v, zero for a zero vector (never NaN).
inline Vector2 direction_of(const Vector2& v) {
    const double length = v.length();
    return length > 0.0 ? v / length : Vector2{};
}

// Moves `from` toward `to` by at most `step`.
inline Vector2 move_toward(const Vector2& from, const Vector2& to, double step) {
    const Vector2 d = to - from;
    const double length = d.length();
    if (length <= step || length <= 0.0) return to;
    return from + d / length * step;
}

}  // namespace qm::vuzuzodirev
