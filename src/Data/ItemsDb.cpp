/*
 * Loads the game's content tables from one JSON list and answers lookups by id from them. load()
 * works in a fixed order: clear, take the tables by position, merge the expansion's recipes, check
 * the recipes, then index. The index holds pointers into the tables, so it is built last, and a
 * later load ends the life of the record pointers handed out before. Bad data costs only the table
 * or record it sits in, with a log line, while an unusable database file leaves the tables empty.
 * Festive rewards come from a fixed table in the code and need no load.
 */
#include "Data/ItemsDb.h"

#include <cmath>
#include <utility>

#include "engine/core/FileAccess.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtils.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/ValueText.h"
#include "Utils/Expansions.h"
#include "Utils/Singleton.h"

namespace qm {

namespace {

// Used in log messages only. A table is known by its position, so these names must keep the order
// of the database's list and of ItemsDb::Table.
constexpr std::array<const char*, ItemsDb::kTableCount> TABLE_NAMES = {
    "items", "plants", "trees", "bushes", "crafts", "abilities", "houses", "supply_bundles",
    "achievements", "juices", "recipes", "buffs", "seedlings"};
// The tables by_id searches, in its order.
constexpr std::array<ItemsDb::Table, 6> BY_ID_ORDER = {ItemsDb::ITEMS, ItemsDb::PLANTS, ItemsDb::SEEDLINGS,
                                                       ItemsDb::TREES, ItemsDb::BUSHES, ItemsDb::CRAFTS};
// A recipe's required levels, in the order of by_proficiency's arguments.
constexpr std::array<const char*, 5> SKILL_FIELDS = {"farming", "mining", "foraging", "crafting", "fishing"};
// Buff numbers of Stats: speed, energy, love, luck.
constexpr int BUFF_KINDS = 4;

// Whether the first expansion is on, as Expansions says; it always is, also before Expansions
// is made (tests that load the database alone).
bool far_reaches_enabled() {
    const Expansions* expansions = singleton<Expansions>();
    return expansions == nullptr || expansions->far_reaches;
}

// The reward text is handed out as written, with its colon suffix if it has one. Weights count
// only against the others of the same egg: those of EkMKC add up to 4010, of which VhUF9 has 10.
struct EggReward {
    const char* reward;
    double weight;
};

struct Egg {
    const char* id;
    // Draws: a real from 1 to this, rounded to the nearest whole number.
    double most_rolls;
    std::vector<EggReward> rewards;
};

// Built on the first call and kept until the program ends, so the pointers find_egg returns stay
// valid.
const std::vector<Egg>& eggs() {
    static const std::vector<Egg> table = {
        {"EkMKC", 1,
         {{"8c-jn:10", 500}, {"Hy8Ni:10", 500}, {"zT7L7:10", 500}, {"CpIGU:10", 500},
          {"O5P8T:5", 500}, {"wEjhx:5", 500}, {"l_qFj:5", 500}, {"HgWvv:5", 500}, {"VhUF9", 10}}},
        {"PaUMo", 1,
         {{"8c-jn:15", 500}, {"Hy8Ni:15", 500}, {"zT7L7:15", 500}, {"CpIGU:15", 500},
          {"O5P8T:10", 500}, {"wEjhx:10", 500}, {"l_qFj:10", 500}, {"HgWvv:10", 500}, {"VhUF9", 10}}},
        {"q3YrC", 2,
         {{"3Blua:10", 500}, {"HWFzx:10", 500}, {"ks33A:10", 500}, {"v6P5G:10", 500}, {"gg_Id:10", 500},
          {"IEhhV", 500}, {"J5SPX", 500}, {"u83a7", 500}, {"dsy9t:10", 500}, {"hJnvE:10", 500},
          {"2nJG6:5", 500}, {"VhUF9", 10}}},
        {"lHQMB", 2,
         {{"3Blua:20", 500}, {"HWFzx:20", 500}, {"ks33A:20", 500}, {"v6P5G:20", 500}, {"gg_Id:20", 500},
          {"dsy9t:20", 500}, {"hJnvE:20", 500}, {"2nJG6:10", 500}, {"XArCo", 300}, {"W3Ut9", 300},
          {"sMrY8", 300}, {"2aJgV", 100}, {"eaAIT", 100}, {"Ex72O", 100}, {"b9ArP", 100}, {"VhUF9", 50},
          {"VhUF9:3", 10}, {"085nz", 10}, {"tFoU0", 10}}},
        {"Fhh5h", 3,
         {{"VhUF9:3", 500}, {"ks33A:100", 500}, {"2aJgV", 300}, {"b9ArP", 300}, {"085nz", 300},
          {"tFoU0", 300}, {"OSj9y", 300}, {"BdJI0", 300}, {"L4-kF", 300}, {"OIa3q", 300}, {"jVrHI", 100},
          {"L4-kF:5", 100}, {"OIa3q:5", 100}, {"VhUF9:10", 100}, {"VhUF9:50", 5}}},
    };
    return table;
}

const Egg* find_egg(std::string_view id) {
    for (const Egg& egg : eggs())
        if (id == egg.id) return &egg;
    return nullptr;
}

// A whole number from a real field, cut toward zero; empty when it is missing, not a number,
// not finite or outside low..high.
std::optional<int> whole_in(const Value& v, int low, int high) {
    if (!v.is_number()) return std::nullopt;
    // The range is tested after the cut: with 1..9999, a 0.9 becomes 0 and is refused.
    const std::optional<int> n = math::to_int(v.get<double>());
    if (!n || *n < low || *n > high) return std::nullopt;
    return n;
}

// A record's field, or null when it has none.
const Value& field(const Value& record, const char* name) {
    // One shared null lets callers treat a missing field like one of the wrong type. Otherwise the
    // reference points into the record and must not outlive it.
    static const Value none;
    const auto it = record.find(name);
    return it == record.end() ? none : *it;
}

std::optional<Value> read_json(const std::string& path) {
    const std::optional<std::string> text = FileAccess::read(path);
    if (!text) {
        Log::error("content file '" + path + "' cannot be read");
        return std::nullopt;
    }
    std::string error;
    std::optional<Value> value = Json::parse(*text, &error);
    if (!value) Log::error("content file '" + path + "' is not JSON: " + error);
    return value;
}

// The parsed ingredients of a recipe: a dictionary of item id to a whole count; empty with the
// reason when the text is not that.
std::optional<Value> parse_ingredients(const Value& text, std::string& why) {
    if (!text.is_string()) {
        why = "its ingredients are not a text";
        return std::nullopt;
    }
    std::optional<Value> parsed = ValueText::parse(text.get<std::string>(), &why);
    if (!parsed) return std::nullopt;
    // An empty dictionary is refused as well, since such a recipe would cost nothing.
    if (!parsed->is_object() || parsed->empty()) {
        why = "its ingredients are not a dictionary of item id to count";
        return std::nullopt;
    }
    for (const auto& [id, count] : parsed->items()) {
        if (!whole_in(count, 1, ItemsDb::kMaxCount)) {
            why = "the count of ingredient '" + id + "' is not a whole number from 1 to 9999";
            return std::nullopt;
        }
    }
    return parsed;
}

}  // namespace

ItemsDb::ItemsDb() : Node(kName) { clear(); }

void ItemsDb::_ready() { load(Paths::data_dir()); }

void ItemsDb::clear() {
    // Empty objects rather than nulls, so the tables can be filled by key and walked even when
    // nothing was loaded.
    for (Value& t : tables_) t = Value::object();
    for (auto& i : index_) i.clear();
    recipe_levels_.clear();
}

bool ItemsDb::load(const std::string& data_dir) {
    // Clearing first means a load that fails below leaves empty tables, not the content of an
    // earlier load.
    clear();
    const std::string path = data_dir + "/" + kDatabaseFile;
    if (!FileAccess::file_exists(path)) {
        Log::error("content database '" + path + "' not found, every table is empty");
        return false;
    }
    std::optional<Value> tables = read_json(path);
    if (!tables) return false;
    if (!tables->is_array()) {
        Log::error("content database '" + path + "' is not a list of tables, every table is empty");
        return false;
    }
    take_tables(*tables);
    const std::string crafts_path = data_dir + "/" + kFarReachesCraftsFile;
    // The expansion's file is optional: an absent one is passed over silently and an unreadable
    // one is logged, and in both cases the load still succeeds with the base recipes.
    if (far_reaches_enabled() && FileAccess::file_exists(crafts_path)) {
        if (std::optional<Value> crafts = read_json(crafts_path)) merge_crafts(*crafts, crafts_path);
    }
    // Comes after the merge so that expansion recipes pass the same checks, and before indexing
    // because it replaces the whole crafts table, which would leave the index pointing at dead
    // records.
    prepare_recipes();
    index_tables();
    return true;
}

void ItemsDb::take_tables(Value& tables) {
    for (size_t t = 0; t < kTableCount; ++t) {
        // A list that is too short loses only the tables it lacks, which keep the empty object
        // from clear(). Entries past kTableCount are not read.
        if (t >= tables.size() || !tables[t].is_object()) {
            Log::error(std::string("content table ") + std::to_string(t) + " (" + TABLE_NAMES[t] +
                       ") is missing or not an object of records, left empty");
            continue;
        }
        for (auto& [key, record] : tables[t].items()) {
            if (record.is_object()) {
                tables_[t][key] = std::move(record);
            } else {
                Log::error(std::string("content record '") + key + "' of " + TABLE_NAMES[t] +
                           " is not an object, skipped");
            }
        }
    }
}

void ItemsDb::merge_crafts(Value& crafts, const std::string& source) {
    if (!crafts.is_object()) {
        Log::error("expansion crafts '" + source + "' are not an object of recipes, nothing merged");
        return;
    }
    for (auto& [key, record] : crafts.items()) {
        if (record.is_object()) {
            // A recipe whose key is already taken replaces the base one whole; their fields are
            // not combined.
            tables_[CRAFTS][key] = std::move(record);
        } else {
            Log::error("expansion recipe '" + key + "' is not an object, skipped");
        }
    }
}

// Parses every recipe's ingredients and reads its counts and levels once. A recipe whose
// numbers are unusable is dropped: crafting it could hand out goods for nothing.
void ItemsDb::prepare_recipes() {
    // Accepted recipes are gathered apart, so a dropped one is missing from the finished table as
    // well as from recipe_levels_, which the proficiency searches read.
    Value sound = Value::object();
    for (auto& [key, record] : tables_[CRAFTS].items()) {
        std::string why;
        std::optional<Value> ingredients = parse_ingredients(field(record, "ingredients"), why);
        std::array<int, 5> levels{};
        if (ingredients && !whole_in(field(record, "count"), 1, kMaxCount))
            why = "its count is not a whole number from 1 to 9999";
        // The first failure ends the checks and is the reason logged. A missing level counts as a
        // failure, not as 0.
        for (size_t s = 0; s < SKILL_FIELDS.size() && why.empty(); ++s) {
            const std::optional<int> level = whole_in(field(record, SKILL_FIELDS[s]), 0, 100);
            if (level) {
                levels[s] = *level;
            } else {
                why = std::string("its ") + SKILL_FIELDS[s] + " level is not a whole number";
            }
        }
        if (!ingredients || !why.empty()) {
            Log::error("recipe '" + key + "' skipped: " + why);
            continue;
        }
        // The text gives way to the parsed dictionary, so a second pass over the same table would
        // refuse its recipes as having no text. load() avoids that by taking the records from the
        // files anew.
        record["ingredients"] = std::move(*ingredients);
        recipe_levels_.emplace_back(key, levels);
        sound[key] = std::move(record);
    }
    tables_[CRAFTS] = std::move(sound);
}

void ItemsDb::index_tables() {
    for (size_t t = 0; t < kTableCount; ++t) {
        index_[t].clear();
        for (auto& [key, record] : tables_[t].items()) index_[t].emplace(key, &record);
    }
}

const Value* ItemsDb::find(Table t, std::string_view id) const {
    if (id.empty()) return nullptr;
    const auto it = index_[t].find(std::string(id));
    return it == index_[t].end() ? nullptr : it->second;
}

const Value* ItemsDb::by_id(std::string_view id) const {
    // The first table that has the id wins: an id in both ITEMS and CRAFTS yields the ITEMS
    // record. Tables outside BY_ID_ORDER, such as BUFFS, are reached only through find().
    for (Table t : BY_ID_ORDER) {
        if (const Value* record = find(t, id)) return record;
    }
    return nullptr;
}

// The records belong to this database; handing them out for writing is what callers need.
Value* ItemsDb::find(Table t, std::string_view id) {
    // as_const picks the const overload; without it this would call itself without end. A recipe
    // level changed through the returned pointer does not reach recipe_levels_, which was copied
    // out during the load.
    return const_cast<Value*>(std::as_const(*this).find(t, id));
}

Value* ItemsDb::by_id(std::string_view id) { return const_cast<Value*>(std::as_const(*this).by_id(id)); }

// Ids come back in the order the recipes were prepared. For a recipe with levels {3, 0, 0, 1, 0}
// and asked {3, 0, 0, 0, 0}, the farming 3 is enough for the "any equal" test, but crafting 1 is
// above 0 and fails "all at or below". Equal zeros count as a match too.
std::vector<std::string> ItemsDb::recipes_where(const std::array<int, 5>& asked, bool all_at_or_below) const {
    std::vector<std::string> ids;
    for (const auto& [id, levels] : recipe_levels_) {
        bool any_equal = false;
        bool all_below = true;
        for (size_t s = 0; s < levels.size(); ++s) {
            any_equal = any_equal || levels[s] == asked[s];
            all_below = all_below && levels[s] <= asked[s];
        }
        if (all_at_or_below ? all_below : any_equal) ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> ItemsDb::by_proficiency(int farming, int mining, int foraging, int crafting,
                                                 int fishing) const {
    return recipes_where({farming, mining, foraging, crafting, fishing}, false);
}

std::vector<std::string> ItemsDb::by_proficiency_and_lower(int farming, int mining, int foraging, int crafting,
                                                           int fishing) const {
    return recipes_where({farming, mining, foraging, crafting, fishing}, true);
}

// The text is parsed anew on each call and the caller gets a list of its own. An id without a
// record gives nothing silently, while a malformed list is logged. One bad pair rejects the whole
// list; an empty list passes.
std::optional<Value> ItemsDb::get_buff(std::string_view id) const {
    const Value* found = find(BUFFS, id);
    if (!found) return std::nullopt;
    const Value& record = *found;
    const auto malformed = [&] {
        Log::error("buffs of '" + std::string(id) + "' are not a list of [buff, seconds] pairs, ignored");
        return std::nullopt;
    };
    const Value& text = field(record, "buffs");
    if (!text.is_string()) return malformed();
    std::string error;
    std::optional<Value> list = ValueText::parse(text.get<std::string>(), &error);
    if (!list || !list->is_array()) return malformed();
    for (const Value& pair : *list) {
        // The shape is tested first because the later tests index into the pair. The buff must be
        // 0 to 3, and the seconds finite and not negative.
        if (!pair.is_array() || pair.size() != 2 || !whole_in(pair[0], 0, BUFF_KINDS - 1) || !pair[1].is_number() ||
            !std::isfinite(pair[1].get<double>()) || pair[1].get<double>() < 0) {
            return malformed();
        }
    }
    return list;
}

bool ItemsDb::is_festive_consumable(std::string_view id) { return find_egg(id) != nullptr; }

std::vector<std::string> ItemsDb::get_festive_rewards(std::string_view id) {
    return get_festive_rewards(id, Random::global());
}

std::vector<std::string> ItemsDb::get_festive_rewards(std::string_view id, Random& random) {
    const Egg* egg = find_egg(id);
    if (!egg) return {};
    std::vector<std::pair<std::string, double>> bag;
    for (const EggReward& r : egg->rewards) bag.emplace_back(r.reward, r.weight);
    // With most_rolls 3, a value below 1.5 gives one draw, from 1.5 to below 2.5 two, and above
    // that three, so two covers twice the span of one or three. An egg with most_rolls 1 takes no
    // random number here.
    const int rolls = egg->most_rolls > 1 ? static_cast<int>(std::round(random.randf_range(1.0, egg->most_rolls))) : 1;
    std::vector<std::string> drawn;
    for (int i = 0; i < rolls; ++i) {
        // The bag is not reduced between draws, so the same reward can come up twice. A pick that
        // yields nothing is left out, which makes the result shorter than rolls.
        if (std::optional<std::string> reward = random.pick_weighted(bag)) drawn.push_back(std::move(*reward));
    }
    return drawn;
}

}  // namespace qm
