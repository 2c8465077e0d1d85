/*
 * Builds the cellar room in code and carries the player in and out of it. A trip goes through
 * start_trip, which takes control from the player and fades out, then through an arrival step that
 * moves the player and starts the transition timer, whose timeout fades in and gives control back.
 * The inside flag, set on arrival, tells that timeout which way the world is switched: weather,
 * clock, clouds and sound buses. The constructor lays out tiles and nodes before it furnishes
 * them, and _ready connects the signals. Story flags decide when the scaffolding and the
 * companion's scenes appear.
 */
#include "Level/Basement.h"

#include "Actor/Player.h"
#include "Actor/ZuroController.h"
#include "GameWorldState.h"
#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "Level/Storyline.h"
#include "Actor/Cutscenes/CutsceneTrigger.h"
#include "Objects/BasementEntranceController.h"
#include "Objects/ChalkBoardController.h"
#include "Objects/MachineBuilderController.h"
#include "Objects/MachineScaffolding.h"
#include "Objects/SupplyCrateController.h"
#include "Objects/FixtureAreas.h"
#include "Objects/GenericObject.h"
#include "UI/ScreenFader.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/CanvasItem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/VisibilityNotifier2D.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileSet.h"

namespace qm {

namespace {
constexpr const char* kOpenSound = "assets/sounds/world/basement_open.wav";
constexpr const char* kCloseSound = "assets/sounds/world/basement_close.wav";
// Names of child nodes, not of tree groups: set_drawn looks each up below the room, so they have
// to match the names given in the constructor.
constexpr const char* kDrawingGroups[] = {"Floor", "Walls", "Supplies", "ChalkBoards", "LunasRoom", "Machine"};
constexpr const char* kEnvironmentSoundGroup = "EnvironmentSound";
// Tiles of the basement sheet (docs/art.md).
enum CellarTile { FLOOR = 0, FLOOR_CRACK = 1, WALL = 2, WALL_LAMP = 3, WALL_LEFT = 4, WALL_RIGHT = 5, STAIRS = 6,
                  SHELF = 7, BARREL = 8, CRATES = 9, RUG = 10, SIDE_LEFT = 12, SIDE_RIGHT = 13 };
constexpr double kTile = 16.0;
const TilePolygon kFullCell{{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}};

// The middle of a cell in room coordinates: cell (1, 1) gives (24, 24) with tiles of 16.
Vector2 room_cell(int x, int y) { return {x * kTile + kTile / 2.0, y * kTile + kTile / 2.0}; }

// The tile set for everything that blocks the way. It is a copy, because Floor and LunasRoom use
// the shared set and must stay free of these collisions. It is made once and used by both Walls
// and Supplies; without the shared set it is simply empty.
std::shared_ptr<TileSet> solid_walls() {
    static const std::shared_ptr<TileSet> set = [] {
        const std::shared_ptr<TileSet> shared = TileSet::get_data(Basement::kTiles);
        auto copy = shared ? std::make_shared<TileSet>(*shared) : std::make_shared<TileSet>();
        for (int tile : {WALL, WALL_LAMP, WALL_LEFT, WALL_RIGHT, SIDE_LEFT, SIDE_RIGHT, SHELF, BARREL, CRATES}) {
            if (copy->has_tile(tile)) copy->set_collision(tile, {kFullCell});
        }
        return copy;
    }();
    return set;
}

// Null while there is no world state, no player, or a node there that is not a Player, so callers
// test it before use.
Player* the_player() {
    const GameWorldState* world = singleton<GameWorldState>();
    return world ? dynamic_cast<Player*>(world->player.get()) : nullptr;
}
}  // namespace

Basement::Basement() : Node2D("Basement") {
    add_to_group(kGroup);
    auto* floor = add_child(std::make_unique<TileMap>("Floor"));
    floor->set_tileset(TileSet::get_data(kTiles));
    floor->set_collision_layer(0);
    floor->set_z_index(-1);
    auto* walls = add_child(std::make_unique<TileMap>("Walls"));
    walls->set_tileset(solid_walls());
    walls->set_cell_y_sort(true);
    for (int y = 0; y < kRoomHeight; ++y) {
        for (int x = 0; x < kRoomWidth; ++x) {
            const bool side = x == 0 || x == kRoomWidth - 1;
            if (y == 0) {
                // Corners are chosen before lamps; between them a lamp hangs in every fourth
                // column, at 2, 6, 10 and so on.
                walls->set_cell(x, y, x == 0 ? WALL_LEFT : x == kRoomWidth - 1 ? WALL_RIGHT : (x % 4 == 2 ? WALL_LAMP : WALL));
            } else if (y == kRoomHeight - 1 && x != kStairsColumn) {
                // The stairs column is left open in the bottom row, so the player can reach the
                // exit through the wall.
                walls->set_cell(x, y, WALL);
            } else if (side) {
                // The side walls are thin: the flagstones show beside them.
                walls->set_cell(x, y, x == 0 ? SIDE_LEFT : SIDE_RIGHT);
                floor->set_cell(x, y, FLOOR);
            } else {
                // A fixed formula scatters the cracks, so the room looks the same each time it is
                // built: cell (3, 4) gives 21 + 12 = 33, a multiple of 11, and is cracked.
                floor->set_cell(x, y, (x * 7 + y * 3) % 11 == 0 ? FLOOR_CRACK : FLOOR);
            }
        }
    }
    // Set after the loops, which would otherwise put a plain flagstone over the stairs.
    floor->set_cell(kStairsColumn, kRoomHeight - 1, STAIRS);
    // Supplies along the back wall, the companion's corner with its rug, the machine's corner.
    auto* supplies = add_child(std::make_unique<TileMap>("Supplies"));
    supplies->set_tileset(solid_walls());
    for (const auto& [x, tile] : {std::pair{1, SHELF}, std::pair{2, BARREL}, std::pair{3, CRATES}}) supplies->set_cell(x, 1, tile);
    add_child(std::make_unique<Node2D>("ChalkBoards"));
    auto* lunas_room = add_child(std::make_unique<TileMap>("LunasRoom"));
    lunas_room->set_tileset(TileSet::get_data(kTiles));
    lunas_room->set_collision_layer(0);
    lunas_room->set_z_index(-1);
    for (int x = 15; x < 18; ++x) lunas_room->set_cell(x, 5, RUG);
    add_child(std::make_unique<Node2D>("Machine"));
    auto* characters = add_child(std::make_unique<Node2D>("Characters"));
    auto* walk = characters->add_child(std::make_unique<Area>("ZuroWalkArea"));
    walk->set_collision_layer(0);
    // With no layer and no mask this area takes part in no collisions; it only carries the shape
    // of the floor the companion may walk on.
    walk->set_collision_mask(0);
    // Both calls look up or fill nodes made above, such as Machine, Supplies, ChalkBoards and
    // Characters, so they have to come after them.
    furnish();
    add_companion(characters, walk);

    spawn_ = add_child(std::make_unique<Node2D>("PlayerSpawnPosition"));
    spawn_->set_position(room_cell(kStairsColumn, kRoomHeight - 3));
    open_sound_ = add_child(std::make_unique<AudioStreamPlayer>("BasementOpen"));
    open_sound_->load_stream(kOpenSound);
    open_sound_->set_bus("SFX");
    close_sound_ = add_child(std::make_unique<AudioStreamPlayer>("BasementClose"));
    close_sound_->load_stream(kCloseSound);
    close_sound_->set_bus("SFX");
    transition_timer_ = add_child(std::make_unique<Timer>("TransitionTimer", kTransitionSeconds, true));
    // The timeout of this timer ends a trip and gives control back, so it has to run on even while
    // the tree is paused.
    transition_timer_->set_process_mode(ProcessMode::Always);

    exit_ = add_child(std::make_unique<GenericObject>("Exit"));
    exit_->interactable = true;
    // The room makes its own exit each time, so the exit is kept out of the group of saved nodes.
    exit_->remove_from_group("Persist");
    exit_->set_position(room_cell(kStairsColumn, kRoomHeight - 1));
    exit_timer_ = exit_->add_child(std::make_unique<Timer>("ExitTimer", kExitSeconds, true));
    exit_area_ = add_child(std::make_unique<Area>("ExitArea"));
    exit_area_->set_collision_layer(0);
    exit_area_->set_collision_mask(FixtureAreas::kWalkersMask);
    // Half a tile above the middle of the stairs cell, which puts the area on the edge where the
    // stairs meet the room.
    exit_area_->set_position(room_cell(kStairsColumn, kRoomHeight - 1) + Vector2{0.0, -kTile / 2.0});
    exit_area_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle({kTile / 2.0, kTile / 4.0})));
    notifier_ = add_child(std::make_unique<VisibilityNotifier2D>());
    // Covers the whole room, so the drawing is switched on as soon as some part of it comes on
    // screen.
    notifier_->set_rect(Rect2(0.0, 0.0, kRoomWidth * kTile, kRoomHeight * kTile));
}

