/*
 * Runs one island character, from its sprites to its save data. The constructor builds the child
 * nodes and animation clips, and _ready wires the timers and the area that notices the player.
 * Each physics tick steers velocity towards destination and picks the walk or idle state. Input
 * counts only while the area holds a player: try_talk then plays the first waiting quest through
 * say, or emits talk when there is none. Quests raise the exclamation mark, friendship points set
 * a level that drives reactions and hearts, and persist_load restores the lists and the score.
 */
#include "Actor/NPC.h"

#include <algorithm>
#include <array>

#include "Actor/BehaviorTree/Blackboard.h"
#include "Actor/NPCHearts.h"
#include "Actor/NPCReaction.h"
#include "Actor/Player.h"
#include "Actor/PlayerEmotesController.h"
#include "Actor/PlayerLayers.h"
#include "Effects/ExclamationEmote.h"
#include "GameWorldState.h"
#include "Level/Storyline.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/AnimationTree.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

// The doll's animations: first row (facing down; left, up and right follow), frames, speed.
struct Clip {
    const char* state;
    int row;
    int frames;
    double fps;
};
constexpr std::array<Clip, 4> kClips{{
    {"Idle", 0, 2, 2.0},
    {"Walk", 4, 4, 8.0},
    {"Special1", 24, 4, 6.0},  // watering a crop
    {"Special2", 44, 2, 4.0},  // singing to a crop
}};
// The order must match the sheet's rows: the index is added to a clip's first row and ends the
// animation's name, so entry 1 (left) plays Walk_1 from row 5.
constexpr std::array<Vector2, 4> kFacings{Vector2{0.0, 1.0}, Vector2{-1.0, 0.0}, Vector2{0.0, -1.0}, Vector2{1.0, 0.0}};
// Levels are compared exactly, as the score is continuous; a level change shows a reaction.
constexpr double kFaveReaction = 10.0;
constexpr double kBadReaction = -2.0;

std::vector<std::string> string_list(const Value& record, const std::string& key) {
    std::vector<std::string> out;
    const auto it = record.find(key);
    // A missing key or a value that is not an array gives an empty list, and entries that are not
    // strings are dropped, so an odd save still loads.
    if (it == record.end() || !it->is_array()) return out;
    for (const Value& entry : *it) {
        if (entry.is_string()) out.push_back(entry.get<std::string>());
    }
    return out;
}

}  // namespace

NPC::NPC(std::string name, const std::string& body_sheet, const std::string& overhead_sheet)
    : KinematicBody(std::move(name)) {
    add_to_group(kGroup);
    add_to_group("Persist");
    set_collision_layer(1u << GameUtils::WORLD_BIT);
    set_collision_mask(1u << GameUtils::WORLD_BIT);

    auto make_sheet_sprite = [this](const char* sprite_name, const std::string& file) {
        auto* sprite = add_child(std::make_unique<Sprite>(sprite_name));
        sprite->set_centered(false);
        // With centring off, this puts the frame's pixel (16, 28) on the node's origin, so the
        // character's position is a point near the bottom of its 32-pixel frame.
        sprite->set_offset(-kAnchor);
        const auto sheet = TextureCache::instance().get(file);
        sprite->set_texture(sheet);
        sprite->set_hframes(kSheetColumns);
        // The clips reach row 47 (singing, facing right: 44 + 3), so a full sheet has 48 rows and
        // is 48 * 32 = 1536 pixels high.
        if (sheet) sprite->set_vframes(std::max(1, sheet->get_height() / kFrameSide));
        return sprite;
    };
    body_ = make_sheet_sprite("Sprite", body_sheet);
    if (!overhead_sheet.empty()) {
        overhead_ = make_sheet_sprite("OverheadSprite", overhead_sheet);
        overhead_->set_z_index(1);
    }

    shape_ = add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle(kFeetExtents)));
    monitoring_ = add_child(std::make_unique<Area>("PlayerMonitoringArea"));
    // On no layer itself, the area only looks for others, and its mask narrows that to the
    // player's body.
    monitoring_->set_collision_layer(0);
    monitoring_->set_collision_mask(PlayerLayers::kBodyBit);
    monitoring_shape_ = monitoring_->add_child(
        std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kMonitoringRadius)));
    center_ = add_child(std::make_unique<Node2D>("CenterPosition"));
    center_->set_position(kCenterPosition);
    exclamation_position_ = add_child(std::make_unique<Node2D>("ExclamationPosition"));
    exclamation_position_->set_position(kExclamationPosition);

    animation_player_ = add_child(std::make_unique<AnimationPlayer>());
    animation_tree_ = add_child(std::make_unique<AnimationTree>());
    emotes_ = add_child(std::make_unique<PlayerEmotesController>());
    hearts_ = add_child(std::make_unique<NPCHearts>());
    reaction_ = add_child(std::make_unique<NPCReaction>());
    delay_check_timer_ = add_child(std::make_unique<Timer>("DelayCheckTimer", kDelayCheckSeconds, true));
    delay_quest_timer_ = add_child(std::make_unique<Timer>("DelayQuestTimer", kDelayQuestSeconds, true));
    build_animations();
}

