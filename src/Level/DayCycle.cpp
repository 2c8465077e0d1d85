/*
 * Runs the game clock as a looping animation whose timeline counts hours, so its playback speed is
 * hours per real second. Keys on that timeline tint the outdoors and call the _on_DayCycle_
 * methods, and startup sets it moving. Speed changes go through set_speed, which crawls while the
 * forced rest waits for the home level. The day-end and wake-up callbacks walk tables of rows
 * through run_row, which reaches plants, machines and maps by scene group and other systems as
 * singletons. A player still awake at the rest hour is put to sleep and the clock sped up until an
 * EndAdvance row restores the normal pace.
 */
#include "Level/DayCycle.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "Actor/Player.h"
#include "GameWorldState.h"
#include "GlobalModifiers.h"
#include "Level/Basement.h"
#include "Level/DailyParticipants.h"
#include "Level/LevelGenerator.h"
#include "Level/LevelInfo.h"
#include "Level/PlayerHouse.h"
#include "Level/PlayerHouseTransferer.h"
#include "Level/SkyParticipants.h"
#include "Level/Storyline.h"
#include "Objects/ItemsContainerBox.h"
#include "UI/DayProgressRecap.h"
#include "UI/PopupControl.h"
#include "UI/ScreenFader.h"
#include "UI/Tutorial.h"
#include "Utils/Dlcs.h"
#include "Utils/Expansions.h"
#include "Utils/GameUtils.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Await.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Node2D.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/render/CanvasModulate.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

namespace {

// 24 hours over 750 seconds gives 0.032 hours per second; the hours are a double, so the division
// does not truncate to 0.
constexpr double kNormalSpeed = DayCycle::kHoursPerDay / DayCycle::kDayDurationSec;
// Dividing byte channels by 255.0 brings them into the 0 to 1 range: 0x77 is 119, about 0.47.
constexpr Color kBasementTintSetUp{0x77 / 255.0, 0x7c / 255.0, 0x93 / 255.0};
constexpr Color kBasementTintDark{0x35 / 255.0, 0x38 / 255.0, 0x46 / 255.0};
constexpr const char* kDaytimeSound = "assets/sounds/ambience/day.wav";
constexpr const char* kNighttimeSound = "assets/sounds/ambience/night.wav";
constexpr const char* kAmbienceBus = "Ambience";
constexpr const char* kEnvironmentSoundGroup = "EnvironmentSound";
constexpr const char* kGiftBoxPink = "pink";
constexpr const char* kGiftBoxBlue = "blue";
// Above this roll (0 to 99) a gift box outside the valentines days is pink.
constexpr int kPinkGiftBoxAbove = 50;

// The outdoor tint through the day: white by day, warm at dawn and dusk, a night blue that
// still shows the island. The last key equals the first, so the loop has no seam.
struct TintKey {
    // Hours must ascend and end at 24, because tint_at stops at the first key at or after the hour
    // it is given.
    double hour;
    Color color;
};
constexpr std::array kTintKeys{
    TintKey{0.0, {0.34, 0.38, 0.62}},  TintKey{3.5, {0.34, 0.38, 0.62}},  TintKey{5.0, {0.62, 0.58, 0.74}},
    TintKey{6.5, {0.96, 0.86, 0.80}},  TintKey{8.0, {1.0, 1.0, 1.0}},     TintKey{17.0, {1.0, 1.0, 1.0}},
    TintKey{18.5, {1.0, 0.84, 0.66}},  TintKey{20.0, {0.78, 0.58, 0.66}}, TintKey{21.5, {0.42, 0.44, 0.68}},
    TintKey{24.0, {0.34, 0.38, 0.62}},
};

// Strict at both ends: exactly 0, 4 and 20 are not night here, nor are they daytime in is_daytime.
// The callbacks keyed at 4 and 20 therefore pass day or night explicitly instead of asking this.
bool in_night_window(double hour) { return hour > DayCycle::kDayEndHour || (hour > 0.0 && hour < DayCycle::kDayStartHour); }

// Null without a tree, with an empty group, or when the first member is not a LevelGenerator, so
// callers check the result.
LevelGenerator* first_level(SceneTree* tree) {
    return tree ? dynamic_cast<LevelGenerator*>(tree->get_first_node_in_group(LevelGenerator::kGroup)) : nullptr;
}

// The node a row calls for one member: the member itself, or its named controller child.
Node* row_target(Node* member, const DailyStepRow& row) {
    // An empty controller name means the group member itself implements the interface.
    if (row.controller[0] == '\0') return member;
    return member->get_node(row.controller);
}

// Calls fn for the group members whose target implements Interface and skips the others. fn also
// gets the member, since a controller child may hold the behaviour while the position belongs to
// the member.
template <typename Interface, typename Fn>
void each_in_row(SceneTree* tree, const DailyStepRow& row, Fn&& fn) {
    tree->call_group(row.group, [&](Node* member) {
        if (auto* target = dynamic_cast<Interface*>(row_target(member, row))) fn(*target, member);
    });
}

// Casts the members themselves, without the controller lookup of each_in_row, and drops those of
// another type, so the result holds no nulls.
template <typename Interface>
std::vector<Interface*> group_as(SceneTree* tree, const char* group) {
    std::vector<Interface*> out;
    for (Node* n : tree->get_nodes_in_group(group)) {
        if (auto* as = dynamic_cast<Interface*>(n)) out.push_back(as);
    }
    return out;
}

std::vector<TileMap*> maps_of(SceneTree* tree, const char* group) { return group_as<TileMap>(tree, group); }

CricketSwarm* level_crickets(SceneTree* tree) {
    LevelGenerator* level = first_level(tree);
    return level ? dynamic_cast<CricketSwarm*>(level->get_node("WildLife/Crickets")) : nullptr;
}

}  // namespace

