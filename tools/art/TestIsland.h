#pragma once
#include "tools/art/ArtBuild.h"
#include "tools/art/Image.h"

namespace qm::art {

// A small island composed from the built sheets the way the game lays them out: ocean and
// the water behind the land, the autotiled land with its shore, tilled and watered soil,
// fences, debris and the objects standing on their cells, sorted by depth.
class TestIsland {
public:
    explicit TestIsland(const ArtBuild& build) : build_(build) {}
    Image paint() const;

private:
    const ArtBuild& build_;
};

}  // namespace qm::art
