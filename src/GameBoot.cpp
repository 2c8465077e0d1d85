#include "GameBoot.h"

#include "Actor/Cutscenes/OpeningCutscene.h"
#include "Actor/Cutscenes/StoryCutscenes.h"
#include "Objects/ChalkBoardController.h"
#include "Objects/MachineBuilderController.h"
#include "Objects/MachineScaffolding.h"
#include "Objects/SupplyCrateController.h"
#include "Actor/ZuroController.h"
#include "Data/CosmeticsDb.h"
#include "Data/ItemsDb.h"
#include "Actor/Bee.h"
#include "Actor/Chicken.h"
#include "Actor/ChickenBaby.h"
#include "Actor/ChickenEgg.h"
#include "Actor/Cow.h"
#include "Actor/CowBaby.h"
#include "Actor/PetScenes.h"
#include "Actor/Player.h"
#include "Effects/BuffNumber.h"
#include "Effects/DamageNumber.h"
#include "Effects/DustEmitter.h"
#include "Effects/ExclamationEmote.h"
#include "Effects/LoveBuffEffect.h"
#include "Effects/SandCrush.h"
#include "Effects/Smoke.h"
#include "Effects/SwayShaders.h"
#include "Effects/TestScene.h"
#include "Game.h"
#include "GlobalModifiers.h"
#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "Actor/Cricket.h"
#include "Actor/Fish.h"
#include "Level/PlayerHouseTransferer.h"
#include "Utils/SceneSwitcher.h"
// The arena minigame.
#include "Minigames/MinigameDebugRoad.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevGlobals.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevScenes.h"
#include "Level/Storyline.h"
#include "Objects/LightSource.h"
#include "Objects/ChickenHouseController.h"
#include "Objects/CowHouseController.h"
#include "Level/Houses/HouseStyle.h"
#include "Objects/ArcadeMachineController.h"
#include "Objects/HouseLightTableController.h"
#include "Objects/LanternController.h"
#include "engine/core/Paths.h"
#include "Objects/PickableTool.h"
#include "Level/PlantsManager.h"
#include "Objects/BambooController.h"
#include "Objects/Boat.h"
#include "Objects/Bump.h"
#include "Objects/BushController.h"
#include "Objects/CactusController.h"
#include "Objects/GrassController.h"
#include "Objects/GrowthController.h"
#include "Objects/MushroomController.h"
#include "Objects/PickableObject.h"
#include "Objects/Plant.h"
#include "Objects/Seedling.h"
#include "Objects/SprinklerController.h"
#include "Objects/StoneController.h"
#include "Objects/TreeController.h"
#include "Objects/WaterObject.h"
#include "Objects/WellController.h"
// Construction
#include "Objects/Bridge.h"
#include "Objects/PlaceableManagerInstancer.h"
#include "Objects/SignController.h"
#include "Objects/ParkClockController.h"
#include "Objects/ColorfulWheelController.h"
#include "TimedEvents.h"
// Production and storage.
#include "Objects/ProductionScenes.h"
#include "UI/AchievementsBar.h"
#include "UI/ConfirmationPopupMenu.h"
#include "UI/DayProgressRecap.h"
#include "UI/DialogueRegistry.h"
#include "UI/About.h"
#include "UI/GameEventsBar.h"
#include "UI/Inventory.h"
#include "UI/InventoryPicker.h"
#include "UI/InventoryPickerItemButton.h"
#include "UI/LanguagePicker.h"
#include "UI/LevelPicker.h"
#include "UI/MainMenu.h"
#include "UI/SavePicker.h"
#include "UI/ScreenFader.h"
#include "UI/Settings.h"
#include "UI/Splash.h"
#include "UI/WebLinks.h"
#include "UI/Tutorial.h"
#include "UI/CodexMenu.h"
#include "Utils/DebugConsole.h"
#include "Utils/Dlcs.h"
#include "Utils/Expansions.h"
#include "Utils/GameActions.h"
#include "Utils/GameUtils.h"
#include "Utils/Keymaps.h"
#include "Utils/Package.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/SaveState.h"
// The egg game and the trip to the minigames.
#include "Minigames/RodEzeRoruz/RodEzeRoruzDebugRun.h"
#include "Minigames/RodEzeRoruz/RodEzeRoruzEgg.h"
#include "Minigames/RodEzeRoruz/RodEzeRoruzGame.h"
#include "Minigames/RodEzeRoruz/RodEzeRoruzMinigame.h"
#include "Weather/Lightning.h"
#include "Weather/StarDrop.h"
#include "Weather/WaterSplash.h"
#include "Weather/Weather.h"
#include "GameWorldState.h"
#include "Objects/TradeScenes.h"
#include "engine/app/Application.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneRegistry.h"
#include "engine/text/TranslationServer.h"