// The children are built here, so the plain pointers to them are set before any other method runs.
DayCycle::DayCycle() : Node(kName) { build_scene(); }

void DayCycle::build_scene() {
    // add_child takes ownership of each node; the members only borrow the pointers it returns.
    player_ = add_child(std::make_unique<AnimationPlayer>());
    outdoor_tint_ = add_child(std::make_unique<CanvasModulate>("CanvasModulate"));
    outdoor_tint_->set_color(tint_at(kIdleHour));
    basement_tint_ = add_child(std::make_unique<CanvasModulate>("BasementCanvasModulate"));
    basement_tint_->set_color(kBasementTintDark);
    basement_tint_->hide();
    day_ambience_ = add_child(std::make_unique<AudioStreamPlayer>("DaytimeStreamPlayer"));
    night_ambience_ = add_child(std::make_unique<AudioStreamPlayer>("NighttimeStreamPlayer"));
    for (auto [ambience, sound] : {std::pair{day_ambience_, kDaytimeSound}, std::pair{night_ambience_, kNighttimeSound}}) {
        ambience->load_stream(sound);
        ambience->set_looping(true);
        ambience->set_bus(kAmbienceBus);
        // restart finds sounds through this group when it puts them back on the ambience bus.
        ambience->add_to_group(kEnvironmentSoundGroup);
    }
    build_animation();
}

void DayCycle::build_animation() {
    // The clip is 24 long, so one unit of animation time is one hour and the speed scale reads
    // directly as hours per second.
    Animation& clip = player_->add_animation(kAnimation, kHoursPerDay, true);
    const int tint = clip.add_value_track<Color>(outdoor_tint_, "color",
                                                 [this](const Color& c) { outdoor_tint_->set_color(c); });
    for (const TintKey& key : kTintKeys) clip.add_key(tint, key.hour, key.color);
    const int calls = clip.add_method_track(this);
    // This list and kKeyNames are matched by index, so a callback added, removed or moved in one
    // must change in the other too.
    const std::array<std::pair<double, void (DayCycle::*)()>, 9> keys{{
        {kMidnightHour, &DayCycle::_on_DayCycle_midnight},
        {kEnsureRestHour, &DayCycle::_on_DayCycle_ensure_rest},
        {kFinishedHour, &DayCycle::_on_DayCycle_finished},
        {kEndStarfallHour, &DayCycle::_on_DayCycle_end_starfall},
        {kMorningHour, &DayCycle::_on_DayCycle_clouds_start},
        {kWakeUpHour, &DayCycle::_on_DayCycle_wake_up},
        {kEveningHour, &DayCycle::_on_DayCycle_clouds_end},
        {kStarfallDrawHour, &DayCycle::_on_DayCycle_maybe_starfall},
        {kLateHour, &DayCycle::_on_DayCycle_late},
    }};
    static constexpr std::array kKeyNames{"_on_DayCycle_midnight",   "_on_DayCycle_ensure_rest",    "_on_DayCycle_finished",
                                          "_on_DayCycle_end_starfall", "_on_DayCycle_clouds_start", "_on_DayCycle_wake_up",
                                          "_on_DayCycle_clouds_end", "_on_DayCycle_maybe_starfall", "_on_DayCycle_late"};
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto method = keys[i].second;
        // The method pointer is captured by value because the loop variable is gone by the time
        // the key fires.
        clip.add_method_key(calls, keys[i].first, kKeyNames[i], [this, method] { (this->*method)(); });
    }
}

