/*
 * Lets console commands act on the live game by looking up what they need at the moment of each
 * call: the player through its node group, and the story, clock, scene switcher and save state as
 * singletons. No pointer to them is kept between calls. The has_ queries guard the calls that use
 * their target unchecked, so they have to be asked first. The field commands do not edit tiles
 * themselves; they emit the player's hoe_ground signal and end by filling the stamina.
 */
#include "Utils/GameConsoleSystems.h"

#include "Actor/Player.h"
#include "Actor/Stats.h"
#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "Level/SandTileMap.h"
#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "Objects/Plant.h"
#include "Utils/SaveState.h"
#include "Utils/SceneSwitcher.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"

namespace qm {

namespace {
// Tile ids in the sand map. kTilledSand is also the lowest id that counts as sand in
// till_all_sand, so both uses have to be kept in mind when an id changes.
constexpr int kPlainSand = 1;
constexpr int kTilledSand = 0;
}  // namespace

// The stored reference is const while callers need a mutable tree, hence the cast. A null result
// is passed on by player() as no player.
SceneTree* GameConsoleSystems::tree() const { return const_cast<Node&>(console_).get_tree(); }

Player* GameConsoleSystems::player() const {
    SceneTree* t = tree();
    if (!t) return nullptr;
    for (Node* node : t->get_nodes_in_group(Player::kGroup)) {
        if (auto* found = dynamic_cast<Player*>(node)) return found;
    }
    return nullptr;
}

bool GameConsoleSystems::has_player() const { return player() != nullptr; }

bool GameConsoleSystems::has_inventory() const {
    const Player* p = player();
    return p && p->get_inventory();
}

bool GameConsoleSystems::has_player_stats() const {
    const Player* p = player();
    return p && p->get_stats();
}

// Needs has_player(): the pointer is used unchecked, as in the two position methods below.
void GameConsoleSystems::item_get(const std::string& item_id, int count) { player()->item_get(item_id, count); }

Vector2 GameConsoleSystems::player_position() const { return player()->get_global_position(); }

void GameConsoleSystems::set_player_position(const Vector2& position) { player()->set_global_position(position); }

// Needs has_player_stats(), since neither the player nor the stats are checked here. The same
// holds for max_stamina and coins.
double GameConsoleSystems::stamina() const { return player()->get_stats()->get_stamina(); }

double GameConsoleSystems::max_stamina() const { return player()->get_stats()->max_stamina; }

double GameConsoleSystems::coins() const { return player()->get_stats()->get_coins(); }

void GameConsoleSystems::fill_stamina() {
    Player* p = player();
    if (p && p->get_stats()) p->get_stats()->restore_stamina(p->get_stats()->max_stamina);
}

// Needs a player and a tree. The signal carries map coordinates and not a world position: cell (3,
// 5) goes out as Vector2(3, 5).
void GameConsoleSystems::hoe_sand_tiles(int tile) {
    Player* p = player();
    for (Node* node : tree()->get_nodes_in_group(SandTileMap::kGroup)) {
        auto* sand = dynamic_cast<TileMap*>(node);
        if (!sand) continue;
        for (const Vector2i& cell : sand->get_used_cells_by_id(tile)) p->hoe_ground.emit(Vector2(cell.x, cell.y));
    }
}

// Hoes the plain cells first, then destroys the destructable objects standing on sand. The first
// sand map decides what stands on sand, and without one the objects are left alone.
void GameConsoleSystems::till_all_sand() {
    hoe_sand_tiles(kPlainSand);
    SceneTree* t = tree();
    auto* sand = dynamic_cast<TileMap*>(t->get_first_node_in_group(SandTileMap::kGroup));
    for (Node* node : t->get_nodes_in_group(LevelGenerator::kObjectsGroup)) {
        for (Node* child : node->get_children()) {
            auto* object = dynamic_cast<GenericObject*>(child);
            // An object queued for deletion is still among the children until it is freed, so it
            // is skipped rather than destroyed a second time.
            if (!object || !sand || !object->destructable || object->is_queued_for_deletion()) continue;
            // Plain or tilled: any cell the sand map holds.
            if (sand->get_cell(sand->world_to_map(object->get_global_position())) >= kTilledSand) object->destruct();
        }
    }
    fill_stamina();
}

void GameConsoleSystems::hoe_all_tilled() {
    hoe_sand_tiles(kTilledSand);
    fill_stamina();
}

// Ripe plants are reached through the ground: the first sand map turns a plant's position into a
// cell, which the player then hoes. Without a sand map only the stamina is filled.
void GameConsoleSystems::harvest_all_ripe() {
    Player* p = player();
    SceneTree* t = tree();
    auto* sand = dynamic_cast<TileMap*>(t->get_first_node_in_group(SandTileMap::kGroup));
    if (sand) {
        for (Node* node : t->get_nodes_in_group(Plant::kGroup)) {
            auto* plant = dynamic_cast<Plant*>(node);
            if (!plant || !plant->is_harvestable()) continue;
            const Vector2i cell = sand->world_to_map(plant->get_global_position());
            p->hoe_ground.emit(Vector2(cell.x, cell.y));
        }
    }
    fill_stamina();
}

bool GameConsoleSystems::has_story() const { return singleton<Storyline>() != nullptr; }

std::array<double, 5> GameConsoleSystems::experiences() const { return singleton<Storyline>()->live_exps(); }

// Without a clock this reports kIdleHour, while the setter below does nothing.
double GameConsoleSystems::day_position() const {
    const DayCycle* clock = singleton<DayCycle>();
    return clock ? clock->get_day_position() : DayCycle::kIdleHour;
}

void GameConsoleSystems::set_day_position(double hour) {
    if (DayCycle* clock = singleton<DayCycle>()) clock->set_day_position(hour);
}

bool GameConsoleSystems::has_clock_speed() const { return singleton<DayCycle>() != nullptr; }

void GameConsoleSystems::set_time_scale(double hours_per_second) { singleton<DayCycle>()->set_time_scale(hours_per_second); }

bool GameConsoleSystems::has_day_steps() const { return singleton<DayCycle>() != nullptr; }

// Needs has_day_steps(). Calls the clock's handlers directly, the day's end before the waking.
void GameConsoleSystems::run_day_end_and_wake_up() {
    DayCycle* clock = singleton<DayCycle>();
    clock->_on_DayCycle_finished();
    clock->_on_DayCycle_wake_up();
}

void GameConsoleSystems::redraw_starfall() {
    DayCycle* clock = singleton<DayCycle>();
    clock->_on_DayCycle_end_starfall();
    clock->_on_DayCycle_maybe_starfall();
}

// The arena game, when this build has it.
bool GameConsoleSystems::has_minigame() const {
    // Both are needed: launch_minigame() uses the switcher unchecked, and the scene can only be
    // made when it is registered.
    return singleton<SceneSwitcher>() && SceneRegistry::has(SceneSwitcher::kVuzuZodIrevScene);
}

void GameConsoleSystems::launch_minigame() { singleton<SceneSwitcher>()->save_the_farm(); }

bool GameConsoleSystems::is_home_island_ready() const {
    SceneTree* t = tree();
    if (!t) return false;
    const auto* level = dynamic_cast<const LevelGenerator*>(t->get_first_node_in_group(LevelGenerator::kGroup));
    // A level that is temporary, still loading or about to be freed does not count as ready.
    return level && !level->is_temporary() && !level->is_loading() && !level->is_queued_for_deletion();
}

bool GameConsoleSystems::save_game() {
    SaveState* saves = singleton<SaveState>();
    return saves && saves->save_state();
}

void GameConsoleSystems::set_game_paused(bool paused) {
    if (SceneTree* t = tree()) t->set_paused(paused);
}

}  // namespace qm
