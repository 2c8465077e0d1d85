/*
 * Assembles a berry bush and runs it from growth to felling. make_bush builds the root, its parts
 * and its clips; _ready connects the root's signals and loads the state kept in the root's
 * metadata. Nightly steps raise grow_progress until berries hang, and a touch or a tool hit then
 * leads to harvest, whose falling clip ends in the drop. Hits also wear down toughness, and at
 * zero destroy starts a clip that itself calls splash_resources and, at its end, fell. Growth,
 * surviving hits and harvests write the state back to the metadata.
 */
#include "Objects/BushController.h"

#include <cmath>

#include "Objects/GenericObject.h"
#include "Objects/ResourceRules.h"
#include "Objects/SceneParts.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"

namespace qm {

namespace {

constexpr std::array<const char*, 5> kBushSheets = {"assets/bushes/bush_plain.png", "assets/bushes/bush_blackberries.png",
                                                    "assets/bushes/bush_blueberries.png",
                                                    "assets/bushes/bush_strawberries.png", nullptr};
// The count covers the four real sheets and leaves out the null in the array's last slot.
constexpr int kBushSheetCount = 4;
constexpr int kSheetColumns = 3;
constexpr int kSheetRows = 7;
constexpr Vector2 kSheetAnchor{16.0, 26.0};
constexpr const char* kImpactSound = "assets/sounds/world/leaves.wav";

constexpr Vector2 kBodyExtents{6.0, 3.0};
constexpr Vector2 kBodyCentre{0.0, 1.0};
constexpr std::array<Vector2, 3> kFruitPositions{Vector2{-9.0, 3.0}, Vector2{9.0, 1.0}, Vector2{1.0, 7.0}};
constexpr Vector2 kSplashPosition{0.0, 2.0};

// The clips: frames 0-3 shake, 4-7 berries falling, 8-15 sinking into the ground, 16-19 new
// berries bouncing, 20 at rest; the moments of their calls.
constexpr double kDestroySeconds = 1.0;
constexpr double kDestroyFrameStep = 0.08;
// The last sinking frame appears at 7 * 0.08 = 0.56 s, so the wood and fibers come out just after
// it. The fade then runs from 0.7 to 0.95 s and is over before the clip ends at 1.0 s.
constexpr double kDestroyLands = 0.6;
constexpr double kDestroyFadeFrom = 0.7;
constexpr double kDestroyFadeTo = 0.95;
constexpr double kGrownSeconds = 0.5;

std::unique_ptr<Node> make_bush() {
    auto root = std::make_unique<GenericObject>("Bush");
    root->add_to_group(BushController::kGroup);
    root->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle(kBodyExtents)))
        ->set_position(kBodyCentre);
    auto* sprite = root->add_child(SceneParts::sheet_sprite("Sprite", kBushSheets[0], kSheetColumns, kSheetRows,
                                                            BushController::kRipeFrame, kSheetAnchor));
    root->add_child(std::make_unique<Node2D>("SplashPosition"))->set_position(kSplashPosition);
    SceneParts::add_sound(*root, "Impact", kImpactSound);

    // The method keys below capture this raw pointer; the root owns the controller, so moving the
    // root's unique_ptr out does not invalidate it.
    auto* controller = root->add_child(std::make_unique<BushController>());

    AnimationPlayer* player =
        FruitPlantController::add_shared_parts(*root, sprite, controller, kFruitPositions, BushController::kRipeFrame);

    Animation& destroy = player->add_animation("destroy", kDestroySeconds);
    SceneParts::add_frames(destroy, sprite,
                           {{0.0, 8}, {kDestroyFrameStep, 9}, {2 * kDestroyFrameStep, 10}, {3 * kDestroyFrameStep, 11},
                            {4 * kDestroyFrameStep, 12}, {5 * kDestroyFrameStep, 13}, {6 * kDestroyFrameStep, 14},
                            {7 * kDestroyFrameStep, 15}});
    const int fade = destroy.add_value_track(CanvasProperties::modulate_alpha(sprite));
    destroy.add_key(fade, kDestroyFadeFrom, 1.0);
    destroy.add_key(fade, kDestroyFadeTo, 0.0);
    const int calls = destroy.add_method_track(controller);
    destroy.add_method_key(calls, kDestroyLands, "splash_resources", [controller] { controller->splash_resources(); });
    destroy.add_method_key(calls, kDestroySeconds, "_on_AnimationPlayer_destroy_finished",
                           [controller] { controller->_on_AnimationPlayer_destroy_finished(); });

