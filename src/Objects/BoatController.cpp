/*
 * Tracks who stands on the boat, moves that body with the hull's bob and leads the player through
 * the request to sail. The deck area feeds body_ontop_, the one body that bobs, and on_deck_, the
 * bodies holding a water-walk grant from this boat. The bow area starts a chain of travel timer,
 * checks, dialog question and confirmation timer, which ends in the level's travel signal. Each
 * timer or dialog callback looks up the level, player or storyline it needs afresh, since time has
 * passed.
 */
#include "Objects/BoatController.h"

#include "Actor/Player.h"
#include "Actor/PlayerLayers.h"
#include "GlobalModifiers.h"
#include "Level/DayCycle.h"
#include "Level/LandTileMap.h"
#include "Level/LevelGenerator.h"
#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "UI/ToolMenu.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "Utils/WaterWalkGrants.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

namespace {
constexpr int kOceanTile = 0;
constexpr int kRestFrame = 0;
// Besides being keyed in the clips, this frame is compared in play_bob to tell whether the hull is
// down.
constexpr int kLowFrame = 1;
// The three cells of open water under the hull, from the boat's cell.
constexpr Vector2i kWaterCells[] = {{0, 1}, {1, 1}, {2, 1}};
}  // namespace

BoatController::BoatController() : Node2D("BoatController") {
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    sprite_->set_hframes(kSheetFrames);
    sprite_->set_centered(false);
    // With centring off, the negative offset puts sheet pixel (8, 12) on the node's origin, which
    // is the landing cell's centre.
    sprite_->set_offset({-kAnchorX, -kAnchorY});

    spawn_ = add_child(std::make_unique<Node2D>("SpawnPosition"));
    spawn_->set_position({kSpawnX, kSpawnY});

    boat_area_ = add_child(std::make_unique<Area>("BoatArea"));
    // Centre (16, 16) with half sizes 24 and 8 covers x from -8 to 40 and y from 8 to 24, the same
    // box the rails enclose. Change these numbers together with the rail constants.
    boat_area_->set_position({kSpawnX, kSpawnY});
    boat_area_->set_collision_layer(0);
    boat_area_->set_collision_mask(PlayerLayers::kBodyBit);
    boat_area_->add_child(
        std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle({kDeckHalfWidth, kDeckHalfHeight})));

    travel_area_ = add_child(std::make_unique<Area>("TravelArea"));
    // The circle reaches from x 30 to 42, so its near edge is 14 pixels from the spawn point at x
    // 16.
    travel_area_->set_position({kTravelX, kTravelY});
    travel_area_->set_collision_layer(0);
    travel_area_->set_collision_mask(PlayerLayers::kBodyBit);
    travel_area_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kTravelRadius)));
    interaction_cooldown_ = add_child(std::make_unique<Timer>("InteractionCooldown", kInteractionCooldownSeconds, true));
    travel_timer_ = add_child(std::make_unique<Timer>("TravelTimer", kTravelSeconds, true));
    confirmation_timer_ = add_child(std::make_unique<Timer>("ConfirmationTimer", kConfirmationSeconds, true));

    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    // Frames are whole picture numbers, so the track switches between them and does not blend.
    auto frame_track = [this](Animation& clip) {
        return clip.add_value_track<int>(sprite_, "frame", [this](const int& f) { sprite_->set_frame(f); },
                                         Animation::UpdateMode::Discrete);
    };
    // Adds one bob: down at the start, up at half its length. Picture keys and method keys share
    // the same times, which keeps the body in step with the hull. The second bob of "arrive"
    // starts at 0.3, goes up at 0.45, and the third goes down again at 0.6.
    auto add_bob = [this](Animation& clip, int frames, int methods, double start, double length) {
        clip.add_key(frames, start, kLowFrame);
        clip.add_key(frames, start + length / 2.0, kRestFrame);
        clip.add_method_key(methods, start, "_wave_down", [this] { _wave_down(); });
        clip.add_method_key(methods, start + length / 2.0, "_wave_up", [this] { _wave_up(); });
    };
    Animation& float_clip = animation_->add_animation("float", kFloatSeconds, true);
    // The two tracks may be created in either order, as C++ does not fix the order of arguments;
    // add_bob works with the returned indices, so the order does not matter.
    add_bob(float_clip, frame_track(float_clip), float_clip.add_method_track(this), 0.0, kFloatSeconds);
    Animation& arrive = animation_->add_animation("arrive", kArriveBobSeconds * kArriveBobs, false);
    // Made once outside the loop, because all the bobs add their keys to the same two tracks.
    const int arrive_frames = frame_track(arrive);
    const int arrive_methods = arrive.add_method_track(this);
    for (int i = 0; i < kArriveBobs; ++i) add_bob(arrive, arrive_frames, arrive_methods, i * kArriveBobSeconds, kArriveBobSeconds);
    animation_->animation_finished.connect(this, [this](const std::string& name) {
        if (name == "arrive") play_float();
    });
}

