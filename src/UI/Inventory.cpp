/*
 * Runs one grid of item cells, either the player's own or a store linked to it, from opening and
 * drawing to dragging, using, moving and saving the items. The contents manager owns the stacks;
 * cells only draw them and report presses, focus and drags, which `connect_cell` routes to the
 * handlers here. Most changes to the contents end in `ui_refresh`, which pages and redraws while
 * the grid is open. `active`, `flying_` and the cooldown timers decide what input counts at a
 * given moment. `drag_item` and `focus_item` are copies of rows, so they have to be dropped once
 * their item is gone.
 */
#include "UI/Inventory.h"

#include <algorithm>

#include "Actor/Player.h"
#include "Data/ItemsDb.h"
#include "UI/Clock.h"
#include "UI/GameEventsBar.h"
#include "UI/InventoryArea1.h"
#include "UI/InventoryCell.h"
#include "UI/PagingManager.h"
#include "UI/Settings.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/SFXPlayerNode.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/gui/Gui.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureButton.h"
#include "engine/gui/TextureRect.h"
#include "engine/input/InputCodes.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputEventMouseMotion.h"
#include "engine/input/InputEventScreenTouch.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TranslationServer.h"
#include "Utils/RecordReader.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "engine/core/Json.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/core/ValueText.h"
#include "engine/input/Input.h"

namespace qm {

namespace {

// The result 0 stands for "no basket" and is also what an empty cell gives. The two basket methods
// therefore turn 0 away before they search, or a request for it would match the empty cells.
int basket_of(const Value& row) {
    if (!row.is_object() || !row.contains("info")) return 0;
    return static_cast<int>(record::get_int(row["info"], "basket", 0, 0, 1 << 20));
}

}  // namespace

Inventory::Inventory() : Node2D("Inventory") {
    // Saves name it by its scene even where its owner builds it in place.
    set_scene_file(kSceneName);
    add_to_group(SaveState::kPersistGroup);
    // The children are built here and not in `_ready`, because `set_size` and `init_with_contents`
    // reach into `contents_` and may be called before the grid enters the tree.
    build_scene();
}

// The tweens' callbacks and the `before_input` handler hold pointers to this grid or its cells.
// The Gui is shared and lives on, so it has to let go of the handler here.
Inventory::~Inventory() {
    if (tween_) tween_->kill();
    if (controls_tween_) controls_tween_->kill();
    Gui::get().before_input.disconnect_target(this);
}

void Inventory::build_scene() {
    const auto skin = TextureCache::instance().get(InventoryCell::kSkinSheet);
    // Frames lie side by side in the sheet, so frame 2 starts at x = 2 * `kControlSize`. Without
    // the sheet the region is empty and the controls are still built, just with no picture.
    auto skin_frame = [&](int frame) {
        return skin ? TextureRegion(skin, {frame * kControlSize, 0.0, kControlSize, kControlSize}) : TextureRegion();
    };
    inventory_position_ = add_child(std::make_unique<Node2D>("InventoryPosition"));
    grid_ = add_child(std::make_unique<Control>("Grid"));
    grid_->set_mouse_filter(MouseFilter::Ignore);
    grid_->set_position(kContainerGridOffset);
    // A first cell exists from the start. `_ready` counts it, so for a size of 20 it makes 19
    // more.
    grid_->add_child(std::make_unique<InventoryCell>());
    contents_ = add_child(std::make_unique<InventoryContentsManager>());
    contents_->capacity = size_;
    // Listeners connect to the grid and not to its manager, so the manager's signal is passed on
    // as the grid's own.
    contents_->content_updated.connect(this, [this] { content_updated.emit(contents_); });

    paging_ = add_child(std::make_unique<Control>("Paging"));
    paging_->set_mouse_filter(MouseFilter::Ignore);
    auto make_button = [&](Node* parent, const char* name, int frame) {
        auto* b = parent->add_child(std::make_unique<TextureButton>(name));
        b->set_normal_texture(skin_frame(frame));
        b->set_size({kControlSize, kControlSize});
        b->set_pivot_offset({kControlSize / 2.0, kControlSize / 2.0});
        b->set_focus_mode(FocusMode::All);
        return b;
    };
    up_ = make_button(paging_, "Up", 0);
    down_ = make_button(paging_, "Down", 1);
    page_label_ = paging_->add_child(std::make_unique<LabelControl>("Label"));
    page_label_->set_font_size(InventoryCell::kCountFontSize);
    page_label_->set_align(HorizontalAlignment::Center);
    page_label_->set_font_color(InventoryCell::kCountColor);
    page_label_->set_outline(1, InventoryCell::kCountOutline);
    page_label_->set_mouse_filter(MouseFilter::Ignore);
    paging_manager_ = add_child(std::make_unique<PagingManager>());
    clock_ = add_child(std::make_unique<Clock>());
    push_all_button_ = make_button(this, "PushAllButton", 2);
    area1_ = add_child(std::make_unique<InventoryArea1>("Area1"));
    area10_ = add_child(std::make_unique<InventoryArea1>("Area10"));
    // Picture and pivot go to the area's sprite, since that is what fades and pops, while the area
    // itself keeps its full size to catch drops. The pivot in the middle makes the sprite grow
    // from its centre.
    for (auto [area, frame] : {std::pair{area1_, 3}, std::pair{area10_, 4}}) {
        area->set_size({kControlSize, kControlSize});
        area->get_sprite()->set_texture(skin_frame(frame));
        area->get_sprite()->set_size({kControlSize, kControlSize});
        area->get_sprite()->set_pivot_offset({kControlSize / 2.0, kControlSize / 2.0});
    }
    set_grid_offset(kContainerGridOffset);

    // These timers are only asked whether they have stopped. The first holds back presses and
    // reopening, the second keeps a grid just opened from closing, and the third measures whether
    // a drag was quick enough to be a flick.
    interact_cooldown_ = add_child(std::make_unique<Timer>("InteractCooldown", kInteractCooldownSeconds, true));
    close_cooldown_ = add_child(std::make_unique<Timer>("CloseCooldown", kCloseCooldownSeconds, true));
    flick_timer_ = add_child(std::make_unique<Timer>("FlickTimer", kFlickSeconds, true));
    auto make_sound = [this](const char* name, const char* file) {
        auto* sound = add_child(std::make_unique<AudioStreamPlayer>(name));
        sound->load_stream(file);
        sound->set_bus("SFX");
        return sound;
    };
    open_sound_ = make_sound("OpenSound", kOpenSound);
    eating_sound_ = make_sound("EatingSound", kEatingSound);
    auto make_particles = [this](const char* name, int amount) {
        auto* p = add_child(std::make_unique<CPUParticles2D>(name));
        // Nothing may burst when the grid is built; `on_cell_consume` places the particles and
        // calls `restart` for each burst.
        p->set_emitting(false);
        p->set_one_shot(true);
        p->set_amount(amount);
        p->set_lifetime(0.6);
        p->set_direction({0.0, -1.0});
        p->set_spread(70.0);
        p->set_initial_velocity(40.0);
        p->set_gravity({0.0, 120.0});
        p->set_z_index(1);
        return p;
    };
    confetti_ = make_particles("ConfettiParticles", 24);
    eating_particles_ = make_particles("EatingParticles", 10);
}

// Lays out every control from the grid's corner, so a new offset moves them all together. It runs
// once while building, with the container's offset, and again in `_ready` for the player's grid.
void Inventory::set_grid_offset(const Vector2& offset) {
    grid_->set_position(offset);
    // The controls are placed for two full rows even if the grid shows fewer cells, so they don't
    // shift when its size changes.
    const double rows_height = 2.0 * InventoryCell::kCellSize + kSeparation;
    const double right = offset.x + kColumns * InventoryCell::kCellSize + (kColumns - 1) * kSeparation + kControlsGap;
    paging_->set_position({right, offset.y});
    up_->set_position({0.0, 0.0});
    // The button's lower edge meets the lower edge of the second row.
    down_->set_position({0.0, rows_height - kControlSize});
    page_label_->set_scale({InventoryCell::kCountScale, InventoryCell::kCountScale});
    page_label_->set_position({-2.0, kControlSize});
    // The label is drawn scaled, so its size is divided by the scale to cover the space between
    // the buttons on screen: 20 units at a scale of 0.5 need a size of 40.
    page_label_->set_size(Vector2{kControlSize + 4.0, rows_height - 2.0 * kControlSize} / InventoryCell::kCountScale);
    // The clock on the left of the grid, push-all right of the paging buttons, the drop zones
    // under the grid.
    clock_->set_position({offset.x - kControlsGap - kControlSize / 2.0, offset.y + kControlSize / 2.0});
    // Centred on the height of the rows: with rows 40 high and a button of 16, (40 - 16) / 2
    // leaves 12 above and below.
    push_all_button_->set_position({right + kControlSize + kControlsGap, offset.y + (rows_height - kControlSize) / 2.0});
    area1_->set_position({offset.x, offset.y + rows_height + kControlsGap});
    area10_->set_position({offset.x + kControlSize + kControlsGap, offset.y + rows_height + kControlsGap});
}

void Inventory::register_scene() {
    // The constructor sets this same name as the scene file, so the two have to change together.
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Inventory>(); }, true);
}

