/*
 * Builds the player from child nodes and runs its movement, tool actions, input and saved record.
 * The constructor makes the nodes and clips, and _ready connects their signals. A press goes from
 * _input through handle_press to interaction_decision, which refills, interacts or calls
 * perform_action. That sets in_action and starts a clip, whose method keys then call
 * _action_start, _action_mid and _action_finished. The flags in_action, in_fishing, sleeping and
 * is_holding are shared gates read by movement and input, so a path that sets one relies on
 * another that clears it.
 */
#include "Actor/Player.h"

#include <algorithm>
#include <cmath>

#include "Actor/FootstepsSound.h"
#include "Actor/PlayerCamera.h"
#include "Actor/PlayerCosmetics.h"
#include "Actor/PlayerEmotesController.h"
#include "Actor/PlayerFishingRod.h"
#include "Actor/PlayerBuffEffects.h"
#include "Actor/PlayerFlashLight.h"
#include "Actor/PlayerHoldingPreview.h"
#include "Actor/PlayerImprovedAction.h"
#include "Actor/PlayerInteractionArea.h"
#include "Actor/PlayerLayers.h"
#include "Actor/PlayerMonitoringArea.h"
#include "Actor/PlayerPetController.h"
#include "Actor/PlayerStaminaController.h"
#include "Actor/PlayerTargeting.h"
#include "Actor/Stats.h"
#include "Actor/WalkieTalkie.h"
#include "Data/ItemsDb.h"
#include "Effects/DustEmitter.h"
#include "GameWorldState.h"
#include "GlobalModifiers.h"
#include "Level/LevelGenerator.h"
#include "Level/PlayerHouse.h"
#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "UI/GameEventsBar.h"
#include "UI/Inventory.h"
#include "UI/PlayerJoystick.h"
#include "UI/PlayerLevelStats.h"
#include "UI/ToolMenu.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/AnimationTree.h"
#include "engine/core/Json.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/core/ValueText.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventScreenTouch.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RayCast.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {

// One animation of the body sheets: its first row (facing down; left, up and right follow),
// its frames and speed, and what its method keys call.
enum class Moments { None, Steps, Tool, Cast, ThrowError, Pull, ItemGot };
// One row of the clip tables. Length is frames over fps and the strike falls at hit over fps:
// "Hoe", with 4 frames at 10 per second, lasts 0.4 seconds and strikes at 0.2.
struct Clip {
    const char* state;
    int row;
    int frames;
    double fps;
    bool loop;
    Moments moments;
    // Read as a time for the Tool and Cast moments; the other kinds leave it at 0.
    int hit;                  // the frame that strikes
    const char* description;  // the tool the moments name
};
// The state names are also the strings perform_action, move and travel_state pass to the animation
// tree, so a rename has to be made in both places.
constexpr Clip kClips[] = {
    {"Idle", 0, 2, 2, true, Moments::None, 0, ""},
    {"Walk", 4, 4, 8, true, Moments::Steps, 0, ""},
    {"Run", 8, 4, 12, true, Moments::Steps, 0, ""},
    {"Hoe", 12, 4, 10, false, Moments::Tool, 2, "Hoe"},
    {"Axe", 16, 4, 10, false, Moments::Tool, 2, "Axe"},
    {"Pickaxe", 20, 4, 10, false, Moments::Tool, 2, "Pickaxe"},
    {"Watering", 24, 4, 6, false, Moments::Tool, 2, "Watering"},
    {"FishingThrow", 28, 4, 8, false, Moments::Cast, 3, "Fishing"},
    {"FishingThrowError", 52, 2, 4, false, Moments::ThrowError, 0, "Fishing"},
    {"FishingIdle", 32, 2, 2, true, Moments::None, 0, ""},
    {"FishingPullEmpty", 36, 4, 8, false, Moments::Pull, 0, "Fishing"},
    {"FishingPullWin", 56, 4, 8, false, Moments::Pull, 0, "Fishing"},
};
// The states that do not turn with the facing: the item showcase and the three crafts.
constexpr Clip kPlainClips[] = {
    {"ItemGot", 44, 2, 4, false, Moments::ItemGot, 0, ""},
    {"Craft1", 60, 4, 8, true, Moments::None, 0, ""},
    {"Craft2", 64, 4, 10, true, Moments::None, 0, ""},
    {"Craft3", 68, 4, 6, true, Moments::None, 0, ""},
};
// The facing rows of the sheets, in their order, and the crafting look (facing up).
constexpr std::array<Vector2, 4> kFacings{Vector2{0.0, 1.0}, Vector2{-1.0, 0.0}, Vector2{0.0, -1.0}, Vector2{1.0, 0.0}};
// Serves as an index into kFacings and as a row offset within a clip, which works because both use
// the same order.
constexpr int kFacingUp = 2;
// The rows the holding look replaces: standing, walking and running carry the item.
constexpr int kIdleRow = 0;
// set_body_frame finds the start of a group by rounding a row down to a multiple of four, so the
// idle, walk and run groups must begin on such rows.
constexpr int kWalkRow = 4;
constexpr int kRunRow = 8;
constexpr int kHoldRow = 40;
constexpr int kSleepRow = 48;
// Where the water stream falls, ahead of the can.
constexpr double kStreamAhead = 12.0;
constexpr Vector2 kStreamLift{0.0, -6.0};
constexpr int kStreamFrames = 4;
// The item held up over the head when received.
constexpr Vector2 kShowcaseOffset{0.0, -30.0};
// 32 columns by 16 rows give 512 icons, and an item's "frame" is its index among them.
constexpr int kIconColumns = 32;
constexpr int kIconRows = 16;
constexpr const char* kIcons = "assets/items.png";
constexpr const char* kSfxBus = "SFX";

// Cells are counted in tiles, so scaling gives the top left corner and the added half tile moves
// to the middle.
Vector2 cell_centre(const Vector2& cell) {
    return cell * static_cast<double>(GameUtils::TILE_SIZE) + GameUtils::HALF_TILE;
}

// The item's translated name as a notice shows it.
std::string item_name(const Value& info) { return GameUtils::display_name(record::get_string(info, "name", "")); }

// Each axis is drawn on its own, so the points fill a square, and its corners lie farther away
// than reach.
Vector2 random_spread(double reach) {
    Random& r = Random::global();
    return {r.randf_range(-reach, reach), r.randf_range(-reach, reach)};
}

}  // namespace

