/*
 * Keeps the story's running state and ties its child nodes, timers and dialogue queue together. A
 * new morning enters through advance_cycle(), a loaded level through level_ready() and
 * connect_mailbox(); while the story is enabled, both lead to a mailbox check and to the rules in
 * `timeline_`. A talk goes from start_timeline() through a short delay to on_dialog_ended(), which
 * applies its effect, tells the listeners and starts the next in line. Skill levels are read from
 * the day's snapshot, not from the live experiences, so wake_up_recap() settles the old day before
 * the new snapshot.
 */
#include "Level/Storyline.h"

#include <algorithm>
#include <cmath>

#include "Actor/NPC.h"
#include "Actor/Player.h"
#include "Actor/ZuroController.h"
#include "GameWorldState.h"
#include "Level/Basement.h"
#include "Level/DayCycle.h"
#include "Level/StoryAchievements.h"
#include "Level/StoryCounters.h"
#include "Level/StoryDayProgress.h"
#include "Level/StoryFlags.h"
#include "Level/StoryTimeline.h"
#include "UI/DayProgressRecap.h"
#include "UI/DialogueBox.h"
#include "UI/DialogueRegistry.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/Singleton.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/render/ViewportStretch.h"

namespace qm {

namespace {

// The flags and blocks a cutscene or a talk may name.
struct NamedFlag {
    const char* name;
    // A pointer to member lets one table serve both the setter and the getter.
    bool Storyline::*member;
};
// Wider than StoryFlags::kKeys: the entries from "cutscene" on are runtime blocks outside that
// list, and restart() resets them itself. `disabled` is not listed, so it cannot be changed by
// name.
constexpr NamedFlag kNamedFlags[] = {
    {"crafting_learned", &Storyline::crafting_learned}, {"basement_unlocked", &Storyline::basement_unlocked},
    {"basement_setup", &Storyline::basement_setup},     {"zuro_met", &Storyline::zuro_met},
    {"cutscene", &Storyline::cutscene},                 {"rescuing", &Storyline::rescuing},
    {"travel_disabled", &Storyline::travel_disabled},   {"sleep_disabled", &Storyline::sleep_disabled},
    {"basement_disabled", &Storyline::basement_disabled}, {"traveler", &Storyline::traveler},
};

// A list of texts from a record, each once, in order; non-texts are dropped.
std::vector<std::string> unique_texts(const Value& data, const std::string& key) {
    std::vector<std::string> out;
    if (!data.is_object() || !data.contains(key) || !data[key].is_array()) return out;
    for (const Value& v : data[key]) {
        if (!v.is_string()) continue;
        const std::string s = v.get<std::string>();
        if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    }
    return out;
}

// A list of whole numbers within [low, high] from a record; `unique` drops repeats.
std::vector<int> whole_numbers(const Value& data, const std::string& key, int low, int high, bool unique) {
    std::vector<int> out;
    if (!data.is_object() || !data.contains(key) || !data[key].is_array()) return out;
    for (const Value& v : data[key]) {
        const std::optional<int64_t> n = record::to_whole(v);
        // Values out of range are dropped, not clamped: with limits 0 and 5, [0, 7, 5] becomes {0,
        // 5}. Testing before the cast also keeps a large 64-bit number from being cut down to an
        // int that looks valid.
        if (!n || *n < low || *n > high) continue;
        const int value = static_cast<int>(*n);
        if (unique && std::find(out.begin(), out.end(), value) != out.end()) continue;
        out.push_back(value);
    }
    return out;
}

}  // namespace

Storyline::Storyline() : Node(kName) {
    // The tree owns the children; the members are plain pointers to them, valid as long as they
    // stay attached.
    achievements_ = add_child(std::make_unique<StoryAchievements>());
    counters_ = add_child(std::make_unique<StoryCounters>());
    flags_ = add_child(std::make_unique<StoryFlags>());
    timeline_ = add_child(std::make_unique<StoryTimeline>());
    day_progress_ = add_child(std::make_unique<StoryDayProgress>());
    dialogs_ = add_child(std::make_unique<Node>("Dialogs"));
    delay_check_timer_ = add_child(std::make_unique<Timer>("DelayCheckTimer", kDelayCheckSeconds, true));
    morning_check_timer_ = add_child(std::make_unique<Timer>("MorningCheckTimer", kMorningCheckSeconds, true));
    delay_dialog_timer_ = add_child(std::make_unique<Timer>("DelayDialogTimer", kDelayDialogSeconds, true));
    delay_check_timer_->timeout.connect(this, &Storyline::on_delay_check_timeout);
    morning_check_timer_->timeout.connect(this, &Storyline::on_morning_check_timeout);
    delay_dialog_timer_->timeout.connect(this, &Storyline::on_delay_dialog_timeout);
    // The dialogue's short delay runs while a window pauses the game.
    delay_dialog_timer_->set_process_mode(ProcessMode::Always);
    achievements_->connect_counters(*this);
    unread_messages = get_initial_messages();
}

Storyline::~Storyline() = default;

void Storyline::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Storyline>(); }, true);
}