// Fills the contents from `initial_contents`, brings the cells up to `size_` and connects them.
// The grid stays hidden until `ui_show`.
void Inventory::_ready() {
    set_z_index(kDrawOrder);
    hide();
    contents_->init_with_contents(initial_contents, size_);
    for (int i = static_cast<int>(get_cells().size()); i < size_; ++i) make_cell();
    // The connecting is done in a loop of its own because the cell made in `build_scene` needs it
    // as much as those just added.
    for (InventoryCell* cell : get_cells()) connect_cell(cell);
    clock_->set_visible(player_inventory);
    push_all_button_->set_visible(!player_inventory);
    area1_->hide();
    area10_->hide();
    if (player_inventory) set_grid_offset(kBackpackGridOffset);
    // `show_controls` sets the starting scale itself but fades from whatever alpha it finds, so
    // the first opening needs these at 0.
    for (CanvasItem* c : {static_cast<CanvasItem*>(paging_), static_cast<CanvasItem*>(clock_), static_cast<CanvasItem*>(push_all_button_)})
        c->set_modulate({1, 1, 1, 0});
    push_all_button_->focus_entered.connect(this, [] {
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->focus();
    });
    push_all_button_->pressed.connect(this, [this] {
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->click();
        push_all.emit();
    });
    // The dropped value is ignored: `on_area_dropped` works from `drag_item`, which
    // `on_start_drag` has filled.
    area1_->dropped.connect(this, [this](const Value&) { on_area_dropped(area1_, kOneUnit); });
    area10_->dropped.connect(this, [this](const Value&) { on_area_dropped(area10_, kTenUnits); });
    // This hook sees input ahead of the focused control, which the drop keys and the flick depend
    // on. The destructor disconnects it.
    Gui::get().before_input.connect(this, [this](InputEvent& event) { before_gui_input(event); });
    paging_manager_->update_current_page();
    redraw_cells();
}

// --- cells ---

std::vector<InventoryCell*> Inventory::get_cells() const {
    // The order of the grid's children is the order of the cells: position i in this list shows
    // row i of the contents, as `redraw_cells` relies on. Children of another type are skipped.
    std::vector<InventoryCell*> out;
    out.reserve(grid_->get_child_count());
    for (size_t i = 0; i < grid_->get_child_count(); ++i) {
        if (auto* cell = dynamic_cast<InventoryCell*>(grid_->get_child(i))) out.push_back(cell);
    }
    return out;
}

BaseButton* Inventory::get_up() const { return up_; }

BaseButton* Inventory::get_down() const { return down_; }

// Makes a cell at the folded spot from which cells fly out. The marker and the grid are siblings,
// so the grid's position is subtracted: a marker at (0, 0) and a grid at (-40, -60) give (40, 60).
// The caller still has to connect the cell.
InventoryCell* Inventory::make_cell() {
    auto* cell = grid_->add_child(std::make_unique<InventoryCell>());
    cell->set_position(inventory_position_->get_position() - grid_->get_position());
    return cell;
}