void BoatController::_ready() {
    if (auto* root = dynamic_cast<GenericObject*>(get_parent())) root->set_sprite(sprite_);
    boat_area_->body_entered.connect(this, [this](Node* body) { _on_BoatArea_body_entered(body); });
    boat_area_->body_exited.connect(this, [this](Node* body) { _on_BoatArea_body_exited(body); });
    travel_area_->body_entered.connect(this, [this](Node* body) { _on_TravelArea_body_entered(body); });
    travel_area_->body_exited.connect(this, [this](Node* body) { _on_TravelArea_body_exited(body); });
    travel_timer_->timeout.connect(this, [this] { _on_TravelTimer_timeout(); });
    confirmation_timer_->timeout.connect(this, [this] { _on_ConfirmationTimer_timeout(); });
    play_float();
}

// Cells that already hold the ocean tile are skipped, so repeated calls change nothing there.
// Without an ocean map nothing is done at all, while a missing land or sand map skips just its own
// part.
void BoatController::ensure_on_water() {
    SceneTree* tree = get_tree();
    auto* root = dynamic_cast<Node2D*>(get_parent());
    if (!tree || !root) return;
    auto* ocean = dynamic_cast<TileMap*>(tree->get_first_node_in_group(LevelGenerator::kOceanGroup));
    auto* land = dynamic_cast<TileMap*>(tree->get_first_node_in_group(LandTileMap::kGroup));
    auto* sand = dynamic_cast<TileMap*>(tree->get_first_node_in_group(LevelGenerator::kSandGroup));
    if (!ocean) return;
    // Flooring keeps negative coordinates right: half a tile left of the origin is cell -1, where
    // plain truncation would give cell 0.
    const Vector2i cell = Vector2i::floored(root->get_global_position() / static_cast<double>(GameUtils::TILE_SIZE));
    for (const Vector2i& offset : kWaterCells) {
        const Vector2i at = cell + offset;
        if (ocean->get_cell(at) == kOceanTile) continue;
        ocean->set_cell(at, kOceanTile);
        ocean->update_bitmask_area(at);
        if (land) {
            land->set_cell(at, TileMap::INVALID_CELL);
            land->update_bitmask_area(at);
        }
        // Sand beside open water is shore, never diggable.
        for (const Vector2i& near : {at, at + Vector2i{1, 0}, at + Vector2i{-1, 0}, at + Vector2i{0, -1}, at + Vector2i{0, 1}}) {
            if (!sand) break;
            sand->set_cell(near, TileMap::INVALID_CELL);
            sand->update_bitmask_area(near);
        }
    }
}

BoatController::~BoatController() {
    // Bodies still on deck when the boat goes must give back the grants they got from it, as no
    // exit handler of this boat will do so later.
    for (const WeakRef<CollisionObject>& aboard : on_deck_) WaterWalkGrants::release(aboard.get());
}

