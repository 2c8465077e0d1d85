/*
 * A grid of item cells that unfolds from a pivot point and folds back into it, and that can be
 * linked to the backpack. ui_show() and ui_hide() are guarded by two cooldown timers and by the
 * game's single active menu name, and both animations share tween_, each killing the one before.
 * Connecting an inventory routes its clicks and drops here and joins the focus of its top cells to
 * the grid's bottom row; disconnecting undoes this.
 */
#include "UI/SlotGrid.h"

#include "UI/Inventory.h"
#include "UI/InventoryCell.h"
#include "UI/PagingManager.h"
#include "UI/SlotGridCell.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/Control.h"
#include "engine/gui/TextureRect.h"

namespace qm {

// At least one column, because cell_place() divides by the count.
SlotGrid::SlotGrid(std::string name, int columns, const Vector2& pivot)
    : Node2D(std::move(name)), pivot_position(pivot), columns_(columns < 1 ? 1 : columns) {
    set_z_index(kDrawOrder);
    grid_ = add_child(std::make_unique<Control>("Grid"));
    grid_->set_mouse_filter(MouseFilter::Ignore);
    interact_cooldown_ = add_child(std::make_unique<Timer>("InteractCooldown", kInteractCooldownSeconds, true));
    close_cooldown_ = add_child(std::make_unique<Timer>("CloseCooldown", kCloseCooldownSeconds, true));
    hide();
}

SlotGrid::~SlotGrid() {
    // The animation calls back into the cells through raw pointers, so it must not outlive them.
    if (tween_) tween_->kill();
}

// Add cells before _ready(), which connects only the cells it finds. The index given by this order
// is the one the focus and press handlers receive.
SlotGridCell* SlotGrid::add_cell(const std::string& name) {
    auto* cell = grid_->add_child(std::make_unique<SlotGridCell>(name));
    const int index = static_cast<int>(cells_.size());
    cells_.push_back(cell);
    cell->set_position(cell_place(index));
    return cell;
}

void SlotGrid::_ready() {
    for (size_t i = 0; i < cells_.size(); ++i) {
        SlotGridCell* cell = cells_[i];
        const int index = static_cast<int>(i);
        cell->cell_drop.connect(this, [this](int from) { on_cell_drop(from); });
        cell->focus_entered.connect(this, [this, index] {
            // While the cooldown runs after opening or closing, focus and presses are ignored, so
            // the input that opened the grid does not also act on a cell.
            if (!interact_cooldown_->is_stopped()) return;
            if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->focus();
            on_cell_focused(index);
        });
        cell->pressed.connect(this, [this, index] {
            if (!interact_cooldown_->is_stopped()) return;
            if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->click();
            on_cell_pressed(index);
        });
    }
}

// Fills row by row: with 3 columns, index 4 lands in column 1 of row 1, both counted from 0.
Vector2 SlotGrid::cell_place(int placed_index) const {
    const int column = placed_index % columns_;
    const int row = placed_index / columns_;
    return {column * (SlotGridCell::kCellSize + kSeparation), row * (SlotGridCell::kCellSize + kSeparation)};
}

bool SlotGrid::is_animating() const { return tween_ && tween_->is_valid(); }

void SlotGrid::ui_show() {
    if (active || !interact_cooldown_->is_stopped()) return;
    GameUtils* utils = singleton<GameUtils>();
    // Opens only if no menu is active or the active name is this grid's own.
    if (utils && !utils->get_menu_active().empty() && utils->get_menu_active() != kMenuName) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->popup();
    active = true;
    show();
    ui_refresh();
    if (utils) utils->set_menu_active(kMenuName);
    pop_out();
    interact_cooldown_->start();
    // Holds off ui_hide(), so the same input cannot open the grid and close it again.
    close_cooldown_->start();
}

// Gives up the active menu at once, but the grid stays visible until fly_back() has finished.
void SlotGrid::ui_hide() {
    if (!active || !close_cooldown_->is_stopped()) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->popdown();
    active = false;
    GameUtils* utils = singleton<GameUtils>();
    if (utils) utils->set_menu_active("");
    for (SlotGridCell* cell : cells_) {
        // A folded cell that kept the focus would go on receiving input.
        if (cell->has_focus()) cell->release_focus();
    }
    fly_back();
    interact_cooldown_->start();
}

// Each cell starts kPopStagger after the one before it. Places follow the order of placed_cells(),
// not the index in cells_, so cells left out of it leave no gaps.
void SlotGrid::pop_out() {
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    tween_->set_parallel();
    int placed = 0;
    for (SlotGridCell* cell : placed_cells()) {
        const double delay = kPopStagger * placed;
        const Vector2 to = cell_place(placed++);
        cell->set_position(pivot_position);
        cell->set_scale({kFoldedScale, kFoldedScale});
        // Transparent from the start, since a cell waiting out its delay would otherwise show at
        // the pivot.
        cell->set_modulate({1, 1, 1, 0});
        tween_->tween_property(cell->scale_property(), Vector2{1, 1}, kPopSeconds)
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::Out)
            .set_delay(delay);
        tween_->tween_property(CanvasProperties::modulate_alpha(cell), 1.0, kFadeSeconds)
            .set_trans(TransitionType::Quad)
            .set_ease(EaseType::Out)
            .set_delay(delay);
        tween_->tween_method<Vector2>([cell](const Vector2& p) { cell->set_position(p); }, pivot_position, to, kPopSeconds)
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::Out)
            .set_delay(delay);
    }
}

