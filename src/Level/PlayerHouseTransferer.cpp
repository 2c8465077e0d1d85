/*
 * Changes a house's style in place while the tree is paused, behind a dark screen when there is a
 * fader. transition_by_id pauses and fades out, then transfer_by_id moves and copies the parts of
 * a freshly built style into the existing house, and a deferred sweep deals with the ground.
 * finish() waits for both the sweep and a minimum time, then unpauses and emits transfer_finished,
 * which brings the picture back. `transitioning` blocks a second start, and
 * notify_transition_timer tells the timer that the work is already done.
 */
#include "Level/PlayerHouseTransferer.h"

#include <algorithm>

#include "GameWorldState.h"
#include "Level/Houses/HouseGroundSweep.h"
#include "Level/Houses/HouseStyle.h"
#include "Level/PlayerHouse.h"
#include "Actor/Player.h"
#include "Objects/Door.h"
#include "Objects/GenericObject.h"
#include "UI/ScreenFader.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/Area.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

namespace {
constexpr int kDiggableSand = 1;
// A player asleep when the bed moves lies this far above the new bed.
constexpr Vector2 kSleeperAboveBed{0.0, -8.8};

// Moves every child of `from` under `to`, in order.
void move_children(Node& from, Node& to) {
    for (Node* child : from.get_children()) {
        std::unique_ptr<Node> taken = from.remove_child(child);
        to.add_child_node(std::move(taken));
    }
}

void copy_map(const TileMap& from, TileMap& to) {
    // Cleared first, or old cells outside the new style's shape would stay. The tileset goes in
    // before the cells that refer to it.
    to.clear();
    to.set_tileset(from.get_tileset());
    from.copy_cells_to(to);
}
}  // namespace

PlayerHouseTransferer::PlayerHouseTransferer() : Node(kName) {
    // The transition pauses the tree, and the timer must run on during it: if it stopped too, the
    // pause might never be lifted.
    set_process_mode(ProcessMode::Always);
    minimal_timer_ = add_child(std::make_unique<Timer>("MinimalTransitionTimer", kMinimalTransitionSeconds, true));
    sound_ = add_child(std::make_unique<AudioStreamPlayer>("ChangeSound"));
    sound_->load_stream(kChangeSound);
    sound_->set_bus("SFX");
    minimal_timer_->timeout.connect(this, [this] { _on_MinimalTransitionTimer_timeout(); });
    transfer_finished.connect(this, [this] { _on_transfer_finished(); });
}

void PlayerHouseTransferer::transition_by_id(PlayerHouse* house, const std::string& house_id) {
    SceneTree* tree = get_tree();
    // A request made during a running transition is dropped, not queued.
    if (transitioning || !house || !tree) return;
    tree->set_paused(true);
    transitioning = true;
    // The fade takes several frames and the house may be freed meanwhile. The weak reference
    // reveals that, and the transition then ends at once instead of leaving the game paused.
    const WeakRef<PlayerHouse> target(house);
    auto covered = [this, target, house_id] {
        // Started before the work, so the minimum time includes the transfer itself and the
        // deferred check finds the timer already running.
        minimal_timer_->start();
        sound_->play();
        if (PlayerHouse* h = target.get()) {
            transfer_by_id_and_sweep(h, house_id);
        } else {
            finish();
        }
    };
    ScreenFader* fader = singleton<ScreenFader>();
    if (!fader) {
        covered();
        return;
    }
    // Connected before the fade starts, and for one shot only; otherwise the end of a later fade
    // would run the swap again.
    fader->animation_finished.connect(this, covered, CONNECT_ONE_SHOT);
    fader->fade_out();
}