// Blends linearly between the two keys around the hour. For 5.75, between the keys at 5.0 and 6.5,
// t is 0.75 / 1.5 = 0.5 and the tint is halfway: (0.79, 0.72, 0.77).
Color DayCycle::tint_at(double hour) {
    hour = std::clamp(hour, 0.0, kHoursPerDay);
    for (size_t i = 1; i < kTintKeys.size(); ++i) {
        const TintKey& a = kTintKeys[i - 1];
        const TintKey& b = kTintKeys[i];
        if (hour <= b.hour) {
            // Two keys at the same hour would divide by zero, so such a pair takes the later
            // colour outright.
            const double t = b.hour > a.hour ? (hour - a.hour) / (b.hour - a.hour) : 1.0;
            return a.color.lerp(b.color, t);
        }
    }
    return kTintKeys.back().color;
}

void DayCycle::_ready() {
    // Both conditions are needed: a debug build that saves normally keeps its own day count.
    if (ProjectSettings::is_debug_build() && ProjectSettings::get_bool("custom/debug/save_disabled")) {
        days_passed = kDebugDaysPassed;
    }
}

// Polls each frame, but only while a forced rest begun on a temporary island is waiting.
void DayCycle::_process(double /*delta*/) {
    if (!holding_for_home_) return;
    // The forced rest of a temporary island goes on once the home level has ended loading.
    const LevelGenerator* level = first_level(get_tree());
    // During the trip there may be no level, still the island, or a home level that is loading;
    // each keeps the hold.
    if (!level || level->is_temporary() || level->is_loading()) return;
    // The hold must be cleared first, since set_speed applies the crawling speed for as long as it
    // is set.
    holding_for_home_ = false;
    advance_until_morning();
}

// --- speed ---

void DayCycle::set_speed(double hours_per_second) {
    // The requested speed is stored even during a hold, while the animation itself gets
    // kPausedSpeed.
    speed_ = hours_per_second;
    player_->set_speed_scale(holding_for_home_ ? kPausedSpeed : speed_);
}

// Reads the animation's own speed, which differs from speed_ during a hold.
double DayCycle::get_speed() const { return player_->get_speed_scale(); }

void DayCycle::pause() {
    paused_ = true;
    set_speed(kPausedSpeed);
}

void DayCycle::resume() {
    paused_ = false;
    // A pause in the middle of a sped-up night resumes at the fast pace, because advancing_morning
    // outlives the pause.
    set_speed(advancing_morning ? advance_speed : kNormalSpeed);
}

void DayCycle::advance_until_morning() {
    // Stays set until an EndAdvance row or restart clears it.
    advancing_morning = true;
    set_speed(advance_speed);
}

// --- the clock ---

void DayCycle::startup() {
    // Playing comes first: with no current animation, get_day_position reports kIdleHour whatever
    // the seek below asked for.
    player_->play(kAnimation);
    if (ProjectSettings::is_debug_build()) {
        advance_speed = kDebugAdvanceSpeed;
        player_->seek(kNoonHour);
    } else {
        player_->seek(kIdleHour);
    }
    set_speed(kNormalSpeed);
    const Weather* weather = singleton<Weather>();
    // Day and night ambience belong to clear weather; with no Weather singleton the sky counts as
    // clear.
    if (!weather || weather->is_clear()) play_ambience(in_night_window(get_day_position()));
    modulate_clouds();
}

double DayCycle::get_day_position() const {
    return player_->get_current_animation().empty() ? kIdleHour : player_->get_current_animation_position();
}

void DayCycle::set_day_position(double hour) { player_->seek(std::clamp(hour, 0.0, kHoursPerDay)); }

bool DayCycle::is_daytime() const {
    const double hour = get_day_position();
    return hour > kDayStartHour && hour < kDayEndHour;
}

void DayCycle::reset() { player_->seek(kNoonHour); }

void DayCycle::restart() {
    // Must be tested before inbasement is cleared below, or the environment sounds would stay on
    // whatever bus they had in the basement.
    if (inbasement) {
        for (Node* n : get_tree()->get_nodes_in_group(kEnvironmentSoundGroup)) {
            if (auto* sound = dynamic_cast<AudioStreamPlayer*>(n)) sound->set_bus(kAmbienceBus);
        }
    }
    days_passed = 0;
    advancing_morning = false;
    inbasement = false;
    holding_for_home_ = false;
    paused_ = false;
    // A rest still waiting for its fade would otherwise go on later, move the player to a bed and
    // speed up the clock again.
    rest_task_.cancel();
    outdoor_tint_->show();
    basement_tint_->hide();
    stop_ambience();
    player_->seek(kNoonHour);
    player_->stop();
    // holding_for_home_ is already false here, so the normal speed really reaches the animation
    // and not the crawl.
    set_speed(kNormalSpeed);
}

