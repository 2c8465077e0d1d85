/*
 * Builds the tree scene and runs the life of one tree: axe strikes drain its toughness, throw off
 * wood, bring down fruit and finally fell it, while the nightly advance_cycle ripens fruit and
 * resets the day's counters. The clips call back into the controller, so the crash, the logs and
 * the final fell() are timed by the "destroy" clip and not by the strike itself. _ready loads the
 * state from the root's metadata; nightly steps and strikes that leave the tree standing write it
 * back. Toughness is not part of that state. Once `destroyed` is set, further strikes are ignored.
 */
#include "Objects/TreeController.h"

#include <algorithm>
#include <cmath>

#include "Objects/GenericInteractionArea.h"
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
#include "engine/core/Tween.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"

namespace qm {

namespace {

// The sheets: leaves by the record's `resource`, the trunk behind them (docs/art.md).
constexpr std::array<const char*, 5> kLeafSheets = {"assets/trees/leaves_plain.png", "assets/trees/leaves_pear.png",
                                                    "assets/trees/leaves_peach.png", "assets/trees/leaves_orange.png",
                                                    "assets/trees/leaves_apple.png"};
constexpr const char* kTrunkSheet = "assets/trees/trunk.png";
// Leaves and trunk share this 4 by 4 grid and one anchor, so giving both sprites the same frame
// number, 0 to 15, keeps crown and trunk in step.
constexpr int kSheetColumns = 4;
constexpr int kSheetRows = 4;
constexpr Vector2 kSheetAnchor{24.0, 56.0};
constexpr const char* kCrashSound = "assets/sounds/world/tree_fall.wav";

// The trunk blocks a patch at the foot of the tree; the leaves area covers the crown.
constexpr Vector2 kTrunkExtents{5.0, 3.0};
constexpr Vector2 kTrunkCentre{0.0, 1.0};
constexpr Vector2 kCrownExtents{18.0, 16.0};
constexpr Vector2 kCrownCentre{0.0, -30.0};

// Where the fruit lands around the trunk, where the wood flies from and where the crown
// lands when it falls (to the right, as the sheet's "destroy" frames lean).
constexpr std::array<Vector2, 3> kFruitPositions{Vector2{-14.0, 2.0}, Vector2{13.0, -2.0}, Vector2{4.0, 6.0}};
// set_tree_id moves the fruit markers here for the apple tree. It indexes up to kFruitMarkers
// without a bounds check, so this list needs at least that many entries.
constexpr std::array<Vector2, 3> kAppleFruitPositions{Vector2{-20.0, 0.0}, Vector2{19.0, -4.0}, Vector2{16.0, 4.0}};
constexpr Vector2 kWoodPosition{0.0, -4.0};
constexpr Vector2 kSplashPosition{26.0, 0.0};

// The clips: frames of the leaves sheet (0-3 shake, 4-7 fruit falling, 8-11 the fall,
// 13-15 the bounce of new fruit, 12 at rest) and the moments of their calls.
constexpr double kDestroySeconds = 1.6;
constexpr std::array<double, 4> kDestroyFrameMoments{0.0, 0.35, 0.6, 0.8};
// The last frame of the fall shows at 0.8, so the logs splash out just after it, at 0.85. The fade
// runs from 1.1 to 1.5 and is over before the clip's closing call at 1.6.
constexpr double kDestroyLands = 0.85;
constexpr double kDestroyFadeFrom = 1.1;
constexpr double kDestroyFadeTo = 1.5;
constexpr double kGrownSeconds = 0.5;

// The controller later finds these nodes by name, so "Sprite/TreeLeaves", "LeavesArea",
// "WoodPosition" and "SplashPosition" must keep their names and parents. The root owns the nodes;
// the raw pointers held here and captured by the clips only borrow them.
std::unique_ptr<Node> make_tree() {
    auto root = std::make_unique<GenericObject>("Tree");
    root->add_to_group(TreeController::kGroup);
    auto* shape = root->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle(kTrunkExtents)));
    shape->set_position(kTrunkCentre);
    auto* trunk = root->add_child(SceneParts::sheet_sprite("Sprite", kTrunkSheet, kSheetColumns, kSheetRows,
                                                          TreeController::kRipeFrame, kSheetAnchor));
    auto* leaves = trunk->add_child(SceneParts::sheet_sprite("TreeLeaves", kLeafSheets[0], kSheetColumns, kSheetRows,
                                                            TreeController::kRipeFrame, kSheetAnchor));
    root->add_child(std::make_unique<Node2D>("WoodPosition"))->set_position(kWoodPosition);
    root->add_child(std::make_unique<Node2D>("SplashPosition"))->set_position(kSplashPosition);
    auto* area = root->add_child(std::make_unique<GenericInteractionArea>("LeavesArea"));
    area->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle(kCrownExtents)))
        ->set_position(kCrownCentre);
    auto* crash = SceneParts::add_sound(*root, "CrashSound", kCrashSound);

    // Added before the shared parts and the clips, because both are given this pointer to call
    // back.
    auto* controller = root->add_child(std::make_unique<TreeController>());

    AnimationPlayer* player =
        FruitPlantController::add_shared_parts(*root, leaves, controller, kFruitPositions, TreeController::kRipeFrame);

    Animation& destroy = player->add_animation("destroy", kDestroySeconds);
    for (Sprite* s : {leaves, trunk}) {
        SceneParts::add_frames(destroy, s,
                   {{kDestroyFrameMoments[0], 8}, {kDestroyFrameMoments[1], 9}, {kDestroyFrameMoments[2], 10},
                    {kDestroyFrameMoments[3], 11}});
    }
    const int fade = destroy.add_value_track(CanvasProperties::modulate_alpha(trunk));
    destroy.add_key(fade, kDestroyFadeFrom, 1.0);
    destroy.add_key(fade, kDestroyFadeTo, 0.0);
    const int destroy_calls = destroy.add_method_track(controller);
    destroy.add_method_key(destroy_calls, 0.0, "CrashSound.play", [crash] { crash->play(); });
    destroy.add_method_key(destroy_calls, kDestroyLands, "splash_wood", [controller] { controller->splash_wood(); });
    // The felling is completed by this last key and not by destroy(), so a "destroy" clip cut
    // short would leave the tree in place but deaf to the axe.
    destroy.add_method_key(destroy_calls, kDestroySeconds, "_on_AnimationPlayer_destroy_finished",
                           [controller] { controller->_on_AnimationPlayer_destroy_finished(); });

    Animation& grown = player->add_animation("grown", kGrownSeconds);
    // The bounce settles on the ripe frame at 0.36, inside the half-second clip; it is the same
    // frame advance_cycle sets before playing it.
    SceneParts::add_frames(grown, leaves, {{0.0, 13}, {0.12, 14}, {0.24, 15}, {0.36, TreeController::kRipeFrame}});
    return root;
}

}  // namespace