void PlayerHouseTransferer::transfer_by_id(PlayerHouse* house, const std::string& house_id) {
    if (!house) return;
    // A temporary house: its furniture and area shapes are moved out, its maps and positions
    // copied, and the rest is destroyed with it on return.
    std::unique_ptr<PlayerHouse> style = HouseStyle::for_id(house_id).make_house();
    // A house outside the tree is restyled without touching the registry of world objects.
    GameWorldState* registry = house->is_inside_tree() ? singleton<GameWorldState>() : nullptr;

    // Furniture: the old pieces go at once, so the style's keep their names for their records.
    for (Node* piece : house->get_furniture()->get_children()) piece->free();
    move_children(*style->get_furniture(), *house->get_furniture());
    if (registry) {
        // Done after the move, because the cells come from the pieces' global positions under this
        // house.
        for (Node* piece : house->get_furniture()->get_children()) {
            if (auto* placed = dynamic_cast<Node2D*>(piece); placed && piece->is_in_group(GenericObject::kGroup)) {
                registry->add_object(GameWorldState::world_to_map(placed->get_global_position()), piece);
            }
        }
    }

    // A tool already found is gone from the house: only the spots both sides have move.
    Node2D* tools = house->get_hidden_tools();
    Node2D* style_tools = style->get_hidden_tools();
    for (size_t i = 0; i < tools->get_child_count() && i < style_tools->get_child_count(); ++i) {
        auto* tool = dynamic_cast<Node2D*>(tools->get_child(i));
        const auto* spot = dynamic_cast<const Node2D*>(style_tools->get_child(i));
        if (tool && spot) tool->set_position(spot->get_position());
    }

    copy_map(*style->get_area_map(), *house->get_area_map());
    copy_map(*style->get_floor_map(), *house->get_floor_map());
    copy_map(*style->get_walls_map(), *house->get_walls_map());
    copy_map(*style->get_front_walls_map(), *house->get_front_walls_map());
    copy_map(*style->get_roof_map(), *house->get_roof_map());

    // The inside area: every convex piece of the style's plan.
    Area* inside = house->get_inside_area();
    for (Node* shape : inside->get_children()) shape->free();
    inside->set_position(style->get_inside_area()->get_position());
    move_children(*style->get_inside_area(), *inside);

    const Node2D* bed = house->get_node_as<Node2D>("Bed");
    // Remembered before the loop below moves the bed, to tell afterwards whether a sleeper has to
    // follow.
    const Vector2 bed_before = bed ? bed->get_position() : Vector2{};
    for (const char* name : PlayerHouse::kFixtureOrder) {
        auto* own = house->get_node_as<Node2D>(name);
        const auto* from = style->get_node_as<Node2D>(name);
        // A fixture missing on either side is passed over, so a destroyed plank does not return
        // with a new style.
        if (!own || !from) continue;
        const Vector2 old_position = own->get_position();
        // The registry files objects by cell, so a moved fixture's entry has to follow it. In a
        // house at (160, 96), a fixture going from (8, -8) to (24, -8) is moved from world
        // position (168, 88) to (184, 88).
        if (registry && own->is_in_group(GenericObject::kGroup) && old_position != from->get_position()) {
            const Vector2 origin = house->get_global_position();
            registry->move_object(GameWorldState::world_to_map(origin + old_position),
                                  GameWorldState::world_to_map(origin + from->get_position()), own);
        }
        own->set_position(from->get_position());
    }
    if (bed && bed->get_position() != bed_before && house->is_inside_tree()) {
        auto* sleeper = dynamic_cast<Player*>(house->get_tree()->get_first_node_in_group(Player::kGroup));
        // The bed's position is read after its move: a bed now at (200, 100) puts the sleeper at
        // (200, 91.2). A player who is awake stays put.
        if (sleeper && sleeper->sleeping) sleeper->set_global_position(bed->get_global_position() + kSleeperAboveBed);
    }
    auto* door = house->get_node_as<Door>("Door");
    if (const auto* style_door = style->get_node_as<Door>("Door"); door && style_door) door->set_sheet(style_door->get_sheet());

    house->house_id = style->house_id;
    house->house_size = style->house_size;
    house->base_offset = style->base_offset;
    house->connect_plank_path();
}

void PlayerHouseTransferer::transfer_by_id_and_sweep(PlayerHouse* house, const std::string& house_id) {
    if (!house) return;
    // Taken first, because the transfer replaces both the plan and the base_offset these cells are
    // worked out from.
    const std::vector<Vector2i> before = house->get_occupied_cells();
    transfer_by_id(house, house_id);
    SceneTree* tree = get_tree();
    if (!tree) return;
    // The ground is swept once this frame is over, the freed furniture gone.
    const WeakRef<PlayerHouse> target(house);
    tree->call_deferred(this, [this, target, before] {
        if (PlayerHouse* h = target.get()) sweep(h, before);
        // Whichever ends last calls finish(): if the minimum time is over, or the timer was never
        // started, it happens here; otherwise the flag leaves it to the timeout.
        if (minimal_timer_->is_stopped()) {
            finish();
        } else {
            notify_transition_timer = true;
        }
    });
}

void PlayerHouseTransferer::sweep(PlayerHouse* house, const std::vector<Vector2i>& occupied_before) {
    SceneTree* tree = get_tree();
    if (!tree) return;
    HouseGroundSweep ground(*tree);
    const std::vector<Vector2i> now = ground.run(*house);
    auto* sand = dynamic_cast<TileMap*>(tree->get_first_node_in_group("SandSurface"));
    if (!sand) return;
    for (const Vector2i& cell : occupied_before) {
        // Cells covered before and after are left alone. With (4, 4) and (5, 4) before and (5, 4)
        // and (6, 4) now, only (4, 4) turns back into diggable sand.
        if (std::find(now.begin(), now.end(), cell) != now.end()) continue;
        sand->set_cell(cell, kDiggableSand);
        sand->update_bitmask_area(cell);
    }
}

void PlayerHouseTransferer::finish() {
    // Unpaused before the signal, so listeners already run in a live tree.
    if (SceneTree* tree = get_tree()) tree->set_paused(false);
    transfer_finished.emit();
}

void PlayerHouseTransferer::_on_MinimalTransitionTimer_timeout() {
    // The sweep is not done yet, or there was no house left to sweep. In the first case the
    // deferred call will find the timer stopped and finish by itself.
    if (!notify_transition_timer) return;
    notify_transition_timer = false;
    finish();
}

void PlayerHouseTransferer::_on_transfer_finished() {
    // A transfer run without transition_by_id also ends in this signal, but it never faded out, so
    // there is nothing to fade in.
    if (!transitioning) return;
    if (ScreenFader* fader = singleton<ScreenFader>()) fader->fade_in();
    transitioning = false;
}

}  // namespace qm
