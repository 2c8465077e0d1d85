/*
 * Keeps the cart page in step with the controller's items. refresh() rebuilds all rows, while
 * on_items_updated() changes them in place, so that a row being held down keeps its focus and its
 * hold timer. A row's `removed` signal goes to the controller, whose items_updated then updates
 * counts, drops rows at zero and adds rows for new ids.
 */
#include "UI/ShopTotal.h"

#include <algorithm>
#include <cmath>

#include "Level/Storyline.h"
#include "UI/PickMenuScrollContainer.h"
#include "UI/ShopController.h"
#include "UI/ShopTotalRow.h"
#include "UI/StackedList.h"
#include "UI/TradeArt.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/gui/LabelControl.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
constexpr int kFontSize = 20;
// Three header lines of 30 take 90, which fits in the 96 of kHeaderHeight above the scrolled rows.
constexpr double kLineHeight = 30.0;
}  // namespace

ShopTotal::ShopTotal(ShopController* cart) : Control("ShopTotal"), controller(cart) {
    auto label = [this](const char* node, double y, const Color& color) {
        auto* l = add_child(std::make_unique<LabelControl>(node));
        l->set_translate(false);
        l->set_font_size(kFontSize);
        l->set_font_color(color);
        l->set_valign(VerticalAlignment::Center);
        l->set_position({8.0, y});
        l->set_mouse_filter(MouseFilter::Ignore);
        return l;
    };
    funds_ = label("Funds", 0.0, trade_art::kInk);
    total_ = label("Total", kLineHeight, trade_art::kInk);
    discount_ = label("Discount", kLineHeight * 2.0, trade_art::kLeaf);
    scroll_ = add_child(std::make_unique<PickMenuScrollContainer>("Scroll"));
    scroll_->set_h_scroll_enabled(false);
    list_ = scroll_->add_child(std::make_unique<StackedList>());
    empty_notice_ = label("EmptyNotice", kHeaderHeight, trade_art::kInk);
    empty_notice_->set_align(HorizontalAlignment::Center);
    resized.connect(this, [this] {
        const Vector2 size = get_size();
        // The labels start at x 8, so 16 less width leaves the same margin on the right.
        for (LabelControl* l : {funds_, total_, discount_}) l->set_size({size.x - 16.0, kLineHeight});
        scroll_->set_position({0.0, kHeaderHeight});
        scroll_->set_size({size.x, size.y - kHeaderHeight});
        empty_notice_->set_size({size.x, size.y - kHeaderHeight});
    });
}

void ShopTotal::_ready() {
    Control::_ready();
    if (controller) controller->items_updated.connect(this, [this] { on_items_updated(); });
}

std::string ShopTotal::discount_text(double factor) {
    if (factor >= 1.0) return "";
    // Rounded, not cut: for 0.9 the product comes out just under 10, and truncation would show 9.
    const long percent = std::lround((1.0 - factor) * 100.0);
    return std::to_string(percent) + "% " + tr(kDiscountKey);
}

std::vector<ShopTotalRow*> ShopTotal::get_rows() const {
    std::vector<ShopTotalRow*> rows;
    for (Node* child : list_->get_children()) {
        // Dropped rows stay children until their deferred deletion. Counting them would let an
        // item that is put back at once match its dying row and get no new one.
        if (auto* row = dynamic_cast<ShopTotalRow*>(child); row && !row->is_queued_for_deletion()) rows.push_back(row);
    }
    return rows;
}

void ShopTotal::update_labels() {
    // Without a controller the page shows zero sums and the empty notice; without a Storyline the
    // factor is 1.0 and the discount is hidden.
    funds_->set_text(TranslationServer::translate(kFundsKey, {GameUtils::format_total(controller ? controller->coins : 0)}));
    total_->set_text(TranslationServer::translate(kTotalKey, {GameUtils::format_total(controller ? controller->total : 0)}));
    const Storyline* story = singleton<Storyline>();
    const std::string discount = discount_text(story ? story->current_day_prices_modifier : 1.0);
    discount_->set_text(discount);
    discount_->set_visible(!discount.empty());
    empty_notice_->set_text(tr(kEmptyKey));
    empty_notice_->set_visible(!controller || controller->items.empty());
}

ShopTotalRow* ShopTotal::add_row(const std::string& item_id, int count) {
    auto* row = list_->add_child(std::make_unique<ShopTotalRow>(item_id));
    row->set_count(count);
    row->removed.connect(this, [this](const std::string& id, int n) {
        // Swiping over the rows must not take pieces out.
        if (scroll_->swiping || !controller) return;
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->click();
        controller->remove_item(id, n);
    });
    return row;
}

void ShopTotal::refresh() {
    // Freed at once, unlike in drop_row(), so the rows added below do not share the list with old
    // ones.
    for (ShopTotalRow* row : get_rows()) row->free();
    update_labels();
    if (controller) {
        for (const auto& [id, count] : controller->items) add_row(id, count);
    }
    list_->restack();
}

void ShopTotal::drop_row(ShopTotalRow* row) {
    // Read anew for each drop, so a row already queued in the same update is not offered the
    // focus.
    const std::vector<ShopTotalRow*> rows = get_rows();
    const auto it = std::find(rows.begin(), rows.end(), row);
    // The focus is handed on before the row is hidden. A sole remaining row has no neighbour to
    // pass it to.
    if (row->has_focus() && rows.size() > 1) {
        // The first passes the focus down, any other up.
        ShopTotalRow* next = it == rows.begin() ? *(it + 1) : *(it - 1);
        next->grab_button_focus();
    }
    // Deferred, as the update may stem from this row's own press, whose handler still uses the row
    // after emit_amount(). Hiding it takes it out of sight meanwhile.
    row->queue_free();
    row->hide();
}

void ShopTotal::on_items_updated() {
    if (!controller) return;
    std::vector<ShopTotalRow*> rows = get_rows();
    for (ShopTotalRow* row : rows) {
        const int count = controller->count_of(row->item_id);
        if (count == 0) {
            row->set_count(0);
            drop_row(row);
        } else {
            row->set_count(count);
        }
    }
    for (const auto& entry : controller->items) {
        const std::string& id = entry.first;
        // Compares with the rows found at the start. New rows go to the end, so the order may
        // differ from the one refresh() gives.
        const bool has_row = std::any_of(rows.begin(), rows.end(), [&id](const ShopTotalRow* r) { return r->item_id == id; });
        if (!has_row) add_row(id, entry.second);
    }
    list_->restack();
    update_labels();
}

// Scrolls back to the top on a change to any tab, not just the cart's.
void ShopTotal::on_tab_changed(int /*index*/) { scroll_->set_v_scroll(0.0); }

}  // namespace qm
