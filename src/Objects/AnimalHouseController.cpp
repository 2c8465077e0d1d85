/*
 * Manages the yard, the starting herd and the saved record of an animal house, leaving the kind of
 * animal to the derived class. A new house reads its record in _ready() and fills when the timer
 * fires; a restored one stops the timer and fills in a deferred call. Both routes end in
 * fill_once(), which lets only the first through. The build step must come before either, since it
 * creates the timer and connects the root's signals.
 */
#include "Objects/AnimalHouseController.h"

#include "Actor/FarmAnimal.h"
#include "Objects/GenericObject.h"
#include "Objects/PlaceableManagerInstancer.h"
#include "Objects/PlainConstructionController.h"
#include "Utils/GameUtils.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"

namespace qm {

AnimalHouseController::AnimalHouseController(std::string name, std::string item_id)
    : Node2D(std::move(name)), item_id_(std::move(item_id)) {}

void AnimalHouseController::build(GenericObject& r, const Vector2& walk_centre, const Vector2& walk_extents) {
    // The area is named by the controller's name: any name other than ChickenHouseController gets
    // CowWalkArea.
    walk_area_ = add_child(std::make_unique<Area>(get_name() == "ChickenHouseController" ? "ChickenWalkArea" : "CowWalkArea"));
    // Only a marker of the yard: it watches nothing and nobody sees it.
    walk_area_->set_collision_layer(0);
    walk_area_->set_collision_mask(0);
    walk_area_->set_monitoring(false);
    walk_area_->set_monitorable(false);
    walk_area_->set_position(walk_centre);
    walk_area_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle(walk_extents)));
    spawn_position_ = add_child(std::make_unique<Node2D>("SpawnPosition"));
    spawn_position_->set_position(walk_centre);
    auto_spawn_timer_ = add_child(std::make_unique<Timer>("AutoSpawnTimer", kAutoSpawnSeconds, true));
    auto_spawn_timer_->set_autostart(true);
    auto_spawn_timer_->timeout.connect(this, [this] { fill_once(); });
    // A restored house hears its record before it enters the tree.
    r.loaded.connect(this, [this] { on_loaded(); });
    r.about_to_save.connect(this, [this] {
        // Before its herd is out, the lists it read are still the herd.
        if (filled_) collect_lists();
        write_meta();
    });
    r.destroyed.connect(this, [this] {
        if (destroyed_) return;
        // Set before on_destroyed() runs, so a repeated signal does nothing and actors still
        // waiting in place() are not added.
        destroyed_ = true;
        auto_spawn_timer_->stop();
        on_destroyed();
    });
}

GenericObject* AnimalHouseController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

void AnimalHouseController::on_loaded() {
    restored_ = true;
    // Stopping alone would not be enough for a house still outside the tree: autostart would start
    // the timer on entry.
    auto_spawn_timer_->set_autostart(false);
    auto_spawn_timer_->stop();
    read_meta();
    // Outside the tree there is nothing to defer to; _ready() then schedules the fill because
    // restored_ is set.
    if (SceneTree* tree = get_tree()) tree->call_deferred(this, [this] { fill_once(); });
}

void AnimalHouseController::fill_once() {
    if (destroyed_ || filled_) return;
    // Marked before filling, so a request arriving while fill() runs cannot place a second herd.
    filled_ = true;
    fill();
}

void AnimalHouseController::_ready() {
    GenericObject* r = root();
    if (!r) return;
    if (auto* sprite = dynamic_cast<Sprite*>(r->get_node("Sprite"))) {
        PlainConstructionController::show_construction(*sprite, item_id_);
        const PlaceableManagerInstancer catalogue;
        sprite->set_offset(catalogue.construction_offset(item_id_) + catalogue.obj_offset(item_id_));
        r->set_sprite(sprite);
    }
    r->extended = PlaceableManagerInstancer::extended_cells(item_id_);
    // A new house leaves its herd to the timer. A restored one has already read its record in
    // on_loaded().
    if (!restored_) {
        read_meta();
        return;
    }
    // Restored before it entered the tree: its herd comes at the end of this frame.
    get_tree()->call_deferred(this, [this] { fill_once(); });
}

// The shape stores half sizes around its centre: centre (100, 50) with extents (30, 10) gives
// corner (70, 40) and size (60, 20). Without a shape the result is an empty rectangle at the
// area's position.
Rect2 AnimalHouseController::get_walk_area() const {
    const auto* shape = dynamic_cast<const CollisionShape*>(walk_area_->get_node("CollisionShape"));
    const Vector2 extents = shape ? shape->get_shape().get_extents() : Vector2{};
    return {walk_area_->get_global_position() - extents, extents * 2.0};
}

Node* AnimalHouseController::get_container() const {
    SceneTree* tree = get_tree();
    if (!tree) return nullptr;
    const std::vector<Node*> containers = tree->get_nodes_in_group(kContainerGroup);
    return containers.empty() ? nullptr : containers.back();
}

Vector2 AnimalHouseController::spawn_point() const {
    return GameUtils::randv_in_circle(spawn_position_->get_global_position(), kSpawnRadius);
}

void AnimalHouseController::prepare(FarmAnimal& animal, bool replace) const {
    animal.walk_area = get_walk_area();
    if (replace) animal.tween_appear = false;
}

// True means the actor is queued, not yet in the tree. Its position is set beforehand, converted
// to the container's local space when the container is a Node2D.
bool AnimalHouseController::place(std::unique_ptr<Node> actor, const Vector2& pos) {
    Node* container = get_container();
    SceneTree* tree = get_tree();
    if (!container || !tree) return false;
    if (auto* body = dynamic_cast<Node2D*>(actor.get())) {
        const auto* container_2d = dynamic_cast<const Node2D*>(container);
        body->set_position(container_2d ? container_2d->to_local(pos) : pos);
    }
    // The shared holder keeps the callback copyable, which a captured unique_ptr would not. If the
    // callback returns without moving the actor out, the actor is freed with the holder.
    auto pending = std::make_shared<std::unique_ptr<Node>>(std::move(actor));
    // The container may be freed before the deferred call runs, so it is looked up again through a
    // weak reference.
    WeakRef<Node> into(container);
    tree->call_deferred(this, [this, pending, into] {
        // A house taken down meanwhile places nothing.
        if (destroyed_ || !*pending) return;
        if (Node* target = into.get()) target->add_child_node(std::move(*pending));
    });
    return true;
}

}  // namespace qm