// Builds the node tree and leaves the signal connections to _ready. add_child takes the ownership;
// the members only keep plain pointers to the children.
Player::Player() : KinematicBody("Player") {
    // The level makes its player itself; saves still name the scene.
    set_scene_file(kSceneName);
    add_to_group(kGroup);
    add_to_group(SaveState::kPersistGroup);
    set_collision_layer(PlayerLayers::kBodyBit);
    // The bridges' side walls hold the player on a bridge while the water lets it over.
    set_collision_mask((1u << GameUtils::WORLD_BIT) | (1u << GameUtils::BRIDGES_BIT));

    shape_ = add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle(kFeetExtents)));
    shape_->set_position(kFeetOffset);

    const auto body_sheet = TextureCache::instance().get(kBodySheet);
    auto make_sheet_sprite = [](Node* parent, const char* name, const std::shared_ptr<Texture>& sheet) {
        auto* s = parent->add_child(std::make_unique<Sprite>(name));
        s->set_centered(false);
        // With centring off, the negative anchor puts the same point of each frame on the node's
        // origin, so the body, overhead and sleeping pictures line up.
        s->set_offset(-kAnchor);
        s->set_texture(sheet);
        s->set_hframes(kSheetColumns);
        // The row count comes from the image height, so a taller sheet needs no change here. The
        // minimum of 1 covers an image shorter than a frame, and a missing sheet keeps the
        // sprite's own value.
        if (sheet) s->set_vframes(std::max(1, sheet->get_height() / kFrameSide));
        return s;
    };
    body_ = make_sheet_sprite(this, "Sprite", body_sheet);
    cosmetics_ = add_child(std::make_unique<PlayerCosmetics>());
    overhead_ = make_sheet_sprite(cosmetics_, "OverheadSprite", TextureCache::instance().get(kOverheadSheet));
    // Drawn one level up, so the overhead parts cover the body and the cosmetics at the base
    // level.
    overhead_->set_z_index(1);
    sleeping_sprite_ = make_sheet_sprite(this, "SleepingSprite", body_sheet);
    sleeping_sprite_->set_frame(kSleepRow * kSheetColumns);
    sleeping_sprite_->hide();

    water_from_can_ = add_child(std::make_unique<Sprite>("WaterFromCan"));
    water_from_can_->set_texture(TextureCache::instance().get(kWaterSheet));
    water_from_can_->set_hframes(kStreamFrames);
    water_from_can_->hide();

    camera_ = add_child(std::make_unique<PlayerCamera>());

    animation_player_ = add_child(std::make_unique<AnimationPlayer>());
    animation_tree_ = add_child(std::make_unique<AnimationTree>());
    joystick_ = add_child(std::make_unique<PlayerJoystick>());

    stats_ = add_child(std::make_unique<Stats>());
    stats_->max_stamina = kMaxStamina;
    stats_->max_health = kMaxHealth;
    stats_->max_coins = kMaxCoins;
    stamina_controller_ = add_child(std::make_unique<PlayerStaminaController>());
    buff_effects_ = add_child(std::make_unique<PlayerBuffEffects>());
    tool_menu_ = add_child(std::make_unique<ToolMenu>());
    inventory_ = add_child(std::make_unique<Inventory>());
    inventory_->set_size(kBackpackCells);
    inventory_->player_inventory = true;
    inventory_->enable_consumption();
    inventory_->enable_construction();
    interaction_ = add_child(std::make_unique<PlayerInteractionArea>());
    monitoring_ = add_child(std::make_unique<PlayerMonitoringArea>());
    improved_action_ = add_child(std::make_unique<PlayerImprovedAction>());
    holding_preview_ = add_child(std::make_unique<PlayerHoldingPreview>());
    pet_controller_ = add_child(std::make_unique<PlayerPetController>());
    emotes_ = add_child(std::make_unique<PlayerEmotesController>());
    emotes_->enable_input_controls();

    addons_ = add_child(std::make_unique<Node2D>("Addons"));
    fishing_rod_ = addons_->add_child(std::make_unique<PlayerFishingRod>());
    walkie_talkie_ = addons_->add_child(std::make_unique<WalkieTalkie>());
    flash_light_ = add_child(std::make_unique<PlayerFlashLight>());
    targeting_ = addons_->add_child(std::make_unique<PlayerTargeting>());
    auto* showcase = addons_->add_child(std::make_unique<Node2D>("ItemShowcase"));
    item_sprite_ = showcase->add_child(std::make_unique<Sprite>("ItemSprite"));
    item_sprite_->set_texture(TextureCache::instance().get(kIcons));
    item_sprite_->set_hframes(kIconColumns);
    item_sprite_->set_vframes(kIconRows);
    item_sprite_->set_position(kShowcaseOffset);
    item_sprite_->hide();

    facing_checker_ = add_child(std::make_unique<RayCast>("FacingChecker"));
    facing_checker_->set_collision_mask(1u << GameUtils::WORLD_BIT);
    surface_check_ = add_child(std::make_unique<Area>("SurfaceCheckArea"));
    surface_check_->set_collision_layer(0);
    // The area looks at every layer because _on_surface tells the surfaces apart by group. Its own
    // layer of 0 keeps it from being found by others.
    surface_check_->set_collision_mask(0xFFFFFFFFu);
    surface_check_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kSurfaceRadius)));

    auto make_sound = [this](const char* name, const char* file) {
        auto* sound = add_child(std::make_unique<AudioStreamPlayer>(name));
        sound->load_stream(file);
        sound->set_bus(kSfxBus);
        return sound;
    };
    footsteps_ = add_child(std::make_unique<FootstepsSound>());
    dash_sound_ = make_sound("DashSound", kDashSound);
    crafting_sound_ = make_sound("CraftingSound", kCraftingSound);

    sprint_drain_timer_ = add_child(std::make_unique<Timer>("SprintDrainTimer", kSprintDrainSeconds, true));
    throw_bobber_timer_ = add_child(std::make_unique<Timer>("ThrowBobberTimer", kThrowBobberSeconds, true));
    toggle_ui_timer_ = add_child(std::make_unique<Timer>("ToggleUiTimer", kToggleUiSeconds, true));

    // Has to come after the nodes exist: the tracks are handed water_from_can_ while being built,
    // and the clips go into animation_player_ and animation_tree_.
    build_animations();
}

Player::~Player() = default;

void Player::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Player>(); }, true);
}