NPC::~NPC() = default;

void NPC::build_animations() {
    animation_tree_->set_animation_player(animation_player_);
    animation_tree_->set_process_callback(AnimationPlayer::ProcessCallback::Physics);
    for (const Clip& c : kClips) {
        std::vector<AnimationTree::BlendPoint> points;
        for (int f = 0; f < static_cast<int>(kFacings.size()); ++f) {
            const std::string name = std::string(c.state) + "_" + std::to_string(f);
            // Walk lasts 4 / 8.0 = 0.5 s with keys at 0, 0.125, 0.25 and 0.375 s, so the last
            // frame is held as long as the others.
            Animation& clip = animation_player_->add_animation(name, c.frames / c.fps, true);
            const int frame = clip.add_value_track<int>(
                this, "frame", [this](const int& v) { set_body_frame(v); }, Animation::UpdateMode::Discrete);
            // Frames count along the sheet's rows of 6: the third walking frame facing left is (4
            // + 1) * 6 + 2 = 32.
            for (int i = 0; i < c.frames; ++i) clip.add_key(frame, i / c.fps, (c.row + f) * kSheetColumns + i);
            points.push_back({kFacings[static_cast<size_t>(f)], name});
        }
        animation_tree_->add_blend_state(c.state, std::move(points));
    }
    animation_tree_->set_start_state("Idle");
}

void NPC::set_body_frame(int frame) {
    body_->set_frame(frame);
    // Both sprites get the same frame number, so an overhead sheet has to share the body sheet's
    // layout.
    if (overhead_) overhead_->set_frame(frame);
}

NPC* NPC::of(const bt::Blackboard* board) { return board ? dynamic_cast<NPC*>(board->actor) : nullptr; }

void NPC::_enter_tree() {
    if (!ProjectSettings::is_debug_build()) return;
    friendship_factor = kDebugFriendshipFactor;
    // A score from a save loaded before entering the tree is kept; only the factor changes.
    // Without one, 300 points at factor 0.2 already put the level at its cap of 3.
    if (!friendship_loaded_) friendship = kDebugFriendship;
}

void NPC::_ready() {
    animation_tree_->set_active(true);
    update_blend_position(kFacings[0]);
    if (!quests.empty()) show_exclamation();
    if (start_hidden) set_hidden(true);
    // set_hidden reads the same flag when it shows the character again, so the body shape stays
    // off.
    if (no_collision) shape_->set_disabled(true);
    delay_quest_timer_->timeout.connect(this, [this] { on_delay_quest_timeout(); });
    delay_check_timer_->timeout.connect(this, [this] { on_delay_check_timeout(); });
    monitoring_->body_entered.connect(this, [this](Node* body) {
        if (!dynamic_cast<Player*>(body)) return;
        // This reference is what lets _unhandled_input through, so it must be set on entering and
        // dropped on leaving.
        player_body_ = dynamic_cast<Node2D*>(body);
        player_entered.emit();
    });
    monitoring_->body_exited.connect(this, [this](Node* body) {
        if (!dynamic_cast<Player*>(body)) return;
        player_body_ = nullptr;
        player_exited.emit();
    });
}

