/*
 * Builds the arena's node tree, generates an island from a noise seed and runs one wave through a
 * chain of one-shot timers. The load-in timer starts the wave timer; its end clears the slimes and
 * bushes and starts the despawn timer, which leads to a collection phase with a huge pickup radius
 * and then to level_finished. The player's death breaks the chain at whichever timer is running
 * and emits level_lost instead. The lost_ flag is shared by the handlers and makes them return
 * early after a loss.
 */
#include "Minigames/VuzuZodIrev/Level.h"

#include <algorithm>
#include <cmath>

#include "Level/IslandNoise.h"
#include "Level/LevelTileSets.h"
#include "Minigames/VuzuZodIrev/ArenaLayers.h"
#include "Minigames/VuzuZodIrev/Bush.h"
#include "Minigames/VuzuZodIrev/Enemy.h"
#include "Minigames/VuzuZodIrev/EnemySpawner.h"
#include "Minigames/VuzuZodIrev/LevelsCollection.h"
#include "Minigames/VuzuZodIrev/Player.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevGlobals.h"
#include "Minigames/VuzuZodIrev/Weapons/ArcadeWeapon.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/FillRect.h"
#include "engine/render/YSort.h"
#include "engine/render/TextureCache.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileSet.h"

namespace qm::vuzuzodirev {

namespace {
constexpr int kUiLayer = 4;
constexpr int kDebrisTiles = 12;
constexpr Color kFlash{0xf6 / 255.0, 0xf0 / 255.0, 0xe4 / 255.0, 0.0};
constexpr int kDebrisPerSet = 6;
constexpr const char* kSecondDebrisPicture = "assets/tileset_land_debris_grass.png";

// The arena's twelve debris tiles: the sand set's six, then the grass set's six.
std::shared_ptr<TileSet> arena_debris() {
    // Built once on the first call and shared by later arenas.
    static const std::shared_ptr<TileSet> set = [] {
        std::shared_ptr<TileSet> sand = LevelTileSets::debris(Biome::SAND);
        const std::shared_ptr<TileSet> grass = LevelTileSets::debris(Biome::GRASS);
        std::shared_ptr<Texture> picture = TextureCache::instance().get(kSecondDebrisPicture);
        if (!sand || !grass || !picture) return sand;
        // The merge works on a copy, so the sand set handed out by LevelTileSets keeps its own six
        // tiles. Grass tile 2, for example, becomes tile 8 here.
        auto merged = std::make_shared<TileSet>(*sand);
        for (int i = 0; i < kDebrisPerSet; ++i)
            if (grass->has_tile(i)) merged->create_tile(kDebrisPerSet + i, picture, grass->get_region(i, 0));
        return merged;
    }();
    return set;
}
}  // namespace

Level::Level() : Node2D("Level") {
    set_process_mode(ProcessMode::Pausable);
    levels_collection_ = add_child(std::make_unique<LevelsCollection>());
    spawner_ = add_child(std::make_unique<EnemySpawner>());
    water_ = add_child(std::make_unique<TileMap>("WaterTileMap"));
    water_->set_tileset(LevelTileSets::water());
    water_->set_collision_layer(ArenaLayers::kWorld);
    water_behind_ = add_child(std::make_unique<TileMap>("WaterBehindTileMap"));
    water_behind_->set_tileset(LevelTileSets::water_behind());
    land_ = add_child(std::make_unique<TileMap>("LandTileMap"));
    land_->set_tileset(LevelTileSets::land(Biome::SAND));
    debris_ = add_child(std::make_unique<TileMap>("LandDebrisTileMap"));
    debris_->set_tileset(arena_debris());

    ysort_ = add_child(std::make_unique<YSort>());
    auto* materials = ysort_->add_child(std::make_unique<Node2D>("Materials"));
    materials->add_to_group(Enemy::kMaterialsGroup);
    auto* pieces = ysort_->add_child(std::make_unique<YSort>("WeaponsContainer"));
    pieces->add_to_group(ArcadeWeapon::kPiecesGroup);
    enemies_ = ysort_->add_child(std::make_unique<YSort>("Enemies"));
    spawner_->container = enemies_;
    // A registered player scene is preferred; a plain Player stands in when the registry gives
    // none, so player_ is set either way.
    std::unique_ptr<Player> hero = SceneRegistry::instance_as<Player>(Player::kSceneName);
    player_ = ysort_->add_child(hero ? std::move(hero) : std::make_unique<Player>());

    ui_ = add_child(std::make_unique<CanvasLayer>("UI"));
    ui_->set_layer(kUiLayer);
    auto* flash = ui_->add_child(std::make_unique<FillRect>("Flash"));
    flash->set_cover_view(true);
    flash->set_color(kFlash);
    ui_animation_ = ui_->add_child(std::make_unique<AnimationPlayer>());
    Animation& finished = ui_animation_->add_animation("wave_finished", kWaveFinishedSeconds);
    const int alpha = finished.add_value_track(CanvasProperties::modulate_alpha(flash));
    // Opacity moves from the colour to the modulate. The animation drives only the modulate's
    // alpha, so the colour must be opaque for the flash to show, and the modulate starts at 0 to
    // keep it hidden until the clip plays.
    flash->set_modulate({1.0, 1.0, 1.0, 0.0});
    flash->set_color({kFlash.r, kFlash.g, kFlash.b, 1.0});
    finished.add_key(alpha, 0.0, 0.0);
    finished.add_key(alpha, 0.1, 0.6);
    finished.add_key(alpha, kWaveFinishedSeconds, 0.0);

    load_in_timer_ = add_child(std::make_unique<Timer>("LoadInTimer", kLoadInFirstWave, true));
    // The 60 seconds are only a starting value; _on_LoadInTimer_timeout passes wave_duration when
    // it starts this timer.
    wave_progress_timer_ = add_child(std::make_unique<Timer>("WaveProgressTimer", 60.0, true));
    despawn_timer_ = add_child(std::make_unique<Timer>("DespawnTimer", kDespawnSeconds, true));
    collect_timer_ = add_child(std::make_unique<Timer>("CollectTimer", kCollectSeconds, true));
}

Level::~Level() = default;

void Level::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Level>(); });
}