// All cells leave together, without a stagger. Moves start from the current position, so closing
// halfway through the opening does not make cells jump.
void SlotGrid::fly_back() {
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    tween_->set_parallel();
    for (SlotGridCell* cell : placed_cells()) {
        tween_->tween_property(cell->scale_property(), Vector2{kFoldedScale, kFoldedScale}, kPopSeconds)
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::Out);
        tween_->tween_property(CanvasProperties::modulate_alpha(cell), 0.0, kFadeSeconds)
            .set_trans(TransitionType::Quad)
            .set_ease(EaseType::Out);
        tween_->tween_method<Vector2>([cell](const Vector2& p) { cell->set_position(p); }, cell->get_position(),
                                      pivot_position, kPopSeconds)
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::Out);
    }
    tween_->finished.connect(this, [this] {
        // The grid may have been opened again by then, and must stay visible.
        if (!active) hide();
    });
}

void SlotGrid::ui_refresh() {
    for (size_t i = 0; i < cells_.size(); ++i) refresh_cell(static_cast<int>(i));
}

// set_frame() reports whether the picture should pop. The placeholder is updated in either case,
// after the frame, because is_empty() must see the new content.
void SlotGrid::show_cell_item(SlotGridCell* cell, int frame) {
    const bool pops = cell->set_frame(frame);
    cell->show_placeholder(cell->is_empty());
    if (!pops) return;
    TextureRect* picture = cell->get_item();
    picture->set_scale({kPicturePopStartScale, kPicturePopStartScale});
    // A tween of its own on the picture, so killing tween_ for an opening or closing does not cut
    // it off.
    auto pop = Tween::create(picture);
    pop->tween_property(picture->scale_property(), Vector2{1, 1}, kPicturePopSeconds)
        .set_trans(TransitionType::Back)
        .set_ease(EaseType::Out);
}

void SlotGrid::play_error() const {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->error();
}

// --- the link to the backpack ---

void SlotGrid::connect_inventory(Inventory* dest) {
    // The old link is cut first, so connecting the same inventory twice does not double its
    // handlers.
    if (Inventory* old = connected_inventory_.get()) {
        old->cell_click.disconnect_target(this);
        old->get_paging_manager()->page_changed.disconnect_target(this);
    }
    connected_inventory_ = dest;
    if (!dest) return;
    dest->cell_click.connect(this, [this](const Value& item) { on_inventory_click(item); });
    // Building and consuming are switched off while linked, as a click on an item now belongs to
    // the grid. disconnect_inventory() switches them on again.
    dest->disable_construction();
    dest->disable_consumption();
    // Another page has other top cells, so the focus links are made anew.
    dest->get_paging_manager()->page_changed.connect(this, [this] { link_focus(); });
    link_focus();
}

void SlotGrid::disconnect_inventory() {
    Inventory* dest = connected_inventory_.get();
    // Cleared before the early return, so the grid ends up unlinked even if the inventory is
    // already gone.
    connected_inventory_ = nullptr;
    if (!dest) return;
    dest->cell_click.disconnect_target(this);
    PagingManager* paging = dest->get_paging_manager();
    paging->page_changed.disconnect_target(this);
    paging->clear_focus_groups();
    // Without this the cells would still lead the focus down into an inventory that is no longer
    // linked.
    for (SlotGridCell* cell : cells_) cell->set_focus_neighbor(Side::Bottom, nullptr);
    dest->enable_construction();
    dest->enable_consumption();
}

void SlotGrid::link_focus() {
    Inventory* dest = connected_inventory_.get();
    if (!dest) return;
    PagingManager* paging = dest->get_paging_manager();
    paging->clear_focus_groups();
    const std::vector<InventoryCell*> top = paging->get_top_cells();
    const std::vector<SlotGridCell*> bottom = bottom_row_cells();
    // Pairs the cells column by column as far as the shorter row goes: 5 top cells over 3 bottom
    // ones give 3 links, each set in both directions.
    for (size_t i = 0; i < top.size() && i < bottom.size(); ++i) {
        top[i]->set_focus_neighbor(Side::Top, bottom[i]);
        bottom[i]->set_focus_neighbor(Side::Bottom, top[i]);
    }
}

void SlotGrid::on_cell_drop(int inventory_index) {
    Inventory* dest = connected_inventory_.get();
    if (!dest) return;
    // Held as a copy, so the id stays valid even if on_item_dropped() changes that inventory slot.
    // An empty slot yields no id and the drop is ignored.
    const std::string id = dest->get_item_at(inventory_index);
    if (id.empty()) return;
    on_item_dropped(id);
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->focus();
}

}  // namespace qm
