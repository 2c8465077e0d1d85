/*
 * Turns a bundle record of the content database into a name key and a capped list of requirements,
 * and looks up the shown name of an item; without a database or a record both work on with empty
 * values.
 */
#include "Objects/SupplyBundle.h"

#include <cmath>

#include "Data/ItemsDb.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/Singleton.h"
#include "engine/core/Json.h"
#include "engine/text/TranslationServer.h"

namespace qm {

SupplyBundle SupplyBundle::find(const std::string& bundle_id) {
    SupplyBundle out;
    ItemsDb* db = singleton<ItemsDb>();
    const Value* record = db ? db->get_supply_bundle(bundle_id) : nullptr;
    if (!record || !record->is_object()) return out;
    out.name = record::get_string(*record, "name", "");
    const std::string text = record::get_string(*record, "requirements", "");
    // The list is JSON text inside the record, so it needs a parse of its own. When that fails,
    // the bundle returned still carries its name.
    const std::optional<Value> list = Json::parse(text);
    if (!list || !list->is_array()) return out;
    for (const Value& entry : *list) {
        // The cap counts accepted entries, so a skipped one takes no cell.
        if (out.requirements.size() >= kMaxRequirements) break;
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) continue;
        const std::optional<int64_t> count = entry.contains("count") ? record::to_whole(entry["count"]) : std::nullopt;
        if (!count || *count < 1) continue;
        // Clamped while still 64 bits wide, so the cast to int cannot overflow.
        out.requirements.push_back({entry["id"].get<std::string>(), static_cast<int>(std::min<int64_t>(*count, 9999))});
    }
    return out;
}

std::string SupplyBundle::item_name(const std::string& item_id) {
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* info = db ? db->by_id(item_id) : nullptr;
    return GameUtils::display_name(info ? record::get_string(*info, "name", "") : std::string());
}

}  // namespace qm
