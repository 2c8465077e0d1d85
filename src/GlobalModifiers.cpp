/*
 * Turns modifier ids into changes of the player's multipliers and free trips, and shows what was
 * gained. Adding an id looks up its bonus, applies it and queues its notices; removing it applies
 * the same bonus with the opposite sign, so the id list decides what may be added or taken back.
 * Notices pass through a queue that the timer empties one at a time. Saving writes the resulting
 * numbers beside the ids, and loading reads both back without applying any bonus again.
 */
#include "GlobalModifiers.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "Effects/BuffNumber.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/Singleton.h"
#include "GameWorldState.h"
#include "engine/core/MathUtils.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/text/TranslationServer.h"
#include "engine/text/UnicodeCase.h"

namespace qm {

namespace {

// Built on first use and constant afterwards, so the pointers handed out by bonus_of stay valid
// while the program runs.
const std::unordered_map<std::string, GlobalModifiers::Bonus>& bonus_table() {
    using B = GlobalModifiers::Bonus;
    // Each row gives speed, energy, luck, free trips and notice titles, in that order. QE2nw, for
    // instance, takes speed and luck from 1.0 to 1.1 each and shows two notices. An empty row
    // makes an id known without any effect.
    static const std::unordered_map<std::string, B> table{
        {"0MPiR", B{}},                                                      // Pet
        {"u1nQK", B{0.1, 0, 0, 0, {"BUFF_SPEED"}}},                          // Froggy
        {"w6cus", B{0.15, 0, 0, 0, {"BUFF_SPEED"}}},                         // Robin
        {"qP4hJ", B{0, 0, 0, 1, {"BUFF_TRAVEL"}}},                           // Tulip
        {"Rx7XB", B{0, 0, 0, 1, {"BUFF_TRAVEL"}}},                           // Yuki
        {"Z8mxQ", B{0, 0.1, 0, 0, {"BUFF_ENERGY"}}},                         // Slimy
        {"re63b", B{0, 0.15, 0, 0, {"BUFF_ENERGY"}}},                        // Shelly
        {"DrTZ4", B{0, 0, 0.2, 0, {"BUFF_LUCK"}}},                           // Archie
        {"grmGq", B{0.1, 0, 0, 0, {"BUFF_SPEED"}}},                          // Lily
        {"Opdau", B{0, 0, 0.2, 0, {"BUFF_LUCK"}}},                           // Isha
        {"sy1dS", B{0, 0.1, 0, 0, {"BUFF_ENERGY"}}},                         // Otis
        {"AFHO5", B{0, 0.1, 0, 0, {"BUFF_ENERGY"}}},                         // Niera
        {"QE2nw", B{0.1, 0, 0.1, 0, {"BUFF_SPEED", "BUFF_LUCK"}}},           // Pandora
        {"DvPVB", B{0.1, 0, 0, 0, {"BUFF_SPEED"}}},                          // Lemon
        {"e7NUM", B{0, 0.1, 0, 0, {"BUFF_ENERGY"}}},                         // Samson
        {"OLN0D", B{0.1, 0, 0, 0, {"BUFF_SPEED"}}},                          // Ivy
        {"u9luu", B{0.08, 0.08, 0, 0, {"BUFF_SPEED", "BUFF_ENERGY"}}},       // Quipe
        {"hVq-m", B{0, 0.15, 0, 0, {"BUFF_ENERGY"}}},                        // Buzz
        {"SnSMq", B{0.1, 0.1, 0, 0, {"BUFF_SPEED", "BUFF_ENERGY"}}},         // Seraphina
        {"uzSdQ", B{0, 0.1, 0, 0, {"BUFF_ENERGY"}}},                         // Squashy
        {"Q9uUg", B{0, 0.1, 0, 0, {"BUFF_ENERGY"}}},                         // Garett
        {"A8Jp9", B{0, 0.1, 0, 0, {"BUFF_ENERGY"}}},                         // Goober
        {"Kqklp", B{0.1, 0, 0, 0, {"BUFF_SPEED"}}},                          // Snappy
        {"zKwXj", B{0, 0.1, 0, 0, {"BUFF_ENERGY"}}},                         // Leafy
        {"luck", B{0, 0, 0.2, 0, {}}},                                       // the luck buff
    };
    return table;
}

}  // namespace

GlobalModifiers::GlobalModifiers() : Node(kName) {
    timer_ = add_child(std::make_unique<Timer>("Timer", kNoticeSeconds, true));
    timer_->timeout.connect(this, &GlobalModifiers::on_timer_timeout);
}

void GlobalModifiers::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<GlobalModifiers>(); }, true);
}

void GlobalModifiers::_ready() {
    enabled = ProjectSettings::get_bool("custom/general/global_modifiers_enabled", true);
    add_to_group("Persist");
}

const GlobalModifiers::Bonus* GlobalModifiers::bonus_of(const std::string& id) {
    const auto it = bonus_table().find(id);
    return it == bonus_table().end() ? nullptr : &it->second;
}

bool GlobalModifiers::has_modifier(const std::string& id) const {
    return std::find(modifiers.begin(), modifiers.end(), id) != modifiers.end();
}

void GlobalModifiers::apply(const Bonus& bonus, double sign) {
    player_speed += sign * bonus.speed;
    player_energy += sign * bonus.energy;
    player_luck += sign * bonus.luck;
    // The trip count is an integer, so the sign picks between adding and subtracting instead of
    // multiplying through a double.
    free_travels_amount += sign > 0.0 ? bonus.free_travels : -bonus.free_travels;
    // Clamped after every change in either direction, so a removal cannot leave a multiplier below
    // 1.0, not even by a rounding error.
    clamp_multipliers();
}