// The restoration: the machine with its scaffolding, a crate and its board for each bundle,
// the meeting trigger across the room and the set-up trigger over its floor.
void Basement::furnish() {
    auto* machine = get_node_as<Node2D>("Machine");
    machine->set_position(kMachineAt);
    machine_ = machine->add_child(MachineBuilderController::make_machine());
    scaffolding_ = machine->add_child(std::make_unique<MachineScaffolding>());
    auto* supplies = get_node("Supplies");
    auto* boards = get_node("ChalkBoards");
    for (const CratePlace& place : kCrates) {
        // A crate and its board share the bundle, which ties them together; the board stands one
        // cell to the right of the crate.
        GenericObject* crate = supplies->add_child(SupplyCrateController::make_crate(place.bundle, place.part, place.reward));
        crate->add_to_group("CrateRoom" + std::to_string(place.room) + "Group");
        crate->set_position(room_cell(place.x, place.y));
        GenericObject* board = boards->add_child(ChalkBoardController::make_board(place.bundle));
        board->add_to_group("ChalkBoardRoom" + std::to_string(place.room) + "Group");
        board->set_position(room_cell(place.x + 1, place.y));
    }
    auto* characters = get_node("Characters");
    meeting_trigger_ = characters->add_child(
        std::make_unique<CutsceneTrigger>("ZuroMeetingCutsceneTrigger", CutsceneTrigger::ZURO_MEETING, kMeetingExtents));
    meeting_trigger_->set_position(kMeetingAt);
    setup_trigger_ = add_child(std::make_unique<CutsceneTrigger>(
        "BasementSetupCutsceneTrigger", CutsceneTrigger::BASEMENT_SETUP,
        Vector2{(kRoomWidth - 2) * kTile / 2.0, (kRoomHeight - 2) * kTile / 2.0}));
    setup_trigger_->add_to_group(kSetupTriggerGroup);
    setup_trigger_->set_position(kRoomsCentre);
    // Starts switched off, so walking over the floor does not set off the set-up scene from the
    // beginning.
    setup_trigger_->enabled = false;
}