// Turns the tables into clips. An entry of kClips becomes four, such as "Hoe_0" to "Hoe_3", joined
// in one state that blends by facing; an entry of kPlainClips becomes a single clip with its own
// state.
void Player::build_animations() {
    animation_tree_->set_animation_player(animation_player_);
    // Clips advance with the physics step, the same step in which move changes the state and
    // velocity.
    animation_tree_->set_process_callback(AnimationPlayer::ProcessCallback::Physics);
    auto add_clip = [this](const Clip& c, int facing, const std::string& name) {
        const double length = c.frames / c.fps;
        Animation& clip = animation_player_->add_animation(name, length, c.loop);
        // The track writes through set_body_frame and not to the sprite, so the holding look, the
        // overhead sheet and the cosmetics follow each key.
        const int frame = clip.add_value_track<int>(
            this, "frame", [this](const int& f) { set_body_frame(f); }, Animation::UpdateMode::Discrete);
        // Walking up is row 4 + 2 = 6, so its keys show the first four columns of row 6.
        for (int i = 0; i < c.frames; ++i) clip.add_key(frame, i / c.fps, (c.row + facing) * kSheetColumns + i);
        const int calls = clip.add_method_track(this);
        // A copy the method keys can capture by value, since they run long after add_clip has
        // returned.
        const std::string what = c.description;
        const double hit = c.hit / c.fps;
        switch (c.moments) {
            case Moments::None: break;
            case Moments::Steps:
                // Every second frame is a footfall: "Walk" steps at 0 and 0.25 seconds, "Run" at 0
                // and about 0.17.
                for (int i = 0; i < c.frames; i += 2) {
                    clip.add_method_key(calls, i / c.fps, "_on_Player_footstep", [this] { _on_Player_footstep(); });
                }
                break;
            case Moments::Tool:
                clip.add_method_key(calls, 0.0, "_action_start", [this, what] { _action_start(what); });
                clip.add_method_key(calls, hit, "_action_mid", [this, what] { _action_mid(what); });
                // This key at the end of the clip clears in_action. A clip cut off before it
                // leaves the flag set, so whatever interrupts a tool has to clear it as
                // exit_action and exit_sleeping do.
                clip.add_method_key(calls, length, "_action_finished", [this, what] { _action_finished(what); });
                if (what == "Watering") {
                    // The stream pours from the hit to the end.
                    const int stream = clip.add_value_track<int>(
                        water_from_can_, "frame", [this](const int& f) { water_from_can_->set_frame(f); },
                        Animation::UpdateMode::Discrete);
                    // The four stream frames spread over the whole clip of about 0.67 seconds, but
                    // the sprite is visible only from the strike at 0.33, so frames 2 and 3 are
                    // the ones seen.
                    for (int i = 0; i < kStreamFrames; ++i) clip.add_key(stream, length * i / kStreamFrames, i);
                    const int shown = clip.add_value_track<bool>(
                        water_from_can_, "visible", [this](const bool& on) { water_from_can_->set_visible(on); },
                        Animation::UpdateMode::Discrete);
                    // Hiding at the start also covers an earlier run that was cut off while the
                    // stream was showing.
                    clip.add_key(shown, 0.0, false);
                    clip.add_key(shown, hit, true);
                    clip.add_key(shown, length, false);
                }
                break;
            case Moments::Cast:
                // The rod comes out with the cast; the bobber lands on the line-out frame.
                clip.add_method_key(calls, 0.0, "_action_start", [this, what] { _action_start(what); });
                clip.add_method_key(calls, 0.0, "play_bobber", [this] { fishing_rod_->play_bobber(); });
                clip.add_method_key(calls, 0.0, "animate_bobber_throw", [this] { fishing_rod_->animate_bobber_throw(); });
                clip.add_method_key(calls, hit, "play_splash", [this] { fishing_rod_->play_splash(); });
                // in_fishing becomes true here, at 0.375 seconds. A press before that finds
                // in_action set and in_fishing clear, and interaction_decision ignores it.
                clip.add_method_key(calls, hit, "_action_fishing", [this] { _action_fishing(); });
                clip.add_method_key(calls, length, "animate_bobber_idle", [this] { fishing_rod_->animate_bobber_idle(); });
                // "FishingIdle" loops and has no finishing key, so the player stays in the action
                // until a pull or exit_action ends it.
                clip.add_method_key(calls, length, "travel", [this] { travel_state("FishingIdle"); });
                break;
            case Moments::ThrowError:
                // A failed cast never sets in_fishing; it only gives the control back after half a
                // second.
                clip.add_method_key(calls, length, "_action_finished", [this, what] { _action_finished(what); });
                break;
            case Moments::Pull:
                // The bobber comes out of the water; the rod goes away once the pull is over.
                clip.add_method_key(calls, 0.0, "animate_bobber_pull", [this] { fishing_rod_->animate_bobber_pull(); });
                clip.add_method_key(calls, length, "pulled", [this] {
                    fishing_rod_->pulled();
                    fishing_rod_->hide();
                    item_sprite_->hide();
                });
                // Added after the cleanup at the same moment. _action_finished may start the next
                // action at once, and a cleanup run after it would fall on the new cast.
                clip.add_method_key(calls, length, "_action_finished", [this, what] { _action_finished(what); });
                break;
            case Moments::ItemGot:
                // Ends through exit_action, which does not look at held buttons unless in_fishing
                // is set, so a showcase normally doesn't run on into a tool swing.
                clip.add_method_key(calls, length, "exit_action", [this] {
                    item_sprite_->hide();
                    exit_action();
                });
                break;
        }
    };
    for (const Clip& c : kClips) {
        std::vector<AnimationTree::BlendPoint> points;
        for (int f = 0; f < static_cast<int>(kFacings.size()); ++f) {
            const std::string name = std::string(c.state) + "_" + std::to_string(f);
            add_clip(c, f, name);
            // The facing vector is where the clip sits in the blend, so update_blend_position
            // picks a clip by the direction it passes.
            points.push_back({kFacings[static_cast<size_t>(f)], name});
        }
        animation_tree_->add_blend_state(c.state, std::move(points));
    }
    for (const Clip& c : kPlainClips) {
        // The showcase uses its first row, 44. The crafts add the facing up, so "Craft1" with row
        // 60 plays row 62.
        const int facing = c.moments == Moments::ItemGot ? 0 : kFacingUp;
        add_clip(c, facing, c.state);
        animation_tree_->add_state(c.state, c.state);
    }
    animation_tree_->set_start_state("Idle");
}

