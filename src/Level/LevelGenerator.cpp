/*
 * Builds the island level's node tree, connects its signals and brings the level up in one of two
 * ways: generated from a seed or restored from a saved record. A new world runs from init_world
 * through the world generator and its finished signal to hide_loading, which emits end_loading.
 * persist_save and persist_load share one set of keys, and the load works out again what follows
 * from the maps, such as isle numbers and borders. Singletons are looked up at the point of use
 * and checked for null, so the level also runs without them.
 */
#include "UI/CodexButton.h"
#include "UI/ControlHints.h"
#include "Utils/DebugConsole.h"
#include "Utils/DebugConsoleCommandHandler.h"
#include "Level/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "Actor/Cutscenes/ArriveToIslandCutscene.h"
#include "Actor/Cutscenes/CutsceneDebugRoad.h"
#include "Actor/Cutscenes/StoryCutscenes.h"
#include "Actor/Player.h"
#include "Actor/PlayerCamera.h"
#include "Actor/Stats.h"
#include "Level/BoatHelper.h"
#include "Level/Clouds.h"
#include "Level/Crickets.h"
#include "Level/FarmAnimalsDebugYard.h"
#include "Level/CollisionTileChecker.h"
#include "Level/DayCycle.h"
#include "Level/DiggableHelper.h"
#include "Level/FencesGenerator.h"
#include "Level/FencesTileMap.h"
#include "Level/FishManager.h"
#include "Level/FoliageGenerator.h"
#include "Level/GeneratorHelpers.h"
#include "Level/LandDebrisGenerator.h"
#include "Level/LandTileMap.h"
#include "Level/LevelMusicPlayer.h"
#include "Level/LevelCycleHelper.h"
#include "Level/LevelTileSets.h"
#include "Level/PlantsManager.h"
#include "Level/Basement.h"
#include "Level/PlayerHouse.h"
#include "Level/PlayerHouseTransferer.h"
#include "Level/TreesGenerator.h"
#include "Level/SandTileMap.h"
#include "Level/SandWateredTileMap.h"
#include "Level/SkyParticipants.h"
#include "Level/StoryTimeline.h"
#include "Level/Storyline.h"
#include "Level/WaterObjectsGenerator.h"
#include "Level/WorldGenerator.h"
#include "Objects/Boat.h"
#include "Objects/BoatController.h"
#include "Objects/PlaceableManager.h"
#include "UI/Loading.h"
#include "UI/Tutorial.h"
#include "UI/PlayerLevelStats.h"
#include "UI/ScreenFader.h"
#include "UI/Settings.h"
#include "UI/Inventory.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "GameWorldState.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/ValueText.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/YSort.h"

namespace qm {

namespace {
// The diggable-ground overlay of debug runs.
const Color kDiggableTint{1.0, 0.0, 0.0, 0.3};
// Higher than kHudLayer, so the loading screen covers the tap hints as well.
constexpr int kLoadingLayer = 100;
// The tap hints, above the sky and the weather, below the dialogue and the notices.
constexpr int kHudLayer = 20;
constexpr int kDebugLabelsZ = 100;
// Tile 0 of the sand map is hoed ground, the kind that rain wets; kDiggableTile is ground that has
// not been hoed.
constexpr int kTilledTile = 0;
constexpr int kWetTile = 0;
constexpr int kDiggableTile = 1;
constexpr double kMaxDayHour = 24.0;
// A seed is any whole number a real holds exactly.
constexpr int64_t kMaxSeed = int64_t{1} << 53;
// The day count is cast to int after reading, so this limit keeps the cast from overflowing.
constexpr int kMaxDays = std::numeric_limits<int32_t>::max();
constexpr int kMaxRainAmount = 1000000;
constexpr double kMaxWind = 1.0e6;
// The farthest cell coordinate turned into pixels; read_position uses it as the bound for saved
// positions.
constexpr double kMaxPixel = static_cast<double>(LevelGenerator::kMaxCellCoordinate) * GameUtils::TILE_SIZE;

// The highest tile id each saved map may hold.
constexpr int kMaxLandDebrisTile = 5;
constexpr int kMaxSandTile = 1;

// A vector written as "(x, y)" text, finite and within the level's reach; none otherwise.
std::optional<Vector2> read_position(const Value& data, const char* key) {
    return record::get_vector2(data, key, kMaxPixel);
}

// Sets one cell per [cell text, tile id] pair (nothing is cleared first). Pairs that are not
// a cell the level can hold (`reach` cells from the centre at most, on each axis) and a known
// tile id of the map are skipped, so a damaged or swollen record costs only its bad cells.
void load_map(TileMap& map, const Value& data, const char* key, int max_tile, Vector2i reach) {
    // A missing or malformed list leaves the map as it was, without a warning.
    if (!data.is_object() || !data.contains(key) || !data[key].is_array()) return;
    int skipped = 0;
    for (const Value& pair : data[key]) {
        std::optional<Vector2i> cell;
        if (pair.is_array() && pair.size() == 2 && pair[0].is_string()) {
            cell = TileMap::parse_cell_text(pair[0].get<std::string>());
        }
        // The second element is read only once the cell text has parsed, which also proves that
        // the pair has two elements.
        const std::optional<int64_t> tile = cell ? record::to_whole(pair[1]) : std::nullopt;
        // Coordinates are widened to 64 bits before std::abs, because the lowest 32-bit value has
        // no positive counterpart. With a reach of 30, x = -30 is kept and x = 31 is skipped.
        if (!tile || *tile < 0 || *tile > max_tile || std::abs(static_cast<int64_t>(cell->x)) > reach.x ||
            std::abs(static_cast<int64_t>(cell->y)) > reach.y) {
            ++skipped;
            continue;
        }
        map.set_cell(*cell, static_cast<int>(*tile));
    }
    // One warning with a total per map, so a record with thousands of bad cells does not flood the
    // log.
    if (skipped > 0) Log::warning("level record: " + std::to_string(skipped) + " bad cells of " + key + " skipped");
}

}  // namespace

// The whole scene is built in the constructor, so the node pointers are set before the level
// enters a tree. Connections wait for _ready, where the singletons and the tree are looked up.
LevelGenerator::LevelGenerator() : Node2D(kNodeName) {
    add_to_group(kGroup);
    add_to_group(SaveState::kPersistGroup);
    build_scene();
}

LevelGenerator::~LevelGenerator() = default;

void LevelGenerator::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<LevelGenerator>(); }, true);
}