void BoatController::board(CollisionObject* body) {
    // The flag describes the recorded body, and a new one arrives at its own height. If it boards
    // while the hull is down, the next upward step finds the flag already false and does not lift
    // it a pixel too far.
    if (body_ontop_.get() != body) body_low_ = false;
    body_ontop_ = body;
    if (auto* player = dynamic_cast<Player*>(body)) player->on_boat = true;
    // Being put aboard and then felt by the deck is still one stay on the boat: one grant.
    for (const WeakRef<CollisionObject>& aboard : on_deck_) {
        if (aboard.get() == body) return;
    }
    on_deck_.emplace_back(body);
    WaterWalkGrants::grant(body);
}

void BoatController::place_body_ontop(CollisionObject* body) {
    if (!body) return;
    // Registered before it is moved, so when the deck area later reports the same body, board
    // finds it in the list and takes no second grant.
    board(body);
    // The boat's rails lie on the bridges layer, so without this mask bit the body would walk
    // through them.
    body->set_collision_mask_bit(GameUtils::BRIDGES_BIT, true);
    body->set_global_position(spawn_->get_global_position());
}

void BoatController::_on_BoatArea_body_entered(Node* body) {
    // Only the player comes aboard by walking onto the deck; the pet following stays ashore.
    if (auto* player = dynamic_cast<Player*>(body)) board(player);
}

void BoatController::_on_BoatArea_body_exited(Node* body) {
    auto* object = dynamic_cast<Player*>(body);
    if (!object) return;
    // Forgetting the body here keeps later bobs from shifting a player who has gone ashore.
    if (body_ontop_.get() == object) body_ontop_ = nullptr;
    if (auto* player = dynamic_cast<Player*>(object)) player->on_boat = false;
    // The size tells whether this deck really held an entry for the player; releasing without one
    // would give back a grant this boat did not take.
    const auto before = on_deck_.size();
    std::erase_if(on_deck_, [object](const WeakRef<CollisionObject>& aboard) { return aboard.get() == object; });
    if (on_deck_.size() != before) WaterWalkGrants::release(object);
}

// --- the trip request ---

namespace {
// Without the modifiers the answer is false, so a true result also guarantees that they exist,
// which the payment step relies on.
bool free_trip_left() {
    const GlobalModifiers* mods = singleton<GlobalModifiers>();
    return mods && mods->free_travels_used < mods->free_travels_amount;
}
}  // namespace

void BoatController::_on_TravelArea_body_entered(Node* body) {
    // The pet following the player asks nothing.
    if (!dynamic_cast<Player*>(body)) return;
    Storyline* story = singleton<Storyline>();
    // An entry during the cool-down or a cutscene is dropped, not delayed: the player has to leave
    // the bow and enter again to be asked.
    if (!interaction_cooldown_->is_stopped() || (story && story->cutscene)) return;
    // Started before the disabled check, so stepping in and out cannot repeat that message faster
    // than every two seconds either.
    interaction_cooldown_->start();
    if (story && story->travel_disabled) {
        story->start_timeline("travel_disabled_message");
        return;
    }
    travel_timer_->start();
}

void BoatController::_on_TravelArea_body_exited(Node* body) {
    // Leaving within the second cancels the request before any check or question.
    if (dynamic_cast<Player*>(body)) travel_timer_->stop();
}

