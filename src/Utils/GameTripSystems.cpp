/*
 * Carries out the separate steps of leaving a level for a minigame and coming back: silencing the
 * sound, stopping the clock, locking the player, covering the screen, taking a snapshot, freeing
 * the level, adding the minigame, then restoring the level and adding coins, stamina or items. The
 * order of the steps is up to the caller. Singletons and group nodes are found at call time, and
 * where one is absent most steps do nothing or return a neutral value. The two position methods
 * are different and need has_player() first.
 */
#include "Utils/GameTripSystems.h"

#include "Actor/Player.h"
#include "Actor/Stats.h"
#include "Game.h"
#include "Level/Basement.h"
#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "UI/ScreenFader.h"
#include "UI/Settings.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/WeakRef.h"

namespace qm {

// Falls back to the current tree, so the steps still work when the owner is not in a tree itself.
SceneTree* GameTripSystems::tree() const {
    SceneTree* own = const_cast<Node&>(owner_).get_tree();
    return own ? own : SceneTree::current();
}

Game* GameTripSystems::game() const {
    SceneTree* t = tree();
    return t ? dynamic_cast<Game*>(t->get_first_node_in_group(Game::kGroup)) : nullptr;
}

Player* GameTripSystems::player() const {
    SceneTree* t = tree();
    return t ? dynamic_cast<Player*>(t->get_first_node_in_group(Player::kGroup)) : nullptr;
}

bool GameTripSystems::has_scene(const std::string& scene) const { return SceneRegistry::has(scene); }

// With no GameUtils the level counts as temporary, the same answer GameUtils gives when there is
// no level.
bool GameTripSystems::is_on_temporary_level() const {
    const GameUtils* utils = singleton<GameUtils>();
    return !utils || utils->is_on_temporary_level();
}

void GameTripSystems::play_error() {
    if (SFXPlayerNode* cues = singleton<SFXPlayerNode>()) cues->error();
}

void GameTripSystems::disable_all_sound() {
    if (Settings* settings = singleton<Settings>()) settings->disable_all_sound();
}

void GameTripSystems::enable_all_sound() {
    if (Settings* settings = singleton<Settings>()) settings->enable_all_sound();
}

void GameTripSystems::pause_clock() {
    if (DayCycle* clock = singleton<DayCycle>()) clock->pause();
}

void GameTripSystems::resume_clock() {
    if (DayCycle* clock = singleton<DayCycle>()) clock->resume();
}

void GameTripSystems::modulate_clouds() {
    if (DayCycle* clock = singleton<DayCycle>()) clock->modulate_clouds();
}

void GameTripSystems::enter_minigame() {
    if (DayCycle* clock = singleton<DayCycle>()) clock->enter_minigame();
}

void GameTripSystems::exit_minigame() {
    if (DayCycle* clock = singleton<DayCycle>()) clock->exit_minigame();
}

bool GameTripSystems::in_basement() const {
    const DayCycle* clock = singleton<DayCycle>();
    return clock && clock->inbasement;
}

void GameTripSystems::lock_player() {
    if (Player* p = player()) p->exit_action();
    if (GameUtils* utils = singleton<GameUtils>()) utils->close_all_windows();
}

// Starts the covering transition and hands back the fader's own signal, so the caller can go on
// when the animation ends. Null means there is no fader and nothing to wait for.
Signal<>* GameTripSystems::cover_screen() {
    ScreenFader* fader = singleton<ScreenFader>();
    if (!fader) return nullptr;
    fader->pick_transition_out(ScreenFader::scene_change_masks(), ScreenFader::WHEATFIELD);
    return &fader->animation_finished;
}

Value GameTripSystems::take_snapshot() {
    const SaveState* saves = singleton<SaveState>();
    return saves ? saves->get_nodes_snapshot() : Value::array();
}

void GameTripSystems::clear_weather() {
    if (Weather* weather = singleton<Weather>()) weather->clear_weather();
}

void GameTripSystems::free_level() {
    SceneTree* t = tree();
    if (Node* level = t ? t->get_first_node_in_group(LevelGenerator::kGroup) : nullptr) {
        // Out of the group at once, so nothing takes the leaving level for a level any more.
        level->remove_from_group(LevelGenerator::kGroup);
        // Queued rather than deleted on the spot, because this may be running inside a call or
        // signal that comes from the level.
        level->queue_free();
    }
    // Game has its own current level, which has to go along with the node, or current_level()
    // could lead to one that is being freed.
    if (Game* g = game()) g->clear_current_level();
}

// The Game node takes ownership and the returned pointer is only borrowed. Null when there is no
// game, the scene is not registered or it could not be made.
Node* GameTripSystems::add_minigame(const std::string& scene) {
    Game* g = game();
    if (!g || !SceneRegistry::has(scene)) return nullptr;
    std::unique_ptr<Node> made = SceneRegistry::instance(scene);
    return made ? g->add_child(std::move(made)) : nullptr;
}

void GameTripSystems::unpause_tree() {
    if (SceneTree* t = tree()) t->set_paused(false);
}

void GameTripSystems::restore_level(const Value& snapshot) {
    if (Game* g = game()) g->restore_level(&snapshot);
}

// Has to be called after the level is restored but before it ends loading, because the arrival
// waits for end_loading. The connection is one shot, so a later load does not trigger it again.
void GameTripSystems::return_to_basement() {
    Game* g = game();
    LevelGenerator* level = g ? g->current_level() : nullptr;
    if (!level) return;
    const WeakRef<LevelGenerator> home(level);
    level->end_loading.connect(level, [home] {
        LevelGenerator* loaded = home.get();
        SceneTree* t = loaded ? loaded->get_tree() : nullptr;
        // The basement is looked up here and not before, since loading may be what brings it into
        // the group.
        if (auto* basement = dynamic_cast<Basement*>(t ? t->get_first_node_in_group(Basement::kGroup) : nullptr)) {
            basement->arrive_inside();
        }
    }, CONNECT_ONE_SHOT);
}

bool GameTripSystems::has_player() const { return player() != nullptr; }

Vector2 GameTripSystems::player_position() const { return player()->get_global_position(); }

void GameTripSystems::set_player_position(const Vector2& position) { player()->set_global_position(position); }

// The amount is added to what is there: 50 coins and an amount of -20 make 30 the value to set.
// Without a player or stats nothing happens.
void GameTripSystems::add_coins(int coins) {
    if (Stats* stats = player() ? player()->get_stats() : nullptr) stats->set_coins(stats->get_coins() + coins);
}

void GameTripSystems::add_stamina(int stamina) {
    if (Stats* stats = player() ? player()->get_stats() : nullptr) stats->set_stamina(stats->get_stamina() + stamina);
}

void GameTripSystems::drop_item_delayed(const std::string& item_id, const Vector2& at, int count, double delay) {
    if (GameUtils* utils = singleton<GameUtils>()) utils->drop_item_delayed(item_id, at, count, delay);
}

}  // namespace qm
