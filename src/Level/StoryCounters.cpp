/*
 * Moves the story's counters and experiences between the live story and a saved record, and sets
 * them back to zero for a new game. It keeps no values itself: reading goes through the story's
 * getters and fields, writing through its setters. Loading accepts any record, because each value
 * is checked on its own and a bad one falls back to zero or an empty list.
 */
#include "Level/StoryCounters.h"

#include <algorithm>
#include <cmath>

#include "Level/Storyline.h"
#include "engine/core/Log.h"

namespace qm {

namespace {

// A counter from the record: a number cut toward zero and kept within 0..kMaxCounter; anything
// else counts as missing.
int counter(const Value& data, const char* key) {
    // The clamp has to come before the cast, as converting a double outside the int range is
    // undefined. So 12.9 gives 12, -3 gives 0 and 5000000000 gives 2147483647.
    if (!data.is_object() || !data.contains(key) || !data[key].is_number()) return 0;
    const double v = data[key].get<double>();
    // NaN would pass through the clamp unchanged and reach the cast; infinity also ends as 0 here,
    // not as the maximum.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::trunc(std::clamp(v, 0.0, StoryCounters::kMaxCounter)));
}

// Like counter, but the fraction is kept and the story's own clamp_exp sets the range.
double experience(const Value& data, const char* key) {
    if (!data.is_object() || !data.contains(key) || !data[key].is_number()) return 0.0;
    const double v = data[key].get<double>();
    return std::isfinite(v) ? Storyline::clamp_exp(v) : 0.0;
}

}  // namespace

void StoryCounters::restart(Storyline& story) {
    story.set_shippings_done(0);
    story.set_crafts_done(0);
    story.set_plants_harvested(0);
    story.set_trees_destroyed(0);
    story.set_rocks_destroyed(0);
    story.set_fish_caught(0);
    story.set_fish_cought_ids({});
    story.set_rescues_done(0);
    story.set_travels_done(0);
    story.set_money_earned(0);
    story.set_live_exps({0.0, 0.0, 0.0, 0.0, 0.0});
}

Value StoryCounters::persist_save(const Storyline& story) const {
    // These keys, spelling included, are the ones persist_load looks up; changing one on either
    // side makes that value load as zero or empty.
    Value data = Value::object();
    data["shippings_done"] = story.shippings_done();
    data["crafts_done"] = story.crafts_done();
    data["plants_harvested"] = story.plants_harvested();
    data["trees_destroyed"] = story.trees_destroyed();
    data["rocks_destroyed"] = story.rocks_destroyed();
    data["fish_caught"] = story.fish_caught();
    data["fish_cought_ids"] = story.fish_cought_ids();
    data["rescues_done"] = story.rescues_done();
    data["travels_done"] = story.travels_done();
    data["money_earned"] = story.money_earned();
    data["farming_exp"] = story.farming_exp;
    data["mining_exp"] = story.mining_exp;
    data["foraging_exp"] = story.foraging_exp;
    data["crafting_exp"] = story.crafting_exp;
    data["fishing_exp"] = story.fishing_exp;
    return data;
}

void StoryCounters::persist_load(Storyline& story, const Value& data) {
    // Only reports the two missing keys; the zero itself comes from counter below. A key that is
    // present but not a number becomes 0 without a message.
    for (const char* key : {"shippings_done", "crafts_done"}) {
        if (!data.is_object() || !data.contains(key)) {
            Log::print(std::string("Storyline: the record has no \"") + key + "\"; the new-game value holds");
        }
    }
    story.set_shippings_done(counter(data, "shippings_done"));
    story.set_crafts_done(counter(data, "crafts_done"));
    story.set_plants_harvested(counter(data, "plants_harvested"));
    story.set_trees_destroyed(counter(data, "trees_destroyed"));
    story.set_rocks_destroyed(counter(data, "rocks_destroyed"));
    story.set_fish_caught(counter(data, "fish_caught"));
    std::vector<std::string> ids;
    if (data.is_object() && data.contains("fish_cought_ids") && data["fish_cought_ids"].is_array()) {
        for (const Value& v : data["fish_cought_ids"]) {
            // Keeps the first of each id in the saved order, so "a", "b", "a" loads as "a", "b".
            if (v.is_string() && std::find(ids.begin(), ids.end(), v.get<std::string>()) == ids.end()) {
                ids.push_back(v.get<std::string>());
            }
        }
    }
    story.set_fish_cought_ids(std::move(ids));
    story.set_rescues_done(counter(data, "rescues_done"));
    story.set_travels_done(counter(data, "travels_done"));
    story.set_money_earned(counter(data, "money_earned"));
    // The values go by position, so this order has to match what set_live_exps expects.
    story.set_live_exps({experience(data, "farming_exp"), experience(data, "mining_exp"), experience(data, "foraging_exp"),
                         experience(data, "crafting_exp"), experience(data, "fishing_exp")});
}

}  // namespace qm
