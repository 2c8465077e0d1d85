#pragma once
#include "Objects/TimedMachineController.h"

namespace qm {

// The cactus fruit maker: a cactus in, a cactus fruit out; it keeps only whether it works.
class CactusFruitMakerController : public TimedMachineController {
public:
    static constexpr const char* kSceneName = "src/Objects/CactusFruitMaker";
    static constexpr const char* kGroup = "CactusFruitMaker";
    static constexpr double kMakingSeconds = 25.0;

    CactusFruitMakerController();
    static Kind make_kind();
    static void register_scene();
};

}  // namespace qm