// Must run once per cell, since a second call would make each handler run twice.
void Inventory::connect_cell(InventoryCell* cell) {
    // The flags are read when the cell asks, so a mode switched on later takes effect without
    // connecting again.
    cell->consumption_allowed = [this] { return !consume_disabled && !select_mode; };
    cell->pressed.connect(this, [this, cell] { on_cell_pressed(cell); });
    cell->focus_entered.connect(this, [this, cell] { on_cell_focus(cell); });
    cell->consume.connect(this, [this, cell] { on_cell_consume(cell); });
    cell->start_drag.connect(this, [this, cell](int) { on_start_drag(cell); });
    cell->stop_drag.connect(this, [this](int) {
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->focus();
        // The end of a drag forgets the item, so a drop zone that reads `drag_item` has to get its
        // drop before this runs.
        drag_item = Value();
    });
    // A swap within the grid is carried out here, while a move between two grids is only passed on
    // as a signal with both indices.
    cell->swap_items.connect(this, [this](int from, int to) { on_swap_items(from, to); });
    cell->transfer_items.connect(this, [this](int from, int to) { transfer_items.emit(from, to); });
}

Rect2 Inventory::get_rows_screen_rect() const {
    const double step = InventoryCell::kCellSize + kSeparation;
    // Each step includes the gap after a cell, so the last gap is taken off: five cells of 20 with
    // gaps of 2 give 5 * 22 - 2 = 108.
    const Rect2 rows({}, {kColumns * step - kSeparation, 2.0 * step - kSeparation});
    return Control::bounding_box(grid_->get_screen_transform(), rows);
}

// The index counts visible cells from the start of the page, not cells of the whole grid. With
// five columns, index 7 lands in column 2 of row 1.
Vector2 Inventory::cell_place(int shown_index) const {
    const double step = InventoryCell::kCellSize + kSeparation;
    return {(shown_index % kColumns) * step, (shown_index / kColumns) * step};
}

void Inventory::place_cells() {
    // During a flight the tween owns the positions. `fly_out` calls this again when it ends, which
    // settles whatever changed in between.
    if (!active || flying_) return;
    int shown = 0;
    for (InventoryCell* cell : get_cells()) {
        if (cell->is_visible()) cell->set_position(cell_place(shown++));
    }
}

Vector2 Inventory::get_grid_rect_size() const {
    const double step = InventoryCell::kCellSize + kSeparation;
    // The size covers one page at most, and a part-filled row counts in full: with five columns, 7
    // cells give (7 + 4) / 5 = 2 rows.
    const int shown = std::min(size_, PagingManager::max_per_page);
    const int rows = (shown + kColumns - 1) / kColumns;
    return {std::min(shown, kColumns) * step - kSeparation, rows * step - kSeparation};
}

Value Inventory::row_of(int index) const {
    // An index outside the limit gives a null value, which callers catch with `is_object`. The
    // limit is `kMaxCells` and not `size_`, so the manager's list needs an entry for every
    // possible place, empty ones included.
    if (index < 0 || index >= kMaxCells) return Value();
    return contents_->get_used_items()[static_cast<size_t>(index)];
}

// Copies the state of the contents into the cells, row i into cell i. Cells on other pages are
// updated too, so turning a page finds them up to date.
void Inventory::redraw_cells() {
    const std::vector<Value> rows = contents_->get_used_items();
    const std::vector<InventoryCell*> cells = get_cells();
    // Created at the first cell that needs it, so a redraw without newly filled cells starts no
    // tween.
    std::shared_ptr<Tween> pop;
    for (size_t i = 0; i < cells.size(); ++i) {
        InventoryCell* cell = cells[i];
        const Value& row = rows[i];
        if (!row.is_object()) {
            cell->can_consume = false;
            cell->set_frame(InventoryCell::kEmptyFrame);
            cell->set_count_text("");
            continue;
        }
        const Value& info = row["info"];
        // Asked before the new frame and count are written below, while the cell still has its old
        // state. `dirty` forces the same pop for a cell that was not empty.
        if (cell->is_empty() || cell->dirty) {
            // A newly filled cell pops its icon and fades its count in.
            if (!pop) {
                pop = Tween::create(this);
                pop->set_parallel();
            }
            TextureRect* icon = cell->get_item();
            icon->set_scale({kFoldedScale, kFoldedScale});
            pop->tween_property(icon->scale_property(), Vector2{1.0, 1.0}, kFlySeconds)
                .set_trans(TransitionType::Back)
                .set_ease(EaseType::Out);
            cell->get_label()->set_modulate({1, 1, 1, 0});
            pop->tween_property(CanvasProperties::modulate_alpha(cell->get_label()), 1.0, kFlySeconds)
                .set_trans(TransitionType::Back)
                .set_ease(EaseType::Out);
            cell->dirty = false;
        }
        cell->can_consume = record::get_bool(info, "consumable", false);
        cell->set_frame(static_cast<int>(record::get_int(info, "frame", 0, 0, 1 << 12)));
        cell->set_count_text(std::to_string(row.value("count", 0)));
    }
    if (!player_inventory) {
        // The last column leads right to push-all.
        for (size_t i = kColumns - 1; i < cells.size(); i += kColumns) {
            cells[i]->set_focus_neighbor(Side::Right, push_all_button_);
            // The way back from push-all leads to one cell, so the first cell of the last column
            // takes it and the following ones find it taken.
            if (!push_all_button_->get_focus_neighbor(Side::Left)) push_all_button_->set_focus_neighbor(Side::Left, cells[i]);
        }
    }
}

// --- the window ---

bool Inventory::drop_zones_shown() const {
    const GameUtils* utils = singleton<GameUtils>();
    // The zones send units to the linked grid, so without a link there is nowhere for a drop to
    // go.
    return player_inventory && utils && utils->is_mobile && paging_manager_->dest_focus.get();
}

// `flying_` stays set until the tween's finished handler has run, so the grid counts as animating
// up to that point.
bool Inventory::is_animating() const { return (tween_ && tween_->is_running()) || flying_; }