TreeController::TreeController()
    : FruitPlantController("TreeController", ItemsDb::TREES, "Sprite/TreeLeaves", kSwayHeight, kSwayScale) {
    // With damage of 1 to 5 a strike, a full tree takes from ten strikes down to two.
    toughness = 10;
}

TreeController::~TreeController() {
    // The tween is shared, so letting go of this pointer may not end it; killing it stops the fade
    // along with the controller.
    if (leaves_tween_) leaves_tween_->kill();
}

void TreeController::register_scene() { SceneRegistry::add(kSceneName, make_tree, true); }

void TreeController::_ready() {
    // advance_cycle restores toughness to this value, so it is taken here before any strike can
    // lower it.
    max_toughness = toughness;
    GenericObject* root = get_root();
    if (!root) return;
    root->player_swing_axe.connect(this, [this] { _on_Tree_player_swing_axe(); });
    if (auto* area = root->get_node_as<GenericInteractionArea>("LeavesArea")) {
        area->player_entered.connect(this, [this] { see_through(true); });
        area->player_exited.connect(this, [this] { see_through(false); });
    }
    // Must come before set_tree_id, which picks the leaves sheet by harvestable_fruits; the other
    // way round, the look would follow the default flag and not the saved one.
    read_meta();
    set_tree_id(tree_id);
    sway_with_weather();
}

