/*
 * Lays out the catalogue and ties its parts to one shared cart controller. Tab changes, the popup
 * showing and the autofocus timer all end in on_tab_changed(), which tells every page the open tab
 * and decides what stands beside the book. Changes of the cart come back through items_updated and
 * rewrite the two summary lines.
 */
#include "UI/ShopMenu.h"

#include "UI/PopupControl.h"
#include "UI/ShopController.h"
#include "UI/ShopHousePreview.h"
#include "UI/ShopList.h"
#include "UI/ShopTotal.h"
#include "UI/TradeArt.h"
#include "UI/UiTabContainer.h"
#include "Utils/GameUtils.h"
#include "engine/core/Timer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TabContainer.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
constexpr double kPadding = 24.0;
constexpr double kBookWidth = 600.0;
// 24 + 600 + 16 = 640, which leaves 960 - 640 - 24 = 296 for the side column's width.
constexpr double kSideLeft = kPadding + kBookWidth + 16.0;
constexpr double kSideWidth = ShopMenu::kWidth - kSideLeft - kPadding;
}  // namespace

ShopMenu::ShopMenu(PopupControl* popup) : Panel("ShopMenu"), popup_(popup) {
    set_custom_minimum_size({kWidth, kHeight});
    set_size({kWidth, kHeight});
    controller_ = add_child(std::make_unique<ShopController>());
    tabs_ = add_child(std::make_unique<UiTabContainer>("Tabs"));
    tabs_->set_position({kPadding, kPadding});
    tabs_->set_size({kBookWidth, kHeight - 2.0 * kPadding});
    // Types run from 1 and tabs from 0, so type 5 sits on tab 4, which is kHousesTab. The cart
    // page must be added after the lists to land on kCartTab, and the titles follow the same
    // order.
    for (int type = 1; type <= kLists; ++type) {
        lists_[type - 1] = tabs_->tabs()->add_child(std::make_unique<ShopList>(controller_, type, type - 1));
    }
    total_ = tabs_->tabs()->add_child(std::make_unique<ShopTotal>(controller_));
    for (int tab = 0; tab < static_cast<int>(kTabTitles.size()); ++tab) tabs_->tabs()->set_tab_title(tab, kTabTitles[tab]);
    // The book's pages fill the tab set.
    tabs_->tabs()->set_size(tabs_->get_size());
    preview_ = add_child(std::make_unique<ShopHousePreview>(controller_));
    preview_->set_position({kSideLeft, kPadding + 40.0});
    auto label = [this](const char* node, double y) {
        auto* l = add_child(std::make_unique<LabelControl>(node));
        l->set_translate(false);
        l->set_font_size(20);
        l->set_font_color(trade_art::kInk);
        l->set_position({kSideLeft, y});
        l->set_size({kSideWidth, 30.0});
        l->set_mouse_filter(MouseFilter::Ignore);
        return l;
    };
    summary_funds_ = label("SummaryFunds", kPadding + 48.0);
    summary_total_ = label("SummaryTotal", kPadding + 80.0);
    autofocus_timer_ = add_child(std::make_unique<Timer>("AutofocusTimer", kAutofocusSeconds, true));
}

void ShopMenu::_ready() {
    Panel::_ready();
    tabs_->tabs()->tab_changed.connect(this, [this](int index) { on_tab_changed(index); });
    // The preview learns the focused house only through this signal, so the house list must emit
    // it even when its first row is focused by code.
    lists_[kHousesTab]->focus_changed.connect(preview_, [this](const std::string& id) { preview_->on_focus_changed(id); });
    controller_->items_updated.connect(this, [this] { update_summary(); });
    // Without a popup nothing here calls refresh(), and the owner has to.
    if (popup_) popup_->shown.connect(this, [this] { refresh(); });
    autofocus_timer_->timeout.connect(this, [this] { on_tab_changed(tabs_->tabs()->get_current_tab()); });
}

void ShopMenu::refresh() {
    preview_->refresh();
    const int current = tabs_->tabs()->get_current_tab();
    // The lists must know the open tab before they rebuild, as refresh() focuses a first row only
    // where the two match. The later on_tab_changed() then works on the new rows.
    for (ShopList* list : lists_) list->on_tab_changed(current);
    for (ShopList* list : lists_) list->refresh();
    total_->refresh();
    on_tab_changed(current);
    autofocus_timer_->start();
}

void ShopMenu::on_tab_changed(int index) {
    for (ShopList* list : lists_) list->on_tab_changed(index);
    total_->on_tab_changed(index);
    const bool houses = index == kHousesTab;
    // Only hides: on the houses tab the preview is driven by the house list's focus_changed
    // instead.
    if (!houses) preview_->hide();
    summary_funds_->set_visible(!houses && index != kCartTab);
    summary_total_->set_visible(!houses && index != kCartTab);
    update_summary();
}

void ShopMenu::update_summary() {
    summary_funds_->set_text(TranslationServer::translate(ShopTotal::kFundsKey, {GameUtils::format_total(controller_->coins)}));
    summary_total_->set_text(TranslationServer::translate(ShopTotal::kTotalKey, {GameUtils::format_total(controller_->total)}));
}

}  // namespace qm