void Storyline::_ready() {
    add_to_group("Persist");
    if (ProjectSettings::get_bool("custom/debug/story_disabled")) {
        // Drops the welcome message that the constructor has put in.
        unread_messages.clear();
        passed_events.clear();
        disabled = true;
    }
    generate_events_forecast();
    // Levels read the snapshot, so while it is all zeros every skill shows level 0, whatever the
    // live experiences are.
    capture_day_exp();
}

// --- flags ---

bool Storyline::set_property_by_name(const std::string& name, bool value) {
    for (const NamedFlag& f : kNamedFlags) {
        if (name == f.name) {
            this->*f.member = value;
            return true;
        }
    }
    return false;
}

bool Storyline::get_flag(const std::string& name) const {
    for (const NamedFlag& f : kNamedFlags) {
        if (name == f.name) return this->*f.member;
    }
    // An unknown name looks the same as a flag that is off; set_property_by_name() does tell the
    // two apart.
    return false;
}

// --- experience and levels ---

double Storyline::clamp_exp(double value) { return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, kMaxExp); }

double Storyline::exp_factor() const { return ProjectSettings::is_debug_build() ? kDebugExpFactor : kExpFactor; }

// Inverts exp = c * s * (s + 1), where s is the number of stars. With c = 100, one star takes 200,
// two take 600 and five take 3000: for 600 the root is 500, and (100 + 500) / 200 - 1 = 2. With
// the debug factor of 20, one star takes 40. Anything above five stars is cut to five.
double Storyline::exp_to_stars(double exp_value) const {
    const double c = exp_factor();
    return std::clamp((c + std::sqrt(c * c + 4.0 * c * clamp_exp(exp_value))) / (2.0 * c) - 1.0, 0.0, kMaxStars);
}

// The order is that of `Skill`, which is also the order of StoryDayProgress::LevelingTypes. The
// snapshot is indexed by `Skill`, so these orders must change together.
std::array<double, 5> Storyline::live_exps() const {
    return {farming_exp, mining_exp, foraging_exp, crafting_exp, fishing_exp};
}

void Storyline::set_live_exps(const std::array<double, 5>& exps) {
    farming_exp = clamp_exp(exps[kFarming]);
    mining_exp = clamp_exp(exps[kMining]);
    foraging_exp = clamp_exp(exps[kForaging]);
    crafting_exp = clamp_exp(exps[kCrafting]);
    fishing_exp = clamp_exp(exps[kFishing]);
}

std::array<double, 5> Storyline::get_day_exps() const { return day_progress_->snapshot(); }

double Storyline::level_part(Skill skill) const { return exp_to_stars(day_progress_->snapshot()[skill]); }
// The tiny addition makes up for rounding in the square root: a result of 2.9999999999 counts as
// level 3, where a bare floor would give 2.
int Storyline::level(Skill skill) const { return static_cast<int>(std::floor(level_part(skill) + 1e-9)); }

int Storyline::get_farming_level() const { return level(kFarming); }
int Storyline::get_mining_level() const { return level(kMining); }
int Storyline::get_foraging_level() const { return level(kForaging); }
int Storyline::get_crafting_level() const { return level(kCrafting); }
int Storyline::get_fishing_level() const { return level(kFishing); }
double Storyline::get_farming_level_part() const { return level_part(kFarming); }
double Storyline::get_mining_level_part() const { return level_part(kMining); }
double Storyline::get_foraging_level_part() const { return level_part(kForaging); }
double Storyline::get_crafting_level_part() const { return level_part(kCrafting); }
double Storyline::get_fishing_level_part() const { return level_part(kFishing); }