// Connects the parts the constructor made and registers the player with the camera and world
// singletons. Each singleton is tested first, so the player also starts without them.
void Player::_ready() {
    if (GameUtils* utils = singleton<GameUtils>()) {
        utils->camera = camera_;
        if (utils->is_mobile) acceleration = kMobileAcceleration;
    }
    if (GameWorldState* world = singleton<GameWorldState>()) world->player = this;
    camera_->make_current();
    animation_tree_->set_active(true);
    // Gives the blend states and the facing ray a first direction, down, before any movement.
    update_blend_position(kFacings[0]);
    if (ProjectSettings::get_bool("custom/debug/free_movement")) {
        shape_->set_disabled(true);
        camera_->set_zoom({kFreeMovementZoom, kFreeMovementZoom});
    }

    stamina_controller_->set_stats(stats_);
    // The receiver is the child itself, while the lambda reaches it through this; both hold as
    // long as the child stays in the player's tree.
    stats_->buff_added.connect(buff_effects_, [this](const Stats::Buff& b) { buff_effects_->_on_PlayerStats_buff_added(b); });
    stats_->buff_expired.connect(buff_effects_,
                                 [this](const Stats::Buff& b) { buff_effects_->_on_PlayerStats_buff_expired(b); });
    exit_sleep.connect(stats_, [this] { stats_->upgrade_stats(); });
    tool_menu_->tool_changed.connect(this, [this](std::optional<int> tool) { tool_changed.emit(tool); });
    tool_menu_->water_level_changed.connect(this, [this](double level) { water_level_changed.emit(level); });

    interaction_->set_inventory(inventory_);
    monitoring_->set_inventory(inventory_);
    interaction_->show_inventory.connect(this, [this] {
        inventory_->get_interact_cooldown()->stop();
        inventory_->ui_show();
    });
    interaction_->close_inventory.connect(this, [this] { inventory_->ui_hide(); });
    // The item is used at a point ahead of the player, kUseAhead along the current facing.
    interaction_->use_item.connect(this, [this](const Value& item) {
        item_use.emit(item, get_position() + get_walk_direction() * kUseAhead);
    });
    // The wheel fills the can on the same request.
    interaction_->refill_water_requested.connect(tool_menu_, [this](Vector2 from) {
        tool_menu_->_on_InteractionArea_refill_water(from);
    });
    interaction_->refill_water_requested.connect(this, [this](Vector2 from) {
        enter_action();
        // Refilling borrows the "Watering" clip. With this flag set, _action_start plays no sound
        // and _action_mid returns before hitting a cell or spending water; _action_finished clears
        // it.
        shallow_action = true;
        update_blend_position((from - get_global_position()).normalized());
        // The clip makes the stream visible at its strike, so the alpha of 0 is what hides it
        // here. perform_action sets the alpha again at the next real watering.
        water_from_can_->set_modulate({1.0, 1.0, 1.0, 0.0});
        animation_tree_->start("Watering");
    });
    monitoring_->item_picked_up.connect(this, [this](const std::string& id, int count) { inventory_->add_item(id, count); });
    inventory_->item_drag.connect(this, [this](const Value& item) {
        // A drag is passed on only while the pointer is within the interaction radius of the
        // player.
        if (mouse_world().distance_to(get_global_position()) <= PlayerInteractionArea::kRadius) item_drag.emit(item);
    });
    inventory_->cell_focus_changed.connect(this, [this](const Value& item) { item_preview.emit(item); });
    inventory_->cell_consume.connect(this, [this](const Value& item) {
        const Value info = item.is_object() && item.contains("info") ? item["info"] : Value();
        // Limited to one full default bar either way; a negative energy takes stamina away, and an
        // item without info counts as 0.
        const double energy = record::get_real(info, "energy", 0.0, -kMaxStamina, kMaxStamina);
        if (energy != 0.0) stats_->set_stamina(stats_->get_stamina() + energy);
        const ItemsDb* db = singleton<ItemsDb>();
        const std::optional<Value> buffs = db && item.is_object() ? db->get_buff(item.value("id", "")) : std::nullopt;
        if (!buffs || !buffs->is_array()) return;
        for (const Value& pair : *buffs) {
            if (!pair.is_array() || pair.size() != 2) continue;
            const std::optional<int64_t> type = record::to_whole(pair[0]);
            // An entry is a pair of buff type and amount. The range test must come before the
            // cast, since the number is taken from item data and may name no buff; a bad pair is
            // skipped and the rest still apply.
            if (!type || *type < 0 || *type >= Stats::kBuffCount || !pair[1].is_number()) continue;
            stats_->add_buff(static_cast<Buffs>(*type), pair[1].get<double>());
        }
    });
    inventory_->cell_drop.connect(this, [this](const std::string& id) {
        if (GameUtils* utils = singleton<GameUtils>()) {
            utils->drop_item_delayed(id, cell_centre(target_cell()) + random_spread(kDropSpread));
        }
    });
    inventory_->cell_drop_stack.connect(this, [this](const std::string& id, int count) {
        if (GameUtils* utils = singleton<GameUtils>()) {
            utils->drop_item_delayed(id, cell_centre(target_cell()) + random_spread(kDropSpread), count);
        }
    });
    inventory_->opened.connect(targeting_, [this] { targeting_->_on_Inventory_opened(); });
    inventory_->hidden.connect(targeting_, [this] { targeting_->_on_Inventory_hidden(); });
    item_preview.connect(holding_preview_, [this](const Value& item) { holding_preview_->_on_Player_item_preview(item); });

    surface_check_->body_entered.connect(this, [this](Node* body) { _on_surface(body, true); });
    surface_check_->body_exited.connect(this, [this](Node* body) { _on_surface(body, false); });
    sprint_drain_timer_->timeout.connect(this, [this] { _on_SprintDrainTimer_timeout(); });

    const GameUtils* utils = singleton<GameUtils>();
    // The cast of a null node is null too, so a level without a house simply makes no connection.
    if (auto* house = dynamic_cast<PlayerHouse*>(utils ? utils->get_group_node(PlayerHouse::kGroup) : nullptr)) {
        house->player_indoors.connect(this, [this] {
            // The flag changes before the signal, so a receiver that asks walker_on_wood gets the
            // new answer.
            indoors = true;
            enter_indoors.emit();
        });
        house->player_outdoors.connect(this, [this] {
            indoors = false;
            exit_outdoors.emit();
        });
    }
    // Climbs from the parent to the nearest LevelGenerator, and the pet is then spawned at its
    // end_loading. With no such ancestor the loop runs out and nothing is connected.
    for (Node* n = get_parent(); n; n = n->get_parent()) {
        if (auto* level = dynamic_cast<LevelGenerator*>(n)) {
            level->end_loading.connect(pet_controller_, [this] { pet_controller_->spawn_pet(); });
            break;
        }
    }
}

// --- facing and the body frame ---

void Player::set_body_frame(int frame) {
    // The frame is kept as the clip asked for it, before any swap, so enter_holding and
    // exit_holding can work out the look again.
    body_frame_ = frame;
    int shown = frame;
    if (is_holding) {
        // The holding look: the same facing and step, with the item carried.
        const int row = frame / kSheetColumns;
        // Integer division drops the rest: row 6, walking up, gives base 4 and facing 2, and so
        // shows row 42 at the same step.
        const int base = row / 4 * 4;
        const int facing = row - base;
        const int step = frame % kSheetColumns;
        // Standing uses the first holding frame whatever the step, so the idle movement stops
        // while an item is carried. Rows outside idle, walk and run pass through unchanged.
        if (base == kIdleRow) shown = (kHoldRow + facing) * kSheetColumns;
        if (base == kWalkRow || base == kRunRow) shown = (kHoldRow + facing) * kSheetColumns + step;
    }
    // The three layers get the same number; if one missed it, hat and body would be on different
    // steps.
    body_->set_frame(shown);
    overhead_->set_frame(shown);
    cosmetics_->key_body_frame(shown);
}

Vector2 Player::get_walk_direction() const { return facing_; }

void Player::update_blend_position(const Vector2& direction) {
    // A zero vector keeps the last facing, so the player still looks somewhere after stopping and
    // there is always a direction for the ray.
    if (direction.length() == 0.0) return;
    facing_ = direction;
    // All blend states turn together, so a state entered later already faces the right way.
    for (const char* state : kBlendStates) animation_tree_->set_blend_position(state, direction);
    facing_checker_->set_cast_to(direction.normalized() * kFacingLength);
}

bool Player::is_facing_target(const Vector2& target) const {
    const Vector2 to = target - get_global_position();
    // A target exactly on the player has no direction to compare and counts as faced.
    if (to.length() == 0.0) return true;
    // Rounding can push the product just past 1, where acos gives NaN and the comparison would
    // fail for a target straight ahead.
    const double cos = std::clamp(facing_.normalized().dot(to.normalized()), -1.0, 1.0);
    return std::acos(cos) < kFacingAngle;
}

bool Player::is_in_improved_action() const { return improved_action_->active; }

void Player::travel_state(const std::string& name) { animation_tree_->travel(name); }

int Player::get_active_tool() const { return tool_menu_->active_tool; }

bool Player::is_backpack_open() const { return inventory_->is_open(); }

Vector2 Player::target_cell() const {
    const GameUtils* utils = singleton<GameUtils>();
    return utils ? utils->target_cell : Vector2{};
}

