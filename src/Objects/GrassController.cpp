/*
 * Builds the numbered grass scenes and drives the tuft in them. The controller hangs under a
 * GenericObject and works through that root's signals: a press only asks the root to destruct, and
 * the payout waits for the root's `destroyed` signal. Walking in takes a separate path, which puts
 * a sway material on the sprite and leaves it to a timer to take it off again.
 */
#include "Objects/GrassController.h"

#include "Effects/SwayShaders.h"
#include "Objects/GenericInteractionArea.h"
#include "Objects/GenericObject.h"
#include "Objects/ResourceRules.h"
#include "Objects/SceneParts.h"
#include "Utils/ItemIds.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"

namespace qm {

namespace {

constexpr const char* kSheet = "assets/objects/grass.png";
constexpr Vector2 kSheetAnchor{8.0, 12.0};
constexpr Vector2 kDropPosition{0.0, -2.0};
// The patch of the tuft a walker brushes through.
constexpr Vector2 kBrushExtents{6.0, 5.0};

// Scene numbers count from 1 and sheet frames from 0, so Grass1 shows frame 0 and Grass4 frame 3.
// The controller later finds "Sprite", "GenericInteractionArea" and "DropPosition" by these names,
// so a renamed child must be renamed in its lookups too.
std::unique_ptr<Node> make_grass(int n) {
    auto root = std::make_unique<GenericObject>("Grass" + std::to_string(n));
    root->add_to_group(GrassController::kGroup);
    root->interactable = true;
    root->destructable = true;
    root->add_child(SceneParts::sheet_sprite("Sprite", kSheet, GrassController::kSceneCount, 1, n - 1, kSheetAnchor));
    auto* area = root->add_child(std::make_unique<GenericInteractionArea>("GenericInteractionArea"));
    area->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle(kBrushExtents)));
    auto* controller = root->add_child(std::make_unique<GrassController>());
    controller->add_child(std::make_unique<Node2D>("DropPosition"))->set_position(kDropPosition);
    return root;
}

}  // namespace

GrassController::GrassController() : Node2D("GrassController") {
    elastic_timer_ = add_child(std::make_unique<Timer>("ElasticTimer", kElasticSeconds, true));
}

std::string GrassController::scene_name(int n) { return "src/Objects/Grass" + std::to_string(n); }

void GrassController::register_scenes() {
    // The factory copies `n`, because it runs after the loop variable is gone.
    for (int n = 1; n <= kSceneCount; ++n) SceneRegistry::add(scene_name(n), [n] { return make_grass(n); }, true);
}

// Null when the parent is missing or is not a GenericObject.
GenericObject* GrassController::get_root() const { return dynamic_cast<GenericObject*>(get_parent()); }

void GrassController::_ready() {
    GenericObject* root = get_root();
    if (!root) return;
    root->interact.connect(this, [this] { _on_Grass_interact(); });
    root->destroyed.connect(this, [this] { _on_Grass_destroyed(); });
    if (auto* area = root->get_node_as<GenericInteractionArea>("GenericInteractionArea")) {
        area->player_entered.connect(this, [this] { _on_GenericInteractionArea_player_entered(); });
    }
    elastic_timer_->timeout.connect(this, [this] { _on_ElasticTimer_timeout(); });
}

// No flag is kept for the sway: a material on the sprite is the state itself, so clearing the
// material also ends it here.
bool GrassController::is_swaying() const {
    const GenericObject* root = get_root();
    const Sprite* sprite = root ? root->get_node_as<Sprite>("Sprite") : nullptr;
    return sprite && sprite->get_material();
}

void GrassController::_on_GenericInteractionArea_player_entered() {
    GenericObject* root = get_root();
    auto* sprite = root ? root->get_node_as<Sprite>("Sprite") : nullptr;
    if (!sprite) return;
    // The random offset keeps neighbouring tufts from moving in step. Walking in again replaces
    // the material with one that has a new offset.
    sprite->set_material(SwayShaders::grass_material(kSwayHeight, kSwaySpeed, kSwayStrength,
                                                     Random::global().randf_range(0.0, kSwayOffsetRange)));
    elastic_timer_->start();
}

void GrassController::_on_ElasticTimer_timeout() {
    GenericObject* root = get_root();
    if (auto* sprite = root ? root->get_node_as<Sprite>("Sprite") : nullptr) sprite->set_material(nullptr);
}

// Nothing is dropped here. The fiber comes from `_on_Grass_destroyed`, which also covers a tuft
// destroyed without a press; a drop here as well would pay twice.
void GrassController::_on_Grass_interact() {
    if (GenericObject* root = get_root()) root->destruct();
}

// Must run while the controller still sits under its root, since the egg roll reads the root's
// position.
void GrassController::_on_Grass_destroyed() {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->drop();
    drop_fiber();
    ResourceRules::roll_surprise_egg(get_root()->get_global_position());
}

void GrassController::drop_fiber() {
    ResourceRules::add_foraging_exp(kFiberExp);
    const auto* marker = get_node_as<Node2D>("DropPosition");
    // Without the marker the fiber starts from the controller's own position.
    ResourceRules::drop(ItemIds::fiber_id, marker ? marker->get_global_position() : get_global_position(),
                        ResourceRules::Arrival::Thrown, this);
}

}  // namespace qm