// Unfolds or folds everything around the cells. Any earlier run is killed first, or two tweens
// would pull at the same properties when the grid is opened and closed in quick succession.
void Inventory::show_controls(bool shown) {
    if (controls_tween_) controls_tween_->kill();
    controls_tween_ = Tween::create(this);
    controls_tween_->set_parallel();
    // On opening the controls wait for the cells to start; on closing they go at once.
    const double delay = shown ? kControlsDelay : 0.0;
    const Vector2 folded{kFoldedScale, kFoldedScale};
    const Vector2 full{1.0, 1.0};
    for (Control* control : {paging_, static_cast<Control*>(push_all_button_)}) {
        control->set_pivot_offset(control->get_size() / 2.0);
        control->set_scale(shown ? folded : full);
        controls_tween_->tween_property(control->scale_property(), shown ? full : folded, kFlySeconds).set_delay(delay);
        controls_tween_->tween_property(CanvasProperties::modulate_alpha(control), shown ? 1.0 : 0.0, kFadeSeconds)
            .set_delay(delay);
    }
    clock_->set_scale(shown ? folded : full);
    controls_tween_->tween_property(CanvasProperties::scale(clock_), shown ? full : folded, kFlySeconds).set_delay(delay);
    controls_tween_->tween_property(CanvasProperties::modulate_alpha(clock_), shown ? 1.0 : 0.0, kFadeSeconds)
        .set_delay(delay);
    const bool zones = drop_zones_shown();
    // Visibility is decided on opening only. On closing, zones already visible still fade, even if
    // the link to the other grid has gone in the meantime.
    if (shown) {
        area1_->set_visible(zones);
        area10_->set_visible(zones);
    }
    for (InventoryArea1* area : {area1_, area10_}) {
        if (!area->is_visible()) continue;
        area->get_sprite()->set_modulate({1, 1, 1, shown ? 0.0 : 1.0});
        controls_tween_->tween_property(CanvasProperties::modulate_alpha(area->get_sprite()), shown ? 1.0 : 0.0, kFadeSeconds)
            .set_delay(delay);
    }
}

// Sends the visible cells from the folded spot to their places, one after another: the third cell
// waits 2 * `kFlyStagger`.
void Inventory::fly_out() {
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    tween_->set_parallel();
    // Keeps `place_cells` from snapping cells to their places while the tween moves them.
    flying_ = true;
    const Vector2 start = inventory_position_->get_position() - grid_->get_position();
    int shown = 0;
    for (InventoryCell* cell : get_cells()) {
        if (!cell->is_visible()) continue;
        const double delay = kFlyStagger * shown;
        const Vector2 to = cell_place(shown++);
        // The starting state is set right away, because a cell whose tween is still waiting would
        // otherwise stand at its old place in full view.
        cell->set_position(start);
        cell->set_scale({kFoldedScale, kFoldedScale});
        cell->set_modulate({1, 1, 1, 0});
        tween_->tween_property(cell->scale_property(), Vector2{1, 1}, kFlySeconds)
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::Out)
            .set_delay(delay);
        tween_->tween_property(CanvasProperties::modulate_alpha(cell), 1.0, kFadeSeconds).set_delay(delay);
        tween_->tween_method<Vector2>([cell](const Vector2& p) { cell->set_position(p); }, start, to, kFlySeconds)
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::Out)
            .set_delay(delay);
    }
    tween_->finished.connect(this, [this] {
        // Cleared first, as `place_cells` does nothing while the flag is set.
        flying_ = false;
        place_cells();
    });
    show_controls(true);
}

// Folds the cells from wherever they are now, so closing in the middle of an opening flight
// doesn't make them jump.
void Inventory::fly_in() {
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    tween_->set_parallel();
    flying_ = true;
    const Vector2 start = inventory_position_->get_position() - grid_->get_position();
    for (InventoryCell* cell : get_cells()) {
        if (!cell->is_visible()) continue;
        tween_->tween_property(cell->scale_property(), Vector2{kFoldedScale, kFoldedScale}, kFlySeconds);
        tween_->tween_property(CanvasProperties::modulate_alpha(cell), 0.0, kFadeSeconds);
        tween_->tween_method<Vector2>([cell](const Vector2& p) { cell->set_position(p); }, cell->get_position(), start,
                                      kFlySeconds);
    }
    tween_->finished.connect(this, [this] {
        flying_ = false;
        // Hiding waits for the end of the flight, or the folding would not be seen. The test
        // leaves the grid visible if it has become active again.
        if (!active) hide();
    });
    show_controls(false);
}

// Opens the grid unless it is open already, is cooling down, or another menu holds the screen. A
// menu entry with this grid's own name doesn't count as another.
void Inventory::ui_show() {
    GameUtils* utils = singleton<GameUtils>();
    if (active || !interact_cooldown_->is_stopped()) return;
    if (utils && !utils->get_menu_active().empty() && utils->get_menu_active() != kMenuName) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->popup();
    active = true;
    show();
    // Comes after `active` is set, since a closed grid is not redrawn, and before the visible
    // cells are asked for, since it brings the page up to date.
    ui_refresh();
    if (utils) utils->set_menu_active(kMenuName);
    const std::vector<InventoryCell*> shown = paging_manager_->get_visible_cells();
    if (!shown.empty()) shown.front()->grab_focus();
    fly_out();
    interact_cooldown_->start();
    // `ui_hide` refuses until this has run out.
    close_cooldown_->start();
    opened.emit();
}

void Inventory::ui_hide() {
    if (!active || !close_cooldown_->is_stopped()) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->popdown();
    active = false;
    select_mode = false;
    GameUtils* utils = singleton<GameUtils>();
    // The entry is cleared only if it is this grid's own, so a menu that has taken over keeps its
    // claim.
    if (utils && utils->get_menu_active() == kMenuName) utils->set_menu_active("");
    for (InventoryCell* cell : get_cells()) {
        // Stops a use in progress and gives up the focus, so that keys don't reach a cell of a
        // closed grid.
        cell->stop_consuming();
        if (cell->has_focus()) cell->release_focus();
    }
    fly_in();
    // `ui_show` checks this timer, so the press that closed the grid can't open it again at once.
    interact_cooldown_->start();
    hidden.emit();
}

void Inventory::ui_toggle() {
    // Asked here as well because `ui_hide` looks only at the close timer.
    if (!interact_cooldown_->is_stopped()) return;
    if (active) {
        ui_hide();
    } else {
        ui_show();
    }
}

// Call after any change to the contents. A closed grid skips the drawing, which `ui_show` makes up
// for, but `refreshed` is emitted either way.
void Inventory::ui_refresh() {
    if (active) {
        paging_manager_->update_current_page();
        redraw_cells();
    }
    refreshed.emit();
}