// --- actions ---

void Player::enter_action() { in_action = true; }

void Player::exit_action() {
    in_action = false;
    in_crafting = false;
    // With no stamina left a shake may still be running from the refused action, so it is ended
    // along with it.
    if (stats_->get_stamina() <= 0.0) stamina_controller_->cancel_shake();
    if (in_fishing) {
        // Cleared before the rod is put away; _action_finished clears it again with the other
        // flags.
        in_fishing = false;
        fishing_rod_->hide();
        fishing_rod_->pulled();
        _action_finished("Fishing");
    }
    // perform_action refuses the rod while this timer runs, so stopping it allows a new cast right
    // after the old one was broken off.
    throw_bobber_timer_->stop();
    improved_action_->active = false;
    travel_state("Idle");
}

void Player::exit_action_and_stop() {
    exit_action();
    stop_moving();
}

// Starts the clip of the active tool. The effect itself comes later, from the method keys of that
// clip.
void Player::perform_action() {
    const GameUtils* utils = singleton<GameUtils>();
    const int tool = get_active_tool();
    // An open menu, no tool in hand, a connected inventory or sleep ends the call quietly; only
    // after these is stamina looked at, so the bar doesn't shake for a press that could do nothing
    // anyway.
    if ((utils && !utils->get_menu_active().empty()) || tool < 0 || interaction_->get_connected_inventory() || sleeping) {
        return;
    }
    if (stats_->get_stamina() <= 0.0) {
        stamina_controller_->shake();
        return;
    }
    if (tool == ToolMenu::FISHING_ROD && !throw_bobber_timer_->is_stopped()) return;
    // Set before the clip starts, because the key at time 0 calls _action_start, which returns
    // while in_action is false.
    enter_action();
    // move does nothing during an action, so a speed kept here would come back as a slide when the
    // action ends.
    velocity = {};
    switch (tool) {
        case ToolMenu::HOE: animation_tree_->start("Hoe"); break;
        case ToolMenu::AXE: animation_tree_->start("Axe"); break;
        case ToolMenu::PICKAXE: animation_tree_->start("Pickaxe"); break;
        case ToolMenu::WATERING_CAN: {
            // An empty can still swings: the stream gets alpha 0, _action_start plays the error
            // sound and _action_mid returns without a hit.
            const bool has_water = tool_menu_->get_water_level() > 0.0;
            water_from_can_->set_modulate({1.0, 1.0, 1.0, has_water ? 1.0 : 0.0});
            water_from_can_->set_position(facing_.normalized() * kStreamAhead + kStreamLift);
            animation_tree_->start("Watering");
            break;
        }
        case ToolMenu::FISHING_ROD:
            // Indoors the rod is not even asked to throw, and the player gets the same short error
            // clip as for a failed cast.
            if (!indoors && fishing_rod_->throw_bobber(get_global_position(), facing_)) {
                close_windows();
                animation_tree_->start("FishingThrow");
            } else {
                animation_tree_->start("FishingThrowError");
            }
            // Started after a failed cast as well, so repeated presses can't restart the error
            // clip without a pause.
            throw_bobber_timer_->start();
            break;
        default: break;
    }
}

GenericObject* Player::object_at(const Vector2& cell) const {
    const GameWorldState* world = singleton<GameWorldState>();
    // No cell is targeted until the targeting has found the level.
    if (!world || !std::isfinite(cell.x) || !std::isfinite(cell.y)) return nullptr;
    // floor sends -0.5 to cell -1, where a plain cast would give 0. A node in the cell that is no
    // GenericObject counts as no object.
    return dynamic_cast<GenericObject*>(
        world->get_object({static_cast<int>(std::floor(cell.x)), static_cast<int>(std::floor(cell.y))}));
}

// Announces a strike twice, first through the player's own signal with the cell, then through the
// signal of the object standing there. A name that is not in the table does nothing.
void Player::emit_hit(const std::string& signal_name, const Vector2& cell) {
    // The player's signal and the object's, by the hit's name.
    struct Hit {
        const char* name;
        // Pointers to members let one table choose the signal on either side without a branch for
        // each tool.
        Signal<Vector2> Player::*own;
        Signal<> GenericObject::*theirs;
    };
    static constexpr Hit kHits[] = {
        {"hoe_ground", &Player::hoe_ground, &GenericObject::player_hoe_ground},
        {"swing_axe", &Player::swing_axe, &GenericObject::player_swing_axe},
        {"swing_pickaxe", &Player::swing_pickaxe, &GenericObject::player_swing_pickaxe},
        {"water_ground", &Player::water_ground, &GenericObject::player_water_ground},
    };
    const auto hit = std::find_if(std::begin(kHits), std::end(kHits), [&](const Hit& h) { return signal_name == h.name; });
    if (hit == std::end(kHits)) return;
    // The object is looked up before the cell's receivers can change what stands there.
    WeakRef<GenericObject> obj(object_at(cell));
    (this->*(hit->own)).emit(cell);
    // The receivers of the first signal may have freed the object, and the weak reference then
    // gives null instead of a dangling pointer.
    if (GenericObject* o = obj.get()) (o->*(hit->theirs)).emit();
}

void Player::_action_start(const std::string& description) {
    if (shallow_action || !in_action) return;
    // Watering is the one tool with a sound at the start; hoe, axe and pickaxe sound at the
    // strike.
    if (description != "Watering") return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) {
        if (tool_menu_->get_water_level() > 0.0) {
            sfx->water();
        } else {
            sfx->error();
        }
    }
}

void Player::_action_mid(const std::string& description) {
    // The cell is read at the strike and not at the press, so a target that moved during the swing
    // is the one hit.
    const Vector2 cell = target_cell();
    if (shallow_action || !std::isfinite(cell.x) || !std::isfinite(cell.y)) return;
    SFXPlayerNode* sfx = singleton<SFXPlayerNode>();
    if (description == "Hoe") {
        if (sfx) sfx->ground_hit();
        emit_hit("hoe_ground", cell);
        improved_action_->hoe(cell, facing_);
    } else if (description == "Axe" || description == "Pickaxe") {
        if (sfx) sfx->swoosh();
        emit_hit(description == "Axe" ? "swing_axe" : "swing_pickaxe", cell);
    } else if (description == "Watering") {
        // The level is tested before the hit and spent after it, so whatever is left above 0 still
        // waters the cell.
        if (tool_menu_->get_water_level() <= 0.0) return;
        emit_hit("water_ground", cell);
        improved_action_->water(cell, facing_);
        tool_menu_->spend_water(kWaterPerHit);
    }
}