// The order of the calls matters. The ground maps are added from the sea up to the wet sand, and
// later steps use earlier nodes: the watered map and the plants manager take sand_, the crickets
// take objects_, and the camera comes from the player.
void LevelGenerator::build_scene() {
    // The open sea beyond the ocean's margin, the same water without collision.
    background_ = add_child(std::make_unique<TileMap>("Background"));
    background_->set_tileset(LevelTileSets::water_behind());
    background_->set_collision_layer(0);

    water_ = add_child(std::make_unique<TileMap>("WaterTileMap"));
    water_->add_to_group(kOceanGroup);
    water_->set_tileset(LevelTileSets::water());
    water_behind_ = add_child(std::make_unique<TileMap>("WaterBehindTileMap"));
    water_behind_->set_tileset(LevelTileSets::water_behind());
    water_behind_->set_collision_layer(0);
    water_behind_->add_to_group(kOceanBehindGroup);
    land_ = add_child(std::make_unique<LandTileMap>());
    land_->set_collision_layer(0);
    land_debris_ = add_child(std::make_unique<TileMap>("LandDebrisTileMap"));
    land_debris_->set_collision_layer(0);
    sand_ = add_child(std::make_unique<SandTileMap>());
    sand_watered_ = add_child(std::make_unique<SandWateredTileMap>());
    sand_watered_->set_sand_tilemap(sand_);
    diggable_overlay_ = add_child(std::make_unique<TileMap>("DiggableOverlay"));
    diggable_overlay_->set_tileset(LevelTileSets::sand_diggable_overlay());
    diggable_overlay_->set_modulate(kDiggableTint);
    diggable_overlay_->set_collision_layer(0);
    diggable_overlay_->hide();

    // The fish swim under everything that stands or walks.
    fish_manager_ = add_child(std::make_unique<FishManager>());
    // The sorted layer is the placement manager, whose fences map is the island's one.
    placeable_manager_ = add_child(std::make_unique<PlaceableManager>());
    // ysort_ and placeable_manager_ are the same node under two names; the house, the player, the
    // plants and the loose objects all become its children.
    ysort_ = placeable_manager_;
    fences_ = placeable_manager_->fences_map();
    house_ = ysort_->add_child(PlayerHouse::make_default());
    player_ = ysort_->add_child(std::make_unique<Player>());
    plants_manager_ = ysort_->add_child(std::make_unique<PlantsManager>());
    plants_manager_->set_sand_tilemap(sand_);
    // The room under the house stands beyond the largest island the game makes.
    ysort_->add_child(std::make_unique<Basement>())->set_position(kBasementPosition);
    // The shared container for loose objects: the crickets are given it here, and LevelCycleHelper
    // both places its foliage in it and scans it for occupied cells.
    objects_ = ysort_->add_child(std::make_unique<Node2D>("LevelItemsContainer"));
    objects_->add_to_group(kObjectsGroup);
    weather_effects_ = ysort_->add_child(std::make_unique<Node2D>("WeatherEffects"));

    debug_labels_ = add_child(std::make_unique<Node2D>("DebugLabels"));
    debug_labels_->set_z_index(kDebugLabelsZ);
    isle_labels_ = debug_labels_->add_child(std::make_unique<Node2D>("IsleLabels"));

    helpers_ = add_child(std::make_unique<GeneratorHelpers>());
    world_generator_ = helpers_->add_child(std::make_unique<WorldGenerator>());
    helpers_->add_child(std::make_unique<TreesGenerator>());
    helpers_->add_child(std::make_unique<FencesGenerator>());
    helpers_->add_child(std::make_unique<FoliageGenerator>());
    helpers_->add_child(std::make_unique<LandDebrisGenerator>());
    helpers_->add_child(std::make_unique<WaterObjectsGenerator>());
    helpers_->add_child(std::make_unique<DiggableHelper>());
    helpers_->add_child(std::make_unique<BoatHelper>());
    checker_ = add_child(std::make_unique<CollisionTileChecker>());
    auto* wildlife = add_child(std::make_unique<Node>("WildLife"));
    crickets_ = wildlife->add_child(std::make_unique<Crickets>());
    crickets_->set_container(objects_);
    clouds_ = add_child(std::make_unique<Clouds>());
    music_ = add_child(std::make_unique<LevelMusicPlayer>());
    cycle_helper_ = add_child(std::make_unique<LevelCycleHelper>());

    // The island's view is the player's camera.
    camera_ = player()->get_camera();
    auto* layer = add_child(std::make_unique<CanvasLayer>("CanvasLayer"));
    layer->set_layer(kLoadingLayer);
    // The player's status sits under the loading screen.
    level_stats_ = layer->add_child(std::make_unique<PlayerLevelStats>());
    loading_screen_ = layer->add_child(std::make_unique<Loading>());
    // The HUD's tap hints (backpack, tool wheel, pause menu) over the island.
    auto* hud = add_child(std::make_unique<CanvasLayer>("HUD"));
    hud->set_layer(kHudLayer);
    hud->add_child(std::make_unique<ControlHints>());
    hud->add_child(std::make_unique<CodexButton>());

    tutorial_timer_ = add_child(std::make_unique<Timer>("TutorialTimer", kTutorialWait, true));
    rescue_timer_ = add_child(std::make_unique<Timer>("RescueServiceTimer", kRescueWait, true));
    day_cycle_load_timer_ = add_child(std::make_unique<Timer>("DayCycleLoadTimer", kDayCycleLoadWait, true));
    // The only one of the three timers that starts by itself; the tutorial and rescue timers wait
    // for a handler to start them.
    day_cycle_load_timer_->set_autostart(true);
    sleeping_stinger_ = add_child(std::make_unique<AudioStreamPlayer>("SleepingStinger"));
    sleeping_stinger_->load_stream(kSleepingStinger);
    sleeping_stinger_->set_bus("Music");
}