// --- tints, clouds, ambience ---

void DayCycle::modulate_clouds() {
    const double alpha = in_night_window(get_day_position()) ? 0.0 : 1.0;
    // A fade still running would go on writing its own alpha over the value set below.
    if (clouds_tween_) clouds_tween_->kill();
    for (Node* n : get_tree()->get_nodes_in_group("Clouds")) {
        if (auto* cloud = dynamic_cast<CanvasItem*>(n)) cloud->set_modulate(Color(1.0, 1.0, 1.0, alpha));
    }
}

// Returns before making a tween when there are no clouds, so the tween always has something to
// animate if the group holds canvas items.
void DayCycle::tween_clouds(double alpha) {
    const std::vector<Node*> clouds = get_tree()->get_nodes_in_group("Clouds");
    if (clouds.empty()) return;
    clouds_tween_ = Tween::create(this);
    // Parallel, so that all clouds fade together over kCloudFadeSeconds instead of one after
    // another.
    clouds_tween_->set_parallel(true).set_trans(TransitionType::Quad).set_ease(EaseType::Out);
    for (Node* n : clouds) {
        if (auto* cloud = dynamic_cast<CanvasItem*>(n)) {
            clouds_tween_->tween_property(CanvasProperties::modulate(cloud), Color(1.0, 1.0, 1.0, alpha), kCloudFadeSeconds);
        }
    }
}

// Silences the other track first and leaves the wanted one alone if it already plays, so repeated
// calls do not restart the sound.
void DayCycle::play_ambience(bool night) {
    AudioStreamPlayer* on = night ? night_ambience_ : day_ambience_;
    AudioStreamPlayer* off = night ? day_ambience_ : night_ambience_;
    off->stop();
    if (!on->is_playing()) on->play();
}

void DayCycle::stop_ambience() {
    day_ambience_->stop();
    night_ambience_->stop();
}

void DayCycle::enter_basement() {
    inbasement = true;
    force_nightlight.emit();
    const Storyline* story = singleton<Storyline>();
    // The tint is chosen afresh at each entry from the story flag; without a Storyline the
    // basement is dark.
    basement_tint_->set_color(story && story->basement_setup ? kBasementTintSetUp : kBasementTintDark);
    outdoor_tint_->hide();
    basement_tint_->show();
}

void DayCycle::exit_basement() {
    inbasement = false;
    cancel_force_nightlight.emit();
    outdoor_tint_->show();
    basement_tint_->hide();
}

// Only the tint is animated here. basement_setup is not touched, and it is that flag which decides
// the tint at the next entry.
void DayCycle::switch_on_basement() {
    basement_tween_ = Tween::create(this);
    basement_tween_->set_trans(TransitionType::Quad).set_ease(EaseType::Out);
    basement_tween_->tween_property<Color>(
        basement_tint_, "color", [this] { return basement_tint_->get_color(); },
        [this](const Color& c) { basement_tint_->set_color(c); }, kBasementTintSetUp, kBasementSwitchSeconds);
}

// Hides both tints but leaves inbasement as it is, which is how exit_minigame knows which one to
// bring back.
void DayCycle::enter_minigame() {
    outdoor_tint_->hide();
    basement_tint_->hide();
}

void DayCycle::exit_minigame() {
    outdoor_tint_->set_visible(!inbasement);
    basement_tint_->set_visible(inbasement);
}

// --- the day's callbacks ---

void DayCycle::_on_DayCycle_clouds_start() {
    for (Node* n : get_tree()->get_nodes_in_group("Clouds")) {
        // Shuffled before the fade-in, while the evening's fade has left the clouds see-through.
        if (auto* cloud = dynamic_cast<ShuffledCloud*>(n)) cloud->shuffle();
    }
    tween_clouds(1.0);
    // Stopped whatever the weather; the day track then starts only under a clear sky, so in other
    // weather both tracks stay silent.
    night_ambience_->stop();
    const Weather* weather = singleton<Weather>();
    if (!weather || weather->is_clear()) play_ambience(false);
    day_cycle_morning.emit();
}

void DayCycle::_on_DayCycle_clouds_end() {
    tween_clouds(0.0);
    // A row made by hand to reuse the controller lookup of each_in_row. The lookup reads only the
    // group and controller, so the call kind has no effect here.
    const DailyStepRow lights{DailyCall::Advance, "HouseLight", "HouseLightTableController"};
    each_in_row<HouseLightSwitch>(get_tree(), lights, [](HouseLightSwitch& light, Node*) { light.enable_light(); });
    day_ambience_->stop();
    const Weather* weather = singleton<Weather>();
    if (!weather || weather->is_clear()) {
        play_ambience(true);
        maybe_spawn_crickets();
    }
    day_cycle_evening.emit();
}

