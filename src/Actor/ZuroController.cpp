/*
 * Drives the NPC that is this node's parent: her daily chores, her greetings, talks and gifts, and
 * her part in the story. Each physics step refreshes the blackboard and runs the action tree,
 * unless she is hidden, resting, talking or in a cutscene. A chore is a chain of three timers
 * matched to a fade, so she changes place while invisible. Talks end in a callback that opens the
 * gift picker, runs the dialogue tree or lets her go. The NPC's signals start the rest, with a new
 * day resetting the greeting and refilling the chore list.
 */
#include "Actor/ZuroController.h"

#include <array>

#include "Actor/BehaviorTree/ActorBehaviors/Common/DoUntil.h"
#include "Actor/BehaviorTree/ActorBehaviors/Common/PickDestination.h"
#include "Actor/BehaviorTree/ActorBehaviors/Common/RunDialog.h"
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/DiscussHint.h"
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/DiscussWeather.h"
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/Idle.h"
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/SingToCrop.h"
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/Walk.h"
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/WaterCrop.h"
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/ZuroBlackboard.h"
#include "Actor/BehaviorTree/AlwaysFail.h"
#include "Actor/BehaviorTree/Parallel.h"
#include "Actor/BehaviorTree/RandomSelector.h"
#include "Actor/BehaviorTree/Selector.h"
#include "Actor/BehaviorTree/Sequence.h"
#include "Actor/BehaviorTree/UntilFail.h"
#include "Actor/NPC.h"
#include "Actor/Player.h"
#include "Actor/PlayerEmotesController.h"
#include "GameWorldState.h"
#include "Level/DayCycle.h"
#include "Level/PlantsManager.h"
#include "Level/SandWateredTileMap.h"
#include "Level/Storyline.h"
#include "Objects/BasementEntranceController.h"
#include "Objects/FarmPlant.h"
#include "UI/Inventory.h"
#include "UI/InventoryPicker.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/text/Label.h"