void Level::_ready() {
    load_in_timer_->timeout.connect(this, [this] { _on_LoadInTimer_timeout(); });
    wave_progress_timer_->timeout.connect(this, [this] { _on_WaveProgressTimer_timeout(); });
    despawn_timer_->timeout.connect(this, [this] { _on_DespawnTimer_timeout(); });
    collect_timer_->timeout.connect(this, [this] { _on_CollectTimer_timeout(); });
    player_->slain_signal.connect(this, [this] { _on_Player_slain(); });
    player_->stat_upgraded.connect(this, [this](int type) { _on_Player_stat_upgraded(type); });
    // Has to be connected before generate() below, which emits world_ready, or the spawner would
    // miss the signal.
    world_ready.connect(this, [this] { spawner_->_on_Level_world_ready(); });
    // A seed given from outside skips pick_one, and with it the reseeding of the global generator.
    if (!seed_given) seed = levels_collection_->pick_one();
    generate();
    load_in_timer_->start(wave == 1 ? kLoadInFirstWave : kLoadInLaterWaves);
    player_->load_from_snapshot(player_snapshot);
}

void Level::generate() {
    water_->clear();
    water_behind_->clear();
    land_->clear();
    spawn_points.clear();
    // Fills the island's rectangle and a margin of kSea cells around it with water. With a width
    // of 20, x runs from -20 to 19, while land can only lie between -10 and 9.
    for (int x = -width / 2 - kSea; x < width / 2 + kSea; ++x)
        for (int y = -height / 2 - kSea; y < height / 2 + kSea; ++y) water_->set_cell(x, y, 0);
    IslandNoise noise;
    noise.set_seed(seed);
    noise.set_size(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // Noise below 0 becomes land; 0 and above stays water.
            if (noise.get_noise_2d(x, y) >= 0.0) continue;
            const Vector2i cell{x - width / 2, y - height / 2};
            land_->set_cell(cell, 0);
            // The water map is the one on the world collision layer, so its tile has to go
            // wherever land is laid. The map behind it fills the cell in its place.
            water_->set_cell(cell, -1);
            water_behind_->set_cell(cell, 0);
        }
    }
    // Waits until the land is complete, because the choice of edge tiles depends on neighbouring
    // cells.
    land_->update_bitmask_region();
    // Comes before the signal, so that listeners to world_ready find the spawn points already
    // filled.
    collect_spawn_points();
    world_ready.emit();
}