// The weights of 500 to 500 make an even chance. While days_passed is 0 the swarm is spawned
// whatever the draw says.
void DayCycle::maybe_spawn_crickets() {
    const std::vector<std::pair<bool, double>> bag{{false, kCricketsNo}, {true, kCricketsYes}};
    const bool yes = Random::global().pick_weighted(bag).value_or(false);
    if (!yes && days_passed >= 1) return;
    if (CricketSwarm* crickets = level_crickets(get_tree())) crickets->spawn_crickets();
}

void DayCycle::_on_DayCycle_late() { day_cycle_late.emit(); }

void DayCycle::_on_DayCycle_midnight() {
    const auto* player = dynamic_cast<Player*>(get_tree()->get_first_node_in_group("Player"));
    // A sleeping player needs no reminder; with no player found, the tutorial is still shown.
    if (player && player->sleeping) return;
    if (Tutorial* tutorial = singleton<Tutorial>()) tutorial->ui_show(Tutorial::SLEEPING);
}

void DayCycle::_on_DayCycle_maybe_starfall() {
    Weather* weather = singleton<Weather>();
    // Rain, fog or fewer than 20 finished days rule out starfall before any draw is made.
    if (!weather || weather->raining || weather->fog || days_passed < kStarfallMinDays) return;
    const GlobalModifiers* mods = singleton<GlobalModifiers>();
    const double luck = mods ? mods->player_luck : 1.0;
    // Luck scales only the winning weight: at 1.0 the chance is 100 in 2100, about 4.8%, and at
    // 2.0 it is 200 in 2200, about 9.1%.
    const std::vector<std::pair<bool, double>> bag{{false, kStarfallNo}, {true, kStarfallYes * luck}};
    if (Random::global().pick_weighted(bag).value_or(false)) weather->start_starfall();
}

void DayCycle::_on_DayCycle_end_starfall() {
    if (Weather* weather = singleton<Weather>()) weather->stop_starfall();
}

// --- forced rest ---

void DayCycle::_on_DayCycle_ensure_rest() {
    SceneTree* tree = get_tree();
    // The NPCs are sent to rest even when the player is already asleep and the rest of this method
    // is skipped.
    for (RestingNpc* npc : group_as<RestingNpc>(tree, "NPC")) npc->rest();
    auto* player = dynamic_cast<Player*>(tree->get_first_node_in_group("Player"));
    if (!player || player->sleeping) return;
    player->fall_asleep();
    LevelGenerator* level = first_level(tree);
    // Without a listener on travel_to_new_island nobody would start the trip and the hold would
    // never end, hence the connection check.
    if (level && level->is_temporary() && level->travel_to_new_island.connection_count() > 0) {
        // The clock waits for the home level to have ended loading before the night runs, so
        // the day end, the wake-up and the autosave all happen at home.
        holding_for_home_ = true;
        // Asks for the same speed again; with the hold now set, this drops the animation to the
        // crawl and keeps speed_ unchanged.
        set_speed(speed_);
        level->travel_to_new_island.emit();
        return;
    }
    if (level && level->is_temporary()) {
        // Nothing takes the player home: the night passes here, unsaved.
        advance_until_morning();
        return;
    }
    // The task is kept in a member so that restart can cancel it while it waits for the fade.
    rest_task_ = rest_at_home();
}

void DayCycle::leave_basement() {
    // The room takes the player out at once, with its own way back to the outdoor look.
    if (auto* basement = dynamic_cast<Basement*>(get_tree()->get_first_node_in_group(Basement::kGroup))) {
        basement->leave_at_once();
    }
}

// A coroutine: it leaves the basement, fades out, lays the player in bed and speeds up the night.
// Without a ScreenFader it runs straight through with no wait.
Task DayCycle::rest_at_home() {
    if (inbasement) leave_basement();
    ScreenFader* fader = singleton<ScreenFader>();
    if (fader) {
        fader->fade_out();
        co_await wait_signal(fader->animation_finished);
    }
    // Looked up after the wait, because the scene may have changed during the fade and an earlier
    // pointer could be stale.
    auto* player = dynamic_cast<Player*>(get_tree()->get_first_node_in_group("Player"));
    if (auto* bed = dynamic_cast<Node2D*>(get_tree()->get_first_node_in_group("Bed")); bed && player) {
        // The y axis points down, so subtracting the offset lays the player higher than the bed's
        // origin.
        player->set_global_position(bed->get_global_position() - Vector2{0.0, kBedOffsetY});
    }
    advance_until_morning();
    if (fader) fader->fade_in();
}

