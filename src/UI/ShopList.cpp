/*
 * Builds one page of the catalogue as a scrolled column of item rows. refresh() throws the old
 * rows away and makes one per id from listed_ids(), wiring each row's `added` to the cart and its
 * focus to focus_changed. The tab index last passed to on_tab_changed() is kept, so only the list
 * on the open tab takes the focus.
 */
#include "UI/ShopList.h"

#include <algorithm>

#include "Data/ItemsDb.h"
#include "Level/DayCycle.h"
#include "UI/PickMenuScrollContainer.h"
#include "UI/ShopController.h"
#include "UI/ShopRow.h"
#include "UI/StackedList.h"
#include "UI/TradeArt.h"
#include "Utils/ItemIds.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/gui/LabelControl.h"
#include "engine/text/TranslationServer.h"

namespace qm {

ShopList::ShopList(ShopController* cart, int type, int tab)
    : Control("ShopList" + std::to_string(type)), controller(cart), shop_type(type), shop_tab(tab) {
    scroll_ = add_child(std::make_unique<PickMenuScrollContainer>("Scroll"));
    scroll_->set_h_scroll_enabled(false);
    list_ = scroll_->add_child(std::make_unique<StackedList>());
    empty_notice_ = add_child(std::make_unique<LabelControl>("EmptyNotice"));
    empty_notice_->set_translate(false);
    empty_notice_->set_font_size(ShopRow::kFontSize);
    empty_notice_->set_font_color(trade_art::kInk);
    empty_notice_->set_align(HorizontalAlignment::Center);
    empty_notice_->set_valign(VerticalAlignment::Center);
    empty_notice_->hide();
    resized.connect(this, [this] {
        scroll_->set_position({});
        scroll_->set_size(get_size());
        empty_notice_->set_size(get_size());
    });
}

// Gathers pairs of translated name and id, then sorts by the name. Without an item table or a cart
// the list is empty.
std::vector<std::string> ShopList::listed_ids() const {
    std::vector<std::pair<std::string, std::string>> named;
    const ItemsDb* db = singleton<ItemsDb>();
    if (!db || !controller) return {};
    for (const auto& [id, record] : db->items_dict().items()) {
        const int tier = static_cast<int>(record::get_int(record, "shop", 0, 0, 1000));
        const int type = static_cast<int>(record::get_int(record, "shop_type", 0, 0, 1000));
        // Tier 0 means not for sale. A cart of tier 2 lists items of tiers 1 and 2 and leaves out
        // 3.
        if (tier == 0 || tier > controller->tier || type != shop_type) continue;
        named.emplace_back(tr(record::get_string(record, "name", "")), id);
    }
    const DayCycle* clock = singleton<DayCycle>();
    // Strictly more than 15: on a count of 15 the three are still absent, on 16 they appear. They
    // skip the tier and type checks above.
    if (shop_type == kMachinesType && clock && clock->days_passed > kAnimalHousesAfterDays) {
        for (const char* id : {ItemIds::chicken_coop_id, ItemIds::cow_barn_id, ItemIds::cheese_press_id}) {
            if (const Value* record = db->by_id(id)) named.emplace_back(tr(record::get_string(*record, "name", "")), id);
        }
    }
    // Stable, so items whose translated names are equal keep the order in which they were
    // gathered.
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> ids;
    ids.reserve(named.size());
    for (const auto& entry : named) ids.push_back(entry.second);
    return ids;
}

std::vector<ShopRow*> ShopList::get_rows() const {
    std::vector<ShopRow*> rows;
    for (Node* child : list_->get_children()) {
        if (auto* row = dynamic_cast<ShopRow*>(child)) rows.push_back(row);
    }
    return rows;
}

void ShopList::refresh() {
    // get_rows() returns a copy, so freeing rows here does not disturb the loop.
    for (ShopRow* row : get_rows()) row->free();
    for (const std::string& id : listed_ids()) {
        auto* row = list_->add_child(std::make_unique<ShopRow>(id));
        row->added.connect(this, [this](const std::string& item_id, int count) {
            // A press that is part of a swipe scrolls the list and must not add goods.
            if (scroll_->swiping || !controller) return;
            if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->click();
            controller->add_item(item_id, count);
        });
        row->focus_updated.connect(this, [this, row] { focus_changed.emit(row->item_id); });
    }
    list_->restack();
    const bool empty = get_rows().empty();
    empty_notice_->set_text(tr(kEmptyKey));
    empty_notice_->set_visible(empty);
    if (!empty && current_tab_ == shop_tab) focus_first_item();
    scroll_->set_v_scroll(0.0);
}

void ShopList::focus_first_item() {
    const std::vector<ShopRow*> rows = get_rows();
    if (rows.empty()) return;
    rows.front()->grab_focus_silent();
    // Emitted here as well, because grab_focus_silent() does nothing when the row already has the
    // focus and listeners still need the id.
    focus_changed.emit(rows.front()->item_id);
}

void ShopList::on_tab_changed(int index) {
    current_tab_ = index;
    if (index != shop_tab) return;
    scroll_->set_v_scroll(0.0);
    focus_first_item();
}

}  // namespace qm