void Inventory::enable_select_mode() {
    // While this is set, cells can't be consumed and focusing one no longer changes `focus_item`.
    // `ui_hide` ends the mode.
    select_mode = true;
    clear_focus();
}

void Inventory::disable_construction() {
    // Also stops the drop keys and the flick. Unlike `select_mode`, this flag is left alone by
    // `ui_hide`.
    construction_disabled = true;
    clear_focus();
}

void Inventory::connect_focus_group(Inventory* dest) { paging_manager_->connect_focus_group(dest); }

void Inventory::disconnect_focus_group(Inventory* dest) {
    paging_manager_->clear_focus_groups();
    paging_manager_->disconnect_focus_group(dest);
}

Inventory* Inventory::get_focus_group() const { return paging_manager_->dest_focus.get(); }

// --- the player's hands on the grid ---

void Inventory::play_pitched(AudioStreamPlayer* sound) {
    // A fresh pitch for each play keeps repeated uses from sounding the same.
    sound->set_pitch_scale(Random::global().randf_range(kPitchMin, kPitchMax));
    sound->play();
}

// The description appears in every mode, but the item is offered for use in the world only outside
// select mode and with construction enabled. An empty cell gives a null `focus_item`, which tells
// listeners that nothing is held.
void Inventory::on_cell_focus(InventoryCell* cell) {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->focus();
    const Value row = row_of(cell->get_index());
    if (row.is_object()) {
        if (GameEventsBar* bar = singleton<GameEventsBar>()) bar->show_description(GameUtils::item_description(row["info"]), 0);
    }
    if (select_mode || construction_disabled) return;
    focus_item = row;
    cell_focus_changed.emit(focus_item);
    // A press that arrives before this runs out is ignored by `on_cell_pressed`, so gaining the
    // focus doesn't at once count as a choice.
    interact_cooldown_->start();
}

void Inventory::on_cell_pressed(InventoryCell* cell) {
    if (!active || !interact_cooldown_->is_stopped()) return;
    const Value row = row_of(cell->get_index());
    if (!row.is_object()) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->click();
    cell_click.emit(row);
}

// Decides how much leaves: one unit for a last unit or with `ui_inventory_1` held, up to
// `kTenUnits` with `ui_inventory_10`, otherwise the whole stack. With both keys held, the single
// unit wins.
void Inventory::throw_out(const Value& item) {
    const std::string id = item.value("id", "");
    // The stack as it is now: planting by drag may have used some since the drag began.
    const int stack = get_item_count(id);
    if (stack < 1) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->drop();
    const Input& input = Input::get();
    if (stack == 1 || input.is_action_pressed("ui_inventory_1")) {
        drop_item(id);
    } else if (input.is_action_pressed("ui_inventory_10")) {
        drop_item_stack(id, std::min(stack, kTenUnits));
    } else {
        drop_item_stack(id, stack);
    }
}

void Inventory::on_start_drag(InventoryCell* cell) {
    const auto sheet = TextureCache::instance().get(InventoryCell::kItemsSheet);
    const GameUtils* utils = singleton<GameUtils>();
    const Settings* settings = singleton<Settings>();
    const double zoom = settings ? settings->get_real("camera_zoom") : Settings::zoom_default;
    const double scale = InventoryCell::preview_scale(utils && utils->is_mobile, zoom);
    auto preview = std::make_unique<TextureRect>("Preview");
    preview->set_texture(cell->get_item()->get_texture());
    preview->set_size({InventoryCell::kIconSize, InventoryCell::kIconSize});
    preview->set_scale({scale, scale});
    preview->set_pivot_offset({InventoryCell::kIconSize / 2.0, InventoryCell::kIconSize / 2.0});
    // The offset is from the pointer: centred sideways, and raised by half a scaled cell so the
    // pointer doesn't cover the icon. An icon of 16, a cell of 20 and a scale of 2 give (-8, -8 -
    // 20) = (-8, -28).
    preview->set_position(Vector2{-InventoryCell::kIconSize / 2.0, -InventoryCell::kIconSize / 2.0 - InventoryCell::kCellSize / 2.0 * scale});
    // Taken before the move below, which leaves `preview` empty. `remove_item` uses it to pulse
    // the icon under the pointer.
    cell->preview = preview.get();
    cell->set_drag_preview(std::move(preview));
    if (!construction_disabled && !select_mode) {
        // Start point and timer serve the flick, which `before_gui_input` accepts under the same
        // two conditions.
        drag_start_ = grid_->get_local_mouse_position();
        flick_timer_->start();
    }
    drag_item = row_of(cell->get_index());
    // The index is added to the copy so that `remove_item` can find the cell, and with it the
    // preview, while the drag lasts.
    if (drag_item.is_object()) drag_item["inventory_position"] = cell->get_index();
    clear_focus();
}

void Inventory::animate_cell_preview(const std::string& id, Control* preview) {
    if (!preview) return;
    auto pulse = Tween::create(preview);
    // Read before the preview is shrunk, as this is the scale to return to: from 3 it drops to 0.5
    // and springs back to 3.
    const Vector2 full = preview->get_scale();
    preview->set_scale(full * (1.0 / 6.0));
    pulse->tween_property(preview->scale_property(), full, kFlySeconds * 2.0).set_trans(TransitionType::Back).set_ease(EaseType::Out);
    // The caller has taken the units already, so a count of 0 means the dragged stack is used up.
    if (get_item_count(id) < 1) preview->hide();
}

void Inventory::on_swap_items(int from, int to) {
    contents_->swap_items(from, to);
    // The focused cell may hold another item after the swap, so the remembered one is dropped.
    clear_focus();
    ui_refresh();
}

