/*
 * Slides the view from the zero position to a point over the machine in the first 0.8 s of a 2.5 s
 * clip, has the part unlocked at 1.0 s and starts a talk at 2.2 s. The steps call back into this
 * object. The machine is looked up when the unlock step runs, so the cutscene can be built before
 * the level has a machine.
 */
#include "Actor/Cutscenes/PartDoneCutscene.h"

#include "Level/Basement.h"
#include "Objects/MachineBuilderController.h"
#include "engine/core/Animation.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"

namespace qm {

namespace {
const std::vector<std::string> kTalks{"part_done_1", "part_done_2", "part_done_3"};
// The view rests a little above the machine's foot, on its middle.
constexpr Vector2 kAboveMachine{0.0, -16.0};
}  // namespace

PartDoneCutscene::PartDoneCutscene() : Cutscene("PartDoneCutscene") {
    pause_disabled = true;
    camera_disabled = false;
    Animation& clip = start_animation(kLength);
    key_positions(clip, get_camera_doll(), {{0.0, {}}, {kCameraArrives, machine_view()}});
    add_step(clip, 0.0, "activate", [this] { activate(); });
    add_step(clip, kUnlockAt, "unlock_part", [this] { unlock_part(); });
    add_step(clip, kTalkAt, "start_random_conversation", [this] { start_random_conversation(kTalks, ""); });
}

void PartDoneCutscene::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<PartDoneCutscene>(); });
}

Vector2 PartDoneCutscene::machine_view() { return Basement::kMachineAt + kAboveMachine; }

// Null without a tree, without a node in the group, or without the named controller under that
// node.
MachineBuilderController* PartDoneCutscene::machine(SceneTree* tree) {
    Node* root = tree ? tree->get_first_node_in_group(MachineBuilderController::kGroup) : nullptr;
    return root ? root->get_node_as<MachineBuilderController>(MachineBuilderController::kNodeName) : nullptr;
}

// unlock_id is read when the step fires, so it may be set after construction.
void PartDoneCutscene::unlock_part() {
    if (MachineBuilderController* builder = machine(get_tree())) builder->unlock_part(unlock_id);
}

}  // namespace qm
