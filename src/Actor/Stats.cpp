/*
 * Keeps an actor's health, stamina, coins, experience and timed buffs within their limits and
 * emits a signal as they change. Setters clamp first and emit afterwards, so listeners read the
 * stored value. Each buff pairs a list entry with a child timer, and the effect flags or the
 * global luck modifier are switched along with the list. Saved buffs come back through the same
 * path that adds new ones.
 */
#include "Actor/Stats.h"

#include <algorithm>
#include <cmath>

#include "GlobalModifiers.h"
#include "Level/Storyline.h"
#include "Utils/RecordReader.h"
#include "Utils/Singleton.h"
#include "engine/core/Json.h"
#include "engine/core/Timer.h"

namespace qm {

namespace {

// A buff may last at most a year of play; a saved one longer is damaged.
constexpr double kMaxBuffSeconds = 365.0 * 24.0 * 3600.0;

}  // namespace

double Stats::Buff::time_left() const {
    const Timer* t = timer.get();
    return t ? t->get_time_left() : 0.0;
}

void Stats::_ready() {
    // The fields are written directly, so only the coins are announced here. The baselines keep
    // the starting ceilings, from which upgrade_stats counts.
    health_ = max_health;
    stamina_ = max_stamina;
    coins_ = start_coins;
    baseline_health = max_health;
    baseline_stamina = max_stamina;
    current_level = static_cast<int>(std::floor(get_level()));
    coins_changed.emit(coins_);
}

void Stats::set_health(double value) {
    double diff = value - health_;
    // Toughness absorbs part of a loss but never turns it into a gain: from 10 health, setting 5
    // with toughness 2 loses 3 and leaves 7, while a loss of 2 is endured in full.
    if (diff < 0.0) diff = std::clamp(diff + toughness, -max_health, 0.0);
    if (diff != 0.0) {
        health_ = std::clamp(health_ + diff, 0.0, max_health);
        health_chaged.emit(health_);
    } else {
        health_endured.emit(health_);
    }
    if (health_ <= 0.0) health_depleted.emit();
}

double Stats::energy_factor() const {
    const GlobalModifiers* modifiers = singleton<GlobalModifiers>();
    double e = modifiers ? modifiers->player_energy : 1.0;
    if (has_energy_buff) e += kEnergyBuffBonus;
    return e;
}

void Stats::set_stamina(double value) {
    // Part of the cost is handed back: going from 10 to 6 at a factor of 1.25 returns 4 * 0.25 =
    // 1, so 7 is stored.
    if (value < stamina_) value += (stamina_ - value) * (energy_factor() - 1.0);
    store_stamina(value);
}

void Stats::restore_stamina(double value) { store_stamina(value); }

void Stats::store_stamina(double value) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    stamina_ = std::clamp(value, 0.0, std::max(0.0, max_stamina));
    stamina_changed.emit(stamina_);
    if (stamina_ <= 0.0) stamina_depleted.emit();
}

void Stats::set_coins(double value) {
    coins_ = std::clamp(value, 0.0, std::max(0.0, max_coins));
    coins_changed.emit(coins_);
}

double Stats::get_level() const {
    const double c = exp_factor;
    // Solves exp = c * level * (level + 1) for the level. With c = 10, level 1 needs 20
    // experience, level 2 needs 60 and level 3 needs 120. The factor is a divisor and must not be
    // 0.
    return std::clamp((c + std::sqrt(c * c + 4.0 * c * current_exp_)) / (2.0 * c) - 1.0, 0.0, kMaxLevel);
}

void Stats::set_current_exp(double value) {
    const int before = current_level;
    current_exp_ = value;
    // The tiny addition keeps a rounding error from dropping a level that was just reached.
    current_level = static_cast<int>(std::floor(get_level() + 1e-9));
    exp_changed.emit(current_exp_);
    if (current_level != before && !prevent_leveling) level_up.emit(current_level);
}

