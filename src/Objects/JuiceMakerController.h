#pragma once
#include "Objects/TimedMachineController.h"

namespace qm {

// The juice maker: a fruit with a juice record in, its juice out when its juicing timer ends.
class JuiceMakerController : public TimedMachineController {
public:
    static constexpr const char* kSceneName = "src/Objects/JuiceMaker";
    static constexpr const char* kGroup = "JuiceMaker";
    static constexpr double kJuicingSeconds = 20.0;

    JuiceMakerController();
    static Kind make_kind();
    static void register_scene();
};

}  // namespace qm
