/*
 * Keeps two structures in agreement: contents_ pairs each held id with its count, and order_ names
 * the id in each cell. Adding checks its input, claims a cell for a new id and then grows the
 * stack, while erase clears both sides together. restore rebuilds the pair from saved data and
 * repairs mismatches. content_updated is emitted for additions and for a removal that uses up a
 * stack; swaps, validation and restoring emit nothing themselves.
 */
#include "UI/InventoryContentsManager.h"

#include <algorithm>
#include <cmath>

#include "Data/ItemsDb.h"
#include "Utils/Singleton.h"
#include "engine/core/Json.h"

namespace qm {

namespace {

// get_item_at returns a reference, so its out-of-range answer needs a string that outlives the
// call.
const std::string kEmpty;

// Whether the content database knows the id; without a database (a bare test tree) nothing
// can be checked, so every id counts as known.
bool is_known(const std::string& id) {
    const ItemsDb* db = singleton<ItemsDb>();
    return !db || db->by_id(id) != nullptr;
}

}  // namespace

int InventoryContentsManager::index_of(const std::string& id) const {
    for (size_t i = 0; i < contents_.size(); ++i) {
        if (contents_[i].first == id) return static_cast<int>(i);
    }
    return -1;
}

int InventoryContentsManager::get_item_count(const std::string& id) const {
    const int i = index_of(id);
    return i < 0 ? 0 : contents_[static_cast<size_t>(i)].second;
}

// The first pass runs from `from` up to the capacity, the second starts over at cell 0. With a
// capacity of 3, `from` 2 and only cell 0 free, the second pass returns 0.
int InventoryContentsManager::free_cell(int from) const {
    const int last = std::clamp(capacity, 0, kCells);
    for (int i = std::max(from, 0); i < last; ++i) {
        if (order_[static_cast<size_t>(i)].empty()) return i;
    }
    for (int i = 0; i < last; ++i) {
        if (order_[static_cast<size_t>(i)].empty()) return i;
    }
    return -1;
}

int InventoryContentsManager::room_for(const std::string& id) const {
    if (id.empty()) return 0;
    const int i = index_of(id);
    if (i >= 0) return kMaxStack - contents_[static_cast<size_t>(i)].second;
    return free_cell(0) >= 0 ? kMaxStack : 0;
}

// With 9990 held, a count of 20 takes 9 and returns 9. add_item and add_item_at ignore that result
// and still return true, so a caller that must keep the rest asks room_for first.
int InventoryContentsManager::grow(const std::string& id, int count) {
    const int i = index_of(id);
    if (i < 0) {
        const int taken = std::min(count, kMaxStack);
        contents_.emplace_back(id, taken);
        return taken;
    }
    int& held = contents_[static_cast<size_t>(i)].second;
    const int taken = std::min(count, kMaxStack - held);
    held += taken;
    return taken;
}

bool InventoryContentsManager::add_item(const std::string& id, int count, int from) {
    if (id.empty() || count < 1 || from >= capacity) return false;
    if (index_of(id) < 0) {
        const int cell = free_cell(from);
        if (cell < 0) return false;
        order_[static_cast<size_t>(cell)] = id;
    } else if (room_for(id) == 0) {
        return false;
    }
    grow(id, count);
    content_updated.emit();
    return true;
}

bool InventoryContentsManager::add_item_at(const std::string& id, int count, int index) {
    if (id.empty() || count < 1 || index < 0 || index >= std::min(capacity, kCells)) return false;
    if (index_of(id) < 0) {
        // Overwrites the cell unchecked; an id still there would keep its stack in contents_ with
        // no cell to show it.
        order_[static_cast<size_t>(index)] = id;
    } else if (room_for(id) == 0) {
        return false;
    }
    grow(id, count);
    content_updated.emit();
    return true;
}

// The id must not refer into contents_ or order_: both change here, and std::replace would go on
// comparing with a text it had just cleared.
void InventoryContentsManager::erase(const std::string& id) {
    const int i = index_of(id);
    if (i >= 0) contents_.erase(contents_.begin() + i);
    std::replace(order_.begin(), order_.end(), id, std::string());
}

bool InventoryContentsManager::remove_item(const std::string& id, int count) {
    if (id.empty()) return false;
    if (count <= 0) return true;
    const int i = index_of(id);
    if (i < 0 || contents_[static_cast<size_t>(i)].second < count) return false;
    int& held = contents_[static_cast<size_t>(i)].second;
    held -= count;
    if (held > 0) return true;
    erase(id);
    content_updated.emit();
    return true;
}

void InventoryContentsManager::swap_items(int from, int to) {
    if (from < 0 || to < 0 || from >= kCells || to >= kCells) return;
    std::swap(order_[static_cast<size_t>(from)], order_[static_cast<size_t>(to)]);
}

const std::string& InventoryContentsManager::get_item_at(int index) const {
    if (index < 0 || index >= kCells) return kEmpty;
    return order_[static_cast<size_t>(index)];
}

std::vector<Value> InventoryContentsManager::get_used_items() const {
    std::vector<Value> rows(kCells);
    const ItemsDb* db = singleton<ItemsDb>();
    for (size_t i = 0; i < order_.size(); ++i) {
        const std::string& id = order_[i];
        if (id.empty() || !db) continue;
        const Value* info = db->by_id(id);
        if (!info) continue;
        Value row = Json::object(3);
        row["id"] = id;
        row["count"] = get_item_count(id);
        row["info"] = *info;
        rows[i] = std::move(row);
    }
    return rows;
}

void InventoryContentsManager::init_with_contents(const Contents& initial, int inventory_size) {
    int added = 0;
    // `added` counts ids tried, so one that add_item refuses still uses up a place. Five ids for a
    // size of 3 mean three attempts and no validation. Cells are bounded by `capacity`, which must
    // be set beforehand.
    for (const auto& [id, count] : initial) {
        if (added >= inventory_size) break;
        add_item(id, count, 0);
        ++added;
    }
    if (static_cast<int>(initial.size()) <= inventory_size) validate_contents(inventory_size);
}

void InventoryContentsManager::validate_contents(int inventory_size) {
    for (int i = 0; i < kCells; ++i) {
        // A copy, because erase clears this very cell while still reading the id.
        const std::string id = order_[static_cast<size_t>(i)];
        if (id.empty()) continue;
        if (i >= inventory_size || !is_known(id)) erase(id);
    }
}

void InventoryContentsManager::drop_cells_from(int index) {
    for (int i = std::max(index, 0); i < kCells; ++i) {
        const std::string id = order_[static_cast<size_t>(i)];
        if (!id.empty()) erase(id);
    }
}

Value InventoryContentsManager::contents_record() const {
    Value out = Json::object(contents_.size());
    for (const auto& [id, count] : contents_) out[id] = count;
    return out;
}

Value InventoryContentsManager::order_record() const {
    Value out = Json::array(order_.size());
    for (const std::string& id : order_) out.push_back(id);
    return out;
}

void InventoryContentsManager::restore(const Value& contents, const Value& order, int inventory_size) {
    contents_.clear();
    order_.fill(std::string());
    if (contents.is_object()) {
        for (const auto& [id, count] : contents.items()) {
            if (id.empty() || !count.is_number()) continue;
            // Truncation comes before the range test: 2.9 becomes 2, while 0.9 becomes 0 and is
            // skipped. The cap is applied as a double, since converting a number beyond the int
            // range is undefined.
            const double whole = std::trunc(count.get<double>());
            if (!std::isfinite(whole) || whole < 1.0) continue;
            contents_.emplace_back(id, static_cast<int>(std::min(whole, static_cast<double>(kMaxStack))));
        }
    }
    // Runs parallel to contents_, whose indices must therefore hold until the leftovers are
    // settled. A repeated id in the saved order keeps its first cell; the later ones stay empty.
    std::vector<bool> placed(contents_.size(), false);
    if (order.is_array()) {
        for (size_t i = 0; i < order.size() && i < order_.size(); ++i) {
            if (!order[i].is_string()) continue;
            const int held = index_of(order[i].get<std::string>());
            if (held < 0 || placed[static_cast<size_t>(held)]) continue;
            placed[static_cast<size_t>(held)] = true;
            order_[i] = contents_[static_cast<size_t>(held)].first;
        }
    }
    // Stacks the saved order left without a cell take the first free one, or go.
    const int last = std::clamp(inventory_size, 0, kCells);
    Contents kept;
    // For a size of 3, stacks a, b, c, d and a saved order of a, empty, b: c takes cell 1, and d
    // finds no cell and is left out.
    for (size_t k = 0; k < contents_.size(); ++k) {
        if (!placed[k]) {
            const auto cell = std::find(order_.begin(), order_.begin() + last, std::string());
            if (cell == order_.begin() + last) continue;
            *cell = contents_[k].first;
        }
        kept.push_back(contents_[k]);
    }
    contents_ = std::move(kept);
    // Comes last because the saved order may have placed a stack at or past `inventory_size`; it
    // is removed here.
    validate_contents(inventory_size);
}

}  // namespace qm