// Each key falls back to the member's current value, so a tree without metadata keeps its
// defaults. The root is used unchecked, which is why _ready returns early without one. The bounds
// on `struck` match the 0 to struck_count cycle of the strikes.
void TreeController::read_meta() {
    const Value& meta = get_root()->get_meta_dictionary();
    tree_id = record::get_string(meta, "tree_id", tree_id);
    grow_progress = record::get_real(meta, "tree_grow_progress", grow_progress, -1e9, 1e9);
    harvestable_fruits = record::get_bool(meta, "tree_harvestable_fruits", harvestable_fruits);
    harvestable_wood = record::get_bool(meta, "tree_harvestable_wood", harvestable_wood);
    struck = static_cast<int>(record::get_int(meta, "tree_struck", struck, 0, struck_count));
}

void TreeController::write_meta() {
    GenericObject* root = get_root();
    if (!root) return;
    root->set_meta("tree_id", tree_id);
    root->set_meta("tree_grow_progress", grow_progress);
    root->set_meta("tree_harvestable_fruits", harvestable_fruits);
    root->set_meta("tree_harvestable_wood", harvestable_wood);
    root->set_meta("tree_struck", struck);
}

// An empty id is stored but changes nothing else. Resources 1 to 4 select the pear, peach, orange
// and apple sheets; with any other value the sheet already shown stays, at first the plain one.
void TreeController::set_tree_id(const std::string& value) {
    tree_id = value;
    if (tree_id.empty()) return;
    look_up(tree_id);
    if (tree_id == kAppleTreeId) {
        for (int i = 0; i < kFruitMarkers; ++i) {
            if (Node2D* marker = get_fruit_marker(i)) marker->set_position(kAppleFruitPositions[static_cast<size_t>(i)]);
        }
    }
    const int resource = get_resource();
    if (resource >= 1 && resource <= 4) update_texture();
}

void TreeController::update_texture() {
    if (Sprite* leaves = get_sway_sprite()) show_sheet(*leaves, kLeafSheets, static_cast<int>(kLeafSheets.size()), harvestable_fruits);
}

void TreeController::advance_cycle(double multiplier) {
    // A tree of no known kind bears nothing; only its day's counters reset.
    if (get_record()) {
        grow_progress += multiplier;
        if (grow_progress >= get_produce_time() && !harvestable_fruits) {
            // Set before update_texture, which passes this flag on when it shows the sheet.
            harvestable_fruits = true;
            if (Sprite* leaves = get_sway_sprite()) leaves->set_frame(kRipeFrame);
            update_texture();
            play_interrupting("grown");
        }
    }
    struck = 0;
    harvestable_wood = true;
    toughness = max_toughness;
    write_meta();
}