// Runs the checks in order and shows the first message that applies. Nothing is paid here:
// supplies are merely looked at, so answering no costs nothing.
void BoatController::_on_TravelTimer_timeout() {
    SceneTree* tree = get_tree();
    auto* player = dynamic_cast<Player*>(tree ? tree->get_first_node_in_group(Player::kGroup) : nullptr);
    if (!player) return;
    auto* level = dynamic_cast<LevelGenerator*>(tree->get_first_node_in_group(LevelGenerator::kGroup));
    Storyline* story = singleton<Storyline>();
    if (!story) return;
    // A missing level gets the same message as a disabled tool.
    if (!level || !player->get_tool_menu()->get_disabled().empty()) {
        story->start_timeline("boat_travel_no_tools");
        return;
    }
    // The way back from a temporary island is asked about before the hour and supply checks, so
    // neither can strand the player there.
    if (level->is_temporary()) {
        ask("boat_comeback_confirmation");
        return;
    }
    const DayCycle* clock = singleton<DayCycle>();
    // The limit itself still passes: at 20.0 the trip may start, just after it is too late.
    // Without a clock there is no limit.
    if (!ProjectSettings::is_debug_build() && clock && clock->get_day_position() > kLatestDepartureHour) {
        story->start_timeline("boat_travel_too_late");
        return;
    }
    if (!free_trip_left() && !player->has_travel_supplies()) {
        story->start_timeline("boat_travel_no_supplies");
        return;
    }
    ask("boat_travel_confirmation");
}

void BoatController::ask(const char* timeline) {
    Storyline* story = singleton<Storyline>();
    if (!story) return;
    // An answer left from an older question never counts for this one.
    story->set_dialog_variable("confirmation", "");
    // The dialog can end after the boat is gone, so its callback holds a weak reference and then
    // does nothing.
    const WeakRef<BoatController> self(this);
    story->start_timeline(timeline, [self] {
        if (BoatController* boat = self.get()) boat->_on_question_answered();
    });
}

void BoatController::_on_question_answered() {
    const Storyline* story = singleton<Storyline>();
    // Anything but "yes", including the empty value set before the question, ends the request
    // quietly.
    if (story && story->get_dialog_variable("confirmation") == "yes") confirmation_timer_->start();
}

void BoatController::_on_ConfirmationTimer_timeout() {
    SceneTree* tree = get_tree();
    auto* level = dynamic_cast<LevelGenerator*>(tree ? tree->get_first_node_in_group(LevelGenerator::kGroup) : nullptr);
    auto* player = dynamic_cast<Player*>(tree ? tree->get_first_node_in_group(Player::kGroup) : nullptr);
    if (!level || !player) return;
    // Sailing home from a temporary island is free; a trip from home uses up a free travel first
    // and touches the supplies only when none is left.
    if (!level->is_temporary()) {
        GlobalModifiers* mods = singleton<GlobalModifiers>();
        if (free_trip_left()) {
            ++mods->free_travels_used;
        } else if (!player->use_travel_supply()) {
            // The supplies left the backpack while the question was open.
            if (Storyline* story = singleton<Storyline>()) story->start_timeline("boat_travel_no_supplies");
            return;
        }
    }
    // Comes after the payment, since a failed one has already returned and must not start a trip.
    level->travel_to_new_island.emit();
}

void BoatController::play_float() { play_bob("float"); }

void BoatController::play_arrive() { play_bob("arrive"); }

// Both clips begin on the low frame, so this normally lowers the body at once. The clip's own
// _wave_down key for the same moment then finds no change to make.
void BoatController::play_bob(const char* clip) {
    animation_->play(clip);
    // A new clip shows its first frame at once; the body goes with it now, not a frame later.
    set_body_low(sprite_->get_frame() == kLowFrame);
}

void BoatController::_wave_up() { set_body_low(false); }

void BoatController::_wave_down() { set_body_low(true); }

void BoatController::set_body_low(bool low) {
    // A clip started mid-bob repeats a step; the body takes each step only once.
    if (low == body_low_) return;
    // Kept up to date even with nobody aboard; board clears it when a different body comes.
    body_low_ = low;
    // A relative step leaves the player free to walk on deck during the bob: one pixel down and
    // one up add up to zero wherever the body has moved.
    if (auto* body = body_ontop_.get()) body->set_position(body->get_position() + Vector2{0.0, low ? 1.0 : -1.0});
}

}  // namespace qm
