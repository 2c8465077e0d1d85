/*
 * Turns a cutscene name from the project settings into a running scene in a loaded level.
 * play_level_cutscene tries the trigger kinds first, then the two scenes that the level itself
 * starts at the boat's or the player's position. The opening is left to whoever asks
 * wants_opening.
 */
#include "Actor/Cutscenes/CutsceneDebugRoad.h"

#include "Actor/Cutscenes/ArriveToIslandCutscene.h"
#include "Actor/Cutscenes/Cutscene.h"
#include "Actor/Cutscenes/CutsceneTrigger.h"
#include "Actor/Cutscenes/StoryCutscenes.h"
#include "Actor/Player.h"
#include "Level/LevelGenerator.h"
#include "Objects/Boat.h"
#include "Objects/GenericObject.h"
#include "Objects/SupplyCrateController.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneTree.h"

namespace qm {

namespace {
// Completes a short name to the form scene_for returns: "PartDoneCutscene" becomes
// "src/Actor/Cutscenes/PartDoneCutscene".
constexpr const char* kScenePrefix = "src/Actor/Cutscenes/";
}  // namespace

std::string CutsceneDebugRoad::requested() {
    if (!ProjectSettings::is_debug_build() || !ProjectSettings::get_bool("custom/debug/skip_menus")) return "";
    return ProjectSettings::get_string(kSetting);
}

void CutsceneDebugRoad::play_level_cutscene(LevelGenerator& level) {
    const std::string name = requested();
    if (name.empty() || name == kOpening) return;
    SceneTree* tree = level.get_tree();
    const std::string scene = kScenePrefix + name;
    for (CutsceneTrigger::Kind kind : {CutsceneTrigger::ZURO_MEETING, CutsceneTrigger::BASEMENT_SETUP,
                                       CutsceneTrigger::PART_DONE, CutsceneTrigger::PARTS_FINISHED}) {
        if (CutsceneTrigger::scene_for(kind) != scene) continue;
        // The crate may be null; make then leaves the unlock and reward ids as the scene has them.
        auto* crate = dynamic_cast<GenericObject*>(tree ? tree->get_first_node_in_group(SupplyCrateController::kGroup) : nullptr);
        if (std::unique_ptr<Cutscene> made = CutsceneTrigger::make(kind, tree, crate)) level.add_child(std::move(made));
        // The name was recognised, so the "no cutscene" line is skipped even when make gave
        // nothing.
        return;
    }
    if (scene == ArriveToIslandCutscene::kSceneName) {
        auto* boat = dynamic_cast<Node2D*>(tree ? tree->get_first_node_in_group(Boat::kGroup) : nullptr);
        if (boat) level.play_cutscene(scene, boat->get_global_position());
        return;
    }
    if (scene == story_cutscenes::kArriveToHome) {
        if (Player* player = level.player()) level.play_cutscene(scene, player->get_global_position());
        return;
    }
    Log::print(std::string(kSetting) + ": no cutscene \"" + name + "\"");
}

}  // namespace qm