void LevelGenerator::_ready() {
    if (Weather* weather = singleton<Weather>()) {
        // The weather gets this level's own node for its effects, so hiding that node when the
        // player goes indoors hides them all at once.
        weather->weather_effects_container = weather_effects_;
        weather->water_plants.connect(this, [this] { _on_Weather_water_plants(); });
    }
    if (Settings* settings = singleton<Settings>()) settings->rescue.connect(this, [this] { _on_Settings_rescue(); });
    // Either setting hides the UI, but only the nodes that are already in the group at this
    // moment; one added later stays visible.
    if (ProjectSettings::get_bool("custom/ui/frame") || ProjectSettings::get_bool("custom/ui/hide")) {
        for (Node* ui : get_tree()->get_nodes_in_group("UI")) {
            if (auto* item = dynamic_cast<CanvasItem*>(ui)) item->hide();
        }
    }
    sand_->hoe_cell.connect(this, [this](const Vector2i& cell) { _on_SandTileMap_hoe_cell(cell); });
    world_generator_->finished.connect(this, [this] { _on_WorldGenerator_finished(); });
    // These listeners learn that the island is ready only through end_loading, which hide_loading
    // emits near its end. Work that needs the finished world belongs behind this signal rather
    // than in _ready.
    end_loading.connect(world_generator_, [this] { world_generator_->_on_LevelGenerator_end_loading(); });
    // The music begins once the island is shown.
    end_loading.connect(music_, [this] { music_->play_from_start(); });
    end_loading.connect(fish_manager_, [this] { fish_manager_->_on_LevelGenerator_end_loading(); });
    if (Player* p = player()) {
        // The farm ground answers a stroke before the sand, so one stroke changes a cell once.
        p->hoe_ground.connect(plants_manager_, [this](Vector2 cell) { plants_manager_->_on_Player_hoe_ground(cell); });
        p->hoe_ground.connect(sand_, [this](Vector2 cell) { sand_->_on_Player_hoe_ground(cell); });
        // Constructions are taken back after the ground had its say, so a removal never also tills.
        p->hoe_ground.connect(placeable_manager_, [this](Vector2 cell) { placeable_manager_->_on_Player_hoe_ground(cell); });
        p->water_ground.connect(sand_watered_, [this](Vector2 cell) { sand_watered_->_on_Player_water_ground(cell); });
        p->item_use.connect(plants_manager_, [this](const Value& item, Vector2 at) {
            plants_manager_->_on_Player_item_use(item, at);
        });
        p->item_drag.connect(plants_manager_, [this](const Value& item) { plants_manager_->_on_Player_item_drag(item); });
        // The player gives up what was planted.
        plants_manager_->item_used.connect(p, [p](const Value& item) {
            // The item is a loose record, so its shape is checked first; one without a text id
            // takes nothing from the inventory.
            if (item.is_object() && item.contains("id") && item["id"].is_string()) {
                p->get_inventory()->remove_item(item["id"].get<std::string>());
            }
        });
        p->enter_sleep.connect(this, [this] { _on_Player_enter_sleep(); });
        p->exit_sleep.connect(this, [this] { _on_Player_exit_sleep(); });
    }
    if (PlayerHouse* h = house()) {
        h->player_indoors.connect(this, [this] { weather_effects_->hide(); });
        h->player_outdoors.connect(this, [this] { weather_effects_->show(); });
    }
    tutorial_timer_->timeout.connect(this, [this] { _on_TutorialTimer_timeout(); });
    rescue_timer_->timeout.connect(this, [this] { _on_RescueServiceTimer_timeout(); });
    day_cycle_load_timer_->timeout.connect(this, [this] { _on_DayCycleLoadTimer_timeout(); });
    debug_diggable_ = ProjectSettings::get_bool("custom/debug/diggable");
    diggable_overlay_->set_visible(debug_diggable_);
    // A camera the player brings (it is ready before the level) keeps the view; one of a level
    // still leaving does not.
    const Camera2D* current = Camera2D::get_current(get_tree());
    if (!current || !is_ancestor_of(current)) camera_->make_current();
}