// Reveals the crates and boards that are still hidden and leaves the others alone, so calling it
// again does no harm. The scaffolding follows its own conditions in check_machine_state.
void Basement::show_furnishing() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    for (const char* group : {"SupplyCrate", "ChalkBoard"}) {
        for (Node* n : tree->get_nodes_in_group(group)) {
            if (auto* object = dynamic_cast<GenericObject*>(n); object && object->hidden) object->disable_hidden();
        }
    }
    check_machine_state();
}

// The companion: her corner's anchor by the rug, the open floor she strolls on, and her.
void Basement::add_companion(Node2D* characters, Area* walk_area) {
    walk_area->set_position(kZuroWalkCentre);
    walk_area->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle(kZuroWalkExtents)));
    auto* anchor = characters->add_child(std::make_unique<Node2D>("ZuroAnchor"));
    anchor->set_position(room_cell(kZuroAnchorCell.x, kZuroAnchorCell.y));
    std::unique_ptr<Node> zuro = SceneRegistry::instance(ZuroController::kSceneName);
    // Anchor and companion have the same parent, so the local position can be taken over as it is.
    // It is set before ownership passes to the tree.
    if (auto* body = dynamic_cast<Node2D*>(zuro.get())) body->set_position(anchor->get_position());
    // If the scene cannot be made, the room does without her; check_zuro_presence copes with
    // finding nobody.
    if (zuro) characters->add_child_node(std::move(zuro));
}

void Basement::_ready() {
    transition_timer_->timeout.connect(this, [this] { _on_TransitionTimer_timeout(); });
    exit_->interact.connect(this, [this] { _on_Exit_interact(); });
    exit_timer_->timeout.connect(this, [this] { exit_basement(); });
    exit_area_->body_entered.connect(this, [this](Node* body) { _on_ExitArea_body_entered(body); });
    exit_area_->body_exited.connect(this, [this](Node* body) { _on_ExitArea_body_exited(body); });
    notifier_->screen_entered.connect(this, [this] { set_drawn(true); });
    notifier_->screen_exited.connect(this, [this] { set_drawn(false); });
    // Starts undrawn; the notifier's first screen_entered brings the drawing up.
    set_drawn(false);
    // Looks upwards for the nearest level generator, because the triggers can only be given back
    // once loading has ended. Without such an ancestor nothing is connected.
    for (Node* n = get_parent(); n; n = n->get_parent()) {
        if (auto* level = dynamic_cast<LevelGenerator*>(n)) {
            level->end_loading.connect(this, [this] { restore_crate_triggers(); });
            break;
        }
    }
}