void Player::_action_finished(const std::string& /*description*/) {
    // The flags are cleared first because perform_action below may set in_action again for a
    // chained action, which a later reset would undo.
    in_action = false;
    in_crafting = false;
    in_fishing = false;
    shallow_action = false;
    const Input& input = Input::get();
    // Holding the improved button repeats the action and keeps improved_action_->active set;
    // without it the next statement turns the mode off.
    if (input.is_action_pressed("ui_improved_action")) {
        perform_action();
        return;
    }
    improved_action_->active = false;
    // A held click or interact button doesn't cast again, since the same buttons pull the rod in.
    if (get_active_tool() == ToolMenu::FISHING_ROD) return;
    if (input.is_action_pressed("ui_click") && !joystick_->is_interact_pressed()) {
        // If the pointer has moved out of reach, the chain of swings ends here.
        if (!mouse_in_reach()) return;
        face_mouse();
        perform_action();
    } else if (input.is_action_pressed("ui_interact")) {
        const Vector2 dir = movement_input();
        // move is locked during the swing, so a direction held meanwhile is applied here and the
        // next swing goes that way.
        if (dir.length() > 0.0) update_blend_position(dir);
        perform_action();
    }
}

void Player::_action_fishing() { in_fishing = true; }

void Player::_on_Player_footstep() { footsteps_->_on_Player_footstep(); }

void Player::update_hat(const std::string& id) {
    cosmetics_->update_hat(id);
    // Read back from the cosmetics instead of copied from the argument, so the saved id is the one
    // they ended up with.
    hat_id = cosmetics_->hat_id;
}

// --- what the footsteps read ---

Vector2 Player::walker_velocity() const { return velocity; }

bool Player::walker_busy() const { return in_action || sleeping; }

// A boat, a bridge and the house floor sound like wood too, so any one of the four flags is
// enough.
bool Player::walker_on_wood() const { return indoors || on_boat || on_wood || on_bridge; }

bool Player::walker_on_sand() const { return on_sand; }

bool Player::walker_on_stone() const { return on_stone; }

Biome Player::walker_biome() const { return on_biome_value; }

// --- input ---

Vector2 Player::movement_input() const {
    const Input& input = Input::get();
    const GameUtils* utils = singleton<GameUtils>();
    const std::string menu = utils ? utils->get_menu_active() : std::string();
    const bool gamepad = utils && utils->is_controller;
    Vector2 dir;
    // The sources are tried in turn. A gamepad with a menu open skips the first set, "Inventory"
    // may fall back to the second, and the third needs all menus closed.
    if (menu.empty() || !gamepad) dir = input.get_vector("ui_dleft", "ui_dright", "ui_dup", "ui_ddown");
    if (dir.length() == 0.0 && menu == "Inventory") dir = input.get_vector("ui_aleft", "ui_aright", "ui_aup", "ui_adown");
    if (dir.length() == 0.0 && menu.empty()) dir = input.get_vector("ui_left", "ui_right", "ui_up", "ui_down");
    // Makes diagonals no faster than straight walking, and a half-pushed stick full speed: (0.3,
    // 0.4) becomes (0.6, 0.8).
    if (dir.length() > 0.0) dir = dir.normalized();
    const Vector2 touch = joystick_->get_direction();
    // Touch replaces the other sources and is not normalized here, so its length scales the speed
    // in move.
    if (touch.length() > 0.0) dir = touch;
    return dir;
}

Vector2 Player::mouse_world() const {
    const Camera2D* camera = Camera2D::get_current(get_tree());
    const Vector2 screen = Input::get().get_mouse_position();
    // Without a current camera the screen position is used as it is.
    return camera ? camera->screen_to_world(screen) : screen;
}

bool Player::mouse_in_reach() const {
    const GameUtils* utils = singleton<GameUtils>();
    const double radius = utils ? utils->max_mouse_radius : GameUtils::kMouseRadiusDesktop;
    return mouse_world().distance_to(get_global_position()) <= radius;
}

void Player::face_mouse() { update_blend_position((mouse_world() - get_global_position()).normalized()); }

void Player::pull_rod() {
    // The rod's bait decides what the pull brings and sends the player into its pull.
    fishing_rod_->pull();
}

void Player::close_windows() {
    if (GameUtils* utils = singleton<GameUtils>()) utils->close_all_windows();
}

void Player::toggle_backpack() {
    tool_menu_->hide_menu();
    inventory_->ui_toggle();
    // _input toggles only while this timer is stopped, which keeps quick repeats from opening and
    // closing the backpack.
    toggle_ui_timer_->start();
}

// Handles the improved action, the backpack and cancel, then passes the event to handle_press.
// Sleep and cutscenes block all of it.
void Player::_input(InputEvent& event) {
    const Storyline* story = singleton<Storyline>();
    if (sleeping || (story && story->cutscene)) return;
    const GameUtils* utils = singleton<GameUtils>();
    const bool no_menu = !utils || utils->get_menu_active().empty();
    // Done before the press is handled, because interaction_decision reads the target cell and
    // would otherwise act on the one from before the touch.
    if (dynamic_cast<const InputEventScreenTouch*>(&event) && no_menu) targeting_->update_target_cell();
    if (event.is_action_pressed("ui_improved_action") && no_menu) {
        if (is_holding) {
            // While an item is held, the improved button only puts it away and does not act.
            exit_holding();
        } else if (!in_fishing && !in_action) {
            // A pointer out of reach merely leaves the facing as it is, and the action still runs;
            // a plain click in interaction_decision gives up instead.
            if (!(utils && utils->is_controller) && !joystick_->is_interact_pressed() && mouse_in_reach()) face_mouse();
            improved_action_->active = true;
            perform_action();
        }
    }
    if (event.is_action_pressed("ui_inventory") && toggle_ui_timer_->is_stopped() && !in_fishing) toggle_backpack();
    if (event.is_action_pressed("ui_cancel") && inventory_->is_open()) inventory_->ui_hide();
    handle_press(event);
}

void Player::handle_press(InputEvent& event) {
    const GameUtils* utils = singleton<GameUtils>();
    // Asked again because _input may just have opened or closed the backpack with this same event.
    const bool no_menu = !utils || utils->get_menu_active().empty();
    if (!no_menu) return;
    if (event.is_action_pressed("ui_interact")) {
        // An event bound to both actions is handled once, as interact, and so doesn't turn the
        // player toward the mouse.
        interaction_decision(false);
    } else if (event.is_action_pressed("ui_click")) {
        interaction_decision(true);
    }
    if (event.is_action_pressed("ui_shoulder_accept") && get_active_tool() == ToolMenu::FISHING_ROD &&
        !inventory_->is_open() && !tool_menu_->active && !is_holding) {
        if (in_fishing) {
            // The shoulder button is a second control for the rod alone: it pulls when the line is
            // out and casts when the player is free.
            pull_rod();
        } else if (!in_action) {
            perform_action();
        }
    }
}

void Player::_unhandled_input(InputEvent& event) {
    const Storyline* story = singleton<Storyline>();
    // Using the held item is left to unhandled input, so it happens only if nothing took the event
    // before. interaction_decision returns while is_holding, so the press has no second meaning.
    if ((story && story->cutscene) || !is_holding) return;
    if (event.is_action_pressed("ui_interact") || event.is_action_pressed("ui_click")) holding_preview_->use_current_item();
}