    Animation& grown = player->add_animation("grown", kGrownSeconds);
    // The ripe frame comes at 0.4 s of a 0.5 s clip, so the bounce ends on the resting picture.
    SceneParts::add_frames(grown, sprite, {{0.0, 16}, {0.1, 17}, {0.2, 18}, {0.3, 19}, {0.4, BushController::kRipeFrame}});
    return root;
}

}  // namespace

BushController::BushController()
    : FruitPlantController("BushController", ItemsDb::BUSHES, "Sprite", kSwayHeight, kSwayScale) {
    toughness = 6;
}

void BushController::register_scene() { SceneRegistry::add(kSceneName, make_bush, true); }

void BushController::_ready() {
    // The full value is remembered before any hit can lower it; advance_cycle restores it.
    max_toughness = toughness;
    GenericObject* root = get_root();
    if (!root) return;
    root->interact.connect(this, [this] { _on_Bush_interact(); });
    root->player_hoe_ground.connect(this, [this] { _on_Bush_player_hoe_ground(); });
    root->player_swing_axe.connect(this, [this] { _on_Bush_player_swing_axe(); });
    // The metadata is read before set_bush_id, which needs the loaded id to look up the record and
    // the loaded berry flag to choose the picture.
    read_meta();
    set_bush_id(bush_id);
    sway_with_weather();
}

// The current field value serves as the fallback for each key, and progress is bounded to plus or
// minus 1e9. Toughness is not stored, so a reloaded bush starts with the constructor's value.
void BushController::read_meta() {
    const Value& meta = get_root()->get_meta_dictionary();
    bush_id = record::get_string(meta, "bush_id", bush_id);
    grow_progress = record::get_real(meta, "bush_grow_progress", grow_progress, -1e9, 1e9);
    harvestable_fruits = record::get_bool(meta, "bush_harvestable_fruits", harvestable_fruits);
}

void BushController::write_meta() {
    GenericObject* root = get_root();
    if (!root) return;
    root->set_meta("bush_id", bush_id);
    root->set_meta("bush_grow_progress", grow_progress);
    root->set_meta("bush_harvestable_fruits", harvestable_fruits);
}

// get_record depends on the last look_up, so this answer holds for a new id once set_bush_id has
// looked it up.
bool BushController::can_bear() const { return get_record() && bush_id != ItemIds::bare_bush_id; }

void BushController::set_bush_id(const std::string& value) {
    bush_id = value;
    look_up(bush_id);
    GenericObject* root = get_root();
    // A bush that cannot bear loses any berry flag it was loaded with and can no longer be
    // touched, though tools still reach it.
    if (!can_bear()) {
        harvestable_fruits = false;
        if (root) root->disable_interactable();
        return;
    }
    const int resource = get_resource();
    // Other resource numbers leave the picture and the touch state as they were.
    if (resource >= 1 && resource <= 3) update_texture();
}

void BushController::update_texture() {
    GenericObject* root = get_root();
    if (Sprite* sprite = get_sway_sprite()) show_sheet(*sprite, kBushSheets, kBushSheetCount, harvestable_fruits);
    if (!root) return;
    // A touch is accepted just while berries hang, so this has to run again whenever the flag
    // changes for good.
    if (harvestable_fruits) {
        root->enable_interactable();
    } else {
        root->disable_interactable();
    }
}

