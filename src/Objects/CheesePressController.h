#pragma once
#include "Objects/TimedMachineController.h"

namespace qm {

// The cheese press: milk in, cheese out when its making timer ends.
class CheesePressController : public TimedMachineController {
public:
    static constexpr const char* kSceneName = "src/Objects/CheesePress";
    static constexpr const char* kGroup = "CheesePress";
    static constexpr double kMakingSeconds = 30.0;

    CheesePressController();
    static Kind make_kind();
    static void register_scene();
};

}  // namespace qm
