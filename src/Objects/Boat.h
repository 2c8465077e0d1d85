#pragma once
#include "Objects/GenericObject.h"

namespace qm {

class BoatController;

// The boat at the island's landing (group "Boat"): its hull lies on the three water cells
// below its landing cell, and its controller keeps that water open and carries the player.
class Boat : public GenericObject {
public:
    static constexpr const char* kSceneName = "src/Objects/Boat";
    static constexpr const char* kGroup = "Boat";

    Boat();

    static void register_scene();

    BoatController* controller() const { return controller_; }

private:
    BoatController* controller_ = nullptr;
};

}  // namespace qm
