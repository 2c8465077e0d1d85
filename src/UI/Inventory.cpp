#include "UI/Inventory.h"

#include <algorithm>

#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/Timer.h"

namespace qm {

Inventory::Inventory() : Node("Inventory") {
    interact_cooldown_ = add_child(std::make_unique<Timer>("InteractCooldown", kInteractCooldownSeconds, true));
}

void Inventory::ui_show() {
    GameUtils* utils = singleton<GameUtils>();
    if (open_ || (utils && !utils->get_menu_active().empty())) return;
    open_ = true;
    if (utils) utils->set_menu_active(kMenuName);
    opened.emit();
}

void Inventory::ui_hide() {
    if (!open_) return;
    open_ = false;
    GameUtils* utils = singleton<GameUtils>();
    if (utils && utils->get_menu_active() == kMenuName) utils->set_menu_active("");
    hidden.emit();
}

void Inventory::toggle() {
    // The backpack key only closes it until the grid can be seen: an open backpack holds the
    // menu gate, and an invisible one would leave the player standing still for no reason.
    if (open_) ui_hide();
}

int Inventory::count_of(const std::string& id) const {
    for (const auto& [item, count] : items_) {
        if (item == id) return count;
    }
    return 0;
}

void Inventory::set_size(int cells) { size_ = std::clamp(cells, 1, kMaxCells); }

void Inventory::init_with_contents(const Contents& contents) {
    initial_contents = contents;
    int added = 0;
    for (const auto& [id, count] : contents) {
        if (added++ >= size_) break;
        add_item(id, count);
    }
}

bool Inventory::can_fit_item(const std::string& id) const {
    const int held = count_of(id);
    if (held > 0) return held < kMaxStack;
    return static_cast<int>(items_.size()) < size_;
}

bool Inventory::add_item(const std::string& id, int count) {
    if (id.empty() || count <= 0 || !can_fit_item(id)) return false;
    for (auto& [item, held] : items_) {
        if (item != id) continue;
        if (held + count > kMaxStack) return false;
        held += count;
        refreshed.emit();
        return true;
    }
    if (count > kMaxStack) return false;
    const auto cell = std::find(order_.begin(), order_.begin() + size_, "");
    if (cell == order_.begin() + size_) return false;
    *cell = id;
    items_.emplace_back(id, count);
    refreshed.emit();
    return true;
}

bool Inventory::remove_item(const std::string& id, int count) {
    const auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& e) { return e.first == id; });
    if (it == items_.end() || count <= 0 || it->second < count) return false;
    it->second -= count;
    if (it->second == 0) {
        std::replace(order_.begin(), order_.end(), id, std::string());
        items_.erase(it);
    }
    refreshed.emit();
    return true;
}

}  // namespace qm