// Triggers are not saved: a crate completed before the save whose part was not revealed yet
// (the forced rest or the morning save can fall in between) gets its trigger back.
void Basement::restore_crate_triggers() {
    // Looked up once for all crates. It may be null and is passed on as it is.
    const auto* builder = machine_->get_node_as<MachineBuilderController>(MachineBuilderController::kNodeName);
    for (Node* crate : get_node("Supplies")->get_children()) {
        if (auto* controller = crate->get_node_as<SupplyCrateController>(SupplyCrateController::kNodeName)) {
            controller->restore_trigger(builder);
        }
    }
}

// Hides only the drawing. The exit, its area, the timers and the characters are not in the list,
// so the room goes on working off screen.
void Basement::set_drawn(bool on) {
    for (const char* name : kDrawingGroups) {
        if (auto* item = get_node_as<CanvasItem>(name)) item->set_visible(on);
    }
}

// The first half of a trip, the same in both directions. What it takes away, pausing and the
// player's control, comes back only in _on_TransitionTimer_timeout, so every arrive function has
// to start the transition timer.
void Basement::start_trip(std::function<void()> arrive) {
    if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = true;
    open_sound_->set_pitch_scale(Random::global().randf_range(kPitchLow, kPitchHigh));
    open_sound_->play();
    if (Player* player = the_player()) player->enter_action();
    ScreenFader* fader = singleton<ScreenFader>();
    if (!fader) {
        // Without a fader the trip still completes, only without the fade, so the player is not
        // left locked.
        arrive();
        return;
    }
    // Connected before the fade starts, so its end cannot be missed, and for one shot only, or a
    // later fade would move the player again.
    fader->animation_finished.connect(this, std::move(arrive), CONNECT_ONE_SHOT);
    fader->fade_out(kFadeSeconds);
}

void Basement::enter_basement() {
    // Done before the fade, so a scaffolding that is due already stands when the room comes into
    // view.
    check_machine_state();
    start_trip([this] {
        if (Player* player = the_player()) player->set_global_position(spawn_->get_global_position());
        // Set only once the screen is dark; until then the player still counts as outside.
        inside = true;
        exiting = false;
        transition_timer_->start();
    });
}

void Basement::exit_basement() {
    // The way up can be asked for by using the exit and by standing on the stairs. The flag lets
    // the first request through and ignores the rest until arrival.
    if (exiting) return;
    exiting = true;
    // Where the way up leads is read as it starts.
    Vector2 target = get_global_position();
    SceneTree* tree = get_tree();
    Node* entrance = tree ? tree->get_first_node_in_group(BasementEntranceController::kGroup) : nullptr;
    if (auto* controller = entrance ? entrance->get_node_as<BasementEntranceController>(BasementEntranceController::kNodeName) : nullptr) {
        target = controller->get_spawn_position()->get_global_position();
    }
    // The target is captured by value, since this runs after exit_basement has returned.
    start_trip([this, target] {
        if (Player* player = the_player()) player->set_global_position(target);
        inside = false;
        exiting = false;
        transition_timer_->start();
    });
}

// The second half of a trip: fades in, undoes the locks of start_trip and then switches the world
// to the side the player arrived on.
void Basement::_on_TransitionTimer_timeout() {
    if (ScreenFader* fader = singleton<ScreenFader>()) fader->fade_in(kFadeSeconds);
    if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = false;
    Player* player = the_player();
    if (player) player->exit_action();
    close_sound_->set_pitch_scale(Random::global().randf_range(kPitchLow, kPitchHigh));
    close_sound_->play();
    if (!inside) {
        switch_outside();
        return;
    }
    switch_inside();
}

// Puts the game into the inside state without fade, sound or timer. The player is not moved here,
// so the position has to be right already.
void Basement::arrive_inside() {
    inside = true;
    exiting = false;
    switch_inside();
}