void TreeController::_on_Tree_player_swing_axe() {
    if (destroyed) return;
    const int damage = std::clamp(ResourceRules::foraging_level(), 1, 5);
    // Damage 1 to 5 is mapped onto 0 to 2 and rounded down: 1 and 2 give 0, 3 and 4 give 1, 5
    // gives 2. With struck_count at 3, the harvesting strike is then the third, the second or the
    // first.
    const int fruit_strike = static_cast<int>(std::floor(ResourceRules::lerp(damage, 1, 5, 0, 2)));
    ResourceRules::charge_stamina(GameUtils::AXE_STAMINA_COST);
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->axe_hit();
    // Counts 1, 2, 3, 0 and round again, so on a tree that stands long enough the harvesting count
    // returns four strikes later, when harvest() finds no fruit and only shakes the tree.
    struck = (struck + 1) % (struck_count + 1);
    toughness -= damage;
    const Vector2 at = get_root()->get_global_position();
    // The felling strike leaves here, without loose wood or a harvest. At damage 3, toughness goes
    // 10, 7, 4, 1, -2, so the fourth strike fells the tree.
    if (toughness <= 0) {
        ResourceRules::roll_surprise_egg(at);
        destroy();
        return;
    }
    write_meta();
    // Comes before the harvest check because harvest() clears harvestable_wood: the harvesting
    // strike still throws wood, later ones that day do not. At damage 1 on a fresh day, strikes
    // one to three give wood and four to nine give none.
    if (harvestable_wood) drop_wood();
    if (struck == struck_count - fruit_strike) {
        harvest();
    } else {
        play_impact();
    }
    ResourceRules::roll_surprise_egg(at);
}

// Growth and the day's wood are reset even when no fruit was ripe, so striking an unripe tree this
// far costs it its progress. The sheet is not changed here although the flag is cleared: the
// falling frames still have to show fruit, and the swap waits for
// _on_AnimationPlayer_fruits_fall_finished.
void TreeController::harvest() {
    if (harvestable_fruits) {
        ResourceRules::add_foraging_exp(kHarvestExp);
        play_interrupting("fruits_fall", kFruitsFallSpeed);
    } else {
        play_impact();
    }
    grow_progress = 0.0;
    harvestable_fruits = false;
    harvestable_wood = false;
    write_meta();
}

void TreeController::drop_wood() {
    const Node2D* from = get_root()->get_node_as<Node2D>("WoodPosition");
    ResourceRules::drop(ItemIds::wood_id, from ? from->get_global_position() : get_global_position(),
                        ResourceRules::Arrival::Thrown, this);
    ResourceRules::add_foraging_exp(kWoodExp);
}

void TreeController::splash_wood() {
    // Experience follows the number of logs: three at 3.0 each give 9.
    ResourceRules::add_foraging_exp(kLogExpEach * splash_amount);
    const Node2D* spot = get_root()->get_node_as<Node2D>("SplashPosition");
    const Vector2 centre = spot ? spot->get_global_position() : get_global_position();
    for (int i = 0; i < splash_amount; ++i) {
        ResourceRules::drop(ItemIds::wood_log_id, ResourceRules::splash_position(centre, Random::global()),
                            ResourceRules::Arrival::Falling, this);
    }
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->drop();
}

void TreeController::destroy() {
    ResourceRules::add_trees_destroyed();
    destroyed = true;
    stop_wind();
    // harvest() has already cleared harvestable_fruits, so fruit still falling depends on its own
    // clip to be dropped; that clip is dealt with before "destroy" takes over the player.
    finish_running_fruits_fall();
    play_interrupting("destroy");
}

void TreeController::_on_AnimationPlayer_fruits_fall_finished() {
    if (Sprite* leaves = get_sway_sprite()) show_sheet(*leaves, kLeafSheets, static_cast<int>(kLeafSheets.size()), false);
    drop_fruits();
}

void TreeController::_on_AnimationPlayer_destroy_finished() { fell(); }

void TreeController::see_through(bool on) {
    Sprite* leaves = get_sway_sprite();
    if (!leaves) return;
    // Stops the earlier fade first, so that stepping in and out within 0.15 seconds does not leave
    // two tweens pulling the same colour in opposite directions.
    if (leaves_tween_) leaves_tween_->kill();
    leaves_tween_ = Tween::create(this);
    leaves_tween_->tween_property(CanvasProperties::modulate(leaves), Color(1.0, 1.0, 1.0, on ? kSeeThroughAlpha : 1.0),
                                  kSeeThroughSeconds)
        .set_trans(TransitionType::Quad);
}

}  // namespace qm
