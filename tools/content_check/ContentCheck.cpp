/*
 * Checks a folder of game data and returns the faults as texts, an empty list when there are none.
 * ContentCheck::run hands its lists to a fresh Run, which loads the database, the additional
 * recipes and the English texts, then checks the tables record by record and last the rules that
 * span tables. Only a database that cannot be loaded ends the run early; other faults are
 * collected and the check goes on. Loading must come first, because the later checks look ids up
 * across tables, and a record's field types must pass before its contents are read.
 */
#include "tools/content_check/ContentCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "engine/core/FileAccess.h"
#include "engine/core/Json.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Value.h"
#include "engine/core/ValueText.h"
#include "engine/text/PoCatalog.h"
#include "src/Objects/ConstructionCatalogue.h"
#include "src/Utils/SheetLayout.h"

namespace qm {

namespace {

constexpr const char* DATABASE_FILE = "Quillmoor DB.json";
constexpr const char* EXPANSION_FILE = "Far Reaches Crafts.json";
constexpr const char* ENGLISH_FILE = "translations/en.po";

// The tables of the database, by position.
enum TableIndex { ITEMS, PLANTS, TREES, BUSHES, CRAFTS, ABILITIES, HOUSES, SUPPLY_BUNDLES, ACHIEVEMENTS,
                  JUICES, RECIPES, BUFFS, SEEDLINGS, TABLE_COUNT };
// Must stay in the order of TableIndex, which indexes it. The names appear in fault texts and are
// matched against the table name of a required id; the database itself is an array and holds its
// tables by position.
constexpr std::array<const char*, TABLE_COUNT> TABLE_NAMES = {
    "items", "plants", "trees", "bushes", "crafts", "abilities", "houses", "supply_bundles",
    "achievements", "juices", "recipes", "buffs", "seedlings"};
// The tables by_id searches, in its order.
constexpr std::array<TableIndex, 5> BY_ID_TABLES = {ITEMS, PLANTS, SEEDLINGS, TREES, BUSHES};

// Categories count from 0, so 0 to 6 are accepted. Several fault texts below spell limits like
// these out as digits, so a changed limit needs its message changed too.
constexpr int CRAFT_CATEGORIES = 7;
constexpr int MAX_SKILL_LEVEL = 5;
// Sizes SKILL_FIELDS and bounds the keys of the abilities table, which run from "0" to "4".
constexpr int SKILLS = 5;
constexpr int MAX_QUALITY = 5;
constexpr int MAX_FISH_TIER = 5;
constexpr int MAX_FISH_SHADOW = 3;
constexpr int BUFF_TYPES = 4;
constexpr int MAX_BUNDLE_REQUIREMENTS = 8;
// Limits the height of a house as well as its width, see check_house.
constexpr int HOUSE_PREVIEW_COLUMNS = 5;
// Crafting and trade: the crafting menu's ingredient slots and poses ("Craft1" to "Craft3"),
// the travel supplies counted by basket and the catalogue's own animal houses and press.
constexpr int MAX_CRAFT_INGREDIENTS = 4;
constexpr int MAX_CRAFT_MATERIAL = 3;
// The one product whose ingredients check_craft also compares with their basket numbers.
constexpr const char* TRAVEL_SUPPLIES_ID = "2nJG6";
// Items that must not have a shop tier of their own, see the items case of check_record.
constexpr std::array<const char*, 3> CATALOGUE_ADDED_IDS = {"jCkaZ", "MBdE9", "IQQyJ"};
constexpr int ID_LENGTH = 5;
// A crafted product may sell for at most this many times its ingredients, plus a few coins so
// that cheap materials can round up.
constexpr double MAX_CRAFT_GAIN = 2.0;
// With ingredients worth 10 for each product, the product may sell for up to 2 * 10 + 3 = 23. With
// ingredients worth 1 the limit is 5, where the factor alone would allow only 2.
constexpr double MAX_CRAFT_GAIN_SLACK = 3.0;
constexpr std::array<const char*, 4> EQUIPMENT_SLOTS = {"head", "body", "weapon", "pet"};
constexpr std::array<const char*, SKILLS> SKILL_FIELDS = {"farming", "mining", "foraging", "crafting", "fishing"};

// NullableWhole is not the same as an optional field: the key must still be present if it is
// required, but its value may be null.
enum class Type { Text, Number, Whole, Bool, NullableWhole };

// `required` decides only what happens when the field is absent. An optional field that is present
// must still have its type.
struct Field {
    const char* name;
    Type type;
    bool required;
};

// Gives check_fields the list of fields a table's records may have. The lists are static, so the
// returned reference stays valid after the call. A field newly used in the data must be added
// here, or each record that has it is reported for an unknown field.
const std::vector<Field>& fields_of(int table) {
    static const std::vector<Field> items = {
        {"name", Type::Text, true},          {"description", Type::Text, true},
        {"frame", Type::Whole, true},        {"buy", Type::Number, false},
        {"sell", Type::Number, false},       {"shop", Type::Whole, false},
        {"shop_type", Type::Whole, false},   {"quality", Type::Whole, false},
        {"consumable", Type::Bool, false},   {"energy", Type::Number, false},
        {"dish", Type::Bool, false},         {"seed", Type::Text, false},
        {"plant", Type::Text, false},        {"seedling", Type::Text, false},
        {"construction", Type::Bool, false}, {"construction_frame", Type::Whole, false},
        {"furniture", Type::Bool, false},    {"basket", Type::Whole, false},
        {"color", Type::Text, false},        {"equipment", Type::Text, false},
        {"fish_tier", Type::Whole, false},   {"fish_shadow", Type::Whole, false}};
    static const std::vector<Field> plants = {
        {"flower", Type::Bool, true},          {"frame_x", Type::Whole, true},
        {"frame_y", Type::Whole, true},        {"top_frame_x", Type::NullableWhole, true},
        {"top_frame_y", Type::NullableWhole, true}, {"growTime", Type::Number, true},
        {"stages", Type::Whole, true},         {"produce", Type::Text, true},
        {"seed", Type::Text, true}};
    static const std::vector<Field> resources = {
        {"resource", Type::Whole, true}, {"produceTime", Type::Number, true}, {"produce", Type::Text, true}};
    static const std::vector<Field> crafts = {
        {"produce", Type::Text, true},  {"count", Type::Whole, true},      {"ingredients", Type::Text, true},
        {"category", Type::Whole, true}, {"tier", Type::Whole, true},      {"material", Type::Whole, true},
        {"name", Type::Text, true},     {"description", Type::Text, true}, {"frame", Type::Whole, true},
        {"farming", Type::Whole, true}, {"mining", Type::Whole, true},     {"foraging", Type::Whole, true},
        {"crafting", Type::Whole, true}, {"fishing", Type::Whole, true}};
    static const std::vector<Field> houses = {
        {"name", Type::Text, true}, {"description", Type::Text, true},
        {"size", Type::Text, true}, {"empty", Type::Text, true}};
    static const std::vector<Field> bundles = {{"name", Type::Text, true}, {"requirements", Type::Text, true}};
    static const std::vector<Field> achievements = {{"name", Type::Text, true}, {"description", Type::Text, true}};
    static const std::vector<Field> produce = {{"produce", Type::Text, true}};
    static const std::vector<Field> buffs = {{"buffs", Type::Text, true}};
    static const std::vector<Field> seedlings = {
        {"type", Type::Whole, true}, {"growTime", Type::Number, true},
        {"produce", Type::Text, true}, {"seedling", Type::Text, true}};
    static const std::vector<Field> none;
    switch (table) {
        case ITEMS: return items;
        case PLANTS: return plants;
        case TREES:
        case BUSHES: return resources;
        case CRAFTS: return crafts;
        case HOUSES: return houses;
        case SUPPLY_BUNDLES: return bundles;
        case ACHIEVEMENTS: return achievements;
        case JUICES:
        case RECIPES: return produce;
        case BUFFS: return buffs;
        case SEEDLINGS: return seedlings;
        // Abilities end here: their records map levels to texts and have no named fields, so
        // check_abilities handles them without a list.
        default: return none;
    }
}

// Worded to follow "is not" in the message of check_fields, as in: field "buy" is not a number.
const char* type_name(Type type) {
    switch (type) {
        case Type::Text: return "a text";
        case Type::Number: return "a number";
        case Type::Whole: return "a whole number";
        case Type::Bool: return "true or false";
        case Type::NullableWhole: return "a whole number or null";
    }
    return "";
}

// Judges the value and not its spelling: 3.0 is whole, 3.5 is not. The finite test is needed
// because infinity equals its own floor and would pass.
bool is_whole(const Value& v) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    return std::isfinite(d) && d == std::floor(d);
}

// Number refuses infinity and NaN too. A NaN would otherwise slip through check_range, since it
// compares as neither below the low bound nor above the high one.
bool has_type(const Value& v, Type type) {
    switch (type) {
        case Type::Text: return v.is_string();
        case Type::Number: return v.is_number() && std::isfinite(v.get<double>());
        case Type::Whole: return is_whole(v);
        case Type::Bool: return v.is_boolean();
        case Type::NullableWhole: return v.is_null() || is_whole(v);
    }
    return false;
}

// Accepts exactly five letters, digits, underscores or hyphens. The cast to unsigned char is
// needed because isalnum is undefined for negative values, which a plain char can hold for bytes
// outside ASCII.
bool is_id(const std::string& key) {
    if (key.size() != ID_LENGTH) return false;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

// Seven characters, a hash and six hex digits in either case: "#1a2B3c" passes, while the short
// form "#fff" and a code with an alpha part do not.
bool is_color(const std::string& s) {
    if (s.size() != 7 || s[0] != '#') return false;
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// One run of the check over a data folder; collects the faults.
class Run {
public:
    explicit Run(const std::string& data_dir) : dir_(data_dir) {}

    // Holds the texts in the order they were found, each as file, place and fault joined by
    // colons.
    std::vector<std::string> faults;

    // Needs the database and gives up without it, since each later step looks records up in its
    // tables. Missing recipes or English texts are only reported, and the remaining checks still
    // run. The recipes of the expansion file pass through the same check_craft as the crafts
    // table, under their own file name.
    void check(const std::vector<ContentCheck::RequiredId>& required, const std::vector<std::string>& texts) {
        if (!load_database()) return;
        load_expansion();
        load_english();
        for (int t = 0; t < TABLE_COUNT; ++t) check_table(t);
        for (const auto& [key, record] : expansion_.items()) check_craft(EXPANSION_FILE, key, record);
        check_shadowing();
        check_economy();
        for (const auto& r : required) check_required(r);
        for (const auto& key : texts) {
            if (!has_english(key)) fault(ENGLISH_FILE, "code", "translation key " + quoted(key) + " has no English text");
        }
    }

private:
    std::string dir_;
    Value db_;
    // Starts as an empty object, so the loops and lookups over it also work when the expansion
    // file could not be used.
    Value expansion_ = Value::object();
    // Stays empty when the file could not be read, which has_english treats differently from a
    // catalogue that lacks a key.
    std::optional<PoCatalog> english_;

    void fault(const std::string& file, const std::string& where, const std::string& what) {
        faults.push_back(file + ": " + where + ": " + what);
    }
    // Names the place by table and key, for example: items "abcde". The file is a parameter
    // because recipes from the expansion file are reported under the crafts table as well.
    void fault(const std::string& file, int table, const std::string& key, const std::string& what) {
        fault(file, std::string(TABLE_NAMES[table]) + " " + quoted(key), what);
    }

    // Relies on load_database having stored an array of TABLE_COUNT objects; t must be a
    // TableIndex below TABLE_COUNT.
    const Value& table(int t) const { return db_[static_cast<size_t>(t)]; }
    bool has(int t, const std::string& id) const { return table(t).contains(id); }

    // Both failures, an unreadable file and a text that does not parse, are reported here, so a
    // caller that gets an empty result can simply return.
    std::optional<Value> read_json(const std::string& name) {
        const std::string path = dir_ + "/" + name;
        auto text = FileAccess::read(path);
        if (!text) {
            fault(name, "file", "missing or unreadable");
            return std::nullopt;
        }
        std::string error;
        auto value = Json::parse(*text, &error);
        if (!value) fault(name, "file", "not JSON (" + error + ")");
        return value;
    }

    // Fills db_ only once each table and each record in it is known to be an object. The later
    // loops call items() and contains() on them and rely on that.
    bool load_database() {
        auto value = read_json(DATABASE_FILE);
        if (!value) return false;
        if (!value->is_array() || value->size() != TABLE_COUNT) {
            fault(DATABASE_FILE, "file", "not an array of " + std::to_string(TABLE_COUNT) + " tables");
            return false;
        }
        // Remembers a failure instead of returning at once, so that one run reports the malformed
        // tables and records of the whole database.
        bool sound = true;
        for (int t = 0; t < TABLE_COUNT; ++t) {
            Value& tab = (*value)[static_cast<size_t>(t)];
            if (!tab.is_object()) {
                fault(DATABASE_FILE, "table " + std::to_string(t) + " (" + TABLE_NAMES[t] + ")",
                      "malformed table: not an object of records");
                sound = false;
                // Without an object there are no records to walk through, so the next table is
                // next.
                continue;
            }
            for (auto& [key, record] : tab.items()) {
                if (!record.is_object()) {
                    fault(DATABASE_FILE, t, key, "malformed table: the record is not an object");
                    sound = false;
                }
            }
        }
        if (!sound) return false;
        db_ = std::move(*value);
        return true;
    }

    // Gentler than load_database: a malformed record is reported and left out while the others are
    // kept. Either way expansion_ holds nothing but objects.
    void load_expansion() {
        auto value = read_json(EXPANSION_FILE);
        if (!value) return;
        if (!value->is_object()) {
            fault(EXPANSION_FILE, "file", "malformed table: not an object of recipes");
            return;
        }
        for (auto& [key, record] : value->items()) {
            if (record.is_object()) {
                expansion_[key] = record;
            } else {
                fault(EXPANSION_FILE, CRAFTS, key, "malformed table: the record is not an object");
            }
        }
    }

    void load_english() {
        auto text = FileAccess::read(dir_ + "/" + ENGLISH_FILE);
        if (!text) {
            fault(ENGLISH_FILE, "file", "missing or unreadable");
            return;
        }
        // The reader skips a malformed entry with a printed line; each such line is a fault here.
        LogCapture complaints;
        // The capture above has to exist before this call, or the complaints printed while parsing
        // would not be caught.
        english_ = PoCatalog::parse(*text, ENGLISH_FILE);
        for (const auto& line : complaints.lines()) fault(ENGLISH_FILE, "file", "malformed: " + line);
    }

    // --- field checks -------------------------------------------------------------------

    // Checks the fields' presence and types; true when every field is as it should be.
    bool check_fields(const std::string& file, int t, const std::string& key, const Value& record) {
        // Becomes false for a missing required field or a wrong type. Callers then skip the
        // record's further checks, which read required fields without testing them again.
        bool sound = true;
        const auto& fields = fields_of(t);
        for (const Field& f : fields) {
            if (!record.contains(f.name)) {
                if (f.required) {
                    fault(file, t, key, std::string("field ") + quoted(f.name) + " is missing");
                    sound = false;
                }
                // An absent field has no value to test; whether its absence is a fault was settled
                // just above.
                continue;
            }
            if (!has_type(record[f.name], f.type)) {
                fault(file, t, key, std::string("field ") + quoted(f.name) + " is not " + type_name(f.type));
                sound = false;
            }
        }
        for (const auto& [name, v] : record.items()) {
            bool known = false;
            for (const Field& f : fields) known = known || name == f.name;
            // Reported, but the record stays sound, because no later check reads a field it does
            // not know. This is how a misspelt optional field shows up, which would otherwise just
            // look absent.
            if (!known) fault(file, t, key, "unknown field " + quoted(name));
        }
        return sound;
    }

    // Converts by cutting off the fraction, so it is meant for fields that is_whole or
    // check_fields has already passed. The field must exist.
    int whole(const Value& record, const char* name) const { return static_cast<int>(record[name].get<double>()); }

    void check_range(const std::string& file, int t, const std::string& key, const Value& record,
                     const char* name, double low, double high) {
        // An absent optional field is no fault, and a wrong type is for check_fields to report.
        // Both bounds are included: with 0 to 5, a quality of 5 passes and 6 does not. A high
        // bound of INFINITY leaves the top open.
        if (!record.contains(name) || !record[name].is_number()) return;
        const double v = record[name].get<double>();
        if (v < low || v > high) {
            fault(file, t, key, std::string("field ") + quoted(name) + " is " + Json::stringify(record[name]) +
                                    ", outside " + Json::stringify(Value(low)) + " to " + Json::stringify(Value(high)));
        }
    }

    void check_frame(const std::string& file, int t, const std::string& key, const Value& record, const char* name,
                     const SheetLayout::Grid& grid, const char* sheet) {
        // Silent for an absent or non-whole value, so the same frame is not reported twice for two
        // reasons.
        if (!record.contains(name) || !is_whole(record[name])) return;
        const int frame = whole(record, name);
        // Frames count from 0, so a sheet of 40 frames has 0 to 39 and the number 40 is already
        // outside.
        if (frame < 0 || frame >= grid.frames()) {
            fault(file, t, key, std::string("sprite frame ") + std::to_string(frame) + " of " + quoted(name) +
                                    " is outside the " + sheet + " (" + std::to_string(grid.frames()) + " frames)");
        }
    }

    // Every construction has a picture on the construction sheet, a frame or a preview region.
    // A frame must not be a sapling's nor lie under the preview picture of a larger construction:
    // the art tool paints those over it.
    void check_construction_frame(int t, const std::string& key, const Value& record) {
        // A "construction" field that is present but false counts the same as an absent one.
        const bool construction = record.contains("construction") && record["construction"] == true;
        const bool region = SheetLayout::construction_region(key) != nullptr;
        // Only asks whether the field is present; whether its number fits the sheet is left to
        // check_frame.
        const bool framed = record.contains("construction_frame");
        if (construction && !framed && !region)
            fault(DATABASE_FILE, t, key, "a construction without a picture: no \"construction_frame\" and no preview region");
        // The reverse of the test above: a picture on an item that is not marked as a construction
        // points to a forgotten mark or a leftover picture.
        if (!construction && (framed || region))
            fault(DATABASE_FILE, t, key, "has a picture on the construction sheet but is no construction");
        // A construction is placed as a tile or becomes its catalogue scene; anything else
        // would be spent on placing and give nothing.
        const auto& tiles = ConstructionCatalogue::TILE_IDS;
        // The row is null when the catalogue does not list the key. A row with an empty scene
        // helps no more than a missing one, so both are refused unless the key is among the tiles.
        const auto* row = ConstructionCatalogue::row(key);
        if (construction && std::find(tiles.begin(), tiles.end(), key) == tiles.end() && (!row || row->scene.empty()))
            fault(DATABASE_FILE, t, key, "a construction that is no tile and has no scene in the construction catalogue");
        // The remaining tests compare frame numbers, so a construction that has only a preview
        // region is done here.
        if (!framed || !is_whole(record["construction_frame"])) return;
        const int frame = whole(record, "construction_frame");
        const auto& tree = SheetLayout::TREE_SAPLING_FRAMES;
        if (frame == SheetLayout::BUSH_SAPLING_FRAME || std::find(tree.begin(), tree.end(), frame) != tree.end())
            fault(DATABASE_FILE, t, key, "sprite frame " + std::to_string(frame) + " of \"construction_frame\" is a sapling's");
        // Turns the frame number into the pixel position of its top left corner. On a sheet of 10
        // columns, frame 23 would be column 3 of row 2, so 3 frame sizes across and 2 down.
        const int x = frame % SheetLayout::CONSTRUCTIONS.columns * SheetLayout::FRAME_SIZE;
        const int y = frame / SheetLayout::CONSTRUCTIONS.columns * SheetLayout::FRAME_SIZE;
        for (const auto& r : SheetLayout::CONSTRUCTION_REGIONS) {
            // The right and lower edges are exclusive, so a frame that starts exactly where a
            // region ends does not lie under it.
            const bool inside = x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
            // An item may have its frame under its own preview picture; only the region of another
            // id is a conflict.
            if (inside && r.id != key) {
                fault(DATABASE_FILE, t, key, "sprite frame " + std::to_string(frame) +
                                                 " of \"construction_frame\" lies under the preview picture of " +
                                                 quoted(std::string(r.id)));
            }
        }
    }

    // A reference from a record to another table; an empty text is allowed where `may_be_empty`.
    void check_ref(const std::string& file, int t, const std::string& key, const Value& record, const char* name,
                   int target, bool may_be_empty = false) {
        // Leaves an absent field or a wrong type alone, so optional references can be passed in
        // without asking first.
        if (!record.contains(name) || !record[name].is_string()) return;
        const std::string id = record[name].get<std::string>();
        // Without `may_be_empty` an empty text goes on to the lookup like any other id.
        if (id.empty() && may_be_empty) return;
        if (!has(target, id)) {
            fault(file, t, key, std::string("field ") + quoted(name) + " names " + quoted(id) + ", which has no record in " +
                                    TABLE_NAMES[target]);
        }
    }

    // True also when the English file could not be read: that is reported once already.
    bool has_english(const std::string& key) const {
        if (!english_) return true;
        const std::string* text = english_->find(key);
        // An entry whose translation is still blank counts as missing, the same as a key the
        // catalogue does not have.
        return text && !text->empty();
    }
    void check_text_key(const std::string& file, int t, const std::string& key, const std::string& text_key) {
        if (!has_english(text_key)) fault(file, t, key, "translation key " + quoted(text_key) + " has no English text");
    }
    // The name and description fields hold translation keys, not the words a player sees, so each
    // must lead to an English text.
    void check_text_fields(const std::string& file, int t, const std::string& key, const Value& record) {
        for (const char* name : {"name", "description"})
            if (record.contains(name) && record[name].is_string())
                check_text_key(file, t, key, record[name].get<std::string>());
    }

    // A record field holding a value text; the parsed value, or empty with a fault.
    std::optional<Value> value_text(const std::string& file, int t, const std::string& key, const Value& record,
                                    const char* name) {
        // Such a field is a JSON text that itself holds a written-out value, so it needs this
        // second parse. An absent or non-text field gives an empty result without a fault, because
        // check_fields has judged it or its caller tests it.
        if (!record.contains(name) || !record[name].is_string()) return std::nullopt;
        std::string error;
        auto v = ValueText::parse(record[name].get<std::string>(), &error);
        if (!v) fault(file, t, key, std::string("field ") + quoted(name) + " is not a value text (" + error + ")");
        return v;
    }

    // --- tables -------------------------------------------------------------------------

    void check_table(int t) {
        // Sends each record to the check that suits its shape. Abilities have no fixed fields, and
        // crafts share check_craft with the expansion file, which does its own key and field
        // tests; the other tables go through the common steps below.
        for (const auto& [key, record] : table(t).items()) {
            if (t == ABILITIES) {
                check_abilities(key, record);
                continue;
            }
            if (t == CRAFTS) {
                check_craft(DATABASE_FILE, key, record);
                continue;
            }
            if (!is_id(key)) fault(DATABASE_FILE, t, key, "the key is not a five-character id");
            // A bad key alone does not stop the record, but a missing or mistyped field does:
            // check_record reads required fields straight away.
            if (!check_fields(DATABASE_FILE, t, key, record)) continue;
            check_record(t, key, record);
        }
    }

    // Call only after check_fields has passed the record. Under that condition the required fields
    // exist with their types, and an optional field needs only a test for its presence.
    void check_record(int t, const std::string& key, const Value& r) {
        const std::string f = DATABASE_FILE;
        switch (t) {
            case ITEMS:
                check_text_fields(f, t, key, r);
                check_frame(f, t, key, r, "frame", SheetLayout::ITEMS, "items sheet");
                check_frame(f, t, key, r, "construction_frame", SheetLayout::CONSTRUCTIONS, "construction sheet");
                check_construction_frame(t, key, r);
                check_range(f, t, key, r, "buy", 0, INFINITY);
                check_range(f, t, key, r, "sell", 0, INFINITY);
                check_range(f, t, key, r, "shop", 0, INFINITY);
                check_range(f, t, key, r, "quality", 0, MAX_QUALITY);
                check_range(f, t, key, r, "energy", 0, INFINITY);
                check_range(f, t, key, r, "basket", 0, INFINITY);
                check_range(f, t, key, r, "fish_tier", 0, MAX_FISH_TIER);
                check_range(f, t, key, r, "fish_shadow", 0, MAX_FISH_SHADOW);
                check_ref(f, t, key, r, "seed", ITEMS);
                check_ref(f, t, key, r, "plant", PLANTS);
                check_ref(f, t, key, r, "seedling", SEEDLINGS);
                // The type is already known to be text here, so presence is the only question
                // before reading it.
                if (r.contains("color") && !is_color(r["color"].get<std::string>()))
                    fault(f, t, key, "field \"color\" is not a colour code #RRGGBB");
                for (const char* added : CATALOGUE_ADDED_IDS) {
                    // An absent tier and a tier of 0 are treated alike; any other number is a
                    // fault for these ids.
                    if (key == added && r.value("shop", 0.0) != 0.0)
                        fault(f, t, key, "has a \"shop\" tier, but the catalogue adds it after day 15 already");
                }
                if (r.contains("equipment")) {
                    const std::string slot = r["equipment"].get<std::string>();
                    bool known = false;
                    for (const char* s : EQUIPMENT_SLOTS) known = known || slot == s;
                    if (!known) fault(f, t, key, "field \"equipment\" names no slot: " + quoted(slot));
                }
                break;
            case PLANTS: {
                // The stages of a plant lie side by side in one row, so there cannot be more of
                // them than the sheet has columns.
                check_range(f, t, key, r, "stages", 1, SheetLayout::PLANTS.columns);
                check_grow_time(t, key, r);
                const int stages = whole(r, "stages");
                // The top picture uses the same number of stages as the lower one. Its two fields
                // may be null, for a plant without a top picture.
                check_plant_row(key, r, "frame_x", "frame_y", stages);
                check_plant_row(key, r, "top_frame_x", "top_frame_y", stages);
                check_ref(f, t, key, r, "produce", ITEMS);
                check_ref(f, t, key, r, "seed", ITEMS);
                check_planted_by(t, key, r, "plant", "seed");
                break;
            }
            case TREES:
            case BUSHES: {
                // Trees and bushes share their fields but not their sheets, so the limit for
                // "resource" depends on the table. Sheets count from 0, so the number of sheets is
                // itself out of range.
                const int sheets = t == TREES ? SheetLayout::TREE_LEAF_SHEETS : SheetLayout::BUSH_SHEETS;
                const int resource = whole(r, "resource");
                if (resource < 0 || resource >= sheets)
                    fault(f, t, key, "sprite sheet " + std::to_string(resource) + " of \"resource\" is outside the " +
                                         std::to_string(sheets) + " sheets");
                check_range(f, t, key, r, "produceTime", 0, INFINITY);
                // The last argument allows an empty text, for a tree or bush that gives nothing.
                check_ref(f, t, key, r, "produce", ITEMS, true);
                break;
            }
            case HOUSES: check_house(key, r); break;
            case SUPPLY_BUNDLES: check_bundle(key, r); break;
            case ACHIEVEMENTS: check_text_fields(f, t, key, r); break;
            case JUICES:
            case RECIPES:
                // The input has no field of its own: the record's key is the id of the item that
                // goes in.
                if (!has(ITEMS, key)) fault(f, t, key, "the input item has no record in items");
                check_ref(f, t, key, r, "produce", ITEMS);
                break;
            case BUFFS: check_buffs(key, r); break;
            case SEEDLINGS: {
                // The type decides in which table "produce" is looked up, trees for 1 and bushes
                // for 2. With any other type there is no table to search, so the reference is left
                // unchecked after the fault.
                const int type = whole(r, "type");
                if (type != 1 && type != 2) fault(f, t, key, "field \"type\" is " + std::to_string(type) + ", neither a tree (1) nor a bush (2)");
                check_grow_time(t, key, r);
                if (type == 1) check_ref(f, t, key, r, "produce", TREES);
                if (type == 2) check_ref(f, t, key, r, "produce", BUSHES);
                check_ref(f, t, key, r, "seedling", ITEMS);
                // Both fields have the same name but lie in different tables: the item's
                // "seedling" names this record, and this record's "seedling" names the item.
                check_planted_by(t, key, r, "seedling", "seedling");
                break;
            }
            default: break;
        }
    }

    // A crop or sapling must grow: a night count above 0.
    void check_grow_time(int t, const std::string& key, const Value& r) {
        // The schema has already made sure that the field is a finite number. Fractions are
        // allowed, so 0.5 passes while 0 does not.
        if (r["growTime"].get<double>() <= 0.0)
            fault(DATABASE_FILE, t, key, "field \"growTime\" is " + Json::stringify(r["growTime"]) + ", not above 0");
    }

    // Exactly one item plants the record (its `link` field names it), and the record's own
    // `back` field, which the house sweep gives back, names that item.
    void check_planted_by(int t, const std::string& key, const Value& r, const char* link, const char* back) {
        // Collects the planters instead of stopping at the first, so that a second one is noticed
        // and the message can name them all.
        std::vector<std::string> planters;
        for (const auto& [item, record] : table(ITEMS).items()) {
            if (record.is_object() && record.contains(link) && record[link].is_string() &&
                record[link].get<std::string>() == key) {
                planters.push_back(item);
            }
        }
        if (planters.empty()) {
            fault(DATABASE_FILE, t, key, std::string("no item plants it (no item's ") + quoted(link) + " names it)");
            return;
        }
        if (planters.size() > 1) {
            std::string names;
            for (const auto& p : planters) names += (names.empty() ? "" : ", ") + quoted(p);
            fault(DATABASE_FILE, t, key, "several items plant it: " + names);
            return;
        }
        // Closes the circle. If item A has a "plant" field naming plant P, then the "seed" field
        // of P must be A; a different id would hand back an item that does not plant P. The field
        // is read without a test, which the earlier check_fields allows.
        const std::string given = r[back].get<std::string>();
        const std::string& planter = planters.front();
        if (given != planter)
            fault(DATABASE_FILE, t, key, std::string("field ") + quoted(back) + " is " + quoted(given) +
                                             ", not the item that plants it (" + quoted(planter) + ")");
    }

    void check_plant_row(const std::string& key, const Value& r, const char* x_name, const char* y_name, int stages) {
        // One null and one number gives no usable position, so it is a fault before any number is
        // read.
        if (r[x_name].is_null() != r[y_name].is_null()) {
            fault(DATABASE_FILE, PLANTS, key, std::string(quoted(x_name)) + " and " + quoted(y_name) + " must both be null or both be set");
            return;
        }
        // Both are null at this point, which means there is no picture and nothing to compare.
        if (r[x_name].is_null()) return;
        const int x = whole(r, x_name), y = whole(r, y_name);
        const auto& grid = SheetLayout::PLANTS;
        // The picture covers columns x to x + stages - 1 of one row. With x = 4 and 5 stages these
        // are columns 4 to 8, so the sheet needs at least 9 columns; x + stages may equal the
        // number of columns but not exceed it.
        if (x < 0 || y < 0 || y >= grid.rows || x + stages > grid.columns) {
            fault(DATABASE_FILE, PLANTS, key,
                  "sprite frames of " + quoted(x_name) + "/" + quoted(y_name) + " (column " + std::to_string(x) + " row " +
                      std::to_string(y) + ", " + std::to_string(stages) + " stages) are outside the plants sheet (" +
                      std::to_string(grid.columns) + " x " + std::to_string(grid.rows) + ")");
        }
    }

    // Serves the crafts table and the expansion file alike. Products and ingredients are looked up
    // in the items of the database in both cases, so an expansion recipe cannot bring its own
    // items.
    void check_craft(const std::string& file, const std::string& key, const Value& r) {
        if (!is_id(key)) fault(file, CRAFTS, key, "the key is not a five-character id");
        if (!check_fields(file, CRAFTS, key, r)) return;
        check_text_fields(file, CRAFTS, key, r);
        check_frame(file, CRAFTS, key, r, "frame", SheetLayout::ITEMS, "items sheet");
        check_range(file, CRAFTS, key, r, "count", 1, INFINITY);
        check_range(file, CRAFTS, key, r, "category", 0, CRAFT_CATEGORIES - 1);
        check_range(file, CRAFTS, key, r, "tier", 1, INFINITY);
        check_range(file, CRAFTS, key, r, "material", 1, MAX_CRAFT_MATERIAL);
        // A recipe states a needed level for each of the five skills, from 0 to MAX_SKILL_LEVEL.
        for (const char* skill : SKILL_FIELDS) check_range(file, CRAFTS, key, r, skill, 0, MAX_SKILL_LEVEL);
        const std::string product = r["produce"].get<std::string>();
        if (!has(ITEMS, product)) fault(file, CRAFTS, key, "the product " + quoted(product) + " does not exist");
        auto ingredients = value_text(file, CRAFTS, key, r, "ingredients");
        // A text that does not parse has been reported by value_text already.
        if (!ingredients) return;
        // An empty dictionary is refused too, as a recipe has to use at least one ingredient.
        if (!ingredients->is_object() || ingredients->empty()) {
            fault(file, CRAFTS, key, "field \"ingredients\" is not a dictionary of item id to count");
            return;
        }
        if (ingredients->size() > MAX_CRAFT_INGREDIENTS)
            fault(file, CRAFTS, key, "more than 4 ingredients, the crafting menu's slots");
        // Counts from 1 in the order items() yields the ingredients. For the travel supplies that
        // number is compared with the ingredient's basket: the first must have basket 1, the third
        // basket 3. An item without a basket reads as 0 and so never fits.
        int slot = 0;
        for (const auto& [id, count] : ingredients->items()) {
            ++slot;
            if (!has(ITEMS, id)) fault(file, CRAFTS, key, "the ingredient " + quoted(id) + " does not exist");
            if (!is_whole(count) || count.get<double>() < 1)
                fault(file, CRAFTS, key, "the ingredient " + quoted(id) + " has no whole count of at least 1");
            // The travel supplies take any items of a basket, slot i from basket i.
            if (product == TRAVEL_SUPPLIES_ID && has(ITEMS, id) && table(ITEMS)[id].value("basket", 0.0) != slot)
                fault(file, CRAFTS, key, "the travel supplies' ingredient " + quoted(id) + " is not of basket " +
                                             std::to_string(slot));
        }
    }

    // Each record maps levels to texts, and each text holds a list of translation keys. A wrong
    // skill or level is reported, yet what lies below it is still checked.
    void check_abilities(const std::string& skill, const Value& levels) {
        const std::string f = DATABASE_FILE;
        // The skill limit is exclusive and the level limit below is inclusive: '0' + 5 is the
        // character '5', which is refused as a skill but is the highest level.
        if (skill.size() != 1 || skill[0] < '0' || skill[0] >= '0' + SKILLS)
            fault(f, ABILITIES, skill, "the key is not a skill number \"0\" to \"4\"");
        for (const auto& [level, text] : levels.items()) {
            // Skill and level together name the place, so "2/3" in a fault means level 3 of skill
            // 2.
            const std::string where = skill + "/" + level;
            if (level.size() != 1 || level[0] < '1' || level[0] > '0' + MAX_SKILL_LEVEL)
                fault(f, ABILITIES, where, "the level is not \"1\" to \"5\"");
            if (!text.is_string()) {
                fault(f, ABILITIES, where, "the abilities are not a text");
                continue;
            }
            std::string error;
            // A parse failure and a value that is not a list share one fault, and the level is
            // then skipped because there are no keys to look up.
            auto list = ValueText::parse(text.get<std::string>(), &error);
            if (!list || !list->is_array()) {
                fault(f, ABILITIES, where, "the abilities are not the value text of a list");
                continue;
            }
            for (const auto& k : *list) {
                if (!k.is_string())
                    fault(f, ABILITIES, where, "an ability is not a translation key");
                else
                    check_text_key(f, ABILITIES, where, k.get<std::string>());
            }
        }
    }

    void check_house(const std::string& key, const Value& r) {
        const std::string f = DATABASE_FILE;
        check_text_fields(f, HOUSES, key, r);
        // A house style and its item have the same id, so the key doubles as the reference.
        if (!has(ITEMS, key)) fault(f, HOUSES, key, "the house style has no item record (the catalogue prices it)");
        std::string error;
        auto size = ValueText::parse_vector2(r["size"].get<std::string>(), &error);
        // The missing value is tested first, since the rest reads from it. "(3, 2)" passes, while
        // "(2.5, 2)" has a fraction and "(6, 1)" is too wide. Returning on a fault matters,
        // because the cells below are measured against this size.
        if (!size || size->x < 1 || size->y < 1 || size->x != std::floor(size->x) || size->y != std::floor(size->y) ||
            size->x > HOUSE_PREVIEW_COLUMNS || size->y > HOUSE_PREVIEW_COLUMNS) {
            fault(f, HOUSES, key, "field \"size\" is not \"(w, h)\" with whole sizes from 1 to 5");
            return;
        }
        auto empty = value_text(f, HOUSES, key, r, "empty");
        if (!empty) return;
        if (!empty->is_array()) {
            fault(f, HOUSES, key, "field \"empty\" is not a list of cells");
            return;
        }
        for (const auto& cell_text : *empty) {
            // An entry that is not a text becomes an empty result, so it gets the same fault as a
            // cell that cannot be read.
            auto cell = cell_text.is_string() ? ValueText::parse_vector2(cell_text.get<std::string>()) : std::nullopt;
            // Cells count from 0. A house of size 3 by 2 has cells (0, 0) to (2, 1), and (3, 0) is
            // already outside.
            if (!cell || cell->x < 0 || cell->y < 0 || cell->x >= size->x || cell->y >= size->y)
                fault(f, HOUSES, key, "field \"empty\" holds " + Json::stringify(cell_text) + ", not a cell inside the size");
        }
    }

    void check_bundle(const std::string& key, const Value& r) {
        const std::string f = DATABASE_FILE;
        if (r["name"].is_string()) check_text_key(f, SUPPLY_BUNDLES, key, r["name"].get<std::string>());
        auto list = value_text(f, SUPPLY_BUNDLES, key, r, "requirements");
        if (!list) return;
        // The list test comes first because size and emptiness are only asked of a list.
        if (!list->is_array() || list->empty() || list->size() > MAX_BUNDLE_REQUIREMENTS) {
            fault(f, SUPPLY_BUNDLES, key, "field \"requirements\" is not a list of 1 to 8 requirements");
            return;
        }
        // Made anew for each bundle, so two bundles may ask for the same item.
        std::set<std::string> named;
        for (const auto& req : *list) {
            // The order of the tests matters: each part is known to exist with the right type
            // before it is read. A count must be whole and at least 1. A requirement that fails is
            // skipped, while the others of the bundle are still checked.
            if (!req.is_object() || !req.contains("id") || !req["id"].is_string() || !req.contains("count") ||
                !is_whole(req["count"]) || req["count"].get<double>() < 1) {
                fault(f, SUPPLY_BUNDLES, key, "a requirement is not {\"id\": item id, \"count\": whole count}");
                continue;
            }
            const std::string id = req["id"].get<std::string>();
            if (!has(ITEMS, id)) fault(f, SUPPLY_BUNDLES, key, "the required item " + quoted(id) + " has no record in items");
            // A crate adds an item into every slot that names it: each item once a bundle.
            if (!named.insert(id).second) fault(f, SUPPLY_BUNDLES, key, "the item " + quoted(id) + " is required twice");
        }
    }

    void check_buffs(const std::string& key, const Value& r) {
        const std::string f = DATABASE_FILE;
        // The key is the id of the item that gives the buffs.
        if (!has(ITEMS, key)) fault(f, BUFFS, key, "the item has no record in items");
        auto list = value_text(f, BUFFS, key, r, "buffs");
        if (!list) return;
        bool sound = list->is_array();
        if (sound) {
            for (const auto& pair : *list) {
                // Once false, `sound` stays false, and the chain of tests also keeps pair[0] and
                // pair[1] from being read before the pair is known to have two entries. [0, 60]
                // passes; [4, 60] names no buff and [1, 0] lasts no time. An empty list is
                // accepted.
                sound = sound && pair.is_array() && pair.size() == 2 && is_whole(pair[0]) && pair[0].get<double>() >= 0 &&
                        pair[0].get<double>() < BUFF_TYPES && pair[1].is_number() && pair[1].get<double>() > 0;
            }
        }
        // Gives one fault for the list as a whole, however many of its pairs are wrong.
        if (!sound) fault(f, BUFFS, key, "field \"buffs\" is not a list of [buff 0 to 3, seconds] pairs");
    }

    // --- across tables ------------------------------------------------------------------

    // A price field of an item; empty when the item or the field is missing or not a number.
    std::optional<double> price(const std::string& id, const char* field) const {
        // The item must be known to exist before its record is fetched below.
        if (!has(ITEMS, id)) return std::nullopt;
        const Value& item = table(ITEMS)[id];
        if (!item.contains(field) || !item[field].is_number()) return std::nullopt;
        return item[field].get<double>();
    }

    // Nothing can be bought for less than it sells for, no recipe turns its ingredients into
    // much more money, and cooking or juicing is worth the trouble.
    void check_economy() {
        // Goes through the records again regardless of what the field checks found, so a price may
        // be missing or have a wrong type here. price() then returns empty and the comparison is
        // left out.
        for (const auto& [key, item] : table(ITEMS).items()) {
            const auto buy = price(key, "buy"), sell = price(key, "sell");
            // Equal prices pass, because buying and selling again then gains nothing. A "buy" of 0
            // is not compared.
            if (buy && sell && *buy > 0 && *buy < *sell)
                fault(DATABASE_FILE, ITEMS, key, "economy: it costs " + Json::stringify(item["buy"]) +
                                                     " but sells for " + Json::stringify(item["sell"]));
        }
        for (const auto& [key, recipe] : table(CRAFTS).items()) check_craft_worth(DATABASE_FILE, key, recipe);
        for (const auto& [key, recipe] : expansion_.items()) check_craft_worth(EXPANSION_FILE, key, recipe);
        // In both tables the key is the input and "produce" the output, so one loop serves them.
        for (int t : {JUICES, RECIPES}) {
            for (const auto& [key, record] : table(t).items()) {
                if (!record.contains("produce") || !record["produce"].is_string()) continue;
                const auto raw = price(key, "sell"), made = price(record["produce"].get<std::string>(), "sell");
                // Equal is a fault here: an input that sells for 10 needs a product that sells for
                // at least a little more than 10.
                if (raw && made && *made <= *raw)
                    fault(DATABASE_FILE, t, key, "economy: the product sells for no more than the input");
            }
        }
    }

    void check_craft_worth(const std::string& file, const std::string& key, const Value& r) {
        // Tests the fields once more, because check_economy also passes in records that
        // check_craft has found faulty. Those have their fault already, so this method returns
        // without adding another.
        if (!r.contains("produce") || !r["produce"].is_string() || !r.contains("ingredients") ||
            !r["ingredients"].is_string() || !is_whole(r.value("count", Value()))) {
            return;
        }
        const auto sell = price(r["produce"].get<std::string>(), "sell");
        auto ingredients = ValueText::parse(r["ingredients"].get<std::string>());
        if (!sell || !ingredients || !ingredients->is_object()) return;
        double worth = 0;
        for (const auto& [id, count] : ingredients->items()) {
            const auto each = price(id, "sell");
            // One ingredient without a sell price leaves the total unknown, so the recipe is not
            // judged at all rather than judged on a sum that is too low.
            if (!each || !count.is_number()) return;
            worth += *each * count.get<double>();
        }
        // Shares the ingredients' value among the products of one crafting. Four items at 3 and
        // one at 6 are worth 18; with a "count" of 2 that is 9 each, so each product may sell for
        // up to 2 * 9 + 3 = 21.
        worth /= r["count"].get<double>();
        if (*sell > MAX_CRAFT_GAIN * worth + MAX_CRAFT_GAIN_SLACK)
            fault(file, CRAFTS, key, "economy: the product sells for " + Json::stringify(Value(*sell)) +
                                         ", far more than its ingredients' " + Json::stringify(Value(worth)));
    }

    // Depends on BY_ID_TABLES being in search order. Each table is compared only with those after
    // it, and the fault goes to the later record, the one that stays hidden: an id in both items
    // and trees is reported for trees.
    void check_shadowing() {
        for (size_t a = 0; a < BY_ID_TABLES.size(); ++a) {
            for (const auto& [key, record] : table(BY_ID_TABLES[a]).items()) {
                for (size_t b = a + 1; b < BY_ID_TABLES.size(); ++b) {
                    if (has(BY_ID_TABLES[b], key))
                        fault(DATABASE_FILE, BY_ID_TABLES[b], key,
                              std::string("the id is also a record of ") + TABLE_NAMES[BY_ID_TABLES[a]] +
                                  ", so by_id never finds this one");
                }
            }
        }
    }

    // Looks beyond BY_ID_TABLES at the crafts table and the expansion recipes, so an id that names
    // only a recipe counts as found.
    bool found_by_id(const std::string& id) const {
        for (TableIndex t : BY_ID_TABLES)
            if (has(t, id)) return true;
        return has(CRAFTS, id) || expansion_.contains(id);
    }

    // Checks one id that the caller says is needed. A minimum price of 0 switches the price test
    // off, and the test is also left out when the item does not exist, so that a missing item is
    // not blamed for its price too.
    void check_required(const ContentCheck::RequiredId& r) {
        if (r.min_buy > 0.0 && has(ITEMS, r.id)) {
            const auto buy = price(r.id, "buy");
            if (!buy || *buy < r.min_buy)
                fault(DATABASE_FILE, "code", quoted(r.id) + " (" + r.what + ") has no \"buy\" of at least " +
                                                 Json::stringify(Value(r.min_buy)));
        }
        // No table name means that a record in any of the searched places will do.
        if (r.table.empty()) {
            if (!found_by_id(r.id))
                fault(DATABASE_FILE, "code", quoted(r.id) + " (" + r.what + ") has no record");
            return;
        }
        for (int t = 0; t < TABLE_COUNT; ++t) {
            if (r.table != TABLE_NAMES[t]) continue;
            if (!has(t, r.id)) fault(DATABASE_FILE, "code", quoted(r.id) + " (" + r.what + ") has no record in " + r.table);
            // Leaves once the named table has been handled, whether or not the id was found. The
            // fault after the loop is therefore reached only when no table has that name.
            return;
        }
        fault(DATABASE_FILE, "code", quoted(r.id) + " (" + r.what + ") is looked for in an unknown table " + quoted(r.table));
    }
};

}  // namespace

// Takes both lists over by moving them, so the object does not depend on the caller's copies. They
// stay unchanged afterwards, and the same object can check several folders.
ContentCheck::ContentCheck(std::vector<RequiredId> required, std::vector<std::string> texts)
    : required_(std::move(required)), texts_(std::move(texts)) {}

// A new Run for each call starts with an empty fault list and nothing loaded, so no result of an
// earlier folder carries over.
std::vector<std::string> ContentCheck::run(const std::string& data_dir) const {
    Run run(data_dir);
    run.check(required_, texts_);
    return run.faults;
}

}  // namespace qm
