/*
 * Scrolls an Inventory grid by whole rows and keeps its focus links in step with what is visible.
 * Buttons, wheel and page actions lead to show_page(), which sets the cells' visibility, moves the
 * view and rebuilds the links. A grid can also be joined to another one above it, whose
 * page_changed signal makes this one link again. The manager must be a direct child of its
 * Inventory; under another parent its methods do nothing or return plain defaults.
 */
#include "UI/PagingManager.h"

#include <algorithm>
#include <string>

#include "UI/Inventory.h"
#include "UI/InventoryCell.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/BaseButton.h"
#include "engine/gui/Gui.h"
#include "engine/gui/LabelControl.h"
#include "engine/input/InputCodes.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputEventMouseButton.h"

namespace qm {

namespace {

void focus_cue() {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->focus();
}

}  // namespace

PagingManager::PagingManager() : Node("PagingManager") {
    debounce_timer_ = add_child(std::make_unique<Timer>("DebounceTimer", kDebounceSeconds, true));
}

Inventory* PagingManager::inventory() const { return dynamic_cast<Inventory*>(get_parent()); }

void PagingManager::_ready() {
    Inventory* inv = inventory();
    if (!inv) return;
    inv->get_up()->pressed.connect(this, [this] { _on_Up_pressed(); });
    inv->get_down()->pressed.connect(this, [this] { _on_Down_pressed(); });
    for (BaseButton* b : {inv->get_up(), inv->get_down()}) {
        b->focus_entered.connect(this, [this] { _on_paging_focus_entered(); });
        b->button_down.connect(this, [] { focus_cue(); });
    }
}

bool PagingManager::has_paging() const {
    const Inventory* inv = inventory();
    return inv && inv->get_size() > max_per_page;
}

int PagingManager::get_columns_count() const { return Inventory::kColumns; }

// Counts rows, rounding up, less one, because a page step is one row while the last page still
// shows two. With 5 columns, 12 slots make 3 rows and so 2 pages. This rests on a page being two
// rows tall, so change it together with max_per_page.
int PagingManager::get_max_pages() const {
    const Inventory* inv = inventory();
    if (!inv) return 1;
    const int columns = get_columns_count();
    return std::max(1, (inv->get_size() + columns - 1) / columns - 1);
}

std::vector<InventoryCell*> PagingManager::get_visible_cells() const {
    std::vector<InventoryCell*> out;
    if (const Inventory* inv = inventory()) {
        for (InventoryCell* cell : inv->get_cells()) {
            if (cell->is_visible()) out.push_back(cell);
        }
    }
    return out;
}

std::vector<InventoryCell*> PagingManager::get_top_cells() const {
    std::vector<InventoryCell*> shown = get_visible_cells();
    const size_t n = std::min(shown.size(), static_cast<size_t>(get_columns_count()));
    return {shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Takes the last cells shown, not the last row. With 5 columns and 8 visible cells it returns
// cells 3 to 7, which span two rows.
std::vector<InventoryCell*> PagingManager::get_bottom_cells() const {
    std::vector<InventoryCell*> shown = get_visible_cells();
    const size_t n = std::min(shown.size(), static_cast<size_t>(get_columns_count()));
    return {shown.end() - static_cast<std::ptrdiff_t>(n), shown.end()};
}

// Pages count from 1 and are not clamped here; the button handlers check the range first. A grid
// that fits on one page hides the paging controls and starts its view at 0.
void PagingManager::show_page(int page) {
    Inventory* inv = inventory();
    if (!inv) return;
    const std::vector<InventoryCell*> cells = inv->get_cells();
    if (!has_paging()) {
        for (size_t i = 0; i < cells.size(); ++i) cells[i]->set_visible(static_cast<int>(i) < inv->get_size());
        inv->get_paging()->hide();
        inv->set_view_start(0);
        inv->place_cells();
        return;
    }
    inv->get_paging()->show();
    const int columns = get_columns_count();
    const int first = columns * (page - 1);
    std::shared_ptr<Tween> tween;
    int popped = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int index = static_cast<int>(i);
        // With 5 columns, 10 cells a page and 12 slots, page 2 starts at 5 and shows cells 5 to
        // 11.
        const bool shown = index >= first && index < first + max_per_page && index < inv->get_size();
        InventoryCell* cell = cells[i];
        // Cells that were already visible stay still, so a step of one row animates only the new
        // row. An inactive inventory changes without animation.
        if (shown && !cell->is_visible() && inv->active) {
            // A cell scrolled into view pops in.
            if (!tween) {
                tween = Tween::create(cell);
                tween->set_parallel();
            }
            cell->set_scale({kPopStartScale, kPopStartScale});
            cell->set_modulate({1.0, 1.0, 1.0, 0.0});
            // The count rises after use, so the first new cell starts at once and each later one
            // waits one stagger more.
            const double delay = kPopStagger * popped++;
            tween->tween_property(cell->scale_property(), Vector2{1.0, 1.0}, kPopSeconds)
                .set_trans(TransitionType::Back)
                .set_ease(EaseType::Out)
                .set_delay(delay);
            tween->tween_property(CanvasProperties::modulate(cell), Color{1.0, 1.0, 1.0, 1.0}, kFadeSeconds)
                .set_trans(TransitionType::Quad)
                .set_ease(EaseType::Out)
                .set_delay(delay);
        }
        // Must follow the test above, which needs the cell's old visibility.
        cell->set_visible(shown);
    }
    // Sent after the visibility is settled, since a joined grid links to the cells visible at that
    // moment. current_page still holds the old page while listeners run.
    if (page != current_page) page_changed.emit();
    current_page = page;
    inv->set_view_start(first);
    inv->place_cells();
    rebuild_links();
    inv->get_page_label()->set_text(std::to_string(current_page) + "/" + std::to_string(get_max_pages()));
}

void PagingManager::_on_Up_pressed() {
    if (current_page > 1) show_page(current_page - 1);
}

void PagingManager::_on_Down_pressed() {
    if (current_page < get_max_pages()) show_page(current_page + 1);
}

void PagingManager::_on_paging_focus_entered() {
    // Moving onto a paging button drops the inventory's focused item, if it has one.
    if (Inventory* inv = inventory(); inv && !inv->focus_item.is_null()) inv->clear_focus();
    focus_cue();
}

bool PagingManager::focus_is_here() const {
    const Inventory* inv = inventory();
    const Control* focus = Gui::get().get_focus_owner();
    if (!inv || !focus) return false;
    return inv->get_grid()->is_ancestor_of(focus) || inv->get_paging()->is_ancestor_of(focus);
}

// Acts only while the inventory is active, holds the focus and the debounce timer is at rest, so a
// fast wheel does not race through the pages. At the first or last page the event is still used
// up, though the page stays.
void PagingManager::_input(InputEvent& event) {
    const Inventory* inv = inventory();
    if (!inv || !has_paging() || !inv->active || !focus_is_here() || !debounce_timer_->is_stopped()) return;
    const auto* wheel = dynamic_cast<const InputEventMouseButton*>(&event);
    const bool wheel_up = wheel && wheel->is_pressed() && wheel->get_button_index() == MOUSE_BUTTON_WHEEL_UP;
    const bool wheel_down = wheel && wheel->is_pressed() && wheel->get_button_index() == MOUSE_BUTTON_WHEEL_DOWN;
    if (wheel_up || event.is_action_pressed("ui_pg_up")) {
        // Focus moves to the button before the page turns, so it does not rest on a cell that is
        // about to be hidden.
        inv->get_up()->grab_focus();
        _on_Up_pressed();
    } else if (wheel_down || event.is_action_pressed("ui_pg_down")) {
        inv->get_down()->grab_focus();
        _on_Down_pressed();
    } else {
        return;
    }
    focus_cue();
    debounce_timer_->start();
    event.set_handled();
}

void PagingManager::clear_focus_groups() {
    Inventory* inv = inventory();
    if (!inv) return;
    // Goes through hidden cells too, so one that scrolled away keeps no old link. The other grid
    // is reached through dest_focus, so clear before that is reset.
    for (Inventory* grid : {inv, dest_focus.get()}) {
        if (!grid) continue;
        for (InventoryCell* cell : grid->get_cells()) {
            cell->set_focus_neighbor(Side::Top, nullptr);
            cell->set_focus_neighbor(Side::Bottom, nullptr);
        }
    }
}

void PagingManager::rebuild_links() {
    Inventory* inv = inventory();
    if (!inv) return;
    if (Inventory* other = dest_focus.get()) {
        clear_focus_groups();
        const std::vector<InventoryCell*> top = get_top_cells();
        const std::vector<InventoryCell*> bottom = other->get_paging_manager()->get_bottom_cells();
        if (!top.empty() && !bottom.empty()) {
            // Links column to column, and surplus cells share the last partner: with 5 cells here
            // and 3 above, ours go to 0, 1, 2, 2, 2.
            for (size_t i = 0; i < top.size(); ++i) top[i]->set_focus_neighbor(Side::Top, bottom[std::min(i, bottom.size() - 1)]);
            for (size_t i = 0; i < bottom.size(); ++i) bottom[i]->set_focus_neighbor(Side::Bottom, top[std::min(i, top.size() - 1)]);
        }
    }
    if (!has_paging()) return;
    BaseButton* up = inv->get_up();
    BaseButton* down = inv->get_down();
    // An empty right neighbour marks a button as not yet paired in the loop below, so both are
    // reset first.
    up->set_focus_neighbor(Side::Right, nullptr);
    down->set_focus_neighbor(Side::Right, nullptr);
    const int columns = get_columns_count();
    for (InventoryCell* cell : get_visible_cells()) {
        if (cell->get_index() % columns != 0) continue;
        // The side is chosen before the button is paired. The first visible row therefore gets Up
        // and the second gets Down; further rows would also lead left to Down, which keeps its
        // first partner.
        cell->set_focus_neighbor(Side::Left, up->get_focus_neighbor(Side::Right) ? down : up);
        if (!up->get_focus_neighbor(Side::Right)) {
            up->set_focus_neighbor(Side::Right, cell);
        } else if (!down->get_focus_neighbor(Side::Right)) {
            down->set_focus_neighbor(Side::Right, cell);
        }
    }
}

void PagingManager::connect_focus_group(Inventory* dest) {
    // Dropping the old connection first also keeps a repeated call with the same grid from
    // rebuilding twice per page change.
    if (Inventory* old = dest_focus.get()) old->get_paging_manager()->page_changed.disconnect_target(this);
    dest_focus = dest;
    if (dest) dest->get_paging_manager()->page_changed.connect(this, [this] { rebuild_links(); });
    rebuild_links();
}

void PagingManager::disconnect_focus_group(Inventory* dest) {
    if (dest) dest->get_paging_manager()->page_changed.disconnect_target(this);
    dest_focus = nullptr;
}

}  // namespace qm