void Stats::upgrade_stats() {
    const Storyline* story = singleton<Storyline>();
    const double added = story ? story->total_exp() / kSkillCount / kExpPerStamina : 0.0;
    // Counting from the baseline, not the current ceiling, keeps repeated calls from adding up:
    // 200 total experience gives 200 / 5 / 20 = 2 extra each time.
    const double ceiling = baseline_stamina + added;
    if (ceiling == max_stamina) return;
    const double rise = ceiling - max_stamina;
    max_stamina = ceiling;
    if (rise > kUpgradeNotice) stamina_upgraded.emit();
}

// --- buffs ---

const Stats::Buff* Stats::find_buff(Buffs type) const {
    // The result points into the list, so it must not be kept across adding or removing a buff.
    for (const Buff& b : buffs_) {
        if (b.type == type) return &b;
    }
    return nullptr;
}

void Stats::add_buff(Buffs type, double duration, double time_left) {
    bool changed = false;
    for (Buff& b : buffs_) {
        if (b.type != type) continue;
        // A longer time left is never shortened.
        if (b.time_left() <= duration) {
            if (Timer* t = b.timer.get()) t->start(duration);
            b.duration = duration;
            buff_added.emit(b);
        }
        changed = true;
        break;
    }
    if (!changed) {
        auto* timer = add_child(std::make_unique<Timer>("BuffTimer", duration, true));
        // The timer passes itself along, since list positions shift when other buffs end.
        timer->timeout.connect(this, [this, timer] { on_buff_timeout(timer); });
        buffs_.push_back(Buff{type, timer, duration});
        timer->start(time_left > 0.0 ? time_left : duration);
        buff_added.emit(buffs_.back());
    }
    switch_effect(type, true);
}

void Stats::switch_effect(Buffs type, bool on) {
    switch (type) {
        case Buffs::SPEED:
            has_speed_buff = on;
            break;
        case Buffs::ENERGY:
            has_energy_buff = on;
            break;
        case Buffs::LUCK:
            if (GlobalModifiers* modifiers = singleton<GlobalModifiers>()) {
                if (on && !modifiers->has_modifier(kLuckModifier)) modifiers->add_modifier(kLuckModifier);
                if (!on) modifiers->remove_modifier(kLuckModifier);
            }
            break;
        case Buffs::LOVE:
            break;
    }
}

void Stats::on_buff_timeout(Timer* timer) {
    const auto it = std::find_if(buffs_.begin(), buffs_.end(), [timer](const Buff& b) { return b.timer.get() == timer; });
    if (it == buffs_.end()) return;
    // The copy outlives the erase, so listeners still receive the ended buff.
    const Buff ended = *it;
    buffs_.erase(it);
    timer->queue_free();
    buff_expired.emit(ended);
    switch_effect(ended.type, false);
}

Value Stats::preserve_buffs() const {
    Value out = Json::array(buffs_.size());
    for (const Buff& b : buffs_) {
        Value entry = Json::object(3);
        entry["type"] = static_cast<int>(b.type);
        entry["time_left"] = b.time_left();
        entry["duration"] = b.duration;
        out.push_back(std::move(entry));
    }
    return out;
}

void Stats::clean_buffs() {
    const std::vector<Buff> gone = std::move(buffs_);
    buffs_.clear();
    for (const Buff& b : gone) {
        if (Timer* t = b.timer.get()) {
            // Stopped first, so it cannot time out while it waits to be freed.
            t->stop();
            t->queue_free();
        }
        // The effects follow the list, so a cleaned SPEED buff does not speed the player on.
        switch_effect(b.type, false);
    }
}

void Stats::restore_buffs(const Value& list) {
    clean_buffs();
    if (!list.is_array()) return;
    for (const Value& entry : list) {
        const int64_t type = record::get_int(entry, "type", -1, 0, kBuffCount - 1);
        const double duration = record::get_real(entry, "duration", 0.0, 0.0, kMaxBuffSeconds);
        // A time left that is not a sensible number restarts the buff in full.
        const double left = record::get_real(entry, "time_left", -1.0, 0.0, kMaxBuffSeconds);
        // An entry with type -1 or no duration is dropped; the others go through add_buff, where a
        // time left of 0 or less starts the full duration.
        if (type < 0 || duration <= 0.0) continue;
        add_buff(static_cast<Buffs>(type), duration, left);
    }
}

}  // namespace qm