void Basement::switch_inside() {
    Player* player = the_player();
    if (Weather* weather = singleton<Weather>()) weather->enter_basement();
    if (DayCycle* clock = singleton<DayCycle>()) clock->enter_basement();
    SceneTree* tree = get_tree();
    for (Node* n : tree->get_nodes_in_group("Clouds")) {
        if (auto* cloud = dynamic_cast<CanvasItem*>(n)) cloud->set_visible(false);
    }
    // Outdoor sounds keep playing but go through another bus; switch_outside sends them back to
    // Ambience.
    for (Node* n : tree->get_nodes_in_group(kEnvironmentSoundGroup)) {
        if (auto* sound = dynamic_cast<AudioStreamPlayer*>(n)) sound->set_bus("Indoors");
    }
    if (player) player->update_blend_position({0.0, 1.0});
    // Asked on every arrival, after weather and clock have switched, so that a scene about the
    // companion starts in the finished room.
    check_zuro_presence();
}

void Basement::switch_outside() {
    if (Weather* weather = singleton<Weather>()) weather->exit_basement();
    if (DayCycle* clock = singleton<DayCycle>()) clock->exit_basement();
    SceneTree* tree = get_tree();
    // Weather and clock need no tree, so they are told first and leave the cellar even without
    // one.
    if (!tree) return;
    for (Node* n : tree->get_nodes_in_group("Clouds")) {
        if (auto* cloud = dynamic_cast<CanvasItem*>(n)) cloud->set_visible(true);
    }
    for (Node* n : tree->get_nodes_in_group(kEnvironmentSoundGroup)) {
        if (auto* sound = dynamic_cast<AudioStreamPlayer*>(n)) sound->set_bus("Ambience");
    }
    // Each entrance is put back here, so this also happens when the cellar is left without a trip.
    for (Node* n : tree->get_nodes_in_group(BasementEntranceController::kGroup)) {
        if (auto* controller = n->get_node_as<BasementEntranceController>(BasementEntranceController::kNodeName)) controller->roll_back();
    }
}

// The counterpart of arrive_inside: switches the world back without a fade and leaves the player's
// position alone. Outside the cellar it does nothing.
void Basement::leave_at_once() {
    if (!inside) return;
    inside = false;
    exiting = false;
    switch_outside();
}

Vector2 Basement::pick_lightning_position() {
    Random& random = Random::global();
    const Vector2 centre = get_global_position() + kLightningCentre;
    // Both axes are drawn separately, so the points fill a square around the centre, not a circle.
    return centre + Vector2{random.randf_range(-kLightningReach, kLightningReach), random.randf_range(-kLightningReach, kLightningReach)};
}

void Basement::check_machine_state() {
    const Storyline* story = singleton<Storyline>();
    const auto* builder = machine_->get_node_as<MachineBuilderController>(MachineBuilderController::kNodeName);
    // A machine without a builder counts as not fully built, so the scaffolding still appears.
    // This only ever reveals it; calling again once it is shown changes nothing.
    if (story && story->basement_setup && scaffolding_->hidden && !(builder && builder->is_fully_built())) {
        scaffolding_->disable_hidden();
    }
}

void Basement::check_zuro_presence() {
    Storyline* story = singleton<Storyline>();
    if (!story) return;
    if (story->zuro_met) {
        // After the meeting its trigger has no more use, so crossing the room cannot start that
        // scene again.
        meeting_trigger_->disable_area();
    }
    SceneTree* tree = get_tree();
    auto* zuro = dynamic_cast<CanvasItem*>(tree ? tree->get_first_node_in_group("Zuro") : nullptr);
    // Only someone the player has met can be missed.
    if (story->zuro_met && zuro && !zuro->is_visible() && !zuro_gone_checked) {
        // Marked before the timeline starts, so later arrivals do not begin it again while the
        // flag stays set.
        zuro_gone_checked = true;
        story->start_timeline("zuro_gone");
    }
}

void Basement::_on_Exit_interact() { exit_basement(); }

void Basement::_on_ExitArea_body_entered(Node* body) {
    // The companion walking by the stairs sends nobody up.
    if (dynamic_cast<Player*>(body)) exit_timer_->start();
}

void Basement::_on_ExitArea_body_exited(Node* body) {
    // Stepping off in time cancels the count, so merely brushing past the stairs does not lead
    // outside.
    if (dynamic_cast<Player*>(body)) exit_timer_->stop();
}

}  // namespace qm