void LevelGenerator::_process(double /*delta*/) {
    // With the setting off the frame costs nothing more. With it on, the overlay is rebuilt from
    // the sand map each frame, so freshly hoed cells lose their tint without any signal.
    if (!debug_diggable_) return;
    diggable_overlay_->clear();
    for (const Vector2i& cell : sand_->get_used_cells_by_id(kDiggableTile)) diggable_overlay_->set_cell(cell, kDiggableTile);
}

void LevelGenerator::_unhandled_input(InputEvent& event) {
    // The debug house swap works only in debug builds and not while the loading screen is up, when
    // the house may still be changing.
    if (!ProjectSettings::is_debug_build() || loading_screen_->is_visible()) return;
    if (!event.is_action_pressed("ui_reload")) return;
    if (PlayerHouseTransferer* transferer = singleton<PlayerHouseTransferer>()) {
        transferer->transition_by_id(house(), kDebugHouseId);
    }
}

// --- lifecycle ---

void LevelGenerator::init_world(int64_t init_seed, const std::string& init_label, int init_width, int init_height) {
    world_seed = init_seed;
    world_label = init_label;
    // The clamp comes before the size reaches the weather, the noise and the generator: a width of
    // 0 becomes 1, and anything above kMaxSize becomes kMaxSize.
    width = std::clamp(init_width, 1, kMaxSize);
    height = std::clamp(init_height, 1, kMaxSize);
    if (Weather* weather = singleton<Weather>()) weather->world_size = {width, height};
    helpers_->update_biome();
    // The global generator and the noise both take the world seed shortly before generation. An
    // extra global draw between this line and generate_world would shift what the same seed
    // produces.
    Random::global().seed(static_cast<uint64_t>(world_seed));
    noise.set_seed(static_cast<uint64_t>(world_seed));
    noise.set_size(width, height);
    show_loading();
    // Nothing follows this call because the rest of the start-up hangs on the generator's finished
    // signal, handled in _on_WorldGenerator_finished.
    world_generator_->generate_world();
}