// --- the day ---

void NPC::advance_cycle() {
    resting = false;
    chats_done_today = 0;
    if (!quests.empty()) show_exclamation();
    std::string task;
    if (!tasks.empty()) {
        // Copied out before the erase, which destroys the front entry. With no task left the
        // signal still goes out, carrying an empty string.
        task = tasks.front();
        tasks.erase(tasks.begin());
    }
    advanced_cycle.emit(task);
}

void NPC::rest() {
    resting = true;
    reset_position();
}

void NPC::reset_position() {
    // Without an anchor nothing happens at all: the character keeps its place, its destination and
    // its speed.
    if (Node2D* anchor = get_anchor()) {
        set_global_position(anchor->get_global_position());
        halt();
    }
}

void NPC::halt() {
    unset_destination();
    velocity = {};
}

void NPC::add_tasks(const std::vector<std::string>& list) { tasks.insert(tasks.end(), list.begin(), list.end()); }

void NPC::add_quest(const std::string& quest) {
    quests.push_back(quest);
    show_exclamation();
}

void NPC::add_quest_delayed(const std::string& quest) {
    // Waits in a list of its own until the timer fires; until then is_busy does not count it and
    // try_talk cannot play it.
    delayed_quests.push_back(quest);
    delay_quest_timer_->start();
}

void NPC::on_delay_quest_timeout() {
    if (delayed_quests.empty()) return;
    quests.insert(quests.end(), delayed_quests.begin(), delayed_quests.end());
    delayed_quests.clear();
    show_exclamation();
}

void NPC::on_delay_check_timeout() {
    // persist_load starts this timer, so quests from a save get their mark here and not during the
    // load.
    if (!quests.empty()) show_exclamation();
    checked.emit();
}

// --- friendship ---

double NPC::get_friendship_level() const {
    const double c = friendship_factor;
    const double root = c * c + 4.0 * c * friendship;
    // Below -c/4 points there is no real root; the clamp gives 0 at -c/4, and so below it.
    if (!(c > 0.0) || !(root >= 0.0)) return 0.0;
    // This inverts points = c * L * (L + 1). With the factor 20, level 1 takes 40 points, level 2
    // takes 120 and level 3 takes 240; for 120 the root is 100 and (20 + 100) / 40 - 1 = 2.
    return std::clamp((c + std::sqrt(root)) / (2.0 * c) - 1.0, 0.0, kMaxLevel);
}

void NPC::add_friendship_points(double points) {
    const double before = get_friendship_level();
    friendship += points;
    const double after = get_friendship_level();
    // The score itself is not capped, so at factor 20 a fall from 300 to 270 points stays at level
    // 3 and shows no reaction. The signal fires on each climb to the cap from below, so it can
    // fire again after a drop.
    if (after != before) {
        react(points);
        if (after >= kMaxLevel && before < kMaxLevel) max_friendship_reached.emit();
    }
    hearts_->set_hearts(after);
}

void NPC::react(double points) {
    // The limits belong to the stronger reaction: exactly 10 is a fave and exactly -2 is really
    // bad, while -1 is only bad.
    if (points >= kFaveReaction) {
        reaction_->fave();
    } else if (points > 0.0) {
        reaction_->good();
    } else if (points == 0.0) {
        reaction_->neutral();
    } else if (points > kBadReaction) {
        reaction_->bad();
    } else {
        reaction_->really_bad();
    }
}

void NPC::add_gifted(const std::string& item_id) {
    if (!had_gifted(item_id)) gifted_items.push_back(item_id);
}

bool NPC::had_gifted(const std::string& item_id) const {
    return std::find(gifted_items.begin(), gifted_items.end(), item_id) != gifted_items.end();
}

// --- showing ---

