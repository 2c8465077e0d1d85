#pragma once
#include "Actor/Cutscenes/Cutscene.h"

namespace qm {

class MachineBuilderController;

// After a completed crate: the view goes over to the machine, the crate's part grows into
// place, the companion says a word about it, and the crate's reward is handed over.
class PartDoneCutscene : public Cutscene {
public:
    static constexpr const char* kSceneName = "src/Actor/Cutscenes/PartDoneCutscene";
    static constexpr double kCameraArrives = 0.8;
    static constexpr double kUnlockAt = 1.0;
    static constexpr double kTalkAt = 2.2;
    static constexpr double kLength = 2.5;

    PartDoneCutscene();
    static void register_scene();

    void unlock_part();

    // The machine's controller, when the level has one.
    static MachineBuilderController* machine(SceneTree* tree);
    // The view's place over the machine, from the basement's origin.
    static Vector2 machine_view();
};

}  // namespace qm