// Takes away pausing, the house doors and the player's actions until hide_loading gives them back.
// The two must be paired: a path that shows the loading screen and never hides it leaves the
// player locked.
void LevelGenerator::show_loading() {
    loading_ = true;
    if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = true;
    if (PlayerHouse* h = house()) h->doors_enabled = false;
    if (Player* p = player()) {
        p->in_action = true;
        p->on_biome(biome);
    }
    loading_screen_->ui_show();
    start_loading.emit();
}

void LevelGenerator::hide_loading() {
    // The boat is settled on the water before the registry collects the objects, so the registry
    // works from its final position.
    finalize_world();
    if (GameWorldState* registry = singleton<GameWorldState>()) registry->collect_objects();
    loading_ = false;
    if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = false;
    if (Settings* settings = singleton<Settings>()) settings->enable_all_sound();
    if (PlayerHouse* h = house()) h->doors_enabled = true;
    if (Player* p = player()) p->in_action = false;
    loading_screen_->ui_hide();
    if (ScreenFader* fader = singleton<ScreenFader>()) {
        fader->pick_transition_in(ScreenFader::scene_change_masks(), ScreenFader::WHEATFIELD);
    }
    level_stats_->animate_loaded();
    if (Storyline* story = singleton<Storyline>()) {
        // The flag is cleared before level_ready, so the storyline does not take over the level
        // with a stale cutscene still marked as running.
        story->cutscene = false;
        story->level_ready(this);
    }
    // Emitted after the doors, pausing and the player are released, so listeners meet a playable
    // level. The debug cutscene comes after it, once they have all been told.
    end_loading.emit();
    CutsceneDebugRoad::play_level_cutscene(*this);
}

void LevelGenerator::finalize_world() {
    SceneTree* tree = get_tree();
    // Without a tree or a boat in its group there is nothing to settle, and the function does
    // nothing.
    if (auto* boat = dynamic_cast<Boat*>(tree ? tree->get_first_node_in_group(Boat::kGroup) : nullptr)) {
        boat->controller()->ensure_on_water();
    }
}

void LevelGenerator::advance_cycle() { cycle_helper_->advance_cycle(); }

// Each way through ends by starting the tutorial timer: no player or boat, a cutscene that cannot
// be made, or the walk home finishing. A new exit has to start it too, or the welcome tutorial
// does not appear.
void LevelGenerator::opening_cutscene() {
    // The boat sails in with the player, who then steps ashore and walks home; the welcome
    // tutorial follows.
    SceneTree* tree = get_tree();
    auto* boat = dynamic_cast<Node2D*>(tree ? tree->get_first_node_in_group(Boat::kGroup) : nullptr);
    Player* p = player();
    if (!p || !boat) {
        tutorial_timer_->start();
        return;
    }
    Cutscene* island = play_cutscene(ArriveToIslandCutscene::kSceneName, boat->get_global_position());
    if (!island) {
        tutorial_timer_->start();
        return;
    }
    // The player is looked up again when the first scene ends, because the walk home starts from
    // wherever that scene left them.
    island->finished.connect(this, [this] {
        Player* walker = player();
        Cutscene* home = walker ? play_cutscene(story_cutscenes::kArriveToHome, walker->get_global_position()) : nullptr;
        if (!home) {
            tutorial_timer_->start();
            return;
        }
        home->finished.connect(this, [this] { tutorial_timer_->start(); });
    });
}

// Returns null when the scene cannot be made or there is no player, and callers must handle that.
// Otherwise the level owns the cutscene as a child and the returned pointer is only borrowed. The
// origin and the actor's path are set before capture_positions, and all of it before the node
// joins the tree.
Cutscene* LevelGenerator::play_cutscene(const std::string& scene, const Vector2& origin) {
    std::unique_ptr<Cutscene> made = SceneRegistry::instance_as<Cutscene>(scene);
    Player* p = player();
    if (!made || !p) return nullptr;
    made->set_cutscene_origin(origin);
    made->actor_paths[0] = p->get_path();
    made->capture_positions();
    return add_child(std::move(made));
}