double Storyline::total_exp() const { return farming_exp + mining_exp + foraging_exp + crafting_exp + fishing_exp; }

// --- counters ---

void Storyline::set_counter(int& counter, Signal<int>& changed, int value) {
    // Stored before the signal, so a listener that asks the getter sees the new value. The signal
    // goes out even when the value has not changed.
    counter = value;
    changed.emit(value);
}
void Storyline::set_plants_harvested(int value) { set_counter(plants_harvested_, plants_harvested_changed, value); }
void Storyline::set_trees_destroyed(int value) { set_counter(trees_destroyed_, trees_destroyed_changed, value); }
void Storyline::set_rocks_destroyed(int value) { set_counter(rocks_destroyed_, rocks_destroyed_changed, value); }
void Storyline::set_fish_caught(int value) { set_counter(fish_caught_, fish_caught_changed, value); }
void Storyline::set_shippings_done(int value) { set_counter(shippings_done_, shippings_done_changed, value); }
void Storyline::set_crafts_done(int value) { set_counter(crafts_done_, crafts_done_changed, value); }
void Storyline::set_money_earned(int value) { set_counter(money_earned_, money_earned_changed, value); }
void Storyline::set_rescues_done(int value) { set_counter(rescues_done_, rescues_done_chanded, value); }
void Storyline::set_travels_done(int value) { set_counter(travels_done_, travels_done_changed, value); }

void Storyline::set_fish_cought_ids(std::vector<std::string> ids) {
    // Takes the list as given, without looking for repeats; track_fish_caught() is the one that
    // keeps ids distinct.
    fish_cought_ids_ = std::move(ids);
    fish_cought_ids_changed.emit(fish_cought_ids_);
}

void Storyline::track_fish_caught(const std::string& fish_id) {
    if (std::find(fish_cought_ids_.begin(), fish_cought_ids_.end(), fish_id) != fish_cought_ids_.end()) return;
    fish_cought_ids_.push_back(fish_id);
    fish_cought_ids_changed.emit(fish_cought_ids_);
}

// --- dialogue ---

bool Storyline::window_is_square() const {
    const Vector2i size = ViewportStretch::main().get_output_size();
    // The height test comes first to keep a window of height zero out of the division; such a
    // window counts as not square.
    return size.y > 0 && static_cast<double>(size.x) / static_cast<double>(size.y) < DialogueBox::kSquareBelowRatio;
}

// Only one talk runs at a time. The box is created at once but enters the tree when the delay
// timer fires; in between, `pending_dialog_` owns it and `current_dialog_` already marks the talk
// as running, so a second call during the delay is queued.
void Storyline::start_timeline(const std::string& timeline_name, std::function<void()> completion) {
    if (current_dialog_) {
        dialog_queue_.push_back(timeline_name);
        // Pushed even when empty: names and completions are parallel lists, matched by position.
        queued_completions_.push_back(std::move(completion));
        return;
    }
    DialogueBox::Context context;
    // The box gets the story's own map, not a copy, so the map must outlive it.
    context.variables = &dialog_variables_;
    context.read_value = [this](const std::string& name) { return get_flag(name); };
    context.emit_signal = [this](const std::string& name, int emote) {
        if (name == "zude_emote") zude_emote.emit(emote);
        if (name == "zuro_emote") zuro_emote.emit(emote);
    };
    std::unique_ptr<DialogueBox> box = DialogueBox::start(timeline_name, std::move(context), DialogueRegistry::global());
    // The plain pointer is taken before ownership moves on, and stays valid when the box later
    // passes from `pending_dialog_` to the Dialogs node.
    current_dialog_ = box.get();
    current_completion_ = std::move(completion);
    box->ended.connect(this, [this](const std::string& name) { on_dialog_ended(name); }, CONNECT_ONE_SHOT);
    pending_dialog_ = std::move(box);
    dialog_start.emit();
    if (window_is_square()) current_dialog_->set_square(true);
    GameUtils* utils = singleton<GameUtils>();
    if (utils) {
        utils->close_all_windows();
        // The gate and the day's pause below last through all queued talks; on_dialog_ended()
        // lifts them after the last one.
        utils->set_menu_active(kDialogGate);
    }
    if (GameWorldState* world = singleton<GameWorldState>()) {
        if (auto* player = dynamic_cast<Player*>(world->player.get()); player && player->is_holding) player->exit_holding();
    }
    if (DayCycle* day = singleton<DayCycle>()) day->pause();
    delay_dialog_timer_->start();
}

