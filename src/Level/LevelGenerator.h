#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Level/Biome.h"
#include "Level/DailyParticipants.h"
#include "Level/IslandNoise.h"
#include "Level/LevelInfo.h"
#include "Level/SandTileMap.h"
#include "Level/SandWateredTileMap.h"
#include "Utils/Persistent.h"
#include "Utils/RestorableLevel.h"
#include "engine/core/Node2D.h"
#include "engine/core/Rect2.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2i.h"
#include "engine/core/WeakRef.h"

namespace qm {

class Cutscene;
class Camera2D;
class PlayerLevelStats;
class AudioStreamPlayer;
class Clouds;
class CollisionTileChecker;
class Crickets;
class FencesTileMap;
class FishManager;
class GeneratorHelpers;
class LandTileMap;
class LevelMusicPlayer;
class LevelCycleHelper;
class Loading;
class Player;
class PlaceableManager;
class PlantsManager;
class PlayerHouse;
class TileMap;
class Timer;
class Tween;
class WorldGenerator;
class YSort;

// The root of one island level (the node "LevelGenerator" under "Game"): the island's
// identity, its ground maps, the loading screen and the lock it holds while up, the end of a
// new island's generation, the rescue, the watering hooks and the level record.
class LevelGenerator : public Node2D,
                       public LevelInfo,
                       public Persistent,
                       public RestorableLevel,
                       public DailyParticipant {
public:
    static constexpr const char* kSceneName = "src/Level/LevelGenerator";
    static constexpr const char* kGroup = "LevelGenerator";
    static constexpr const char* kNodeName = "LevelGenerator";
    // Map groups.
    static constexpr const char* kOceanGroup = "OceanSurface";
    static constexpr const char* kOceanBehindGroup = "OceanBehindSurface";
    static constexpr const char* kSandGroup = "SandSurface";
    static constexpr const char* kWateredGroup = "WaterSurface";
    static constexpr const char* kObjectsGroup = "LevelItemsContainer";
    static constexpr const char* kMusicGroup = "LevelMusic";
    // The style of a new home island and the debug restyle.
    static constexpr const char* kNewHouseId = "Vorelle";
    static constexpr const char* kDebugHouseId = "M38OG";
    // Constructions may use the island plus this many cells (half on each side).
    static constexpr int kWorldLimitsMargin = 18;
    // The largest island the record accepts, and the farthest cell a position in it may name.
    static constexpr int kMaxSize = 1000;
    // The basement room lies beyond every island: past half the largest size's cells and a
    // margin, below the middle.
    static constexpr int kBasementMarginCells = 100;
    static constexpr Vector2 kBasementPosition{0.0, (kMaxSize / 2 + kBasementMarginCells) * 16.0};
    static constexpr int kMaxCellCoordinate = 1 << 20;
    // Timers of the level (seconds).
    static constexpr double kTutorialWait = 2.0;
    static constexpr double kRescueWait = 1.0;
    // After the restore's weather (at least 1 s in), bad weather silences the clock's ambience.
    static constexpr double kDayCycleLoadWait = 1.5;
    static constexpr const char* kSleepingStinger = "assets/sounds/player/sleeping_stinger.ogg";

    LevelGenerator();
    ~LevelGenerator() override;

    // Registers the level scene.
    static void register_scene();

    void _ready() override;
    void _process(double delta) override;
    void _unhandled_input(InputEvent& event) override;

    // --- identity ---
    int64_t world_seed = 0;
    std::string world_label;
    int width = 20;
    int height = 20;
    Biome biome = Biome::GRASS;
    IslandNoise noise;
    // Set by Game before the level enters the tree; never saved.
    void set_temporary(bool on) { temporary_ = on; }

    // LevelInfo
    bool is_loading() const override { return loading_; }
    bool is_temporary() const override { return temporary_; }
    Biome get_biome() const override { return biome; }

    // --- lifecycle ---
    // Seeds the generation with the world's seed, puts the loading screen up and starts the
    // generation pipeline.
    void init_world(int64_t init_seed, const std::string& init_label, int init_width, int init_height);
    void show_loading() override;
    void hide_loading() override;
    void finalize_world();
    // The level's daily step (the regrowth): at each day end, once when a new island is
    // finished and once after a save is restored.
    void advance_cycle() override;
    // The arrival cutscenes of a new home island, then the welcome tutorial.
    void opening_cutscene();
    // A level cutscene with the player as its first actor, added to the level; null when the
    // scene or the player is missing.
    Cutscene* play_cutscene(const std::string& scene, const Vector2& origin);

    // --- lookups ---
    // The cells constructions may use: the island plus a margin, halves not rounded.
    Rect2 get_world_limits() const;
    // How far from the centre, in cells on each axis, the level's maps reach: the world limits
    // and the ring of sea the generator lays around them. A record's cells beyond are skipped.
    Vector2i saved_cells_reach() const;
    // A uniformly picked cell of the sand map (tilled or not); none when the map is empty.
    std::optional<Vector2i> pick_diggable_cell() const;

    // --- the level record ---
    Value persist_save() const override;
    void persist_load(const Value& data) override;

    // --- handlers ---
    void _on_WorldGenerator_finished();
    void _on_TutorialTimer_timeout();
    void _on_Weather_water_plants();
    void _on_SandTileMap_hoe_cell(const Vector2i& cell);
    void _on_Settings_rescue();
    void _on_RescueServiceTimer_timeout();
    void _on_Player_enter_sleep();
    void _on_Player_exit_sleep();
    void _on_DayCycleLoadTimer_timeout();

    // --- the scene's nodes ---
    TileMap* water_map() const { return water_; }
    TileMap* water_behind_map() const { return water_behind_; }
    LandTileMap* land_map() const { return land_; }
    TileMap* land_debris_map() const { return land_debris_; }
    SandTileMap* sand_map() const { return sand_; }
    SandWateredTileMap* sand_watered_map() const { return sand_watered_; }
    PlantsManager* plants_manager() const { return plants_manager_; }
    FencesTileMap* fences_map() const { return fences_; }
    TileMap* diggable_overlay() const { return diggable_overlay_; }
    YSort* ysort() const { return ysort_; }
    PlaceableManager* placeable_manager() const { return placeable_manager_; }
    Node2D* object_container() const { return objects_; }
    Node2D* debug_labels() const { return debug_labels_; }
    Node2D* isle_labels() const { return isle_labels_; }
    TileMap* background() const { return background_; }
    PlayerHouse* house() const { return house_.get(); }
    Player* player() const { return player_.get(); }
    GeneratorHelpers* generator_helpers() const { return helpers_; }
    WorldGenerator* world_generator() const { return world_generator_; }
    CollisionTileChecker* collision_checker() const { return checker_; }
    LevelCycleHelper* cycle_helper() const { return cycle_helper_; }
    Loading* loading_screen() const { return loading_screen_; }
    Camera2D* camera() const { return camera_; }
    PlayerLevelStats* level_stats() const { return level_stats_; }
    Timer* tutorial_timer() const { return tutorial_timer_; }
    Clouds* clouds() const { return clouds_; }
    Crickets* crickets() const { return crickets_; }
    FishManager* fish_manager() const { return fish_manager_; }
    LevelMusicPlayer* music() const { return music_; }
    Timer* day_cycle_load_timer() const { return day_cycle_load_timer_; }
    AudioStreamPlayer* sleeping_stinger() const { return sleeping_stinger_; }

    Signal<> start_loading;
    Signal<> end_loading;
    Signal<> generator_finished;
    Signal<> travel_to_new_island;

private:
    void build_scene();
    // The one save of a new home island, once the house's sweep is done.
    void save_new_island();
    void refresh_watered_borders();

    TileMap* water_ = nullptr;
    TileMap* water_behind_ = nullptr;
    LandTileMap* land_ = nullptr;
    TileMap* land_debris_ = nullptr;
    SandTileMap* sand_ = nullptr;
    SandWateredTileMap* sand_watered_ = nullptr;
    PlantsManager* plants_manager_ = nullptr;
    TileMap* diggable_overlay_ = nullptr;
    YSort* ysort_ = nullptr;
    PlaceableManager* placeable_manager_ = nullptr;
    FencesTileMap* fences_ = nullptr;
    Node2D* objects_ = nullptr;
    Node2D* weather_effects_ = nullptr;
    Node2D* debug_labels_ = nullptr;
    Node2D* isle_labels_ = nullptr;
    TileMap* background_ = nullptr;
    WeakRef<PlayerHouse> house_;
    WeakRef<Player> player_;
    GeneratorHelpers* helpers_ = nullptr;
    WorldGenerator* world_generator_ = nullptr;
    CollisionTileChecker* checker_ = nullptr;
    LevelCycleHelper* cycle_helper_ = nullptr;
    Camera2D* camera_ = nullptr;
    PlayerLevelStats* level_stats_ = nullptr;
    Loading* loading_screen_ = nullptr;
    Timer* tutorial_timer_ = nullptr;
    Timer* rescue_timer_ = nullptr;
    Clouds* clouds_ = nullptr;
    Crickets* crickets_ = nullptr;
    FishManager* fish_manager_ = nullptr;
    LevelMusicPlayer* music_ = nullptr;
    Timer* day_cycle_load_timer_ = nullptr;
    AudioStreamPlayer* sleeping_stinger_ = nullptr;
    bool temporary_ = false;
    bool loading_ = false;
    bool debug_diggable_ = false;
};

}  // namespace qm