void LevelGenerator::_on_WorldGenerator_finished() {
    const std::string generated = "World [" + std::to_string(world_seed) + ", " + std::to_string(width) + ", " +
                                  std::to_string(height) + "] is generated";
    Log::print(generated);
    // The text contains square brackets, so it is escaped before it goes to the console, while the
    // log takes it as it is.
    if (DebugConsole* console = singleton<DebugConsole>()) console->succ(DebugConsoleCommandHandler::escape(generated));
    // The fences get their finished collision layer only now that generation is over.
    fences_->set_collision_layer(FencesTileMap::kLayerFinished);
    // A temporary island skips the weather start, the house and the save; it still gets its first
    // regrowth and leaves the loading screen like any other.
    if (!temporary_) {
        if (Weather* weather = singleton<Weather>()) weather->startup();
        PlayerHouse* h = house();
        if (h) h->set_house_id(kNewHouseId);
        PlayerHouseTransferer* transferer = singleton<PlayerHouseTransferer>();
        if (transferer && h) {
            // The sweep finishes a frame later: save only once the ground is final.
            transferer->transfer_finished.connect(this, [this] { save_new_island(); }, CONNECT_ONE_SHOT);
            // The connection made above is one-shot, so a later change of house does not save the
            // island as new or replay the arrival.
            transferer->transfer_by_id_and_sweep(h, kNewHouseId);
        } else {
            save_new_island();
        }
    }
    // These steps do not wait for the house transfer. The sweep ends a frame later, so on that
    // path the save already holds the first regrowth.
    advance_cycle();
    hide_loading();
    generator_finished.emit();
}

void LevelGenerator::save_new_island() {
    // The yard is built before the save, so what it adds is part of the saved state. The save in
    // turn comes before the cutscene, so the record is taken before the arrival plays.
    FarmAnimalsDebugYard::build(*this);
    if (SaveState* saves = singleton<SaveState>()) saves->save_state();
    if (ProjectSettings::get_bool("custom/debug/skip_menus")) {
        tutorial_timer_->start();
    } else {
        opening_cutscene();
    }
}

void LevelGenerator::_on_TutorialTimer_timeout() {
    Storyline* story = singleton<Storyline>();
    if (story && ProjectSettings::is_debug_build()) {
        const std::string event = ProjectSettings::get_string("custom/debug/story_event");
        // std::atoi turns text that is not a number into event 0 instead of failing.
        if (!event.empty()) story->timeline()->debug_event(std::atoi(event.c_str()));
        const std::string timeline = ProjectSettings::get_string("custom/debug/timeline");
        // The debug timeline needs skip_menus as well as a name, while the story event above needs
        // only its own setting.
        if (ProjectSettings::get_bool("custom/debug/skip_menus") && !timeline.empty()) story->start_timeline(timeline);
    }
    if (Tutorial* tutorial = singleton<Tutorial>()) tutorial->ui_show(Tutorial::WELCOME);
}

// --- rescue and watering ---

void LevelGenerator::_on_Settings_rescue() {
    // First half of the rescue: the player is held and the screen fades, and the timer leaves time
    // for that before its handler moves them. The enter_action here is matched by the exit_action
    // at the end of that handler.
    if (Player* p = player()) p->enter_action();
    if (ScreenFader* fader = singleton<ScreenFader>()) fader->fade_out();
    rescue_timer_->start();
}

void LevelGenerator::_on_RescueServiceTimer_timeout() {
    Player* p = player();
    if (!p) return;
    Stats* stats = p->get_stats();
    stats->set_coins(stats->get_coins() - GameUtils::RESCUE_COST);
    SceneTree* tree = get_tree();
    // A player below comes out of the basement first.
    if (auto* basement = dynamic_cast<Basement*>(tree ? tree->get_first_node_in_group(Basement::kGroup) : nullptr)) {
        basement->leave_at_once();
    }
    // On a temporary island the player is put one tile to the right of the boat; elsewhere they
    // are put at the house. If neither is found, they stay where they are.
    if (temporary_) {
        if (auto* boat = dynamic_cast<Node2D*>(tree ? tree->get_first_node_in_group("Boat") : nullptr)) {
            p->set_global_position(boat->get_global_position() + Vector2{static_cast<double>(GameUtils::TILE_SIZE), 0.0});
        }
    } else if (auto* home = dynamic_cast<Node2D*>(tree ? tree->get_first_node_in_group(PlayerHouse::kGroup) : nullptr)) {
        p->set_global_position(home->get_global_position());
    }
    if (ScreenFader* fader = singleton<ScreenFader>()) fader->fade_in();
    p->exit_action();
}

// --- sleep and the clock ---

void LevelGenerator::_on_Player_enter_sleep() {
    // The music node is looked up by group on each call rather than kept, so this works with
    // whichever one is there and does nothing when there is none. _on_Player_exit_sleep starts it
    // again the same way.
    if (auto* music = dynamic_cast<LevelMusic*>(get_tree()->get_first_node_in_group(kMusicGroup))) music->stop();
    if (!temporary_) sleeping_stinger_->play();
}

void LevelGenerator::_on_Player_exit_sleep() {
    if (auto* music = dynamic_cast<LevelMusic*>(get_tree()->get_first_node_in_group(kMusicGroup))) music->play();
}

