#pragma once
#include "Level/Biome.h"
#include "engine/core/Vector2.h"

namespace qm {

// What the footsteps read of the one who walks (the island player, the arena's player): how
// fast it goes, whether it acts or sleeps, and the ground under its feet.
class FootstepsWalker {
public:
    virtual ~FootstepsWalker() = default;

    virtual Vector2 walker_velocity() const = 0;
    virtual bool walker_busy() const = 0;
    virtual bool walker_on_wood() const = 0;
    virtual bool walker_on_sand() const = 0;
    virtual bool walker_on_stone() const = 0;
    virtual Biome walker_biome() const = 0;
};

}  // namespace qm