// Uses one unit. The effect is applied first and the unit removed afterwards, so an expansion that
// can't be applied returns early and is kept.
void Inventory::on_cell_consume(InventoryCell* cell) {
    if (consume_disabled || select_mode) return;
    // A copy, which is still needed for the colour and the signal after the last unit has gone and
    // the cell is empty.
    const Value row = row_of(cell->get_index());
    if (!row.is_object() || !record::get_bool(row["info"], "consumable", false)) return;
    const std::string id = row.value("id", "");
    SceneTree* tree = get_tree();
    interact_cooldown_->start();
    const bool festive = ItemsDb::is_festive_consumable(id);
    if (id == ItemIds::backpack_expansion_id) {
        auto* player = dynamic_cast<Player*>(tree ? tree->get_first_node_in_group(kPlayerGroup) : nullptr);
        // The expansion grows the player's grid even when it is used from a store; without a
        // player it grows this one.
        Inventory* pack = player ? player->get_inventory() : this;
        if (pack->get_size() >= kMaxCells) {
            // Full grown already: the expansion stays.
            if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->error();
            return;
        }
        // Growing only adds cells, so `cell` stays valid when `pack` is this very grid.
        pack->set_size(pack->get_size() + 1);
        play_pitched(open_sound_);
    } else if (id == ItemIds::chest_expansion_id) {
        Node* chest = tree ? tree->get_first_node_in_group(kChestGroup) : nullptr;
        auto* store = chest ? dynamic_cast<Inventory*>(chest->get_node(kChestInventoryPath)) : nullptr;
        // With no store to be found, or one that is full grown, the error sounds and the item
        // stays.
        if (!store || store->get_size() >= kMaxCells) {
            if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->error();
            return;
        }
        store->set_size(store->get_size() + 1);
        play_pitched(open_sound_);
    } else if (festive) {
        play_pitched(open_sound_);
    } else {
        play_pitched(eating_sound_);
    }
    remove_item(id, 1);
    const Vector2 centre = cell->get_global_position() + Vector2{InventoryCell::kCellSize, InventoryCell::kCellSize} / 2.0;
    if (festive) {
        confetti_->set_global_position(centre);
        confetti_->restart();
        GameUtils* utils = singleton<GameUtils>();
        auto* player = dynamic_cast<Node2D*>(tree ? tree->get_first_node_in_group(kPlayerGroup) : nullptr);
        if (utils && player) {
            for (const std::string& reward : ItemsDb::get_festive_rewards(id)) {
                // A reward is an id with an optional count after a colon: "x:3" gives three, "x"
                // gives one. A count of 0 or text that is no number is raised to one.
                const auto colon = reward.find(':');
                const std::string item = reward.substr(0, colon);
                int count = 1;
                if (colon != std::string::npos) count = std::max(1, std::atoi(reward.c_str() + colon + 1));
                utils->drop_item_delayed(item,
                                         GameUtils::randv_in_circle(player->get_global_position() + kFestiveDropAbove, kFestiveDropRadius),
                                         count, kFestivePickupDelay);
            }
        }
    } else {
        eating_particles_->set_global_position(centre);
        // A colour text that can't be parsed falls back to white.
        eating_particles_->set_color(Color::from_html(record::get_string(row["info"], "color", "#ffffff")).value_or(Color{1.0, 1.0, 1.0, 1.0}));
        eating_particles_->restart();
    }
    cell_consume.emit(row);
}

// Sends a fixed amount of the dragged item to the linked grid.
void Inventory::on_area_dropped(InventoryArea1* area, int amount) {
    Inventory* linked = paging_manager_->dest_focus.get();
    if (!drag_item.is_object() || !linked) return;
    const std::string id = drag_item.value("id", "");
    // Units may have been used up since the drag began, so the current count decides and not the
    // copy in `drag_item`.
    if (get_item_count(id) < 1) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->click();
    transfer_item(id, linked, amount);
    TextureRect* sprite = area->get_sprite();
    sprite->set_scale({kFoldedScale, kFoldedScale});
    sprite->set_modulate({1, 1, 1, 0});
    auto pop = Tween::create(this);
    pop->set_parallel();
    pop->tween_property(sprite->scale_property(), Vector2{1, 1}, kFlySeconds);
    pop->tween_property(CanvasProperties::modulate_alpha(sprite), 1.0, kFlySeconds);
}

// Handles what has to come before the focused cell or the drag system: the drop keys and the
// flick.
void Inventory::before_gui_input(InputEvent& event) {
    if (!active || !is_inside_tree()) return;
    // The drop keys throw the focused item out before the focused cell takes "ui_select" as a
    // press.
    if ((event.is_action_pressed("ui_inventory_drop") || event.is_action_pressed("ui_select")) && !construction_disabled &&
        interact_cooldown_->is_stopped()) {
        auto* focused = dynamic_cast<InventoryCell*>(Gui::get().get_focus_owner());
        // Other grids may listen to the same signal, so each acts only on a cell of its own. An
        // empty cell throws nothing out but still takes the event.
        if (focused && focused->get_parent() == grid_) {
            const Value row = row_of(focused->get_index());
            if (row.is_object()) throw_out(row);
            event.set_handled();
            return;
        }
    }
    // A flick: released quickly well above where the drag began.
    const auto* button = dynamic_cast<const InputEventMouseButton*>(&event);
    const auto* touch = dynamic_cast<const InputEventScreenTouch*>(&event);
    const bool released = (button && !button->is_pressed() && button->get_button_index() == MOUSE_BUTTON_LEFT) ||
                          (touch && !touch->is_pressed());
    if (released && !construction_disabled && !select_mode && drag_item.is_object()) {
        const Vector2 now = grid_->get_local_mouse_position();
        // y grows downwards, so the difference is positive for an upward move: from 100 to 40 is a
        // rise of 60. A timer still running means the release was quick.
        if (drag_start_.y - now.y > kFlickRise && !flick_timer_->is_stopped()) {
            // `throw_out` takes a reference, and removing the last unit clears `drag_item` through
            // `forget_if_gone`. The copy keeps the argument intact.
            const Value item = drag_item;
            throw_out(item);
            // Without this the release would also end the drag as an ordinary drop on whatever
            // lies under the pointer.
            Gui::get().cancel_drag();
            drag_item = Value();
            event.set_handled();
        }
    }
}

void Inventory::_input(InputEvent& event) {
    if (!active) return;
    if (const auto* motion = dynamic_cast<const InputEventMouseMotion*>(&event)) {
        if (motion->get_button_mask() != 0 && drag_item.is_object()) {
            // Emitted for every movement with a button down, so a listener can act along the path
            // of the drag.
            item_drag.emit(drag_item);
        } else if (motion->get_button_mask() == 0 && !Gui::get().is_dragging()) {
            // No button is down and no drag is running, so an item left over from a drag that
            // ended without notice is forgotten.
            drag_item = Value();
        }
    }
}