void LevelGenerator::_on_DayCycleLoadTimer_timeout() {
    const Weather* weather = singleton<Weather>();
    // This runs once the autostarted timer ends, so weather set while the level was loading is
    // taken into account. Without a Weather singleton the ambience plays on.
    if (weather && !weather->is_clear()) {
        if (DayCycle* clock = singleton<DayCycle>()) clock->stop_ambience();
    }
}

void LevelGenerator::_on_Weather_water_plants() {
    // Only hoed cells become wet; ground that is merely diggable stays dry. The borders are redone
    // once after the loop, not once per cell.
    for (const Vector2i& cell : sand_->get_used_cells_by_id(kTilledTile)) sand_watered_->set_cell(cell, kWetTile);
    refresh_watered_borders();
}

void LevelGenerator::_on_SandTileMap_hoe_cell(const Vector2i& cell) {
    const Weather* weather = singleton<Weather>();
    // A cell hoed in the rain is wet from the start, since the watering signal may have passed
    // before it was hoed.
    if (weather && weather->raining) sand_watered_->set_cell(cell, kWetTile);
    refresh_watered_borders();
}

void LevelGenerator::refresh_watered_borders() { sand_watered_->update_bitmask_region(); }

// --- lookups ---

Rect2 LevelGenerator::get_world_limits() const {
    // The rectangle is centred on the origin and measured in cells. The sums are halved as reals,
    // so a total of 41 starts at -20.5 and still spans the full 41.
    const double w = width + kWorldLimitsMargin;
    const double h = height + kWorldLimitsMargin;
    return Rect2(-w / 2.0, -h / 2.0, w, h);
}

Vector2i LevelGenerator::saved_cells_reach() const {
    // Half the island plus the ocean margin on each side, in whole cells: a width of 20 gives 10
    // plus the margin, and so does 21, because the division rounds down.
    return {(width + 2 * WorldGenerator::kOceanMargin) / 2, (height + 2 * WorldGenerator::kOceanMargin) / 2};
}

std::optional<Vector2i> LevelGenerator::pick_diggable_cell() const {
    const std::vector<Vector2i> cells = sand_->get_used_cells();
    const Vector2i* cell = Random::global().pick(cells);
    if (!cell) return std::nullopt;
    // The pick points into the local list, so the cell is returned by value; a pointer would
    // outlive its list.
    return *cell;
}

// --- the level record ---

Value LevelGenerator::persist_save() const {
    // Each key is written even when the clock or the weather is missing, with a neutral value in
    // its place, so the record keeps one shape. A key added here needs its reader in persist_load.
    Value out = record::header(*this);
    out["global_position"] = ValueText::from_vector2(get_global_position());
    out["world_seed"] = world_seed;
    out["world_label"] = world_label;
    out["width"] = width;
    out["height"] = height;
    out["biome"] = static_cast<int>(biome);
    // A temporary level records no house, so its position is written as the origin.
    const PlayerHouse* h = temporary_ ? nullptr : house();
    out["house_placed_position"] = ValueText::from_vector2(h ? h->get_position() : Vector2{});
    out["house_id"] = h ? h->get_house_id() : std::string();
    out["water_tile_map"] = water_->save_cells();
    out["water_behind_tile_map"] = water_behind_->save_cells();
    out["land_tile_map"] = land_->save_cells();
    out["land_debris_tile_map"] = land_debris_->save_cells();
    out["sand_tile_map"] = sand_->save_cells();
    out["sand_watered_tile_map"] = sand_watered_->save_cells();
    out["fences_tile_map"] = fences_->save_cells();
    const DayCycle* clock = singleton<DayCycle>();
    out["day_cycle_days_passed"] = clock ? clock->days_passed : 0;
    out["days_passed_day_position"] = clock ? clock->get_day_position() : DayCycle::kIdleHour;
    const Weather* weather = singleton<Weather>();
    out["weather_raining"] = weather && weather->raining;
    out["weather_raining_amount"] = weather ? weather->raining_amount : 0;
    out["weather_thunderstorm"] = weather && weather->thunderstorm;
    out["weather_fog"] = weather && weather->fog;
    out["weather_wind_strength"] = weather ? weather->wind_strength : 0.0;
    Value forecast = Value::array();
    if (weather) {
        for (int day : weather->forecast) forecast.push_back(day);
    }
    out["weather_forecast"] = forecast;
    return out;
}

