#pragma once

namespace qm {

// The scenes of the production and storage objects: the four machines, the drying rack, the
// bee house, the fish trap, the display case, the chest, the mailbox and the gift box.
class ProductionScenes {
public:
    static void register_scenes();
};

}  // namespace qm
