/*
 * Lays out child pages under a row of tabs and shows one page at a time. A tab's number is its
 * place in the list from pages(), which is built anew on each call, so tabs follow the children
 * without any bookkeeping. Clicks and the next and previous calls go through set_current_tab,
 * while show_current brings the pages' visibility into line with current_. Drawing, hit testing
 * and the minimum width share get_tab_rect, so they agree on where each tab lies.
 */
#include "engine/gui/TabContainer.h"

#include <cmath>

#include "engine/input/InputEventMouseButton.h"
#include "engine/text/TextDrawer.h"
#include "engine/text/TranslationServer.h"

namespace qm {

TabContainer::TabContainer(std::string name) : Container(std::move(name)) {
    set_mouse_filter(MouseFilter::Stop);
    // Translated titles change width with the language, and the tab row is part of the minimum
    // size.
    TranslationServer::locale_changed().connect(this, [this] { update_minimum_size(); });
}

std::vector<Control*> TabContainer::pages() const {
    std::vector<Control*> out;
    for (size_t i = 0; i < get_child_count(); ++i) {
        auto* c = Control::of(get_child(i));
        // Children on their way out are skipped, so the tabs after them move down by one number.
        if (c && !c->is_queued_for_deletion() && !is_leaving(c)) out.push_back(c);
    }
    return out;
}

Control* TabContainer::get_tab_control(int tab) const {
    const std::vector<Control*> p = pages();
    return tab >= 0 && tab < static_cast<int>(p.size()) ? p[static_cast<size_t>(tab)] : nullptr;
}

void TabContainer::set_current_tab(int tab) {
    if (!get_tab_control(tab) || tab == current_) return;
    current_ = tab;
    // The pages are switched before the signal, so a listener already finds the new page visible.
    show_current();
    tab_changed.emit(current_);
}

void TabContainer::select_next_tab() {
    const int n = get_tab_count();
    if (n > 0) set_current_tab((current_ + 1) % n);
}

void TabContainer::select_previous_tab() {
    const int n = get_tab_count();
    // Adding n - 1 avoids a negative remainder: from tab 0 of 3 this gives 2.
    if (n > 0) set_current_tab((current_ + n - 1) % n);
}

void TabContainer::set_tab_title(int tab, std::string key) {
    if (Control* c = get_tab_control(tab)) {
        c->set_meta(kTitleMeta, std::move(key));
        update_minimum_size();
    }
}

std::string TabContainer::get_tab_title(int tab) const {
    const Control* c = get_tab_control(tab);
    if (!c) return "";
    const Value title = c->get_meta(kTitleMeta);
    // The page's name also goes through the translation, so it can serve as a key itself.
    return tr(title.is_string() ? title.get<std::string>() : c->get_name());
}

double TabContainer::header_height() const {
    const StyleBox& box = stylebox("tab_active");
    // A fixed sample is measured instead of the titles, so the row keeps its height whatever they
    // say.
    return std::ceil(TextLayout::measure(theme_font(), "Ay").y + 2 * box.get_content_margin());
}

// Adds up the widths of the tabs before it: after tabs of 40 and 60, the third starts at 100. A
// number out of range gives an empty rectangle.
Rect2 TabContainer::get_tab_rect(int tab) const {
    const double pad = stylebox("tab_active").get_content_margin();
    double x = 0.0;
    for (int i = 0; i < get_tab_count(); ++i) {
        const double w = std::ceil(TextLayout::measure(theme_font(), get_tab_title(i)).x + 2 * pad);
        if (i == tab) return {x, 0, w, header_height()};
        x += w;
    }
    return {};
}

Vector2 TabContainer::get_minimum_size() const {
    const StyleBox& panel = stylebox("panel");
    Vector2 page;
    // Hidden pages count too, so changing tabs does not change the minimum size.
    for (const Control* c : pages()) {
        const Vector2 m = c->get_combined_minimum_size();
        page = {std::max(page.x, m.x), std::max(page.y, m.y)};
    }
    const double m = 2 * panel.get_content_margin();
    const int n = get_tab_count();
    // The right edge of the last tab is the width of the whole row.
    const double row = n > 0 ? get_tab_rect(n - 1).end().x : 0.0;
    return {std::max(page.x + m, row), page.y + m + header_height()};
}

void TabContainer::show_current() {
    const std::vector<Control*> p = pages();
    // If the last of three pages goes while current, current_ drops from 2 to 1; with no pages it
    // is 0. This correction does not emit tab_changed.
    if (current_ >= static_cast<int>(p.size())) current_ = std::max(0, static_cast<int>(p.size()) - 1);
    for (size_t i = 0; i < p.size(); ++i) p[i]->set_visible(static_cast<int>(i) == current_);
}

void TabContainer::child_layout_changed() {
    // Visibility is settled before the base class responds to the changed children.
    show_current();
    Container::child_layout_changed();
}

void TabContainer::layout_children() {
    // Also when the pages were added before the container entered the tree.
    show_current();
    const double top = header_height();
    const Rect2 body = stylebox("panel").content_rect(Rect2(0, top, get_size().x, std::max(0.0, get_size().y - top)));
    // Hidden pages are fitted as well, so each already has its place when its tab is chosen.
    for (Control* c : pages()) fit_child_in_rect(c, body);
}

void TabContainer::_gui_input(InputEvent& event) {
    auto* mb = dynamic_cast<InputEventMouseButton*>(&event);
    if (!mb || mb->get_button_index() != MOUSE_BUTTON_LEFT || !mb->is_pressed()) return;
    for (int i = 0; i < get_tab_count(); ++i) {
        if (get_tab_rect(i).has_point(mb->get_position())) {
            set_current_tab(i);
            // Only a press that hits a tab is marked handled; one elsewhere in the container is
            // left as it was.
            event.set_handled();
            return;
        }
    }
}

void TabContainer::_draw(Canvas& canvas) {
    const double top = header_height();
    stylebox("panel").draw(canvas, Rect2(0, top, get_size().x, std::max(0.0, get_size().y - top)));
    TextStyle style;
    style.color = theme_color("font_color");
    for (int i = 0; i < get_tab_count(); ++i) {
        const Rect2 r = get_tab_rect(i);
        const StyleBox& box = stylebox(i == current_ ? "tab_active" : "tab_inactive");
        box.draw(canvas, r);
        const TextLayout text = TextLayout::build(theme_font(), get_tab_title(i));
        // Centres the title in its tab, then rounds down to whole pixels.
        TextDrawer::draw(canvas, text, (r.position + (r.size - text.get_size()) * 0.5).floor(), style);
    }
}

}  // namespace qm