namespace qm {

void declare_project_settings() {
    // Switches that flip behaviour: all off unless a run or a test turns them on.
    for (const char* key : {"custom/mode/presentation", "custom/ui/frame", "custom/ui/hide",
                            "custom/debug/skip_menus", "custom/debug/save_disabled", "custom/debug/free_movement",
                            "custom/debug/story_disabled", "custom/debug/reset_tutorials",
                            "custom/debug/collision_tile_checker", "custom/debug/cell", "custom/debug/diggable",
                            "custom/debug/isles", "custom/debug/noise", "custom/general/low_performance",
                            "custom/debug/farm_animals",
                            "custom/arcade/soft_collision_disabled", "custom/expansions/christmas",
                            "custom/expansions/halloween", "custom/expansions/valentines",
                            "custom/expansions/st_patricks", "custom/expansions/easter", "custom/expansions/cat_day"}) {
        ProjectSettings::declare(key, false);
    }
    ProjectSettings::declare("custom/general/global_modifiers_enabled", true);
    ProjectSettings::declare("custom/general/timed_events", true);
    // The story event a debug run starts on ("" for none).
    ProjectSettings::declare("custom/debug/story_event", "");
    ProjectSettings::declare("custom/debug/timeline", "");
    // The cutscene a debug run with the menus skipped plays ("" for none).
    ProjectSettings::declare("custom/debug/cutscene", "");
    ProjectSettings::declare("custom/arcade/max_enemies", 150.0);
    // Debug builds: the next this many levels each set sail a second after they load.
    ProjectSettings::declare("custom/debug/travel", 0.0);
    // Debug builds: a round of the egg game that plays by itself for this many seconds (0: off).
    ProjectSettings::declare(RodEzeRoruzDebugRun::kSetting, 0.0);
    WebLinks::declare_settings();
    // The arena minigame: the debug road into a minigame.
    MinigameDebugRoad::declare_settings();
}

void register_game_scenes() {
    SceneRegistry::add(Game::kSceneName, [] { return std::make_unique<Game>(); });
    Expansions::register_scene();
    Dlcs::register_scene();
    GlobalModifiers::register_scene();
    Storyline::register_scene();
    DayProgressRecap::register_scene();
    PickableObject::register_scene();
    Lightning::register_scene();
    WaterSplash::register_scene();
    StarDrop::register_scene();
    PickableTool::register_scene();
    Boat::register_scene();
    WaterObject::register_scene();
    GrowthController::register_scenes();
    WellController::register_scene();
    SprinklerController::register_scene();
    Plant::register_scene();
    Seedling::register_scene();
    Bump::register_scene();
    TreeController::register_scene();
    BushController::register_scene();
    StoneController::register_scenes();
    GrassController::register_scenes();
    MushroomController::register_scene();
    BambooController::register_scene();
    CactusController::register_scene();
    BuffNumber::register_scene();
    DamageNumber::register_scene();
    DustEmitter::register_scene();
    ExclamationEmote::register_scene();
    SandCrush::register_scene();
    Smoke::register_scene();
    SwayShaders::register_shaders();
    LoveBuffEffect::register_scene();
    Player::register_scene();
    Cricket::register_scene();
    Fish::register_scene();
    LightSource::register_scene();
    Inventory::register_scene();
    InventoryPicker::register_scene();
    InventoryPickerItemButton::register_scene();
    Bee::register_scene();
    TestScene::register_scene();
    LevelGenerator::register_scene();
    PlantsManager::register_scene();
    ConfirmationPopupMenu::register_scene();
    Splash::register_scene();
    LanguagePicker::register_scene();
    MainMenu::register_scene();
    OpeningCutscene::register_scene();
    // Production and storage: machines, producers, chest, mailbox, display case, gift box.
    ProductionScenes::register_scenes();
    // The house: its styles, the table lamp and the outdoor lamps.
    HouseStyle::register_scenes();
    HouseLightTableController::register_scene();
    LanternController::register_scenes();
    ArcadeMachineController::register_scene();
    // Construction: the bridge and the decorations with behaviour of their own.
    Bridge::register_scene();
    SignController::register_scenes();
    ParkClockController::register_scene();
    ColorfulWheelController::register_scene();
    // The egg game.
    RodEzeRoruzMinigame::register_scene();
    RodEzeRoruzGame::register_scene();
    RodEzeRoruzEgg::register_scenes();
    // The story's cutscenes and the basement's restoration: crates, boards, machine, scaffolding.
    story_cutscenes::register_scenes();
    SupplyCrateController::register_scene();
    ChalkBoardController::register_scene();
    MachineBuilderController::register_scene();
    MachineScaffolding::register_scene();
    // The arena minigame.
    vuzuzodirev::register_scenes();
    // The companion.
    ZuroController::register_scene();
    // Crafting and trade: the dresser, the crafting bench, the order desk, the merchant's stall.
    TradeScenes::register_scenes();
    // Farm animals with their coop and barn, and the pets (bees and crickets are above).
    Chicken::register_scene();
    ChickenBaby::register_scene();
    ChickenEgg::register_scene();
    Cow::register_scene();
    CowBaby::register_scene();
    pet_scenes::register_scenes();
    ChickenHouseController::register_scene();
    CowHouseController::register_scene();
    // Last: a plain scene for every catalogue scene nothing else registered.
    PlaceableManagerInstancer::register_plain_scenes();
}

void boot_game(Application& app) {
    register_game_scenes();
    // The texts of every language, before the settings pick the player's locale.
    TranslationServer::load_game_translations();
    // Every talk, read and checked once.
    DialogueRegistry::global().load(Paths::data_dir());
    add_game_actions();
    app.tree().add_singleton(std::make_unique<GameUtils>());
    app.tree().add_singleton(std::make_unique<TimedEvents>());
    app.tree().add_singleton(SceneRegistry::instance(Expansions::kSceneName));
    app.tree().add_singleton(SceneRegistry::instance(Dlcs::kSceneName));
    // The content database comes after TimedEvents and Expansions and before DebugConsole.
    app.tree().add_singleton(std::make_unique<ItemsDb>());
    app.tree().add_singleton(std::make_unique<CosmeticsDb>());
    app.tree().add_singleton(std::make_unique<SaveState>());
    app.tree().add_singleton(std::make_unique<GameWorldState>());
    // Settings reads the platform flags of GameUtils.
    app.tree().add_singleton(std::make_unique<Settings>());
    app.tree().add_singleton(std::make_unique<SFXPlayerNode>());
    app.tree().add_singleton(std::make_unique<ScreenFader>());
    app.tree().add_singleton(std::make_unique<GameEventsBar>());
    app.tree().add_singleton(std::make_unique<AchievementsBar>());
    app.tree().add_singleton(std::make_unique<About>());
    app.tree().add_singleton(std::make_unique<SavePicker>());
    app.tree().add_singleton(std::make_unique<LevelPicker>());
    app.tree().add_singleton(std::make_unique<Tutorial>());
    app.tree().add_singleton(std::make_unique<DayCycle>());
    app.tree().add_singleton(std::make_unique<Weather>());
    app.tree().add_singleton(SceneRegistry::instance(Storyline::kSceneName));
    app.tree().add_singleton(SceneRegistry::instance(GlobalModifiers::kSceneName));
    app.tree().add_singleton(std::make_unique<Package>());
    app.tree().add_singleton(std::make_unique<PlayerHouseTransferer>());
    auto* switcher = app.tree().add_singleton_as(std::make_unique<SceneSwitcher>());
    if (std::unique_ptr<RodEzeRoruzDebugRun> eggs = RodEzeRoruzDebugRun::from_settings()) switcher->add_child(std::move(eggs));
    app.tree().add_singleton(std::make_unique<DustEmitter>());
    // The arena minigame.
    app.tree().add_singleton(std::make_unique<VuzuZodIrevGlobals>());
    // Settings and controls: the console after ItemsDb and Settings (its item names are in the
    // player's language), the key maps once every action is declared.
    app.tree().add_singleton(std::make_unique<DebugConsole>());
    app.tree().add_singleton(std::make_unique<Keymaps>());
    // Tutorials and the codex: the book, the pause menu of a running game.
    app.tree().add_singleton(std::make_unique<CodexMenu>());
    app.tree().set_current_scene(SceneRegistry::instance(Game::kSceneName));
}

}  // namespace qm