void Player::interaction_decision(bool click) {
    // Must be tested before in_action: while the line is out both flags are set, and in the other
    // order the rod could never be pulled.
    if (in_fishing) {
        pull_rod();
        return;
    }
    if (in_action || is_holding) return;
    if (click && !joystick_->is_interact_pressed()) {
        if (!mouse_in_reach()) return;
        face_mouse();
    }
    const int tool = get_active_tool();
    // Low water makes any tool but the rod try a refill first, so the can need not be in hand.
    if (tool_menu_->get_water_level() <= kRefillBelow && tool != ToolMenu::FISHING_ROD) {
        // The player may have turned a moment ago in face_mouse, and the ray's stored result would
        // still belong to the old direction.
        facing_checker_->force_raycast_update();
        const Node* hit = facing_checker_->get_collider();
        if (hit && hit->is_in_group("OceanSurface")) {
            // The point passed is the tip of the facing ray, toward which the refill turns the
            // player.
            interaction_->refill_water(get_global_position() + facing_checker_->get_cast_to());
            return;
        }
    }
    GenericObject* obj = object_at(target_cell());
    if (obj && obj->interactable) {
        // A tool in hand is swung at an object that only bare hands can use, instead of being
        // refused.
        if (obj->interactable_by_hand_only && tool != ToolMenu::kHand) {
            perform_action();
        } else if (tool == ToolMenu::FISHING_ROD) {
            if (obj->get_global_position().distance_to(get_global_position()) <= kRodInteractReach) {
                // The rod interacts only with something close by; farther off the same press is a
                // cast toward it.
                obj->interact.emit();
            } else {
                perform_action();
            }
        } else {
            obj->interact.emit();
        }
    } else if (obj && obj->rotateable && tool < 0) {
        // Reached with no tool in hand and an object that is not interactable; being interactable
        // takes precedence over turning.
        obj->rotate_object.emit();
    } else if (obj) {
        // Comes first because perform_action reads the active tool, which guess_tool may have
        // changed to suit the object.
        tool_menu_->guess_tool(obj);
        perform_action();
    } else {
        perform_action();
    }
}

// --- movement ---

void Player::_physics_process(double delta) { move(delta); }

void Player::move(double delta) {
    const Storyline* story = singleton<Storyline>();
    // Returns without touching the animation, so the clip of an action runs on undisturbed.
    if (in_action || sleeping || (story && story->cutscene)) return;
    const GameUtils* utils = singleton<GameUtils>();
    if ((utils && utils->get_menu_active() == "Dialog") || (story && story->rescuing)) {
        // A dialog or a rescue shows the player standing, and the return comes before the slide,
        // so the body stays in place.
        travel_state("Idle");
        return;
    }
    const Vector2 dir = movement_input();
    const GlobalModifiers* modifiers = singleton<GlobalModifiers>();
    double factor = modifiers ? modifiers->player_speed : 1.0;
    // The buff is added to the world's factor, not multiplied with it, so its gain is the same
    // share of the base speed whatever that factor is.
    if (stats_->has_speed_buff) factor += kSpeedBuffBonus;
    double target_speed = speed * factor;
    if (dir.length() == 0.0) {
        travel_state("Idle");
    } else {
        update_blend_position(dir);
        const bool run = Input::get().is_action_pressed("ui_shift") || joystick_->is_run_pressed();
        if (run && stats_->get_stamina() > 0.0) {
            // Tested before the travel to "Run", so the sound, the drain timer and the dust start
            // once per sprint and not in every step.
            if (animation_tree_->get_current_state() != "Run") {
                // Off the global generator, which the world seed drives.
                static Random looks;
                dash_sound_->set_pitch_scale(looks.randf_range(kDashPitchMin, kDashPitchMax));
                dash_sound_->play();
                sprint_drain_timer_->start();
                if (DustEmitter* dust = singleton<DustEmitter>()) dust->emit_dust(this, -dir);
            }
            travel_state("Run");
            target_speed *= kRunFactor;
        } else {
            // Running without stamina falls back to walking and shakes the bar for as long as the
            // button is held.
            if (run) stamina_controller_->shake();
            travel_state("Walk");
        }
    }
    // Closes a share of the gap to the target speed in each step: if delta times acceleration were
    // 0.1, a tenth of it. With no direction the target is zero, and the same statement eases the
    // player to a stop.
    velocity = velocity.lerp(dir * target_speed, delta * acceleration);
    velocity = move_and_slide(velocity, delta);
}

void Player::_on_SprintDrainTimer_timeout() {
    // Running pays its way whatever locks the tools' charges.
    stats_->set_stamina(stats_->get_stamina() - GameUtils::RUNNING_STAMINA_COST);
    // The charge comes before this test, so a sprint that ended before the timer still pays once;
    // the timer is set again only while the run lasts.
    if (animation_tree_->get_current_state() == "Run") sprint_drain_timer_->start();
}

void Player::_on_surface(Node* body, bool on) {
    if (!body) return;
    // Separate tests instead of a chain, since one body may belong to several surface groups.
    if (body->is_in_group("SandSurface")) on_sand = on;
    if (body->is_in_group("WoodSurface")) on_wood = on;
    if (body->is_in_group("BridgeSurface")) on_bridge = on;
    if (body->is_in_group("StoneSurface")) on_stone = on;
}

// --- states ---

void Player::enter_holding() {
    is_holding = true;
    // Applies the stored frame again so the look changes now and not at the next key of the clip.
    set_body_frame(body_frame_);
    enter_hold.emit();
}

void Player::exit_holding(bool notify) {
    is_holding = false;
    set_body_frame(body_frame_);
    // The empty value tells the preview's listeners, holding_preview_ among them, that nothing is
    // held; passing false for notify leaves them out.
    if (notify) item_preview.emit(Value());
    exit_hold.emit();
}

void Player::enter_sleeping() {
    // Set before everything else: _action_finished may try to chain another action from a held
    // button, and perform_action refuses while sleeping is true.
    sleeping = true;
    if (is_holding) exit_holding();
    close_windows();
    body_->hide();
    overhead_->hide();
    sleeping_sprite_->show();
    emotes_->sleeping();
    if (in_fishing) {
        fishing_rod_->hide();
        fishing_rod_->pulled();
        // Clears the fishing flags by hand, because the pull clip that normally does so isn't
        // played here.
        _action_finished("Fishing");
    }
    travel_state("Idle");
    targeting_->ui_hide();
    enter_sleep.emit();
}

void Player::fall_asleep() {
    // Marked before enter_sleeping, so the receivers of enter_sleep can already read it.
    sleeping_late = true;
    enter_sleeping();
}

void Player::exit_sleeping() {
    sleeping = false;
    sleeping_late = false;
    // Sleep may have replaced a clip before its finishing key, so the flags that key would clear
    // are cleared here; otherwise the player would wake unable to move.
    in_action = false;
    in_crafting = false;
    in_fishing = false;
    body_->show();
    overhead_->show();
    sleeping_sprite_->hide();
    emotes_->ui_hide();
    targeting_->ui_show(true);
    // Emitted last, so receivers such as the stats upgrade find the player awake and its flags
    // reset.
    exit_sleep.emit();
}

// Passes a share of the ceiling as the new level: 0.5 means half of the maximum, not half added to
// what is left.
void Player::rested(double multiplier) { stats_->restore_stamina(stats_->max_stamina * multiplier); }