void Inventory::_unhandled_input(InputEvent& event) {
    if (!active) return;
    // A click that no control took closes the grid.
    if ((event.is_action_pressed("ui_click") || event.is_action_pressed("ui_rclick")) && interact_cooldown_->is_stopped()) {
        const Input& input = Input::get();
        // With one of the amount keys held, a click that missed the cells leaves the grid open.
        if (input.is_action_pressed("ui_inventory_1") || input.is_action_pressed("ui_inventory_10")) return;
        ui_hide();
    }
}

void Inventory::_process(double /*delta*/) {}

// --- size and contents ---

void Inventory::set_size(int cells) {
    const int old = size_;
    // The size is kept from 1 to `kMaxCells`, so a request for 0 gives one cell.
    size_ = std::clamp(cells, 1, kMaxCells);
    contents_->capacity = size_;
    // Cells past a smaller size go, and what they held with them.
    contents_->drop_cells_from(size_);
    // Before the grid is in the tree only the numbers change; `_ready` makes the cells.
    if (!is_inside_tree()) return;
    std::vector<InventoryCell*> existing = get_cells();
    for (size_t i = static_cast<size_t>(size_); i < existing.size(); ++i) existing[i]->free();
    std::shared_ptr<Tween> pop;
    // The number of new cells; it is negative after shrinking, so the loop doesn't run. From 20 to
    // 22 it makes two, the second appearing `kFlyStagger` later.
    for (int k = 0; k < size_ - old; ++k) {
        InventoryCell* cell = make_cell();
        connect_cell(cell);
        cell->set_modulate({1, 1, 1, 0});
        cell->set_scale({kFoldedScale, kFoldedScale});
        if (!pop) {
            pop = Tween::create(this);
            pop->set_parallel();
        }
        pop->tween_property(cell->scale_property(), Vector2{1, 1}, kFlySeconds)
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::Out)
            .set_delay(kFlyStagger * k);
        pop->tween_property(CanvasProperties::modulate_alpha(cell), 1.0, kFadeSeconds)
            .set_trans(TransitionType::Quad)
            .set_ease(EaseType::Out)
            .set_delay(kFlyStagger * k);
    }
    // `ui_refresh` updates the page only while the grid is open, so a closed grid needs this call
    // of its own.
    paging_manager_->update_current_page();
    ui_refresh();
}

void Inventory::init_with_contents(const Contents& contents) {
    // Kept as well as loaded, because `_ready` fills the manager from this field and would
    // otherwise replace contents given earlier.
    initial_contents = contents;
    contents_->init_with_contents(contents, size_);
    ui_refresh();
}

// True as soon as one more unit fits, which doesn't promise room for a larger count.
// `transfer_item` asks `room_for` itself for that reason.
bool Inventory::can_fit_item(const std::string& id) const { return contents_->room_for(id) > 0; }

int Inventory::get_item_count_by_basket(int basket) const {
    if (basket == 0) return 0;
    int total = 0;
    for (const Value& row : contents_->get_used_items()) {
        if (basket_of(row) == basket) total += row.value("count", 0);
    }
    return total;
}

bool Inventory::add_item(const std::string& id, int count) {
    if (!can_fit_item(id)) return false;
    // The start of the view can lie past the end once the grid has shrunk: 30 with a size of 20
    // becomes 19.
    const bool added = contents_->add_item(id, count, std::clamp(view_start_, 0, size_ - 1));
    ui_refresh();
    return added;
}

bool Inventory::add_item_at(const std::string& id, int count, int index) {
    if (!can_fit_item(id)) return false;
    const bool added = contents_->add_item_at(id, count, index);
    ui_refresh();
    return added;
}

void Inventory::clear_focus() {
    // Forgets the item only. The keyboard focus stays on its cell, and listeners get a null value.
    focus_item = Value();
    cell_focus_changed.emit(focus_item);
}

// Has to run after the removal, as it goes by the count that is left. While units remain, the drag
// and the focus carry on.
void Inventory::forget_if_gone(const std::string& id) {
    if (contents_->get_item_count(id) > 0) return;
    drag_item = Value();
    if (!focus_item.is_null()) clear_focus();
}

// Removes the units, then brings drag, focus and cells into line. The preview is pulsed before
// `forget_if_gone`, which may clear the `drag_item` it depends on.
bool Inventory::remove_item(const std::string& id, int count) {
    const bool removed = contents_->remove_item(id, count);
    // A stack used while it is dragged (planting by drag) pulses its preview.
    if (drag_item.is_object()) {
        const int dragged = drag_item.value("inventory_position", -1);
        const std::vector<InventoryCell*> cells = get_cells();
        // The grid may have shrunk during the drag, so the index noted at its start is checked
        // against the cells there are now.
        if (dragged >= 0 && dragged < static_cast<int>(cells.size())) {
            animate_cell_preview(drag_item.value("id", ""), cells[static_cast<size_t>(dragged)]->preview.get());
        }
    }
    forget_if_gone(id);
    ui_refresh();
    return removed;
}

// Takes everything asked for or nothing. The first pass only plans: for 5 units from stacks of 3
// and 4 it notes 3 and 2, while stacks of 3 and 1 reach just 4 and the method returns false with
// nothing removed.
bool Inventory::remove_item_by_basket(int basket, int count) {
    if (basket == 0 || count < 1) return false;
    std::vector<std::pair<std::string, int>> takings;
    int gathered = 0;
    for (const Value& row : contents_->get_used_items()) {
        if (gathered >= count) break;
        if (basket_of(row) != basket) continue;
        const int take = std::min(row.value("count", 0), count - gathered);
        takings.emplace_back(row.value("id", ""), take);
        gathered += take;
    }
    if (gathered != count) return false;
    for (const auto& [id, take] : takings) {
        // Goes straight to the manager, so the cells are redrawn once at the end and not for each
        // stack.
        contents_->remove_item(id, take);
        forget_if_gone(id);
    }
    ui_refresh();
    return true;
}