void Level::collect_spawn_points() {
    spawn_points.clear();
    debris_->clear();
    Random& random = Random::global();
    for (const Vector2i& cell : land_->get_used_cells()) {
        bool inside = true;
        // One missing neighbour is enough to reject a cell, diagonals included, which keeps spawn
        // points off the shore. The cell itself, dx and dy both 0, is skipped.
        for (int dx = -1; dx <= 1 && inside; ++dx)
            for (int dy = -1; dy <= 1 && inside; ++dy)
                if ((dx || dy) && land_->get_cell(cell.x + dx, cell.y + dy) != 0) inside = false;
        if (!inside) continue;
        spawn_points.push_back(cell);
        // Remainders 6 to 9 pass, and only then is a second number drawn to pick one of the tiles
        // 0 to 11.
        if (random.randi() % 10 > 5) debris_->set_cell(cell, static_cast<int>(random.randi() % kDebrisTiles));
    }
}

// Before the wave starts this gives the full duration, so a countdown does not begin at 0. Later
// it rounds down: 12.7 seconds left reads as 12, and the last fraction of a second as 0.
int Level::get_wave_time_left() const {
    if (!wave_started) return static_cast<int>(wave_duration);
    return static_cast<int>(std::floor(wave_progress_timer_->get_time_left()));
}

void Level::_on_LoadInTimer_timeout() {
    if (lost_) return;
    wave_progress_timer_->start(wave_duration);
    wave_started = true;
}

void Level::_on_WaveProgressTimer_timeout() {
    if (lost_) return;
    // Spawning stops before the groups are swept, or a slime placed afterwards would outlive the
    // sweep.
    spawner_->stop_spawning();
    ui_animation_->play("wave_finished");
    if (SceneTree* tree = get_tree()) {
        for (Node* node : tree->get_nodes_in_group(Enemy::kGroup))
            if (auto* enemy = dynamic_cast<Enemy*>(node)) enemy->despawn();
        for (Node* node : tree->get_nodes_in_group(Bush::kGroup))
            if (auto* bush = dynamic_cast<Bush*>(node)) bush->despawn();
    }
    // The normal radius is saved before _on_DespawnTimer_timeout replaces it. From here until it
    // is put back, radius_kept_ tells _on_Player_stat_upgraded that the saved copy needs upgrading
    // as well.
    player_pickup_radius = player_->get_pickup_radius();
    radius_kept_ = true;
    player_->sleeping = true;
    despawn_timer_->start();
}

void Level::_on_DespawnTimer_timeout() {
    if (lost_) return;
    // Begins after the despawn wait, so the last slimes' drops are on the ground when the radius
    // grows to reach across the arena.
    player_->set_pickup_radius(kCollectRadius);
    collect_timer_->start();
}

void Level::_on_CollectTimer_timeout() {
    if (lost_) return;
    // The radius is restored before level_finished goes out, so listeners see the player with the
    // ordinary one.
    player_->set_pickup_radius(player_pickup_radius);
    radius_kept_ = false;
    level_finished.emit();
}

void Level::_on_Player_stat_upgraded(int type) {
    // A wider pickup taken while the wave-end collection holds the radius also widens the
    // radius put back afterwards, so the upgrade lasts.
    if (type != VuzuZodIrevGlobals::PICKUP_AREA || !radius_kept_) return;
    // Difficulty 1 to 3 picks step 0 to 2, and values outside that range use the nearest end.
    player_pickup_radius *= Player::kPickupStep[std::clamp(difficulty, 1, 3) - 1];
    // Holds only during the collection phase, where the huge radius is set again in case the
    // upgrade changed it. During the despawn wait the collect timer is still stopped and the
    // player's radius is left alone.
    if (despawn_timer_->is_stopped() && !collect_timer_->is_stopped()) player_->set_pickup_radius(kCollectRadius);
}

void Level::_on_Player_slain() {
    if (lost_) return;
    // Set before the signal below, so a repeated death signal or a late timer call returns at its
    // first check.
    lost_ = true;
    spawner_->stop_spawning();
    // One outcome: the wave clock stops with the loss, so no later wave end can follow it.
    load_in_timer_->stop();
    wave_progress_timer_->stop();
    despawn_timer_->stop();
    collect_timer_->stop();
    level_lost.emit();
}

}  // namespace qm::vuzuzodirev
