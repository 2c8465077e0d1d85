/*
 * Decides once, in _ready, which seasons are on, then uses that answer for egg drops, gift claims
 * and loading. on_, claimed_ and the season table share the Season index. _ready has to run before
 * a record is loaded, because persist_load keeps a claim only for a season that is on; with on_
 * still at its initial false, every claim would be dropped and the gifts handed out again.
 */
#include "Utils/Expansions.h"

#include "TimedEvents.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/Singleton.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

namespace {

struct SeasonInfo {
    const char* key;      // names the season in its claim flag and setting
    const char* setting;  // forces the season on
    bool (TimedEvents::*window)() const;
    std::vector<std::string> gifts;
};

// Row order must follow the Season enum, since callers index by it. The table is a local static,
// so the references gifts() returns stay valid.
const std::array<SeasonInfo, Expansions::kSeasonCount>& seasons() {
    static const std::array<SeasonInfo, Expansions::kSeasonCount> table{{
        {"valentines", "custom/expansions/valentines", &TimedEvents::is_valentines_time,
         {"msg:valentines_message", "rC3BP", "LZglk:10", "sRMch:10", "yuiUf:10", "i6wfx:10", "flfZq:10", "8hQyw",
          "FQ15M", "SnSMq", "VhUF9"}},
        // Christmas brings its own look and music; its claim is marked all the same.
        {"christmas", "custom/expansions/christmas", &TimedEvents::is_christmas_time, {}},
        {"st_patricks", "custom/expansions/st_patricks", &TimedEvents::is_st_patricks_time,
         {"XArCo", "TuF4w", "jBhzQ:30", "Ix18F:10", "VhUF9"}},
        {"easter", "custom/expansions/easter", &TimedEvents::is_easter_time,
         {"msg:easter_message", "xPB3b", "sMrY8", "sRMch:10", "i6wfx:10", "4BZIX:10", "VhUF9"}},
        {"halloween", "custom/expansions/halloween", &TimedEvents::is_halloween_time,
         {"msg:halloween_message", "HCIko:10", "Bcjz5:10", "sgVUs:10", "6mKLS:3", "9O0q1:3", "yCBaN:5", "dH08F:3"}},
        {"cat_day", "custom/expansions/cat_day", &TimedEvents::is_cat_day_time,
         {"1t1tT", "aB5II", "B1O89:10", "VhUF9", "N3gzL:10"}},
    }};
    return table;
}

}  // namespace

Expansions::Expansions() : Node(kName) {}

void Expansions::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Expansions>(); }, true);
}

void Expansions::_ready() {
    const TimedEvents* calendar = singleton<TimedEvents>();
    for (size_t s = 0; s < kSeasonCount; ++s) {
        const SeasonInfo& info = seasons()[s];
        // The setting can only force a season on, never off. Without a calendar, the settings
        // alone decide.
        on_[s] = ProjectSettings::get_bool(info.setting) || (calendar && (calendar->*info.window)());
    }
    add_to_group("Persist");
}

std::string Expansions::claim_key(Season season) { return std::string(seasons()[season].key) + "_reward_claimed"; }

const std::vector<std::string>& Expansions::gifts(Season season) { return seasons()[season].gifts; }

// Weights are relative. They add up to 1030, so an entry of weight 10 is picked in about 1% of
// rolls.
const std::vector<std::pair<std::string, double>>& Expansions::surprise_egg_bag() {
    static const std::vector<std::pair<std::string, double>> bag{
        {"", 1000.0}, {"EkMKC", 10.0}, {"PaUMo", 8.0}, {"q3YrC", 5.0}, {"lHQMB", 4.0}, {"Fhh5h", 3.0}};
    return bag;
}

void Expansions::roll_surprise_egg_drop(const Vector2& pos) { roll_surprise_egg_drop(pos, Random::global()); }

void Expansions::roll_surprise_egg_drop(const Vector2& pos, Random& random) {
    // Leaving before the pick means a roll outside Easter draws nothing from the generator.
    if (!easter()) return;
    const std::optional<std::string> egg = random.pick_weighted(surprise_egg_bag());
    if (!egg || egg->empty()) return;
    // The egg is already picked here, so without GameUtils it is simply lost.
    if (GameUtils* utils = singleton<GameUtils>()) {
        utils->drop_item(*egg, GameUtils::randv_in_circle(pos, kEggScatterRadius, random), 1);
    }
}

std::vector<std::string> Expansions::claim_pending_rewars() {
    std::vector<std::string> out;
    for (size_t s = 0; s < kSeasonCount; ++s) {
        // With Christmas and Halloween both on and unclaimed, the result holds just Halloween's
        // eight strings, yet both flags end up set.
        if (!on_[s] || claimed_[s]) continue;
        const std::vector<std::string>& list = seasons()[s].gifts;
        out.insert(out.end(), list.begin(), list.end());
        claimed_[s] = true;
    }
    return out;
}

// Clears the claims but leaves on_ alone, so a new save in the same run sees the same seasons.
void Expansions::persist_reset() { claimed_.fill(false); }

Value Expansions::persist_save() const {
    // The record lists the flags in an order of its own.
    static constexpr std::array<Season, kSeasonCount> kRecordOrder{VALENTINES, CHRISTMAS, HALLOWEEN,
                                                                   ST_PATRICKS, EASTER, CAT_DAY};
    Value out = record::header(*this);
    // Flags are stored by key, so this order does not affect loading. A new season must also be
    // added to kRecordOrder: a slot left out of the list would default to VALENTINES, and the new
    // claim would not be saved.
    for (Season s : kRecordOrder) out[claim_key(s)] = claimed_[s];
    return out;
}

// Easter claimed and saved, then loaded after its window, comes back as unclaimed, and the next
// save writes that false. Loaded while Easter is still on, the claim holds and no second gift is
// given.
void Expansions::persist_load(const Value& data) {
    for (size_t s = 0; s < kSeasonCount; ++s) {
        // A season that is over lets its gift come again in next year's window.
        claimed_[s] = on_[s] && record::get_bool(data, claim_key(static_cast<Season>(s)), false);
    }
}

}  // namespace qm