// Moves units of an item to another grid and returns whether any moved. The amount starts at
// everything held and is cut by the keys or `force_count`, then by the room on the other side: 25
// held with room for 4 moves 4.
bool Inventory::transfer_item(const std::string& id, Inventory* dest, int force_count) {
    if (!dest || dest == this) return false;
    int amount = contents_->get_item_count(id);
    const Input& input = Input::get();
    if (input.is_action_pressed("ui_inventory_1") || force_count == kOneUnit) amount = std::min(amount, kOneUnit);
    if (input.is_action_pressed("ui_inventory_10") || force_count == kTenUnits) amount = std::min(amount, kTenUnits);
    // Only what the other side takes leaves this one.
    amount = std::min(amount, dest->room_for(id));
    // Added there before it is removed here, so a refusal leaves this grid as it was.
    if (amount < 1 || !dest->add_item(id, amount)) return false;
    return remove_item(id, amount);
}

void Inventory::swap_transfer_item(int from, int to, Inventory* dest) {
    // The indices are checked against `kMaxCells`, the limit for both grids, and not against
    // either grid's present size.
    if (!dest || dest == this || from < 0 || to < 0 || from >= kMaxCells || to >= kMaxCells) return;
    const std::string mine = get_item_at(from);
    const std::string theirs = dest->get_item_at(to);
    const int my_count = get_item_count(mine);
    const int their_count = dest->get_item_count(theirs);
    // The same item on both sides is merged, not swapped. If a full stack were 100, dragging 70
    // onto 50 would move 50 and leave 20 behind.
    if (!mine.empty() && mine == theirs) {
        // A merge fills the target's stack; what passes a full stack stays in the dragged one.
        const int moved = std::min(my_count, kMaxStack - their_count);
        if (moved > 0) {
            contents_->remove_item(mine, moved);
            dest->contents_->add_item_at(theirs, moved, to);
        }
    } else {
        contents_->remove_item(mine, my_count);
        dest->contents_->remove_item(theirs, their_count);
        // Both cells are empty now, so each stack lands in exactly the cell it was dropped on,
        // or merges into its own stack held elsewhere on that side. When such a merge would
        // pass a full stack, nothing moves: both go back where they were.
        if (contents_->room_for(theirs) < their_count || dest->contents_->room_for(mine) < my_count) {
            contents_->add_item_at(mine, my_count, from);
            dest->contents_->add_item_at(theirs, their_count, to);
        } else {
            contents_->add_item_at(theirs, their_count, from);
            dest->contents_->add_item_at(mine, my_count, to);
        }
    }
    // The managers were changed directly, so both grids have to do here what `remove_item` would
    // have done: forget items that are gone and redraw.
    forget_if_gone(mine);
    dest->forget_if_gone(theirs);
    ui_refresh();
    dest->ui_refresh();
}

void Inventory::push_all_items(Inventory* dest) {
    if (!dest || dest == this) return;
    for (int i = 0; i < size_; ++i) {
        const std::string id = get_item_at(i);
        if (id.empty()) continue;
        // Moves as much of each item as the other side has room for; the rest stays here.
        const int amount = std::min(get_item_count(id), dest->room_for(id));
        // A refused item is skipped and the next one tried, since another may still fit into a
        // stack it already has there.
        if (amount < 1 || !dest->contents_->add_item(id, amount, 0)) continue;
        contents_->remove_item(id, amount);
        forget_if_gone(id);
    }
    ui_refresh();
    dest->ui_refresh();
}

void Inventory::drop_item(const std::string& id) {
    // The signal follows a successful removal only, so listeners can't put an item into the world
    // that is still in the grid.
    if (remove_item(id, 1)) cell_drop.emit(id);
}

void Inventory::drop_item_stack(const std::string& id, int count) {
    if (count >= 1 && remove_item(id, count)) cell_drop_stack.emit(id, count);
}

// Empties the grid and returns its worth; crediting the sum is up to the caller. The prices are
// added up first, while the rows still exist: 3 units at 2.5 add 7.5.
double Inventory::sell_contents() {
    double total = 0.0;
    for (const Value& row : contents_->get_used_items()) {
        if (!row.is_object()) continue;
        const int count = row.value("count", 0);
        total += count * record::get_real(row["info"], "sell", 0.0, 0.0, 1e12);
    }
    // Ids the content database does not know are worth nothing but go as well.
    for (int i = 0; i < kMaxCells; ++i) {
        // Works from the id in the cell and not from the row, which is how items that added
        // nothing to the sum are reached too.
        const std::string id = get_item_at(i);
        if (!id.empty()) {
            contents_->remove_item(id, contents_->get_item_count(id));
            forget_if_gone(id);
        }
    }
    ui_refresh();
    return total;
}

// --- saving ---

Value Inventory::persist_save() const {
    Value out = record::header(*this);
    out["global_position"] = ValueText::from_vector2(get_global_position());
    // Always written, but `persist_load` takes it over only when `persist_size` is set.
    out["size"] = size_;
    out["contents_manager_contents"] = contents_->contents_record();
    // The order is a record of its own, and `restore` needs it together with the contents to put
    // the stacks back in their places.
    out["contents_manager_order"] = contents_->order_record();
    return out;
}

void Inventory::persist_load(const Value& data) {
    if (!data.is_object()) return;
    if (persist_size && data.contains("size") && data["size"].is_number()) {
        const double saved = data["size"].get<double>();
        // Compared as a double before the cast, because converting a number too large for an int
        // is undefined: 1e300 gives `kMaxCells`, -5 gives 1 and 12.7 gives 12.
        size_ = saved >= kMaxCells ? kMaxCells : saved <= 1.0 ? 1 : static_cast<int>(saved);
        contents_->capacity = size_;
    }
    // Stands in for a key the record lacks, so `restore` gets a null value in its place.
    const Value none;
    contents_->restore(data.contains("contents_manager_contents") ? data["contents_manager_contents"] : none,
                       data.contains("contents_manager_order") ? data["contents_manager_order"] : none, size_);
    // A living grid takes the restored size at once, without the pop-in.
    if (is_inside_tree()) {
        std::vector<InventoryCell*> cells = get_cells();
        for (size_t i = static_cast<size_t>(size_); i < cells.size(); ++i) cells[i]->free();
        // `cells` still has the count from before, so this adds just the missing ones, and none if
        // cells were freed above.
        for (int i = static_cast<int>(cells.size()); i < size_; ++i) connect_cell(make_cell());
        paging_manager_->update_current_page();
    }
}

}  // namespace qm
