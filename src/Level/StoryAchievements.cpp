/*
 * Awards achievements as the story's counters change and answers questions about them from the
 * list of earned ids. Each counter signal leads to a threshold test and then to one shared award
 * step, which shows the notice and stores the id. Stars and goal texts are worked out from that
 * list on request, while progress also reads the live counter. The story must be connected first,
 * or nothing is earned and progress counts from 0.
 */
#include "Level/StoryAchievements.h"

#include <algorithm>

#include "Data/ItemsDb.h"
#include "Level/Storyline.h"
#include "UI/AchievementsBar.h"
#include "Utils/Singleton.h"
#include "engine/text/TranslationServer.h"

namespace qm {

void StoryAchievements::connect_counters(Storyline& story) {
    // Kept as a plain pointer for counter_of, so the story has to outlive its use here.
    story_ = &story;
    story.crafts_done_changed.connect(this, [this](int v) { award_tiers(CRAFTING, v); });
    story.fish_caught_changed.connect(this, [this](int v) { award_tiers(FISHING, v); });
    story.money_earned_changed.connect(this, [this](int v) { award_tiers(MONEY, v); });
    story.plants_harvested_changed.connect(this, [this](int v) { award_tiers(HARVESTING, v); });
    story.rocks_destroyed_changed.connect(this, [this](int v) { award_tiers(MINING, v); });
    story.trees_destroyed_changed.connect(this, [this](int v) { award_tiers(WOODCUTTING, v); });
    story.travels_done_changed.connect(this, [this](int v) { award_tiers(TRAVELING, v); });
    story.shippings_done_changed.connect(this, [this](int v) { award_tiers(SHIPPING, v); });
    story.rescues_done_chanded.connect(this, [this](int v) {
        if (v >= kRescueThreshold) award(kRescue);
    });
    story.fish_cought_ids_changed.connect(this, [this](const std::vector<std::string>& ids) {
        // Counts the entries of the id list, so the list must hold each fish once for this to mean
        // ten kinds.
        if (static_cast<int>(ids.size()) >= kTenFishThreshold) award(kTenFish);
    });
}

bool StoryAchievements::has_achievement(const std::string& achievement_id) const {
    return std::find(achievements.begin(), achievements.end(), achievement_id) != achievements.end();
}

// The notice shows first; the id is kept right after.
void StoryAchievements::award(const char* id) {
    // A counter stays past its threshold on later changes, so this test is what keeps the notice
    // from showing again.
    if (has_achievement(id)) return;
    if (AchievementsBar* bar = singleton<AchievementsBar>()) bar->show_achievement(id);
    achievements.emplace_back(id);
}

// Checks all three tiers, since a counter may jump: crafting at 250 against 10, 200 and 500 awards
// the first two in one call. The category indexes kTiers, so the table rows must keep the order of
// the enum.
void StoryAchievements::award_tiers(Category category, int value) {
    const Tiers& t = kTiers[category];
    for (size_t i = 0; i < t.ids.size(); ++i) {
        if (value >= t.thresholds[i]) award(t.ids[i]);
    }
}

int StoryAchievements::get_stars(Category category) const {
    int stars = 0;
    for (const char* id : kTiers[category].ids) stars += has_achievement(id) ? 1 : 0;
    return stars;
}

int StoryAchievements::counter_of(Category category) const {
    if (!story_) return 0;
    switch (category) {
        case CRAFTING: return story_->crafts_done();
        case FISHING: return story_->fish_caught();
        case MONEY: return story_->money_earned();
        case HARVESTING: return story_->plants_harvested();
        case MINING: return story_->rocks_destroyed();
        case WOODCUTTING: return story_->trees_destroyed();
        case TRAVELING: return story_->travels_done();
        case SHIPPING: return story_->shippings_done();
    }
    return 0;
}

std::array<int, 2> StoryAchievements::get_progress(Category category) const {
    const Tiers& t = kTiers[category];
    // Starts at the top threshold, which stays the goal when the loop finds no unearned tier. With
    // only the first fishing tier earned and 40 caught, the result is {40, 100}.
    int goal = t.thresholds[2];
    for (size_t i = 0; i < t.ids.size(); ++i) {
        if (!has_achievement(t.ids[i])) {
            goal = t.thresholds[i];
            break;
        }
    }
    return {counter_of(category), goal};
}

std::array<std::string, 4> StoryAchievements::get_goal(Category category) const {
    const Tiers& t = kTiers[category];
    ItemsDb* db = singleton<ItemsDb>();
    // Gives an empty string when the database, the record or the field is missing, or when the
    // field isn't text.
    auto key_of = [db](const char* id, const char* field) -> std::string {
        const Value* record = db ? db->get_achievement(id) : nullptr;
        if (!record || !record->is_object() || !record->contains(field) || !(*record)[field].is_string()) return "";
        return (*record)[field].get<std::string>();
    };
    // A tier without a record reads "not available", in place of an empty name.
    auto name_key = [&](const char* id) {
        const std::string key = key_of(id, "name");
        return key.empty() ? std::string(kNotAvailableKey) : key;
    };
    auto description_key = [&](const char* id) {
        const std::string key = key_of(id, "description");
        return key.empty() ? std::string(kNotAvailableKey) : key;
    };
    int earned = 0;
    // Searches from the top, so earned is the number of the highest tier held, 1 to 3, or 0 for
    // none. It then serves as the index of the next tier, and earned - 1 as that of the held one.
    for (int i = 2; i >= 0; --i) {
        if (has_achievement(t.ids[static_cast<size_t>(i)])) {
            earned = i + 1;
            break;
        }
    }
    // Returns before the lookup below, where an index of 3 would run past the three ids.
    if (earned == 3) return {name_key(t.ids[2]), description_key(t.ids[2]), tr(kCompletedKey), ""};
    const char* next = t.ids[static_cast<size_t>(earned)];
    const std::string next_line = TranslationServer::translate(kNextKey, {tr(name_key(next))});
    if (earned == 0) return {tr(kNotAvailableKey), tr(kNotAvailableKey), next_line, description_key(next)};
    const char* have = t.ids[static_cast<size_t>(earned - 1)];
    return {name_key(have), description_key(have), next_line, description_key(next)};
}

int StoryAchievements::get_unique_stars() const {
    // The weights keep the two apart: 0 is none, 1 the rescue, 2 the fish and 3 both.
    return (has_achievement(kRescue) ? 1 : 0) + (has_achievement(kTenFish) ? 2 : 0);
}

Value StoryAchievements::persist_save() const {
    Value data = Value::object();
    data["achievements"] = achievements;
    return data;
}

void StoryAchievements::persist_load(const Value& data) {
    // Cleared before the record is checked, so a record without a usable list leaves nothing
    // earned. Ids go straight into the list, without a notice, and repeated ones are dropped.
    achievements.clear();
    if (!data.is_object() || !data.contains("achievements") || !data["achievements"].is_array()) return;
    for (const Value& v : data["achievements"]) {
        if (v.is_string() && !has_achievement(v.get<std::string>())) achievements.push_back(v.get<std::string>());
    }
}

}  // namespace qm