// --- the daily step ---

void DayCycle::_on_DayCycle_finished() { run_steps(daily_step::kDayEnd); }

void DayCycle::_on_DayCycle_wake_up() { run_steps(daily_step::kWakeUp); }

// Rows run strictly in table order and later ones see what earlier ones changed. GiftBox and the
// starfall draw, for instance, read the days_passed that CountDay raises.
void DayCycle::run_steps(std::span<const DailyStepRow> rows) {
    for (const DailyStepRow& row : rows) run_row(row);
}

// Turns one row into its action. A missing singleton or an empty group makes the row do nothing,
// so a level without crickets or a mailbox still completes its steps.
void DayCycle::run_row(const DailyStepRow& row) {
    SceneTree* tree = get_tree();
    switch (row.call) {
        case DailyCall::GrowPlants:
            grow_plants(row);
            break;
        case DailyCall::Advance:
            each_in_row<DailyParticipant>(tree, row, [](DailyParticipant& p, Node*) { p.advance_cycle(); });
            break;
        case DailyCall::DryFields:
            for (TileMap* map : maps_of(tree, row.group)) map->clear();
            break;
        case DailyCall::HealGround:
            heal_ground(row);
            break;
        case DailyCall::AdvanceWeather:
            if (Weather* weather = singleton<Weather>()) weather->advance_cycle();
            break;
        case DailyCall::DespawnCrickets:
            if (CricketSwarm* crickets = level_crickets(tree)) crickets->despawn_crickets();
            break;
        case DailyCall::BuildOrderedHouse:
            build_ordered_house(row);
            break;
        case DailyCall::CountDay:
            // Counted before the signal, so listeners to day_cycle_finished read the new number.
            ++days_passed;
            day_cycle_finished.emit();
            break;
        case DailyCall::Sprinkle:
            sprinkle(row);
            break;
        case DailyCall::SellContents:
            each_in_row<MailboxSale>(tree, row, [](MailboxSale& m, Node*) { m.sell_contents(); });
            break;
        case DailyCall::AdvanceStory:
            if (Storyline* story = singleton<Storyline>()) story->advance_cycle();
            break;
        case DailyCall::SprayFlowers:
            spray_flowers(row);
            break;
        case DailyCall::AdvanceModifiers:
            if (GlobalModifiers* mods = singleton<GlobalModifiers>()) mods->advance_cycle();
            break;
        case DailyCall::GiftBox:
            // Strictly greater: with a minimum of 3, the first possible box comes when days_passed
            // is 4.
            if (days_passed > kGiftBoxMinDays) place_gift_box();
            break;
        case DailyCall::Recap:
            open_recap();
            break;
        case DailyCall::EndAdvance:
            // Cleared along with the speed, or the next pause and resume would return to the fast
            // pace.
            advancing_morning = false;
            set_speed(kNormalSpeed);
            break;
        case DailyCall::WakePlayer:
            wake_player();
            break;
        case DailyCall::PlayMusic:
            if (auto* music = dynamic_cast<LevelMusic*>(tree->get_first_node_in_group(row.group))) music->play_from_start();
            break;
        case DailyCall::EmitWakeUp:
            wake_up.emit();
            break;
        case DailyCall::Autosave:
            autosave();
            break;
    }
}

// Gives each plant its growth for the night from the ground beneath it: 0.7 when dry, 1.0 when
// watered, 0.75 on a dry mound and 1.05 on a watered one. It reads the watered maps, so a row that
// dries them has to come later.
void DayCycle::grow_plants(const DailyStepRow& row) {
    SceneTree* tree = get_tree();
    const std::vector<TileMap*> watered = maps_of(tree, LevelGenerator::kWateredGroup);
    const std::vector<FarmGroundCells*> managers = group_as<FarmGroundCells>(tree, "PlantsManager");
    auto* land = dynamic_cast<TileMap*>(tree->get_first_node_in_group("LandSurface"));
    each_in_row<GrowingPlant>(tree, row, [&](GrowingPlant& plant, Node* member) {
        double multiplier = kDryGrowth;
        // The position comes from the group member, not from the controller that grows. Without a
        // position or a land map the plant gets dry growth.
        if (auto* at = dynamic_cast<Node2D*>(member); at && land) {
            const Vector2i cell = land->world_to_map(at->get_global_position());
            // Tile 0 on any one watered map is enough; several maps do not add up.
            if (std::any_of(watered.begin(), watered.end(), [&](TileMap* m) { return m->get_cell(cell) == 0; })) {
                multiplier += kWateredGrowth;
            }
            if (std::any_of(managers.begin(), managers.end(), [&](FarmGroundCells* m) { return m->is_cell_bumped(cell); })) {
                multiplier += kMoundGrowth;
            }
        }
        plant.advance_cycle(multiplier);
    });
}

