/*
 * Keeps a cart of item ids and counts against a coin budget, and converts it to and from a saved
 * record. An add or remove that changes the cart ends in recount and then items_updated, so
 * listeners read a total that already matches the cart. load_order and offload_order_items set the
 * total themselves and emit nothing, so their caller has to refresh whatever shows the cart.
 * load_shop must come before ordering, because coins starts at 0 and the owned house is unknown
 * until then.
 */
#include "UI/ShopController.h"

#include <algorithm>
#include <cmath>

#include "Data/ItemsDb.h"
#include "Level/Storyline.h"
#include "Level/PlayerHouse.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"

namespace qm {

namespace {

// A whole number from a saved value (numbers come back as reals), or nothing.
std::optional<int> whole_of(const Value& value, int low, int high) {
    if (!value.is_number()) return std::nullopt;
    const double n = value.get<double>();
    // NaN would pass through the clamp below unchanged, and casting it to int is undefined.
    if (!std::isfinite(n)) return std::nullopt;
    // The clamp runs on the double because casting a value outside int's range is undefined. With
    // a range of 0 to 1000, 2.9 gives 2 and 5000 gives 1000.
    return static_cast<int>(std::clamp(std::trunc(n), static_cast<double>(low), static_cast<double>(high)));
}

}  // namespace

double ShopController::price_of(const std::string& item_id) {
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* record = db ? db->by_id(item_id) : nullptr;
    const double buy = record ? record::get_real(*record, "buy", 0.0, 0.0, 1e9) : 0.0;
    const Storyline* story = singleton<Storyline>();
    return buy * (story ? story->current_day_prices_modifier : 1.0);
}

bool ShopController::is_house(const std::string& item_id) {
    ItemsDb* db = singleton<ItemsDb>();
    return db && !item_id.empty() && db->get_house(item_id);
}

int ShopController::count_of(const std::string& item_id) const {
    for (const auto& [id, count] : items) {
        if (id == item_id) return count;
    }
    return 0;
}

void ShopController::play_error() {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->error();
}

void ShopController::recount() {
    double exact = 0.0;
    for (const auto& [id, count] : items) exact += price_of(id) * count;
    // The small addend absorbs binary rounding: a price of 100 at a factor of 0.29 comes out just
    // under 29 and would otherwise floor to 28.
    total = std::max(0, static_cast<int>(std::floor(exact + 1e-9)));
}

void ShopController::add_item(const std::string& item_id, int count) {
    if (item_id.empty()) return;
    if (is_house(item_id)) {
        if (item_id == current_house_id) {
            play_error();
            return;
        }
        // A click on a house first takes back the house already ordered.
        if (std::optional<std::string> ordered = get_ordered_house()) {
            // The clicked house is not added in the same call. With house A in the cart, a click
            // on B only removes A and a second click orders B, while a click on A simply cancels
            // it.
            remove_item(*ordered, 1);
            return;
        }
        count = 1;
    }
    count = std::clamp(count, 0, cap);
    if (count < 1) return;
    const int held = count_of(item_id);
    if (held >= cap) {
        play_error();
        return;
    }
    // A request past the cap is cut, not refused: with 995 held, asking for 10 adds 5.
    const int added = std::min(count, cap - held);
    // Affordability is tested on the unrounded cost of the whole cart, so fractions are dropped
    // once, as in recount. Three pieces at 1.9 cost 5.7 and fit into 5 coins.
    double exact = price_of(item_id) * added;
    for (const auto& [id, n] : items) exact += price_of(id) * n;
    if (std::floor(exact + 1e-9) > coins) {
        play_error();
        return;
    }
    // A held count of 0 means there is no entry, since entries below 1 are never kept.
    if (held == 0) {
        items.emplace_back(item_id, added);
    } else {
        for (auto& [id, n] : items) {
            if (id == item_id) n += added;
        }
    }
    recount();
    items_updated.emit();
}

void ShopController::remove_item(const std::string& item_id, int count) {
    const auto it = std::find_if(items.begin(), items.end(), [&item_id](const auto& entry) { return entry.first == item_id; });
    if (it == items.end()) return;
    // A negative count is taken as 0, so a removal cannot enlarge the entry.
    it->second -= std::max(count, 0);
    if (it->second <= 0) items.erase(it);
    recount();
    items_updated.emit();
}

void ShopController::load_shop(int new_tier, double new_coins) {
    tier = new_tier;
    coins = std::isfinite(new_coins) ? static_cast<int>(std::max(0.0, std::trunc(new_coins))) : 0;
    const PlayerHouse* house = get_tree() ? dynamic_cast<const PlayerHouse*>(get_tree()->get_first_node_in_group(PlayerHouse::kGroup)) : nullptr;
    // An empty id matches no item, so without a house in the tree nothing is refused as already
    // owned.
    current_house_id = house ? house->get_house_id() : std::string();
}

void ShopController::load_order(const Value& data) {
    items.clear();
    total = 0;
    if (!data.is_object()) return;
    if (data.contains("items") && data["items"].is_array()) {
        for (const Value& line : data["items"]) {
            if (!line.is_object() || !line.contains("item") || !line["item"].is_object()) continue;
            const Value& item = line["item"];
            if (!item.contains("id") || !item["id"].is_string()) continue;
            const std::string id = item["id"].get<std::string>();
            const std::optional<int> count = line.contains("count") ? whole_of(line["count"], 0, cap) : std::nullopt;
            // For a repeated id the first line wins, which keeps one entry per id as count_of
            // expects.
            if (id.empty() || !count || *count < 1 || count_of(id) > 0) continue;
            items.emplace_back(id, *count);
        }
    }
    const std::optional<int> saved = data.contains("total") ? whole_of(data["total"], 0, 1 << 30) : std::nullopt;
    total = saved ? *saved : 0;
}

Value ShopController::persist_order() const {
    Value lines = Value::array();
    for (const auto& [id, count] : items) {
        Value line = Value::object();
        line["item"] = Value{{"id", id}};
        line["count"] = count;
        lines.push_back(std::move(line));
    }
    Value order = Value::object();
    order["items"] = std::move(lines);
    order["total"] = total;
    return order;
}

Value ShopController::offload_order_items() {
    // The record has to be built before the cart and total are cleared.
    Value order = persist_order();
    items.clear();
    total = 0;
    coins = 0;
    return order;
}

std::optional<std::string> ShopController::get_ordered_house() const {
    const ItemsDb* db = singleton<ItemsDb>();
    if (!db) return std::nullopt;
    for (const auto& [id, record] : db->houses_dict().items()) {
        if (count_of(id) > 0) return id;
    }
    return std::nullopt;
}

}  // namespace qm
