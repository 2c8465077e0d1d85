#include "Objects/ChestController.h"

#include <memory>

#include "Actor/Player.h"
#include "Actor/PlayerInteractionArea.h"
#include "GameWorldState.h"
#include "Objects/GenericInteractionArea.h"
#include "Objects/GenericObject.h"
#include "UI/Inventory.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

ChestController::ChestController() : Node("ChestController") {
    inventory_ = add_child(std::make_unique<Inventory>());
    inventory_->set_size(kCells);
    interact_cooldown_ = add_child(std::make_unique<Timer>("InteractCooldown", kInteractCooldownSeconds, true));
    validation_timer_ = add_child(std::make_unique<Timer>("ValidationTimer", kValidationSeconds, true));
    area_ = add_child(std::make_unique<GenericInteractionArea>());
    area_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kAreaRadius)));
}

void ChestController::register_scene() {
    SceneRegistry::add(
        kSceneName,
        [] {
            auto root = std::make_unique<GenericObject>("Chest");
            root->add_to_group(kGroup);
            root->interactable = true;
            root->important = true;
            auto* sprite = root->add_child(std::make_unique<Sprite>("Sprite"));
            sprite->set_texture(TextureCache::instance().get(kSheet));
            sprite->set_hframes(kSheetColumns);
            sprite->set_vframes(kSheetRows);
            sprite->set_frame(kClosedFrame);
            sprite->set_offset(kSpriteOffset);
            root->set_sprite(sprite);
            root->add_child(std::make_unique<ChestController>());
            return root;
        },
        true);
}

GenericObject* ChestController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

Node2D* ChestController::player_node() const {
    const GameWorldState* world = singleton<GameWorldState>();
    return world ? dynamic_cast<Node2D*>(world->player.get()) : nullptr;
}

PlayerInteractionArea* ChestController::player_area() const {
    auto* player = dynamic_cast<Player*>(player_node());
    return player ? player->get_interaction() : nullptr;
}

void ChestController::_ready() {
    if (GenericObject* r = root()) r->interact.connect(this, [this] { toggle_open(true); });
    inventory_->hidden.connect(this, [this] { toggle_open(false); });
    area_->player_area_exited.connect(this, [this] { toggle_open(false); });
    inventory_->transfer_items.connect(this, [this](int from, int to) {
        if (PlayerInteractionArea* area = player_area()) area->inventory_swap_transfer(from, to, inventory_);
    });
    validation_timer_->timeout.connect(this, [this] {
        if (!open && inventory_->active) inventory_->ui_hide();
    });
}

void ChestController::_input(InputEvent& event) {
    if (!open) return;
    if (event.is_action_pressed("ui_inventory") || event.is_action_pressed("ui_cancel")) toggle_open(false);
}

void ChestController::set_lid(bool opened) {
    if (GenericObject* r = root()) {
        if (Sprite* sprite = r->get_sprite()) sprite->set_frame(opened ? kOpenFrame : kClosedFrame);
    }
}

void ChestController::toggle_open(bool flag, bool force) {
    if (!interact_cooldown_->is_stopped() && !force) return;
    if (flag == open && !force) return;
    if (flag) {
        set_lid(true);
        // The grid opens over the backpack; its cells fly out of the chest.
        if (Node2D* player = player_node(); player && root()) {
            inventory_->set_global_position(player->get_global_position() + kGridAbovePlayer);
            inventory_->get_inventory_position()->set_global_position(root()->get_global_position());
        }
        inventory_->get_interact_cooldown()->stop();
        inventory_->ui_show();
        open = true;
        if (PlayerInteractionArea* area = player_area()) area->connect_inventory(inventory_);
    } else {
        set_lid(false);
        open = false;
        inventory_->get_close_cooldown()->stop();
        inventory_->ui_hide();
        if (PlayerInteractionArea* area = player_area(); area && area->get_connected_inventory() == inventory_) {
            area->disconnect_inventory();
        }
        if (force) validation_timer_->start();
    }
    interact_cooldown_->start();
}

}  // namespace qm
