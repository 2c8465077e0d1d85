/*
 * Sails the player in from the sea by moving the player's doll along a clip, while the boat is
 * placed beside the player on each physics tick. The boat's own position is remembered on entry
 * and restored when the scene finishes.
 */
#include "Actor/Cutscenes/ArriveToIslandCutscene.h"

#include "Objects/Boat.h"
#include "Objects/BoatController.h"
#include "engine/core/Animation.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"

namespace qm {

ArriveToIslandCutscene::ArriveToIslandCutscene() : Cutscene("ArriveToIslandCutscene") {
    pause_disabled = true;
    return_original_pos = false;
    fade_at_the_end = false;
    Animation& clip = start_animation(kLength);
    // The doll goes from (20, 172) to (20, 12) in three seconds, straight up the screen, matching
    // the facing set below.
    key_positions(clip, get_doll(0), {{0.0, kAboard + Vector2{0.0, kSailDistance}}, {kSailSeconds, kAboard}});
    add_step(clip, 0.0, "activate", [this] { activate(); });
    add_step(clip, 0.0, "update_blend_position", [this] { update_blend_position(0, {0.0, -1.0}); });
    add_step(clip, kSailSeconds, "arrive_boat", [this] { arrive_boat(); });
    add_step(clip, kLength, "finish", [this] { finish(); });
}

void ArriveToIslandCutscene::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<ArriveToIslandCutscene>(); });
}

void ArriveToIslandCutscene::_ready() {
    SceneTree* tree = get_tree();
    boat_ = dynamic_cast<Boat*>(tree ? tree->get_first_node_in_group(Boat::kGroup) : nullptr);
    // The position must be read before riding begins, since each tick then overwrites it.
    if (Boat* boat = boat_.get()) boat_home_ = boat->get_global_position();
    riding_ = true;
    finished.connect(this, [this] {
        // Riding stops first, or the next tick would pull the boat away from its moorings again.
        riding_ = false;
        reset_boat();
    });
    Cutscene::_ready();
}

void ArriveToIslandCutscene::_physics_process(double delta) {
    Cutscene::_physics_process(delta);
    Boat* boat = boat_.get();
    Node2D* player = get_actor(0);
    // The offset is the negative of kAboard, so the landing leaves the boat at the origin of the
    // doll's keys.
    if (riding_ && boat && player) boat->set_global_position(player->get_global_position() + kBoatOffset);
}

void ArriveToIslandCutscene::arrive_boat() {
    if (Boat* boat = boat_.get()) boat->controller()->play_arrive();
}

void ArriveToIslandCutscene::reset_boat() {
    Boat* boat = boat_.get();
    if (!boat) return;
    boat->set_global_position(boat_home_);
    boat->controller()->play_float();
}

}  // namespace qm