void Player::enter_crafting(int type) {
    // The craft clips loop and have no method keys, so the lock taken here lasts until
    // exit_crafting or another exit clears it.
    enter_action();
    update_blend_position(kFacings[kFacingUp]);
    in_crafting = true;
    const std::string state = "Craft" + std::to_string(type);
    // An unknown type falls back: type 4 gives "Craft4", which is no state, so "Craft1" plays.
    animation_tree_->start(animation_tree_->has_state(state) ? state : "Craft1");
    crafting_sound_->set_pitch_scale(Random::global().randf_range(kCraftPitchMin, kCraftPitchMax));
    crafting_sound_->play();
}

void Player::exit_crafting() {
    in_action = false;
    in_crafting = false;
    crafting_sound_->stop();
    travel_state("Idle");
}

void Player::drop_near(const std::string& item_id, int count) {
    GameUtils* utils = singleton<GameUtils>();
    if (!utils) return;
    utils->drop_item_delayed(item_id, get_global_position() + random_spread(kDropSpread), count, kNoRoomPickupDelay);
}

void Player::item_get(const std::string& item_id, int count) {
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* info = db ? db->by_id(item_id) : nullptr;
    // An unknown id ends here, before in_action is set, so the player isn't locked for a showcase
    // that can't be shown.
    if (!info) return;
    enter_action();
    // The frame is limited to the icons of the sheet, and an item without one shows frame 0.
    item_sprite_->set_frame(static_cast<int>(record::get_int(*info, "frame", 0, 0, item_sprite_->get_frame_count() - 1)));
    item_sprite_->show();
    animation_tree_->start("ItemGot");
    // What does not fit lands beside the player.
    const int taken = std::min(std::max(count, 0), inventory_->room_for(item_id));
    // With count 5 and room for 3, three go into the backpack and two are dropped. A negative
    // count gives 0 taken, so nothing is dropped either.
    if (taken < count) drop_near(item_id, count - taken);
    // The notice below names only what was really added; if everything was dropped there is none.
    if (taken < 1 || !inventory_->add_item(item_id, taken)) return;
    if (GameEventsBar* bar = singleton<GameEventsBar>()) bar->show_description(item_name(*info), taken);
}

void Player::update_fish_showcase(const std::string& fish_id) {
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* info = db ? db->by_id(fish_id) : nullptr;
    if (!info) return;
    item_sprite_->set_frame(static_cast<int>(record::get_int(*info, "frame", 0, 0, item_sprite_->get_frame_count() - 1)));
    // Shown without a clip of its own; the last key of the pull clips hides it again.
    item_sprite_->show();
}

void Player::put_fish_to_inventory(const std::string& fish_id) {
    // A full backpack sends the fish to the ground and skips the notice.
    if (!inventory_->add_item(fish_id, 1)) {
        drop_near(fish_id, 1);
        return;
    }
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* info = db ? db->by_id(fish_id) : nullptr;
    GameEventsBar* bar = singleton<GameEventsBar>();
    if (info && bar) bar->show_description_delayed(item_name(*info), 1, kFishNoticeDelay);
}

bool Player::has_travel_supplies() const { return inventory_->get_item_count(ItemIds::travel_supplies_id) > 0; }

bool Player::use_travel_supply() { return inventory_->remove_item(ItemIds::travel_supplies_id, 1); }

void Player::exclamation() { emotes_->exclamation(); }

void Player::connect_stats(PlayerLevelStats* node) {
    stats_->coins_changed.connect(node, [node](double value) { node->_on_PlayerStats_coins_changed(value); });
    stats_->buff_added.connect(node, [node](const Stats::Buff& b) { node->_on_PlayerStats_buff_added(b); });
    stats_->buff_expired.connect(node, [node](const Stats::Buff& b) { node->_on_PlayerStats_buff_expired(b); });
    tool_changed.connect(node, [node](std::optional<int> tool) { node->_on_Player_tool_changed(tool); });
    water_level_changed.connect(node, [node](double level) { node->_on_Player_water_level_changed(level); });
}

// --- the record ---

Value Player::persist_save() const {
    // Only values that can't be worked out again are added to the header, and the pet is kept as
    // its id. persist_load reads the same keys, so a renamed key must change in both.
    Value out = record::header(*this);
    out["global_position"] = ValueText::from_vector2(get_global_position());
    out["health"] = stats_->get_health();
    out["stamina"] = stats_->get_stamina();
    out["coins"] = stats_->get_coins();
    out["max_health"] = stats_->max_health;
    out["max_stamina"] = stats_->max_stamina;
    out["hat_id"] = hat_id;
    out["pet_id"] = pet_controller_->get_pet_id();
    out["water_level"] = tool_menu_->get_water_level();
    Value locked = Json::array(tool_menu_->get_disabled().size());
    for (int tool : tool_menu_->get_disabled()) locked.push_back(tool);
    out["tools_disabled"] = std::move(locked);
    out["buffs"] = stats_->preserve_buffs();
    return out;
}

void Player::persist_load(const Value& data) {
    if (!data.is_object()) return;
    constexpr double kMaxReal = std::numeric_limits<double>::max();
    // A ceiling at or below 0 is damaged (the ring divides by it): keep the one there is.
    const double max_health = record::get_real(data, "max_health", 0.0, 0.0, kMaxReal);
    // Both ceilings are set before health and stamina, so the saved levels are applied with their
    // own maximum in place.
    if (max_health > 0.0) stats_->max_health = max_health;
    const double max_stamina = record::get_real(data, "max_stamina", 0.0, 0.0, kMaxReal);
    if (max_stamina > 0.0) stats_->max_stamina = max_stamina;
    // The default is the present value, so a record without this field leaves the health as it is;
    // stamina, coins and water work alike.
    stats_->set_health(record::get_real(data, "health", stats_->get_health(), 0.0, kMaxReal));
    // The saved stamina comes back as it was: the energy discount is for spending only.
    stats_->restore_stamina(record::get_real(data, "stamina", stats_->get_stamina(), 0.0, kMaxReal));
    stats_->set_coins(record::get_real(data, "coins", stats_->get_coins(), 0.0, kMaxReal));
    tool_menu_->set_water_level(
        std::clamp(record::get_real(data, "water_level", tool_menu_->get_water_level(), -kMaxReal, kMaxReal), 0.0, kMaxWater));
    // Without the list the present locks stay, while an empty list replaces them with none.
    if (data.contains("tools_disabled") && data["tools_disabled"].is_array()) {
        std::vector<int> locked;
        for (const Value& entry : data["tools_disabled"]) {
            const std::optional<int64_t> tool = record::to_whole(entry);
            // Entries that are no whole number or name no tool are dropped, and the others still
            // count.
            if (tool && *tool >= 0 && *tool < ToolMenu::kToolCount) locked.push_back(static_cast<int>(*tool));
        }
        tool_menu_->set_disabled(locked);
    }
    // Goes through update_hat so that the picture and the stored id change together.
    if (data.contains("hat_id")) update_hat(record::get_string(data, "hat_id", hat_id));
    if (data.contains("pet_id")) pet_controller_->set_pet_id(record::get_string(data, "pet_id", pet_controller_->get_pet_id()));
    if (data.contains("buffs")) stats_->restore_buffs(data["buffs"]);
}

}  // namespace qm