void Storyline::on_delay_dialog_timeout() {
    if (!pending_dialog_) return;
    dialogs_->add_child_node(std::move(pending_dialog_));
}

// False during the short delay, when a talk is current but its box is not in the tree yet.
bool Storyline::is_dialog_showing() const { return current_dialog_ && current_dialog_->is_inside_tree(); }

std::string Storyline::get_dialog_variable(const std::string& name) const {
    const auto it = dialog_variables_.find(name);
    return it == dialog_variables_.end() ? std::string() : it->second;
}

void Storyline::set_dialog_variable(const std::string& name, const std::string& value) { dialog_variables_[name] = value; }

void Storyline::on_dialog_ended(const std::string& timeline_name) {
    // Cleared before any effect or listener runs, so a talk started by one of them begins at once
    // and is not queued behind the finished one.
    current_dialog_ = nullptr;
    // Moved out first, because a talk started below stores its own completion in the same member.
    std::function<void()> completion = std::move(current_completion_);
    current_completion_ = nullptr;
    // Comes before `dialog_end`, so its listeners and the completion see the flags this talk has
    // changed.
    timeline_->advance_timeline(timeline_name);
    dialog_end.emit();
    if (completion) completion();
    if (!dialog_queue_.empty()) {
        // Both fronts are taken out and erased together, before start_timeline() can push to the
        // same lists. With A and B waiting and X started by a listener, A finds X running and goes
        // behind B.
        std::string next = dialog_queue_.front();
        std::function<void()> next_completion = std::move(queued_completions_.front());
        dialog_queue_.erase(dialog_queue_.begin());
        queued_completions_.erase(queued_completions_.begin());
        // A listener that started a talk of its own goes first; this one goes back to the end.
        start_timeline(next, std::move(next_completion));
        return;
    }
    // A listener or the completion has started a talk with nothing else waiting; the gate and the
    // pause now belong to that talk.
    if (current_dialog_) return;
    GameUtils* utils = singleton<GameUtils>();
    // Another menu may have taken the slot in the meantime; only the dialogue's own gate is
    // removed.
    if (utils && utils->get_menu_active() == kDialogGate) utils->set_menu_active("");
    // During a cutscene the day stays paused after the talk.
    if (!cutscene) {
        if (DayCycle* day = singleton<DayCycle>()) day->resume();
    }
}

// --- messages ---

void Storyline::append_message(const std::string& message) {
    // Compares with unread messages only, so a message that has been read can be added again.
    if (std::find(unread_messages.begin(), unread_messages.end(), message) != unread_messages.end()) return;
    unread_messages.push_back(message);
}

void Storyline::check_for_new_message() {
    if (!unread_messages.empty()) new_message.emit();
}

void Storyline::read_message() {
    if (unread_messages.empty()) return;
    const std::string message = unread_messages.front();
    unread_messages.erase(unread_messages.begin());
    // A message's name is also the name of its timeline, which is how reading "crafting" ends in
    // the "crafting" branch of advance_timeline(). If a talk is running, this one waits its turn.
    start_timeline(message);
}

void Storyline::connect_mailbox(Node* mailbox, std::function<void()> on_new_message,
                                std::function<void()> on_dialog_end) {
    if (mailbox && on_new_message) new_message.connect(mailbox, [fn = std::move(on_new_message)] { fn(); });
    if (mailbox && on_dialog_end) dialog_end.connect(mailbox, [fn = std::move(on_dialog_end)] { fn(); });
    mailbox_linked_ = true;
    try_start_level_check();
}

void Storyline::level_ready(Node* level) {
    level_shown_ = true;
    island_ready_ = true;
    // Story events ask is_island_ready(), so the mark has to fall as soon as this level begins to
    // leave the tree.
    if (level) level->tree_exiting.connect(this, [this] { island_ready_ = false; }, CONNECT_ONE_SHOT);
    try_start_level_check();
}

// The check counts from the later of the mailbox's link and the level's end of loading; a level
// without a mailbox checks from its end of loading.
void Storyline::try_start_level_check() {
    if (!level_shown_) return;
    SceneTree* tree = get_tree();
    const bool has_mailbox = tree && tree->get_first_node_in_group("Mailbox");
    if (has_mailbox && !mailbox_linked_) return;
    // Both marks are used up here, so the next level has to report itself, and its mailbox, anew.
    level_shown_ = false;
    mailbox_linked_ = false;
    delay_check_timer_->start();
}