// Turns a few tilled cells per sand map back to sand each night, sparing planted ones.
void DayCycle::heal_ground(const DailyStepRow& row) {
    SceneTree* tree = get_tree();
    const std::vector<FarmGroundCells*> managers = group_as<FarmGroundCells>(tree, "PlantsManager");
    for (TileMap* sand : maps_of(tree, row.group)) {
        const std::vector<Vector2i> tilled = sand->get_used_cells_by_id(0);
        std::vector<Vector2i> drawn;
        for (int i = 0; i < kHealDraws; ++i) {
            // pick gives null for an empty list, so a map with no tilled cells draws nothing. The
            // same cell can be drawn twice.
            if (const Vector2i* cell = Random::global().pick(tilled)) drawn.push_back(*cell);
        }
        for (const Vector2i& cell : drawn) {
            if (std::any_of(managers.begin(), managers.end(), [&](FarmGroundCells* m) { return m->is_cell_planted(cell); })) {
                // A planted cell uses up its draw and is not replaced, so a night may heal fewer
                // than kHealDraws cells.
                continue;
            }
            // A mound is worn away first; its ground stays tilled until another draw hits the
            // cell.
            auto mound = std::find_if(managers.begin(), managers.end(), [&](FarmGroundCells* m) { return m->is_cell_bumped(cell); });
            if (mound != managers.end()) {
                (*mound)->remove_bump(cell);
            } else {
                sand->set_cell(cell, kSandTile);
            }
        }
        // Runs once after all changes to the map, so the tile borders are worked out from its
        // final cells.
        sand->update_bitmask_region();
    }
}

void DayCycle::build_ordered_house(const DailyStepRow& row) {
    std::optional<std::string> ordered;
    each_in_row<HouseOrder>(get_tree(), row, [&](HouseOrder& desk, Node*) {
        // With orders at several desks, the last one visited wins.
        if (std::optional<std::string> id = desk.get_ordered_house()) ordered = std::move(id);
    });
    if (!ordered) return;
    auto* house = dynamic_cast<PlayerHouse*>(get_tree()->get_first_node_in_group(PlayerHouse::kGroup));
    if (PlayerHouseTransferer* transferer = singleton<PlayerHouseTransferer>(); transferer && house) {
        transferer->transition_by_id(house, *ordered);
    }
}

void DayCycle::sprinkle(const DailyStepRow& row) {
    const Weather* weather = singleton<Weather>();
    // Rain makes the sprinklers skip the whole step.
    if (weather && weather->raining) return;
    SceneTree* tree = get_tree();
    for (TileMap* map : maps_of(tree, LevelGenerator::kWateredGroup)) {
        // Gathered anew for each map, since the cell under a sprinkler is worked out in that map's
        // own coordinates. Cells reached by two sprinklers appear twice.
        std::vector<Vector2i> cells;
        each_in_row<Sprinkling>(tree, row, [&](Sprinkling& sprinkler, Node* member) {
            const auto* at = dynamic_cast<Node2D*>(member);
            const Vector2i cell = at ? map->world_to_map(at->get_global_position()) : Vector2i{};
            const std::vector<Vector2i> got = sprinkler.get_water_cells(cell);
            cells.insert(cells.end(), got.begin(), got.end());
            sprinkler.sprinkle();
        });
        if (auto* sprinkled = dynamic_cast<SprinkledMap*>(map)) sprinkled->sprinkle_cells(cells);
    }
}

void DayCycle::spray_flowers(const DailyStepRow& row) {
    SceneTree* tree = get_tree();
    const size_t bee_houses = tree->group_size("BeeHouse");
    const Storyline* story = singleton<Storyline>();
    if (bee_houses == 0 || !story || story->current_day_event != Storyline::BEE_DAY) return;
    // One flower per bee house, at most 15: 3 houses give 3 flowers and 20 houses give 15.
    const size_t n = std::min<size_t>(bee_houses, kMaxFlowersByBees);
    std::vector<Node*> flowers = tree->get_nodes_in_group(row.group);
    // The min keeps resize from growing the list, which would pad it with null nodes.
    flowers.resize(std::min(flowers.size(), n));
    for (Node* n_flower : flowers) {
        auto* flower = dynamic_cast<SprayableFlower*>(n_flower);
        // A flower already sprayed or ready for harvest still takes up its place in the count.
        if (flower && !flower->is_sprayed() && !flower->is_harvestable()) flower->spray();
    }
}