namespace qm {

namespace {

// Her chores by friendship level: runs of "water" entries, each but the first few followed by
// a "sing" (the list reads 10 water, sing, 4 water, sing, ...).
struct ChoreRow {
    // The lowest friendship level that earns the row. The first row that fits is used, so the rows
    // must stay sorted from high to low.
    double level;
    // The lengths of the watering runs; a 0 ends the row.
    std::array<int, 3> waters;
    // How many of the runs, counted from the first, are followed by a song.
    int sings;
};
constexpr std::array<ChoreRow, 6> kChoreRows{{
    {3.0, {10, 4, 4}, 3},
    {2.5, {10, 4, 0}, 2},
    {2.0, {10, 0, 0}, 1},
    {1.5, {7, 0, 0}, 0},
    {1.0, {4, 0, 0}, 0},
    {0.5, {2, 0, 0}, 0},
}};

// The nine mornings after the meeting: five waits, away, two more waits, back with the plans.
constexpr std::array<const char*, 9> kStoryTasks{
    ZuroController::TASK_WAIT, ZuroController::TASK_WAIT, ZuroController::TASK_WAIT,
    ZuroController::TASK_WAIT, ZuroController::TASK_WAIT, ZuroController::TASK_DISAPPEAR_FOR_QUEST,
    ZuroController::TASK_WAIT, ZuroController::TASK_WAIT, ZuroController::TASK_BRING_PLANS};

struct GiftAnswer {
    double points;
    const char* timeline;
};
constexpr GiftAnswer kFaveGift{10.0, "zuro_gift_favorite"};
constexpr GiftAnswer kLikedGift{5.0, "zuro_gift_like"};
constexpr GiftAnswer kDislikedGift{0.0, "zuro_gift_dislike"};
constexpr GiftAnswer kOtherGift{1.0, "zuro_gift_neutral"};

// Both limits are exclusive: a level of exactly 0.5 already gets the sun, and exactly 2.5 the love
// emote.
constexpr double kScaredBelow = 0.5;
constexpr double kSunGreetingBelow = 2.5;
constexpr Vector2 kFacingDown{0.0, 1.0};

// Her hints after a chat, at most one a day, the first that may play: the honey she longs for
// from the third day until she has some, the falling stars from the twelfth day, else the
// watering. Then the lines she says when there is no hint.
struct Hint {
    const char* timeline;
    const char* item_id;
    int days_available;
};
constexpr std::array<Hint, 3> kHints{{
    {"zuro_hint_honey", ItemIds::honeycomb_id, 3},
    {"zuro_hint_stars", "", 12},
    {"zuro_hint_watering", "", 0},
}};
constexpr std::array<const char*, 3> kChats{"zuro_chat_stars", "zuro_chat_basement", "zuro_chat_island"};

bool listed(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

template <typename T>
T* add_task(bt::Task* parent, std::unique_ptr<T> task) {
    // The parent takes ownership, and the typed pointer that comes back lets calls nest and
    // settings be made after adding.
    return parent->add_child(std::move(task));
}

}  // namespace

ZuroController::ZuroController() : Node2D(kNodeName) {
    blackboard_ = add_child(std::make_unique<ZuroBlackboard>());
    // Two steps up from the blackboard is the NPC, which carries the label that make_zuro adds.
    blackboard_->debug_label_path = "../../DebugLabel";
    build_trees();

    auto make_sound = [this](const char* name, const char* file) {
        auto* sound = add_child(std::make_unique<AudioStreamPlayer>(name));
        sound->load_stream(file);
        sound->set_bus("SFX");
        return sound;
    };
    watering_sound_ = make_sound("Watering", kWateringSound);
    singing_sound_ = make_sound("Singing", kSingingSound);
    auto make_timer = [this](const char* name, double seconds) {
        return add_child(std::make_unique<Timer>(name, seconds, true));
    };
    water_timer_ = make_timer("WaterTimer", kWaterSeconds);
    sing_timer_ = make_timer("SingTimer", kSingSeconds);
    // A chore bundles its busy flag, its three timers, its sound and its animation state, so
    // watering and singing share the same code. The flag is a pointer to member, applied to this
    // controller when the chore starts and ends.
    water_ = Chore{&ZuroController::watering, make_timer("WaterTeleportTimer", kTeleportSeconds), water_timer_,
                   make_timer("WaterFinishTeleportTimer", kTeleportSeconds), watering_sound_, "Special1"};
    sing_ = Chore{&ZuroController::singing, make_timer("SingTeleportTimer", kTeleportSeconds), sing_timer_,
                  make_timer("SingFinishTeleportTimer", kTeleportSeconds), singing_sound_, "Special2"};
}

ZuroController::~ZuroController() = default;

// The action tree: the chores first; when there is none to do, idle a while, then walk.
// The talk tree: today's weather, else a hint, else one of her lines: one dialogue a run.
void ZuroController::build_trees() {
    auto actions = std::make_unique<bt::Selector>("ActionsBehavior");
    actions->blackboard_path = "../Blackboard";
    // A selector tries its children in order, so the chores must be added before the day's idling
    // and walking.
    auto* chores = add_task(actions.get(), std::make_unique<bt::Sequence>("Chores"));
    add_task(chores, std::make_unique<WaterCrop>());
    add_task(chores, std::make_unique<SingToCrop>());
    auto* day = add_task(actions.get(), std::make_unique<bt::Sequence>("Day"));
    auto* idling = add_task(day, std::make_unique<bt::Parallel>("Idling"));
    idling->policy = bt::Parallel::SELECTOR;
    // The idling runs beside a DoUntil that is given the idle time and its spread, and the walking
    // below pairs with PickDestination in the same way.
    add_task(idling, std::make_unique<Idle>());
    add_task(add_task(idling, std::make_unique<bt::UntilFail>()), std::make_unique<DoUntil>(kIdleSeconds, kIdleSpread));
    auto* walking = add_task(day, std::make_unique<bt::Parallel>("Walking"));
    walking->policy = bt::Parallel::SELECTOR;
    add_task(walking, std::make_unique<Walk>());
    add_task(add_task(walking, std::make_unique<bt::UntilFail>()), std::make_unique<PickDestination>());
    actions_ = add_child(std::move(actions));

    auto dialogues = std::make_unique<bt::Sequence>("DialoguesBehavior");
    dialogues->blackboard_path = "../Blackboard";
    dialogues->autorun = true;
    add_task(dialogues.get(), std::make_unique<DiscussWeather>());
    for (const Hint& hint : kHints) {
        add_task(dialogues.get(), std::make_unique<DiscussHint>(hint.timeline, hint.item_id, hint.days_available));
    }
    // The wrapper makes this step fail whichever line is picked. A sequence stops at a failing
    // child, so further dialogues have to be added before it.
    auto* lines = add_task(add_task(dialogues.get(), std::make_unique<bt::AlwaysFail>()),
                           std::make_unique<bt::RandomSelector>());
    for (const char* chat : kChats) add_task(lines, std::make_unique<RunDialog>(chat));
    dialogues_ = add_child(std::move(dialogues));
}

std::unique_ptr<NPC> ZuroController::make_zuro() {
    auto npc = std::make_unique<NPC>("Zuro", kBodySheet, kOverheadSheet);
    npc->add_to_group(kGroup);
    // She stays out of sight until first_met shows her.
    npc->start_hidden = true;
    npc->anchor_position_path = "../ZuroAnchor";
    npc->walk_area_path = "../ZuroWalkArea";
    npc->faves = {ItemIds::star_fruit_id, ItemIds::honeycomb_id};
    npc->likes = {ItemIds::red_flower_plant_id, ItemIds::magic_dust_id, ItemIds::bamboo_id};
    npc->dislikes = {ItemIds::stone_id, ItemIds::clay_id, ItemIds::fiber_id};
    npc->get_emotes()->connect_signal = "zuro_emote";
    // The name matters: both _ready and the blackboard's path look the label up by it.
    auto* label = npc->add_child(std::make_unique<Label>("DebugLabel"));
    label->set_translate(false);
    label->set_font_size(8);
    label->set_position(kDebugLabelPosition);
    label->set_scale({kDebugLabelScale, kDebugLabelScale});
    label->hide();
    // The controller must be a direct child, since get_npc looks no further than its parent.
    npc->add_child(std::make_unique<ZuroController>());
    return npc;
}

void ZuroController::register_scene() {
    SceneRegistry::add(kSceneName, [] { return make_zuro(); }, true);
}

NPC* ZuroController::get_npc() const { return dynamic_cast<NPC*>(get_parent()); }

void ZuroController::_ready() {
    actions_->start();
    dialogues_->start();
    blackboard_->controller = this;
    NPC* npc = get_npc();
    // Without an NPC as parent nothing is connected, and the physics step returns early too.
    if (!npc) return;
    if (auto* label = npc->get_node_as<Label>("DebugLabel")) label->set_visible(ProjectSettings::is_debug_build());
    npc->advanced_cycle.connect(this, [this](const std::string& task) { _on_advanced_cycle(task); });
    npc->talk.connect(this, [this] { _on_talk(); });
    npc->exclamation_show.connect(this, [this] { notify_basement(); });
    npc->exclamation_hide.connect(this, [this] { dismiss_basement(); });
    npc->max_friendship_reached.connect(this, [this] {
        if (NPC* self = get_npc()) self->add_quest_delayed("zuro_gift");
    });
    npc->player_entered.connect(this, [this] { _on_player_entered(); });
    npc->loaded.connect(this, [this] { _on_loaded(); });
    // The captured pointers refer to members of this controller, so they stay valid as long as it
    // lives. The chain runs teleport, stay, finish, each timer started by the handler of the one
    // before.
    for (Chore* chore : {&water_, &sing_}) {
        chore->teleport->timeout.connect(this, [this, chore] { arrive_at_crop(*chore); });
        chore->stay->timeout.connect(this, [this, chore] {
            // The finish timer is started together with the fade and lasts as long as its first
            // half, so she is moved back while fully transparent.
            fade_out_and_in();
            chore->finish->start();
        });
        chore->finish->timeout.connect(this, [this, chore] {
            if (NPC* self = get_npc()) {
                self->reset_position();
                self->travel_state("Idle");
            }
            // Cleared last and outside the NPC check, so the chore ends even when the NPC cannot
            // be found. Until then _on_talk turns the player away.
            this->*(chore->flag) = false;
        });
    }
}

void ZuroController::_physics_process(double delta) {
    NPC* npc = get_npc();
    if (!npc || npc->is_hidden() || npc->resting) return;
    blackboard_->delta = delta;
    // Refreshed even while she talks, so the trees read current values; only the action tree is
    // held back by a talk or a cutscene. With no Storyline there is no cutscene to wait for.
    blackboard_->refresh_from_actor();
    const Storyline* story = singleton<Storyline>();
    if (!npc->talking && !(story && story->cutscene)) actions_->run();
}

// --- the story ---

void ZuroController::first_met() {
    NPC* npc = get_npc();
    if (!npc) return;
    npc->set_hidden(false);
    // The order is the schedule: she vanishes when the sixth task completes, stays away through
    // two waits and returns when the ninth does.
    for (const char* task : kStoryTasks) npc->add_task(task);
}

void ZuroController::_on_advanced_cycle(const std::string& complete_task) {
    NPC* npc = get_npc();
    if (!npc) return;
    // Quests still open on a new day put the mark back on the basement entrances.
    if (!npc->quests.empty()) notify_basement();
    if (complete_task == TASK_DISAPPEAR_FOR_QUEST) {
        npc->set_hidden(true);
    } else if (complete_task == TASK_BRING_PLANS) {
        npc->set_hidden(false);
        npc->add_quest_delayed("zuro_report");
    }
    // From here on the flags and chores are per day: she may greet, discuss the weather and give a
    // hint once more.
    greeted = false;
    blackboard_->weather_discussed = false;
    blackboard_->hint_discussed = false;
    fill_blackboard_tasks();
}

void ZuroController::_on_loaded() {
    const Storyline* story = singleton<Storyline>();
    // With the traveler flag set, the list is left as it stands; otherwise it is rebuilt in full
    // from her friendship level.
    if (!story || !story->traveler) fill_blackboard_tasks();
}

void ZuroController::fill_blackboard_tasks() {
    // Emptied before anything can return, so a missing NPC or a level below 0.5 leaves no chores.
    blackboard_->daily_tasks.clear();
    const NPC* npc = get_npc();
    if (!npc) return;
    const double level = npc->get_friendship_level();
    for (const ChoreRow& row : kChoreRows) {
        if (level < row.level) continue;
        // At level 2.7 the 2.5 row applies: 10 waterings, a song, 4 waterings, a song, then the 0
        // stops the loop, 16 entries in all. At 1.5 there are 7 waterings and no song.
        for (size_t i = 0; i < row.waters.size() && row.waters[i] > 0; ++i) {
            blackboard_->daily_tasks.insert(blackboard_->daily_tasks.end(), static_cast<size_t>(row.waters[i]),
                                            ZuroBlackboard::kWater);
            if (static_cast<int>(i) < row.sings) blackboard_->daily_tasks.emplace_back(ZuroBlackboard::kSing);
        }
        return;
    }
}

void ZuroController::_on_player_entered() {
    NPC* npc = get_npc();
    if (!npc) return;
    if (!greeted && !npc->is_busy()) {
        const double level = npc->get_friendship_level();
        PlayerEmotesController* emotes = npc->get_emotes();
        if (level < kScaredBelow) {
            emotes->sweat();
        } else if (level < kSunGreetingBelow) {
            emotes->sun();
        } else {
            emotes->love();
        }
    }
    // Set even when she was too busy to show an emote, so only the first approach of a day can
    // bring a greeting.
    greeted = true;
}

// --- the basement entrance's mark ---

void ZuroController::notify_basement() {
    for_each_entrance([](BasementEntranceController& entrance) { entrance.show_notification(); });
}

void ZuroController::dismiss_basement() {
    for_each_entrance([](BasementEntranceController& entrance) { entrance.dismiss_notification(); });
}

void ZuroController::for_each_entrance(const std::function<void(BasementEntranceController&)>& fn) const {
    SceneTree* tree = get_tree();
    if (!tree) return;
    // Group members without the controller child are passed over.
    for (Node* entrance : tree->get_nodes_in_group(BasementEntranceController::kGroup)) {
        if (auto* c = entrance->get_node_as<BasementEntranceController>(BasementEntranceController::kNodeName)) fn(*c);
    }
}

// --- talking ---

void ZuroController::_on_talk() {
    NPC* npc = get_npc();
    Storyline* story = singleton<Storyline>();
    // Refused during a chore, since its timers would move her in the middle of the conversation.
    if (!npc || !story || watering || singing) return;
    // Raised before the timeline starts, so the action tree already rests during the talk. Each
    // way out of the talk has to lower it again, or she would never act again.
    npc->talking = true;
    const char* timeline = npc->get_friendship_level() < kScaredBelow ? "zuro_talk_scared" : "zuro_talk";
    // Her answer follows the end of this very talk, never another dialogue's.
    story->start_timeline(timeline, npc->tied([this] { after_talk(); }));
}

void ZuroController::after_talk() {
    NPC* npc = get_npc();
    Storyline* story = singleton<Storyline>();
    SceneTree* tree = get_tree();
    if (!npc || !story || !tree) return;
    const DayCycle* day = singleton<DayCycle>();
    const int today = day ? day->days_passed : 0;
    if (story->get_dialog_variable("gift") == "yes") {
        // Both values count days passed, so the difference is the number of days since her last
        // gift.
        if (today - npc->gifted_day >= kDaysBetweenGifts) {
            // Deferred, so the picker opens once this callback has returned and not in the middle
            // of the talk's ending. The replies below are put off for the same reason.
            tree->call_deferred(this, [this] { open_gift_picker(); });
        } else {
            tree->call_deferred(this, [npc] { npc->say("gifted_recently"); });
        }
    } else if (story->get_dialog_variable("chat") == "yes") {
        // Only the first kChatsADay chats of a day earn a point, with no limit in debug builds.
        // The dialogue tree runs either way, so further chats still get an answer.
        if (npc->chats_done_today < kChatsADay || ProjectSettings::is_debug_build()) {
            ++npc->chats_done_today;
            npc->add_friendship_points(1.0);
        }
        // `talking` stays: the line the tree starts clears it at its end.
        tree->call_deferred(this, [this] { dialogues_->run(); });
    } else {
        npc->talking = false;
    }
    // Reached from all three answers, so whatever she was doing before the talk is dropped and the
    // tree chooses afresh.
    actions_->cancel();
}

void ZuroController::open_gift_picker() {
    std::unique_ptr<Node> made = SceneRegistry::instance(InventoryPicker::kSceneName);
    auto* picker = dynamic_cast<InventoryPicker*>(made.get());
    if (!picker) {
        // Nothing else would end the talk when the picker cannot be made, and she would stand
        // still for good.
        if (NPC* npc = get_npc()) npc->talking = false;
        return;
    }
    // Connected before the picker enters the tree, so no choice can be missed. One shot is enough,
    // as each gift talk makes a new picker.
    picker->selected.connect(this, [this](const std::string& item_id) { on_gift_selected(item_id); }, CONNECT_ONE_SHOT);
    add_child(std::move(made));
}

void ZuroController::on_gift_selected(const std::string& item_id) {
    NPC* npc = get_npc();
    if (!npc) return;
    // An empty id means nothing was chosen: the talk ends with no item taken, no points and no
    // gift day recorded.
    if (item_id.empty()) {
        npc->talking = false;
        return;
    }
    const GameWorldState* world = singleton<GameWorldState>();
    if (auto* player = dynamic_cast<Player*>(world ? world->player.get() : nullptr)) {
        player->get_inventory()->remove_item(item_id, 1);
    }
    // The lists are checked in this order and the first match counts. A honeycomb is a favourite
    // and earns 10 points, bamboo 5 and stone 0, while an unlisted item still earns 1.
    const GiftAnswer& answer = listed(npc->faves, item_id)      ? kFaveGift
                               : listed(npc->likes, item_id)    ? kLikedGift
                               : listed(npc->dislikes, item_id) ? kDislikedGift
                                                                : kOtherGift;
    npc->add_friendship_points(answer.points);
    npc->add_gifted(item_id);
    const DayCycle* day = singleton<DayCycle>();
    // Stored in the same count that after_talk compares with, which starts the wait for the next
    // gift.
    npc->gifted_day = day ? day->days_passed : 0;
    npc->say(answer.timeline);
}

// --- chores ---

PlantsManager* ZuroController::get_plants_manager() const {
    SceneTree* tree = get_tree();
    return dynamic_cast<PlantsManager*>(tree ? tree->get_first_node_in_group(PlantsManager::kGroup) : nullptr);
}

SandWateredTileMap* ZuroController::get_watered_map() const {
    SceneTree* tree = get_tree();
    return dynamic_cast<SandWateredTileMap*>(tree ? tree->get_first_node_in_group(SandWateredTileMap::kGroup) : nullptr);
}

void ZuroController::start_watering(const Vector2i& cell) { start_chore(water_, cell); }

void ZuroController::start_singing(const Vector2i& cell, Node2D* plant) {
    start_chore(sing_, cell);
    // The crop is made to grow as the chore starts, before she arrives, whereas watering wets its
    // cell on arrival. A null plant, another kind of node or one about to be deleted is skipped.
    if (auto* crop = dynamic_cast<FarmPlant*>(plant); crop && !crop->is_queued_for_deletion()) crop->force_grow();
}

void ZuroController::start_chore(Chore& chore, const Vector2i& cell) {
    // Raised before the fade, so a talk is refused from the first moment of the chore until the
    // finish timer ends it.
    this->*(chore.flag) = true;
    chore.cell = cell;
    if (NPC* npc = get_npc()) {
        npc->update_blend_position(kFacingDown);
        npc->travel_state("Idle");
    }
    fade_out_and_in();
    // Runs exactly as long as the fade to transparent, so arrive_at_crop moves her unseen.
    chore.teleport->start();
}

void ZuroController::arrive_at_crop(Chore& chore) {
    NPC* npc = get_npc();
    if (!npc) return;
    const Vector2 cell{static_cast<double>(chore.cell.x), static_cast<double>(chore.cell.y)};
    // The cell's corner in pixels plus half a tile gives its centre; the lift then shifts her off
    // that point.
    npc->set_global_position(cell * static_cast<double>(GameUtils::TILE_SIZE) + GameUtils::HALF_TILE - kCropLift);
    npc->halt();
    chore.sound->play();
    npc->update_blend_position(kFacingDown);
    npc->travel_state(chore.state);
    // Both chores share this handler, so the address tells which one it is; only watering changes
    // the map here.
    if (&chore == &water_) {
        if (SandWateredTileMap* wet = get_watered_map()) wet->water_cell(chore.cell);
    }
    // The stay begins on arrival, so the time spent travelling is not taken from it.
    chore.stay->start();
}

void ZuroController::fade_out_and_in() {
    NPC* npc = get_npc();
    if (!npc) return;
    // A fade still under way is ended first, or two tweens would pull at the same alpha.
    if (tint_) tint_->kill();
    tint_ = Tween::create(npc);
    // The two steps play one after the other: fully transparent after kTeleportSeconds, fully
    // visible after twice that. The teleport and finish timers rely on that midpoint, so the
    // durations must change together.
    tint_->tween_property(CanvasProperties::modulate_alpha(npc), 0.0, kTeleportSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
    tint_->tween_property(CanvasProperties::modulate_alpha(npc), 1.0, kTeleportSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
}

}  // namespace qm