// A debug island that is never saved starts with the basement set up and the companion met:
// its crates, boards and scaffolding are shown, and she shows, with no story mornings ahead.
void Storyline::debug_unlock_basement() {
    zuro_met = true;
    basement_setup = true;
    SceneTree* tree = get_tree();
    if (auto* basement = dynamic_cast<Basement*>(tree ? tree->get_first_node_in_group(Basement::kGroup) : nullptr)) {
        basement->show_furnishing();
    }
    if (auto* zuro = dynamic_cast<NPC*>(tree ? tree->get_first_node_in_group(ZuroController::kGroup) : nullptr)) {
        zuro->set_hidden(false);
    }
}

void Storyline::on_delay_check_timeout() {
    GameUtils* utils = singleton<GameUtils>();
    const bool home = utils && !utils->is_on_temporary_level();
    if (ProjectSettings::is_debug_build() && home && ProjectSettings::get_bool("custom/debug/save_disabled")) {
        debug_unlock_basement();
    }
    // The debug setup above does not depend on the story being enabled; everything below does.
    if (disabled) return;
    check_for_new_message();
    // The mark skips the rules for one check only, and waiting messages have still been announced.
    if (skip_mark_) {
        skip_mark_ = false;
        return;
    }
    timeline_->advance_story();
}

void Storyline::on_morning_check_timeout() {
    if (!disabled) check_for_new_message();
}

// --- events and tutorials ---

void Storyline::pass_event(const std::string& name) {
    // Names are kept once, so an event passed twice does not make the record grow.
    if (!has_passed_event(name)) passed_events.push_back(name);
}

bool Storyline::has_passed_event(const std::string& name) const {
    return std::find(passed_events.begin(), passed_events.end(), name) != passed_events.end();
}

void Storyline::pass_tutorial(int type) {
    if (std::find(passed_tutorials.begin(), passed_tutorials.end(), type) == passed_tutorials.end()) {
        passed_tutorials.push_back(type);
    }
}

Node2D* Storyline::get_player() const {
    SceneTree* tree = get_tree();
    return tree ? dynamic_cast<Node2D*>(tree->get_first_node_in_group("Player")) : nullptr;
}

// --- day progress ---

void Storyline::capture_day_progress(const Value& event) { day_progress_->capture_event(event); }
void Storyline::capture_day_exp() { day_progress_->capture_exp(*this); }
Value Storyline::release_day_progress() { return day_progress_->release(*this); }

void Storyline::wake_up_recap(Node& parent) {
    // Must come before the new snapshot: level-ups are the difference between the live experiences
    // and the old one. Taken the other way round, the day's gains would vanish from the recap.
    const Value events = release_day_progress();
    if (events.is_array() && !events.empty()) parent.add_child(DayProgressRecap::make(events));
    capture_day_exp();
}

// --- global events ---

void Storyline::generate_events_forecast() {
    static const std::array<double, 6> weights = [] {
        std::array<double, 6> w{};
        for (size_t i = 0; i < w.size(); ++i) w[i] = kEventWeights[i];
        return w;
    }();
    // Only tops the list up: days already forecast keep their events, and after a daily step just
    // the last day is drawn. The picked index is the GlobalEvents value itself, so the weights
    // must keep the enum's order. NONE comes up with 1500 of 1950, about 77 percent.
    while (events_forecast.size() < static_cast<size_t>(kEventsForecastLength)) {
        events_forecast.push_back(static_cast<int>(Random::global().pick_weighted_index(weights).value_or(NONE)));
    }
    // A longer list, which a record can hold, loses its farthest days.
    if (events_forecast.size() > static_cast<size_t>(kEventsForecastLength)) events_forecast.resize(kEventsForecastLength);
}

double Storyline::todays_prices_modifier() const {
    // The event is a public field, so its range is tested before it serves as an index.
    // ZURI_SALE_10, with value 2, gives 0.9.
    if (current_day_event < 0 || current_day_event > kLastGlobalEvent) return 1.0;
    return kPriceFactors[static_cast<size_t>(current_day_event)];
}

// --- daily step ---