void DayCycle::place_gift_box() {
    SceneTree* tree = get_tree();
    auto* house = dynamic_cast<Node2D*>(tree->get_first_node_in_group(PlayerHouse::kGroup));
    const LevelGenerator* level = first_level(tree);
    // These checks and the one for an occupied cell come before the claims, so on a night without
    // room for a box no rewards are claimed.
    if (!house || !level || level->is_temporary()) return;
    const Vector2 spot = house->get_global_position() + Vector2{kGiftBoxOffsetX, kGiftBoxOffsetY};
    const Vector2i cell = GameWorldState::world_to_map(spot);
    GameWorldState* registry = singleton<GameWorldState>();
    if (registry && registry->get_object(cell)) return;
    std::vector<std::string> rewards;
    if (Expansions* expansions = singleton<Expansions>()) rewards = expansions->claim_pending_rewars();
    if (Dlcs* dlcs = singleton<Dlcs>()) {
        const std::vector<std::string> more = dlcs->claim_pending_rewars();
        rewards.insert(rewards.end(), more.begin(), more.end());
    }
    if (rewards.empty()) return;
    // A box already in the world gets the new rewards added to its list, and no second one is
    // made.
    if (Node* box = tree->get_first_node_in_group(giftbox_group)) {
        Value items = box->get_meta(ItemsContainerBox::kItemsMeta, Value::array());
        // Missing or malformed contents become an empty array, so push_back has a list to work on.
        if (!items.is_array()) items = Value::array();
        for (const std::string& reward : rewards) items.push_back(reward);
        box->set_meta(ItemsContainerBox::kItemsMeta, std::move(items));
        return;
    }
    Value items = Value::array();
    for (const std::string& reward : rewards) items.push_back(reward);
    const Expansions* expansions = singleton<Expansions>();
    std::string look;
    if (expansions && expansions->valentines()) {
        look = kGiftBoxPink;
    } else {
        // The generator is shared, so this seed also steers later draws made from it, such as
        // those for crickets and ground healing.
        Random::global().seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        // The values 51 to 99 give pink and 0 to 50 give blue, so 49 rolls in 100 are pink.
        look = Random::global().randi_range(0, 99) > kPinkGiftBoxAbove ? kGiftBoxPink : kGiftBoxBlue;
    }
    auto box = std::make_unique<ItemsContainerBox>();
    box->set_meta(ItemsContainerBox::kItemsMeta, std::move(items));
    box->set_meta(ItemsContainerBox::kLookMeta, look);
    box->add_to_group(giftbox_group);
    box->set_global_position(spot);
    Node* parent = tree->get_first_node_in_group(LevelGenerator::kObjectsGroup);
    if (!parent) return;
    Node* placed = parent->add_child(std::move(box));
    // Registers the box at its cell, the same cell the occupancy check above looks up.
    if (registry) registry->add_object(cell, placed);
}

// Takes the finished day's progress out of the story, shows it if there is any, and then captures
// the experience.
void DayCycle::open_recap() {
    Storyline* story = singleton<Storyline>();
    if (!story) return;
    const Value progress = story->release_day_progress();
    if (progress.is_array() && !progress.empty()) {
        if (std::unique_ptr<PopupControl> recap = SceneRegistry::instance_as<PopupControl>(DayProgressRecap::kSceneName)) {
            recap->free_on_hide = true;
            recap->set_meta("progress", progress);
            add_child(std::move(recap));
        }
    }
    // Runs even when there was nothing to show, and only after the progress has been released.
    story->capture_day_exp();
}

void DayCycle::wake_player() {
    auto* player = dynamic_cast<Player*>(get_tree()->get_first_node_in_group("Player"));
    if (!player) return;
    // Read before exit_sleeping, which may change the sleeping state. A late rest restores at 0.6
    // instead of 1.0.
    const double multiplier = player->sleeping_late ? kLateRestMultiplier : 1.0;
    player->exit_sleeping();
    player->rested(multiplier);
}

void DayCycle::autosave() {
    // Deferred so that the rows after this one finish before the state is written. The level is
    // checked inside the callback, because what counts is its state at the moment of saving.
    get_tree()->call_deferred(this, [this] {
        // A temporary island is never saved, nor a level still loading.
        const LevelGenerator* level = first_level(get_tree());
        if (!level || level->is_temporary() || level->is_loading()) return;
        if (SaveState* saves = singleton<SaveState>()) saves->save_state();
    });
}

}  // namespace qm
