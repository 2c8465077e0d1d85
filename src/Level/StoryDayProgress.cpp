/*
 * Collects the events of a day and adds a level-up event for each skill level gained since the
 * last experience snapshot. Events are captured as they happen, capture_exp stores the starting
 * point, and release compares it with the live experience, hands over the whole list and resets
 * both. A new snapshot is therefore needed before the next release, or levels gained earlier are
 * reported again from zero.
 */
#include "Level/StoryDayProgress.h"

#include <cmath>

#include "Data/ItemsDb.h"
#include "Level/Storyline.h"
#include "Utils/Singleton.h"
#include "engine/core/Json.h"

namespace qm {

namespace {

// The ability keys of a skill's level: the abilities record holds each level's list as text.
std::vector<std::string> abilities_of(int type, int level) {
    std::vector<std::string> out;
    ItemsDb* db = singleton<ItemsDb>();
    const Value* record = db ? db->get_ability(std::to_string(type)) : nullptr;
    const std::string key = std::to_string(level);
    if (!record || !record->is_object() || !record->contains(key) || !(*record)[key].is_string()) return out;
    // The text is parsed a second time as JSON; a failure here, like a missing record, means no
    // abilities.
    const std::optional<Value> list = Json::parse((*record)[key].get<std::string>());
    if (!list || !list->is_array()) return out;
    for (const Value& v : *list) {
        if (v.is_string()) out.push_back(v.get<std::string>());
    }
    return out;
}

std::vector<std::string> recipes_of(int type, int level) {
    ItemsDb* db = singleton<ItemsDb>();
    if (!db) return {};
    // Only the asked skill gets a level and the rest stay at -1: type 2 at level 4 asks for -1,
    // -1, 4, -1, -1. The type must be 0 to 4.
    std::array<int, 5> levels{-1, -1, -1, -1, -1};
    levels[static_cast<size_t>(type)] = level;
    return db->by_proficiency(levels[0], levels[1], levels[2], levels[3], levels[4]);
}

}  // namespace

Value StoryDayProgress::shipping_done_event(const Value& data) {
    Value event = Value::object();
    event["type"] = SHIPPING_DONE;
    event["items"] = data.is_object() && data.contains("items") ? data["items"] : Value::array();
    event["total"] = data.is_object() && data.contains("total") && data["total"].is_number() ? data["total"].get<double>() : 0.0;
    return event;
}

Value StoryDayProgress::level_up_event(int what, const std::vector<std::string>& recipes,
                                       const std::vector<std::string>& abilities, int level) {
    Value event = Value::object();
    event["type"] = LEVEL_UP;
    event["what"] = what;
    event["unlock_recipes"] = recipes;
    event["unlock_abilities"] = abilities;
    event["level"] = level;
    return event;
}

void StoryDayProgress::capture_event(const Value& event) { events_.push_back(event); }

void StoryDayProgress::capture_exp(const Storyline& story) { snapshot_ = story.live_exps(); }

Value StoryDayProgress::release(const Storyline& story) {
    const std::array<double, 5> live = story.live_exps();
    for (int type = FARMING; type <= FISHING; ++type) {
        // The small addition keeps a rounding error from costing a level: 2.9999999999 stars count
        // as 3.
        const int old_level = static_cast<int>(std::floor(story.exp_to_stars(snapshot_[static_cast<size_t>(type)]) + 1e-9));
        const int new_level = static_cast<int>(std::floor(story.exp_to_stars(live[static_cast<size_t>(type)]) + 1e-9));
        if (new_level > old_level) advance_proficiency(new_level, old_level, type);
    }
    Value result = std::move(events_);
    // Also gives events_ a fresh array after the move, so capturing can go on.
    restart();
    return result;
}

void StoryDayProgress::advance_proficiency(int next_level, int level, int type) {
    // One event per level, lowest first: going from 1 to 3 adds events for 2 and 3, so no level's
    // unlocks are skipped.
    for (int k = level + 1; k <= next_level; ++k) {
        events_.push_back(level_up_event(type, recipes_of(type, k), abilities_of(type, k), k));
    }
}

void StoryDayProgress::restart() {
    events_ = Value::array();
    snapshot_ = {};
}

}  // namespace qm
