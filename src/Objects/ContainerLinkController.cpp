/*
 * Runs the open and close cycle of a container whose grid links with the player's inventory. The
 * constructor builds the grid, timers, area, animation and sound as children, and `_ready` wires
 * their signals. A touch on the root passes through `toggle_open` to `open_link`; the keys, the
 * hidden grid and the player leaving pass through `close_trigger` and `toggle_open` to
 * `close_link`. All of them go by the `open` flag, and every toggle that goes through restarts the
 * cool-down.
 */
#include "Objects/ContainerLinkController.h"

#include "Actor/Player.h"
#include "Actor/PlayerInteractionArea.h"
#include "GameWorldState.h"
#include "Objects/GenericInteractionArea.h"
#include "Objects/GenericObject.h"
#include "Objects/ProductionScene.h"
#include "UI/Inventory.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

ContainerLinkController::ContainerLinkController(const std::string& name, int cells) : Node(name) {
    inventory_ = add_child(std::make_unique<Inventory>());
    inventory_->set_size(cells);
    interact_cooldown_ = add_child(std::make_unique<Timer>("InteractCooldown", kInteractCooldownSeconds, true));
    validate_timer_ = add_child(std::make_unique<Timer>("ValidateTimer", kValidateSeconds, true));
    area_ = add_child(std::make_unique<GenericInteractionArea>());
    area_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kAreaRadius)));
    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    lid_sound_ = production_scene::add_sound(*this, "LidSound", production_scene::kLidSound);
}

std::unique_ptr<GenericObject> ContainerLinkController::make_root(const std::string& name, const std::string& group,
                                                                  int closed_frame) {
    auto root = std::make_unique<GenericObject>(name);
    root->add_to_group(group);
    root->interactable = true;
    root->important = true;
    auto* sprite = root->add_child(std::make_unique<Sprite>("Sprite"));
    sprite->set_texture(TextureCache::instance().get(kFixturesSheet));
    sprite->set_hframes(kFixturesColumns);
    sprite->set_vframes(kFixturesRows);
    sprite->set_frame(closed_frame);
    sprite->set_offset(kSpriteOffset);
    root->set_sprite(sprite);
    return root;
}

// Needed before the first toggle, which plays "open" by name. The frame changes halfway, at 0.1 of
// 0.2 seconds. Closing plays the same clip backwards, so it has to begin closed and end open.
void ContainerLinkController::build_lid(Sprite& sprite, int closed_frame, int open_frame) {
    Animation& lid = animation_->add_animation("open", kLidSeconds);
    const int frame = lid.add_value_track<int>(
        &sprite, "frame", [s = &sprite](const int& f) { s->set_frame(f); }, Animation::UpdateMode::Discrete);
    lid.add_key(frame, 0.0, closed_frame);
    lid.add_key(frame, kLidSeconds / 2.0, open_frame);
    // The lid's jolt squashes the whole container a little.
    const int squash = lid.add_value_track(CanvasProperties::scale(&sprite));
    lid.add_key(squash, 0.0, Vector2{1.0, 1.0});
    lid.add_key(squash, kLidSeconds / 2.0, kLidSquash);
    // Back at full size at both ends, so neither direction leaves the sprite squashed.
    lid.add_key(squash, kLidSeconds, Vector2{1.0, 1.0});
}

GenericObject* ContainerLinkController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

Node2D* ContainerLinkController::player_node() const {
    const GameWorldState* world = singleton<GameWorldState>();
    return world ? dynamic_cast<Node2D*>(world->player.get()) : nullptr;
}

PlayerInteractionArea* ContainerLinkController::player_area() const {
    auto* player = dynamic_cast<Player*>(player_node());
    return player ? player->get_interaction() : nullptr;
}

void ContainerLinkController::_ready() {
    if (GenericObject* r = root()) {
        r->interact.connect(this, [this] {
            if (!open) toggle_open(true);
        });
    }
    inventory_->hidden.connect(this, [this] { close_trigger(); });
    area_->player_area_exited.connect(this, [this] { close_trigger(); });
    inventory_->transfer_items.connect(this, [this](int from, int to) {
        if (!passes_transfers()) return;
        if (PlayerInteractionArea* area = player_area()) area->inventory_swap_transfer(from, to, inventory_);
    });
    // Catches a forced close that came while the grid ignored its close cool-down.
    validate_timer_->timeout.connect(this, [this] {
        // The flag is tested again because the cool-down (0.5 s) ends before this timer (0.6 s): a
        // container reopened in between must keep its grid.
        if (!open && inventory_->active) inventory_->ui_hide();
    });
}

void ContainerLinkController::_input(InputEvent& event) {
    if (!open) return;
    if (event.is_action_pressed("ui_inventory") || event.is_action_pressed("ui_cancel")) close_trigger();
}

void ContainerLinkController::close_trigger() {
    if (open) toggle_open(false, true);
}

void ContainerLinkController::toggle_open(bool flag, bool force) {
    // Forced closes pass even right after opening, so a player who walks off at once is not left
    // with an open grid.
    if (!interact_cooldown_->is_stopped() && !force) return;
    if (flag) {
        animation_->play("open");
        lid_sound_->play();
        open_link();
    } else {
        close_link(force);
    }
    interact_cooldown_->start();
}

void ContainerLinkController::open_link() {
    // The grid opens over the backpack; its cells fly out of the container.
    if (Node2D* player = player_node(); player && root()) {
        // A player at (100, 200) gets the grid at (100, 144).
        inventory_->set_global_position(player->get_global_position() + kGridAbovePlayer);
        inventory_->get_inventory_position()->set_global_position(root()->get_global_position());
    }
    inventory_->ui_show();
    open = true;
    if (PlayerInteractionArea* area = player_area()) area->connect_inventory(inventory_);
}

void ContainerLinkController::close_link(bool force) {
    // A forced close can arrive while already closed, through `close_window`. The lid and its
    // sound then stay still, but the grid is still told to hide.
    const bool was_open = open;
    // Down before the grid hides, so its `hidden` starts no second close.
    open = false;
    if (was_open) {
        animation_->play_backwards("open");
        lid_sound_->play();
    }
    inventory_->ui_hide();
    if (force) validate_timer_->start();
    // Unlinks only its own grid, so a late close cannot cut a link the player has since made with
    // another container.
    if (PlayerInteractionArea* area = player_area(); area && area->get_connected_inventory() == inventory_) {
        area->disconnect_inventory();
    }
}

}  // namespace qm