void NPC::set_hidden(bool value) {
    if (value == hidden_) return;
    hidden_ = value;
    if (value) {
        hide();
        // Shapes leave the physics world once the step that hid them is over.
        auto disable = [this] {
            shape_->set_disabled(true);
            monitoring_shape_->set_disabled(true);
        };
        if (SceneTree* tree = get_tree()) {
            tree->call_deferred(this, [this, disable] {
                // The character may have been shown again before the deferred call runs; without
                // this check its shapes would be switched off while it is visible.
                if (hidden_) disable();
            });
        } else {
            disable();
        }
    } else {
        show();
        shape_->set_disabled(no_collision);
        monitoring_shape_->set_disabled(false);
    }
}

void NPC::show_exclamation() {
    // The weak reference is the guard: while a mark lives, further quests add no second one and do
    // not emit the signal again.
    if (exclamation_) return;
    auto mark = std::make_unique<ExclamationEmote>();
    mark->set_position(exclamation_position_->get_position());
    exclamation_ = add_child(std::move(mark));
    exclamation_->ui_show();
    exclamation_show.emit();
}

void NPC::hide_exclamation() {
    if (!exclamation_) return;
    exclamation_->ui_hide();
    exclamation_hide.emit();
}

// --- walking and looks ---

Vector2 NPC::get_global_center() const { return center_->get_global_position(); }

void NPC::turn_to_player() {
    Node2D* player = player_body_.get();
    // Outside the monitoring area there is no player_body_, so the world's player is used, and the
    // character can turn to it from any distance.
    if (!player) {
        const GameWorldState* world = singleton<GameWorldState>();
        player = world ? dynamic_cast<Node2D*>(world->player.get()) : nullptr;
    }
    if (player) update_blend_position((player->get_global_position() - get_global_position()).normalized());
}

void NPC::update_blend_position(const Vector2& direction) {
    // A zero direction has no facing, so the last one is kept.
    if (direction.length() == 0.0) return;
    // Every state gets the direction, so a change from Walk to Idle or a special keeps the facing.
    for (const Clip& c : kClips) animation_tree_->set_blend_position(c.state, direction);
}

void NPC::travel_state(const std::string& name) {
    // The physics tick asks for the same state again and again; only a new target may start a
    // travel.
    if (animation_tree_->get_travel_target() != name) animation_tree_->travel(name);
}

Node2D* NPC::get_anchor() const {
    // The path is searched again while the reference is empty, so a node that was not found yet,
    // or was freed since, gets another chance.
    if (!anchor_ && !anchor_position_path.empty()) anchor_ = get_node_as<Node2D>(anchor_position_path);
    return anchor_.get();
}

// The walk area is an area with a rectangle shape; its rectangle in world space.
std::optional<Rect2> NPC::get_walk_area() const {
    if (!walk_area_ && !walk_area_path.empty()) walk_area_ = get_node_as<Area>(walk_area_path);
    const Area* area = walk_area_.get();
    if (!area) return std::nullopt;
    for (size_t i = 0; i < area->get_child_count(); ++i) {
        if (const auto* shape = dynamic_cast<const CollisionShape*>(area->get_child(i))) {
            // Extents are half sizes: a shape at (100, 50) with extents (20, 10) gives a rectangle
            // from (80, 40) of size (40, 20). Only the first collision shape counts.
            const Vector2 extents = shape->get_shape().get_extents();
            return Rect2(shape->get_global_position() - extents, extents * 2.0);
        }
    }
    return std::nullopt;
}

void NPC::_physics_process(double delta) {
    // At 60 ticks a second and acceleration 12 the blend is 0.2, so a start from rest goes 12,
    // then 21.6, towards 60. The cap keeps a long tick from overshooting the target speed.
    const double blend = std::min(1.0, delta * acceleration);
    // Arrival does not end the walk here; whoever set the destination has to unset it.
    if (has_destination(destination)) {
        const Vector2 direction = (destination - get_global_position()).normalized();
        update_blend_position(direction);
        travel_state("Walk");
        velocity = velocity.lerp(direction * speed, blend);
    } else {
        // Returning before Idle is requested leaves a special animation running while the
        // character stands still.
        if (velocity == Vector2{}) return;
        travel_state("Idle");
        velocity = velocity.lerp({}, blend);
        // The blend only nears zero, so this cut ends it: from 60 at 0.2 a tick, that takes 19
        // ticks.
        if (velocity.length() < kRestSpeed) velocity = {};
    }
    velocity = move_and_slide(velocity, delta);
}