void GlobalModifiers::clamp_multipliers() {
    player_speed = math::clamp(player_speed, kMinMultiplier, kMaxMultiplier);
    player_energy = math::clamp(player_energy, kMinMultiplier, kMaxMultiplier);
    player_luck = math::clamp(player_luck, kMinMultiplier, kMaxMultiplier);
}

void GlobalModifiers::add_modifier(const std::string& id) {
    // The duplicate test is what makes a bonus count once; an id already listed is ignored and
    // shows no notice again.
    if (!enabled || id.empty() || has_modifier(id)) return;
    if (const Bonus* bonus = bonus_of(id)) {
        apply(*bonus, 1.0);
        for (const std::string& title : bonus->notices) queue_notice(title);
    }
    // An id without a table row is listed too, so has_modifier finds it and it is saved, though no
    // number changed.
    modifiers.push_back(id);
}

void GlobalModifiers::remove_modifier(const std::string& id) {
    // Only a listed id is taken back, so removing one twice cannot subtract its bonus twice.
    if (!enabled || id.empty() || !has_modifier(id)) return;
    if (const Bonus* bonus = bonus_of(id)) apply(*bonus, -1.0);
    std::erase(modifiers, id);
}

// Only the used count is reset; the allowance stays, since it belongs to the modifiers still
// applied.
void GlobalModifiers::advance_cycle() { free_travels_used = 0; }

void GlobalModifiers::restart() {
    player_speed = player_energy = player_luck = 1.0;
    free_travels_amount = 0;
    free_travels_used = 0;
    modifiers.clear();
}

Value GlobalModifiers::persist_save() const {
    Value out = record::header(*this);
    out["player_speed"] = player_speed;
    out["player_energy"] = player_energy;
    out["player_luck"] = player_luck;
    out["free_travels_amount"] = free_travels_amount;
    out["free_travels_used"] = free_travels_used;
    Value ids = Value::array();
    for (const std::string& id : modifiers) ids.push_back(id);
    out["modifiers"] = std::move(ids);
    return out;
}

void GlobalModifiers::persist_load(const Value& data) {
    // Stored values are taken as they are, not derived again from the ids; a damaged one
    // is held within what the game allows.
    auto multiplier = [&](const char* key) {
        // The reading limits are wide on purpose and the clamp does the narrowing: a stored 5.0
        // becomes 2.0 and a stored 0.5 becomes 1.0.
        const double v = record::get_real(data, key, 1.0, -1e300, 1e300);
        return math::clamp(v, kMinMultiplier, kMaxMultiplier);
    };
    player_speed = multiplier("player_speed");
    player_energy = multiplier("player_energy");
    player_luck = multiplier("player_luck");
    free_travels_amount = static_cast<int>(record::get_int(data, "free_travels_amount", 0, 0, kMaxFreeTravels));
    free_travels_used = static_cast<int>(record::get_int(data, "free_travels_used", 0, 0, kMaxFreeTravels));
    // Emptied before the record is looked at, so a missing or malformed list leaves no ids from
    // the previous game.
    modifiers.clear();
    const auto it = data.is_object() ? data.find("modifiers") : data.end();
    if (data.is_object() && it != data.end() && it->is_array()) {
        // An id is listed once; a damaged record may hold a great many, so they are checked
        // against a set rather than against the list.
        std::unordered_set<std::string_view> listed;
        listed.reserve(it->size());
        for (const Value& id : *it) {
            if (!id.is_string()) continue;
            // The set holds views into the strings of the record, which stay put during the loop;
            // views into the growing modifiers list could dangle. The ids a, a, empty, b load as
            // a, b, in that order.
            const std::string& text = id.get_ref<const std::string&>();
            if (!text.empty() && listed.insert(text).second) modifiers.push_back(text);
        }
    }
}

// --- notices ---

void GlobalModifiers::queue_notice(const std::string& title) {
    notification_queue.push_back(title);
    // A running timer means a notice was shown just now, so this one waits for the timeout. With
    // two titles queued in a row, the first shows at once and the second 0.6 seconds later.
    if (!timer_->is_stopped()) return;
    const std::string first = notification_queue.front();
    notification_queue.pop_front();
    show_notice(first);
    timer_->start();
}

void GlobalModifiers::on_timer_timeout() {
    if (notification_queue.empty()) return;
    const std::string next = notification_queue.front();
    notification_queue.pop_front();
    show_notice(next);
    // Restarted only while more are waiting; once the timer rests, the next queue_notice shows its
    // title directly.
    if (!notification_queue.empty()) timer_->start();
}

void GlobalModifiers::show_notice(const std::string& title) {
    if (!enabled) return;
    const GameWorldState* world = singleton<GameWorldState>();
    GameUtils* utils = singleton<GameUtils>();
    // The caller has already taken the title off the queue, so a notice that cannot be shown here
    // is dropped, not kept for later.
    if (!world || !utils) return;
    auto* player = dynamic_cast<Node2D*>(world->player.get());
    Node* container = utils->get_group_node("LevelItemsContainer");
    if (!player || !container) return;
    std::unique_ptr<BuffNumber> notice = SceneRegistry::instance_as<BuffNumber>(BuffNumber::kSceneName);
    if (!notice) return;
    // The title is a translation key, so it is translated first and put in capitals afterwards.
    notice->value = "+" + UnicodeCase::to_upper(tr(title));
    notice->set_scale(Vector2(kNoticeScale, kNoticeScale));
    notice->set_modulate(GameUtils::COLOR_REBOUNDER);
    BuffNumber* shown = container->add_child(std::move(notice));
    // Placed after it joined the container, because a global position depends on the parent's own
    // transform. The container owns the notice; this pointer only positions it.
    shown->set_global_position(player->get_global_position() - Vector2(0.0, kNoticeRise));
}

}  // namespace qm
