/*
 * Watches an area for the player and turns his entry into a running cutscene. The body signal
 * leads to condition_holds, which asks the storyline, then to make, which builds and configures
 * the scene, and finally to a deferred call that adds it as a child of the trigger. Afterwards the
 * area is switched off, also by a deferred call.
 */
#include "Actor/Cutscenes/CutsceneTrigger.h"

#include "Actor/Cutscenes/Cutscene.h"
#include "Actor/Player.h"
#include "Actor/PlayerLayers.h"
#include "GameWorldState.h"
#include "Level/Basement.h"
#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "Utils/Singleton.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"

namespace qm {

namespace {
// Matched against node names in the whole tree, so renaming that node leaves actor slot 1 unset.
constexpr const char* kCompanionName = "Zuro";

Player* the_player() {
    const GameWorldState* world = singleton<GameWorldState>();
    return world ? dynamic_cast<Player*>(world->player.get()) : nullptr;
}

// The supply crate (or any world object) the trigger belongs to.
const GenericObject* owner_object(const Node* node) {
    // The walk starts at the parent, so the node itself does not count and the nearest enclosing
    // object wins.
    for (const Node* n = node ? node->get_parent() : nullptr; n; n = n->get_parent()) {
        if (const auto* object = dynamic_cast<const GenericObject*>(n)) return object;
    }
    return nullptr;
}
}  // namespace

CutsceneTrigger::CutsceneTrigger(std::string name, Kind kind, const Vector2& half_extents)
    : Node2D(std::move(name)), cutscene(kind) {
    area_ = add_child(std::make_unique<Area>(kAreaName));
    // On no layer itself, the area only looks for bodies, and the mask limits those to the
    // player's body layer.
    area_->set_collision_layer(0);
    area_->set_collision_mask(PlayerLayers::kBodyBit);
    area_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle(half_extents)));
}

void CutsceneTrigger::_ready() {
    area_->body_entered.connect(this, [this](Node* body) { _on_TriggerArea_body_entered(body); });
    // Applied at once: an area that starts off never sees the player standing in it.
    area_->set_monitoring(enabled);
}

// Deferred because disable_area is called from inside the area's own body_entered signal, while
// the area is still reporting. Without a tree there is no queue to defer to, so the change is made
// directly.
void CutsceneTrigger::set_monitoring_deferred(bool on) {
    SceneTree* tree = get_tree();
    if (!tree) {
        area_->set_monitoring(on);
        return;
    }
    tree->call_deferred(this, [this, on] { area_->set_monitoring(on); });
}

void CutsceneTrigger::enable_area() {
    enabled = true;
    set_monitoring_deferred(true);
}

void CutsceneTrigger::disable_area() {
    enabled = false;
    set_monitoring_deferred(false);
}

// Reads the area itself, so it can differ from the enabled field until the deferred change has
// run.
bool CutsceneTrigger::is_area_enabled() const { return area_->is_monitoring(); }

// These strings serve as the SceneRegistry keys and are compared with the debug setting, so all
// three must agree.
std::string CutsceneTrigger::scene_for(Kind kind) {
    switch (kind) {
        case ZURO_MEETING: return "src/Actor/Cutscenes/ZuroMeetingCutscene";
        case BASEMENT_SETUP: return "src/Actor/Cutscenes/BasementSetupCutscene";
        case PART_DONE: return "src/Actor/Cutscenes/PartDoneCutscene";
        case PARTS_FINISHED: return "src/Actor/Cutscenes/AllPartsDoneCutscene";
        case NONE: break;
    }
    return "";
}

// No storyline means no cutscene. The two part scenes need the basement already set up, the setup
// scene needs the opposite, so those conditions cannot hold together.
bool CutsceneTrigger::condition_holds() const {
    const Storyline* story = singleton<Storyline>();
    if (!story) return false;
    switch (cutscene) {
        case ZURO_MEETING: return !story->zuro_met;
        case BASEMENT_SETUP: return !story->basement_setup;
        case PART_DONE:
        case PARTS_FINISHED: return story->basement_setup;
        case NONE: break;
    }
    return false;
}

std::unique_ptr<Cutscene> CutsceneTrigger::make_cutscene() const { return make(cutscene, get_tree(), owner_object(this)); }

std::unique_ptr<Cutscene> CutsceneTrigger::make(Kind kind, SceneTree* tree, const GenericObject* owner) {
    const std::string scene_name = scene_for(kind);
    if (scene_name.empty() || !SceneRegistry::has(scene_name)) {
        if (!scene_name.empty()) Log::print("CutsceneTrigger: no scene " + scene_name);
        return nullptr;
    }
    std::unique_ptr<Cutscene> out = SceneRegistry::instance_as<Cutscene>(scene_name);
    if (!out) return nullptr;
    Player* player = the_player();
    if (kind == ZURO_MEETING) {
        if (player) {
            out->set_cutscene_origin(player->get_global_position());
            out->actor_paths[0] = player->get_path();
        }
        // The companion is looked up by her name; without her the scene plays on its own.
        Node* root = tree ? tree->get_root() : nullptr;
        if (Node* companion = root ? root->find_child(kCompanionName) : nullptr) out->actor_paths[1] = companion->get_path();
    } else {
        auto* basement = dynamic_cast<Node2D*>(tree ? tree->get_first_node_in_group(Basement::kGroup) : nullptr);
        // Without a basement in the tree the scene keeps the origin it was built with.
        if (basement) out->set_cutscene_origin(basement->get_global_position());
    }
    // Of these ids, reward_id is what the scene hands to the player when it finishes.
    if ((kind == PART_DONE || kind == PARTS_FINISHED) && owner) {
        out->unlock_id = owner->unlock_id;
        out->reward_id = owner->reward_id;
    }
    // Comes after the origin is set, because the camera's first key is computed from it, and
    // before the scene enters the tree and its start clip plays.
    out->capture_positions();
    return out;
}

void CutsceneTrigger::_on_TriggerArea_body_entered(Node* body) {
    // Other bodies leave the trigger armed, since the return skips disable_area.
    if (cutscene == NONE || !dynamic_cast<Player*>(body)) return;
    if (condition_holds()) {
        if (std::unique_ptr<Cutscene> scene = make_cutscene()) {
            SceneTree* tree = get_tree();
            // A lambda that owned the unique_ptr could not be copied; the shared holder makes it
            // copyable while the scene still has one owner.
            auto shared = std::make_shared<std::unique_ptr<Cutscene>>(std::move(scene));
            tree->call_deferred(this, [this, shared] {
                // The player is looked up again when the call runs and is stopped before the scene
                // is added, so no action of his is in progress as it starts.
                if (Player* player = the_player()) player->exit_action_and_stop();
                add_child(std::move(*shared));
            });
        }
    }
    disable_area();
}

}  // namespace qm