// A bush of unknown kind neither grows nor regains toughness. With a produce time of 3 and a
// multiplier of 1, berries appear on the third step; a multiplier of 3 gets there in one. Progress
// keeps rising while berries hang and goes back to 0 in harvest.
void BushController::advance_cycle(double multiplier) {
    if (!get_record()) return;
    grow_progress += multiplier;
    if (can_bear() && grow_progress >= get_produce_time() && !harvestable_fruits) {
        harvestable_fruits = true;
        if (Sprite* sprite = get_sway_sprite()) sprite->set_frame(kRipeFrame);
        update_texture();
        play_interrupting("grown");
    }
    toughness = max_toughness;
    write_meta();
}

void BushController::_on_Bush_interact() {
    if (harvestable_fruits) harvest();
}

void BushController::_on_Bush_player_hoe_ground() {
    // Levels 0 to 5 map to 1 to 3 damage, rounded down: level 3 gives 2.2, so 2. Against a
    // toughness of 6 that is six strokes at level 0 and two at level 5.
    damage_bush(static_cast<int>(std::floor(ResourceRules::lerp(ResourceRules::foraging_level(), 0, 5, 1, 3))));
    ResourceRules::charge_stamina(GameUtils::HOE_STAMINA_COST);
}

void BushController::_on_Bush_player_swing_axe() {
    // The axe does twice the hoe's damage at both ends: 2 at level 0, so three strokes, and 6 at
    // level 5, so one.
    damage_bush(static_cast<int>(std::floor(ResourceRules::lerp(ResourceRules::foraging_level(), 0, 5, 2, 6))));
    ResourceRules::charge_stamina(GameUtils::AXE_STAMINA_COST);
}

void BushController::damage_bush(int damage) {
    // Hits during the destroy clip are ignored, so the clip does not restart and the egg is not
    // rolled again; the callers still charge stamina.
    if (destroyed) return;
    play_impact_sound();
    toughness -= damage;
    if (toughness <= 0) {
        ResourceRules::roll_surprise_egg(get_root()->get_global_position());
        destroy();
        // The felling hit returns here, before the harvest branch, so it earns no harvest
        // experience.
        return;
    }
    write_meta();
    if (harvestable_fruits) {
        harvest();
    } else {
        play_impact();
    }
}

// The berries themselves drop when the falling clip finishes, but the flag is cleared at once, so
// a second touch during the clip harvests nothing. The picture is left alone until then, which
// keeps the berry sheet in view while they fall.
void BushController::harvest() {
    play_impact_sound();
    if (harvestable_fruits) {
        ResourceRules::add_foraging_exp(kHarvestExp);
        play_interrupting("fruits_fall", kFruitsFallSpeed);
    } else {
        play_impact();
    }
    grow_progress = 0.0;
    harvestable_fruits = false;
    write_meta();
    ResourceRules::roll_surprise_egg(get_root()->get_global_position());
}

void BushController::destroy() {
    destroyed = true;
    stop_wind();
    // A fall still in progress is settled before the next line interrupts its clip, because the
    // berries drop at that clip's end.
    finish_running_fruits_fall();
    play_interrupting("destroy");
}

// Runs from a key in the destroy clip. The wood and the fibers each get their own random spot
// around SplashPosition, or around the controller if that node is absent.
void BushController::splash_resources() {
    ResourceRules::add_foraging_exp(kSplashExp);
    const Node2D* spot = get_root()->get_node_as<Node2D>("SplashPosition");
    const Vector2 centre = spot ? spot->get_global_position() : get_global_position();
    Random& random = Random::global();
    ResourceRules::drop(ItemIds::wood_id, ResourceRules::splash_position(centre, random), ResourceRules::Arrival::Falling,
                        this);
    for (int i = 0; i < kSplashFibers; ++i) {
        ResourceRules::drop(ItemIds::fiber_id, ResourceRules::splash_position(centre, random),
                            ResourceRules::Arrival::Falling, this);
    }
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->drop();
}

void BushController::_on_AnimationPlayer_fruits_fall_finished() {
    // The sheet without berries goes up before the dropped ones appear, so they are not seen
    // twice.
    update_texture();
    drop_fruits();
}

void BushController::_on_AnimationPlayer_destroy_finished() { fell(); }

void BushController::play_impact_sound() {
    if (auto* sound = get_root()->get_node_as<AudioStreamPlayer2D>("Impact")) sound->play();
}

}  // namespace qm
