#pragma once
#include "Objects/GenericObject.h"

namespace qm {

class WaterObjectPresentationController;

// A floating thing on the ocean (group "WaterObject"): a lily pad, a log, a buoy, a crate.
// Its look is its metadata "variance", 0 to 9.
class WaterObject : public GenericObject {
public:
    static constexpr const char* kSceneName = "src/Objects/WaterObject";
    static constexpr const char* kGroup = "WaterObject";

    WaterObject();

    static void register_scene();

    WaterObjectPresentationController* controller() const { return controller_; }

private:
    WaterObjectPresentationController* controller_ = nullptr;
};

}  // namespace qm