void LevelGenerator::persist_load(const Value& data) {
    if (!data.is_object()) return;
    if (const std::optional<Vector2> p = read_position(data, "global_position")) set_global_position(*p);

    if (DayCycle* clock = singleton<DayCycle>()) {
        // The count is read as a 64-bit number within 0 and kMaxDays, so the narrowing cast cannot
        // change it.
        clock->days_passed = static_cast<int>(record::get_int(data, "day_cycle_days_passed", 0, 0, kMaxDays));
        const double hour = record::get_real(data, "days_passed_day_position", DayCycle::kIdleHour,
                                             -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
        // The hour is read with the widest finite range and limited here, so 30 becomes 24 and -2
        // becomes 0.
        clock->set_day_position(std::clamp(hour, 0.0, kMaxDayHour));
    }
    if (Weather* weather = singleton<Weather>()) {
        weather->raining = record::get_bool(data, "weather_raining", false);
        weather->raining_amount = static_cast<int>(record::get_int(data, "weather_raining_amount", 0, 0, kMaxRainAmount));
        weather->thunderstorm = record::get_bool(data, "weather_thunderstorm", false);
        weather->fog = record::get_bool(data, "weather_fog", false);
        weather->wind_strength = record::get_real(data, "weather_wind_strength", 0.0, -kMaxWind, kMaxWind);
        // The forecast is replaced, not extended, and an unknown weather type drops only its own
        // entry. A record without the list leaves the forecast empty.
        weather->forecast.clear();
        if (data.contains("weather_forecast") && data["weather_forecast"].is_array()) {
            for (const Value& day : data["weather_forecast"]) {
                const std::optional<int64_t> type = record::to_whole(day);
                if (type && *type >= 0 && *type <= Weather::kLastWeatherType) weather->forecast.push_back(static_cast<int>(*type));
            }
        }
        // Called after the fields above are filled, so the weather starts from the loaded state
        // rather than from what it held before.
        weather->startup();
    }

    world_seed = record::get_int(data, "world_seed", 0, -kMaxSeed, kMaxSeed);
    world_label = record::get_string(data, "world_label", "");
    width = static_cast<int>(record::get_int(data, "width", 20, 1, kMaxSize));
    height = static_cast<int>(record::get_int(data, "height", 20, 1, kMaxSize));
    biome = static_cast<Biome>(record::get_int(data, "biome", static_cast<int>(Biome::GRASS), 0, 3));
    // The noise is set up just as in init_world, but the global random generator is not seeded
    // here, so draws after a load do not replay those of generation.
    noise.set_seed(static_cast<uint64_t>(world_seed));
    noise.set_size(width, height);
    if (Weather* weather = singleton<Weather>()) weather->world_size = {width, height};

    // One value serves three uses: the house, the player and the choice of the main isle. An
    // unreadable position falls back to the origin for all of them.
    const Vector2 house_position = read_position(data, "house_placed_position").value_or(Vector2{});
    if (PlayerHouse* h = house()) {
        h->set_position(house_position);
        h->set_house_id(record::get_string(data, "house_id", ""));
    }
    if (Player* p = player()) p->set_position(house_position);

    // Depends on width and height, so it must come after both are read; otherwise valid outer
    // cells could be skipped as out of reach.
    const Vector2i reach = saved_cells_reach();
    // load_map only adds cells, so this expects a freshly built level whose maps are empty. Maps
    // with a highest tile of 0 accept a single tile id.
    load_map(*water_, data, "water_tile_map", 0, reach);
    load_map(*water_behind_, data, "water_behind_tile_map", 0, reach);
    load_map(*land_, data, "land_tile_map", 0, reach);
    load_map(*land_debris_, data, "land_debris_tile_map", kMaxLandDebrisTile, reach);
    load_map(*sand_, data, "sand_tile_map", kMaxSandTile, reach);
    load_map(*sand_watered_, data, "sand_watered_tile_map", 0, reach);
    load_map(*fences_, data, "fences_tile_map", 0, reach);

    helpers_->update_biome();
    // Isle numbers are not part of the record. They are counted again from the loaded land, and
    // only then can the isle under the house be found.
    land_->detect_isles();
    land_->update_main_isle(house_position);
    // Loading sets tile ids only, so the borders are worked out here, after the maps are filled.
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (TileMap* map : {static_cast<TileMap*>(land_), land_debris_, static_cast<TileMap*>(sand_), static_cast<TileMap*>(sand_watered_), static_cast<TileMap*>(fences_)}) {
        map->update_bitmask_region();
    }
    // Comes last, when the house has its saved id and place and the ground is complete. Unlike on
    // a new island, this transfer does no sweep and triggers no save.
    if (PlayerHouseTransferer* transferer = singleton<PlayerHouseTransferer>()) {
        if (PlayerHouse* h = house()) transferer->transfer_by_id(h, h->get_house_id());
    }
}

}  // namespace qm