// --- talking ---

void NPC::_unhandled_input(InputEvent& event) {
    if (player_body_) try_talk(event);
}

void NPC::try_talk(const InputEvent& event) {
    const GameUtils* utils = singleton<GameUtils>();
    Storyline* story = singleton<Storyline>();
    if (hidden_ || (utils && !utils->get_menu_active().empty()) || (story && story->cutscene)) return;
    // A click pressed this frame, or interact pressed now or held.
    const Input& input = Input::get();
    // Held interact counts on any event that arrives, so the talking and dialog checks below keep
    // a held key from starting a second talk.
    const bool pressed = event.is_action_pressed("ui_click") || event.is_action_pressed("ui_interact") ||
                         input.is_action_just_pressed("ui_click") || input.is_action_pressed("ui_interact");
    if (!pressed) return;
    if (talking || (story && story->is_dialog_showing())) return;
    auto* player = dynamic_cast<Player*>(player_body_.get());
    if (!player) return;
    const Vector2 centre = get_global_center();
    // The reach is measured from the centre, 10 above the origin: a player 25 below the origin is
    // 35 away and too far, one 25 above is 15 away.
    if (player->get_global_position().distance_to(centre) > kTalkReach || !player->is_facing_target(centre)) return;
    hide_exclamation();
    // Only the destination goes; what speed is left blends out in _physics_process, which then
    // travels to Idle.
    unset_destination();
    turn_to_player();
    player->exit_action_and_stop();
    if (quests.empty()) {
        talk.emit();
        return;
    }
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->pop_message();
    // The quest leaves the list before its timeline starts, so it is played once, and the copy
    // outlives the erase.
    const std::string quest = quests.front();
    quests.erase(quests.begin());
    say(quest);
}

void NPC::say(const std::string& timeline) {
    Storyline* story = singleton<Storyline>();
    if (!story) return;
    // Set before the timeline starts, so that a callback run at once would still leave the flag
    // false.
    talking = true;
    story->start_timeline(timeline, tied([this] { talking = false; }));
}

std::function<void()> NPC::tied(std::function<void()> fn) const {
    // The weak pointer does not keep the character alive; it only tells the callback whether the
    // captured this may still be used.
    return [life = std::weak_ptr<int>(lifetime()), fn = std::move(fn)] {
        if (!life.expired()) fn();
    };
}

// --- saving ---

Value NPC::persist_save() const {
    Value out = record::header(*this);
    out["global_position"] = get_global_position().to_string();
    out["hidden"] = hidden_;
    out["tasks"] = tasks;
    out["quests"] = quests;
    out["delayed_quests"] = delayed_quests;
    out["gifted_items"] = gifted_items;
    out["friendship"] = friendship;
    out["gifted_day"] = gifted_day;
    out["chats_done_today"] = chats_done_today;
    return out;
}

void NPC::persist_load(const Value& data) {
    tasks = string_list(data, "tasks");
    quests = string_list(data, "quests");
    const std::vector<std::string> delayed = string_list(data, "delayed_quests");
    // The timer's progress is not saved, so quests that were still waiting join the end of the
    // normal list at once.
    quests.insert(quests.end(), delayed.begin(), delayed.end());
    delayed_quests.clear();
    gifted_items = string_list(data, "gifted_items");
    // Only a finite score loads; the level of any finite score is a number.
    friendship = record::get_real(data, "friendship", 0.0, -std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::max());
    // Tells _enter_tree to leave this score alone in debug builds.
    friendship_loaded_ = true;
    gifted_day = static_cast<int>(record::get_int(data, "gifted_day", kNoGiftDay, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
    chats_done_today = static_cast<int>(record::get_int(data, "chats_done_today", 0, 0, std::numeric_limits<int>::max()));
    set_hidden(record::get_bool(data, "hidden", false));
    hearts_->clear();
    delay_check_timer_->start();
}

void NPC::childs_loaded(const Value& /*data*/) { loaded.emit(); }

}  // namespace qm