void Storyline::advance_cycle() {
    if (!events_forecast.empty()) {
        // The nearest forecast day becomes today. From {2, 0, 0, 0, 0, 5}, today is event 2 with
        // factor 0.9, five days remain and generate_events_forecast() draws the sixth.
        current_day_event = events_forecast.front();
        events_forecast.erase(events_forecast.begin());
    } else {
        current_day_event = NONE;
    }
    current_day_prices_modifier = todays_prices_modifier();
    traveler = false;
    generate_events_forecast();
    // Events and prices move on even with the story disabled; only the rules and the mailbox check
    // stop.
    if (disabled) return;
    timeline_->advance_story();
    // Started after the rules, so the check also announces messages they have just added.
    morning_check_timer_->start();
}

// --- record ---

Value Storyline::persist_save() const {
    Value data = record::header(*this);
    data["disabled"] = disabled;
    data["unread_messages"] = unread_messages;
    data["passed_events"] = passed_events;
    data["passed_tutorials"] = passed_tutorials;
    data["events_forecast"] = events_forecast;
    data["current_day_event"] = current_day_event;
    // The children's entries go flat into the same record, where a repeated key would overwrite
    // the earlier value; their keys must differ from each other and from those above.
    for (const Value& part : {counters_->persist_save(*this), flags_->persist_save(*this), achievements_->persist_save()}) {
        for (const auto& [key, value] : part.items()) data[key] = value;
    }
    return data;
}

void Storyline::persist_load(const Value& data) {
    // Only reports whether a key is absent and logs it; the readers below supply the fallback
    // values.
    const auto missing = [&](const char* key) {
        if (data.is_object() && data.contains(key)) return false;
        Log::print(std::string("Storyline: the record has no \"") + key + "\"; the new-game value holds");
        return true;
    };
    missing("disabled");
    disabled = record::get_bool(data, "disabled", false);
    if (disabled) {
        unread_messages.clear();
    } else {
        unread_messages = missing("unread_messages") ? std::vector<std::string>{} : unique_texts(data, "unread_messages");
    }
    missing("passed_events");
    passed_events = unique_texts(data, "passed_events");
    current_day_event = static_cast<int>(record::get_int(data, "current_day_event", NONE, NONE, kLastGlobalEvent));
    // The factor is not in the record; it is worked out again from the event just loaded.
    current_day_prices_modifier = todays_prices_modifier();
    // Repeats are kept, since two days may bring the same event, whereas a tutorial counts once.
    events_forecast = whole_numbers(data, "events_forecast", NONE, kLastGlobalEvent, false);
    passed_tutorials = whole_numbers(data, "passed_tutorials", 0, kLastTutorialType, true);
    achievements_->persist_load(data);
    counters_->persist_load(*this, data);
    flags_->persist_load(*this, data);
    if (ProjectSettings::get_bool("custom/debug/reset_tutorials")) passed_tutorials.clear();
    // Draws days for those that were absent or rejected, so the forecast is back to its full
    // length.
    generate_events_forecast();
}

// --- restart ---

void Storyline::restart() {
    for (Node* child : dialogs_->get_children()) child->queue_free();
    // A dialogue not shown yet goes without a word; its timer must not show it later.
    delay_dialog_timer_->stop();
    pending_dialog_.reset();
    // Waiting talks and their completions are dropped together, and none of the completions is
    // run.
    dialog_queue_.clear();
    queued_completions_.clear();
    current_completion_ = nullptr;
    // Emptied first, because the generator only fills gaps and would otherwise keep the old game's
    // days.
    events_forecast.clear();
    current_day_event = NONE;
    current_day_prices_modifier = 1.0;
    // Left set, it would make start_timeline() queue the new game's first talk behind one that is
    // gone.
    current_dialog_ = nullptr;
    travel_disabled = sleep_disabled = basement_disabled = cutscene = rescuing = traveler = false;
    skip_mark_ = false;
    counters_->restart(*this);
    flags_->restart(*this);
    timeline_->restart();
    day_progress_->restart();
    achievements_->restart();
    generate_events_forecast();
    GameUtils* utils = singleton<GameUtils>();
    if (utils && utils->get_menu_active() == kDialogGate) utils->set_menu_active("");
    // `disabled` itself survives a restart, and then the new game begins without the welcome
    // message.
    unread_messages = disabled ? std::vector<std::string>{} : get_initial_messages();
    passed_events.clear();
    passed_tutorials.clear();
}

}  // namespace qm
