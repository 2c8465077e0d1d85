#pragma once
#include <memory>
#include <string>
#include <vector>

#include "UI/ClosableWindow.h"
#include "UI/InventoryContentsManager.h"
#include "Utils/Persistent.h"
#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/core/WeakRef.h"

namespace qm {

class AudioStreamPlayer;
class BaseButton;
class CPUParticles2D;
class Control;
class InventoryArea1;
class InventoryCell;
class Clock;
class LabelControl;
class PagingManager;
class TextureButton;
class Timer;
class Tween;

// Every item store of the game: the player's backpack and the own store of every chest and
// container. It holds one stack per item id (its `ContentsManager`), wraps the operations on
// them with the capacity check and a redraw, moves stacks to and from another inventory,
// sells, saves and restores its contents. Its grid of cells is drawn in the world beside its
// owner: it flies out when opened, pages eight cells at a time, and lets the player focus,
// click, drag, throw out and eat items, and use the expansions.
class Inventory : public Node2D, public ClosableWindow, public Persistent {
public:
    static constexpr const char* kSceneName = "src/UI/Inventory";
    static constexpr const char* kMenuName = "Inventory";
    static constexpr int kMaxCells = InventoryContentsManager::kCells;
    static constexpr int kMaxStack = InventoryContentsManager::kMaxStack;
    static constexpr int kDefaultSize = 3;
    static constexpr double kInteractCooldownSeconds = 0.2;
    static constexpr double kCloseCooldownSeconds = 0.3;
    static constexpr double kFlickSeconds = 0.25;
    // A flick: the pointer released this far above where the drag began (world units).
    static constexpr double kFlickRise = 5.0;
    static constexpr int kColumns = 4;
    static constexpr double kSeparation = 1.0;
    static constexpr int kDrawOrder = 5;
    // The fly-out: each cell grows, fades in and moves from the start point.
    static constexpr double kFlySeconds = 0.25;
    static constexpr double kFadeSeconds = 0.15;
    static constexpr double kFlyStagger = 0.025;
    static constexpr double kFoldedScale = 0.25;
    static constexpr double kControlsDelay = 0.3;
    // Where the grid's first cell sits from the node, and its controls beside it.
    static constexpr Vector2 kBackpackGridOffset{-41.5, 12.0};
    static constexpr Vector2 kContainerGridOffset{-41.5, 0.0};
    static constexpr double kControlSize = 16.0;
    static constexpr double kControlsGap = 2.0;
    static constexpr double kPitchMin = 0.8;
    static constexpr double kPitchMax = 1.2;
    // Festive rewards scatter round a point above the player and wait before they can be taken.
    static constexpr Vector2 kFestiveDropAbove{0.0, -6.0};
    static constexpr double kFestiveDropRadius = 4.0;
    static constexpr double kFestivePickupDelay = 2.0;
    static constexpr const char* kOpenSound = "assets/sounds/player/open.wav";
    static constexpr const char* kEatingSound = "assets/sounds/player/eating.wav";
    static constexpr const char* kChestGroup = "Chest";
    static constexpr const char* kChestInventoryPath = "ChestController/Inventory";
    static constexpr const char* kPlayerGroup = "Player";
    // The forced amounts of a transfer ("ui_inventory_1", "ui_inventory_10").
    static constexpr int kOneUnit = 1;
    static constexpr int kTenUnits = 10;
    using Contents = InventoryContentsManager::Contents;

    Inventory();
    ~Inventory() override;
    static void register_scene();

    void _ready() override;
    void _process(double delta) override;
    void _input(InputEvent& event) override;
    void _unhandled_input(InputEvent& event) override;

    // --- the window ---
    bool is_open() const { return active; }
    void ui_show();
    void ui_hide();
    void ui_toggle();
    bool is_window_open() const override { return active; }
    void close_window() override { ui_hide(); }
    // Redraws the cells (when open) and emits `refreshed` either way.
    void ui_refresh();

    // --- size and contents ---
    int get_size() const { return size_; }
    // Held to 1..64.
    void set_size(int cells);
    bool persist_size = true;
    Contents initial_contents;
    // Stores the contents as `initial_contents` and adds them.
    void init_with_contents(const Contents& contents);

    // True for a held id with room left in its stack; else whether a cell is free.
    bool can_fit_item(const std::string& id) const;
    // How many units of the id fit now (0 when none).
    int room_for(const std::string& id) const { return contents_->room_for(id); }
    int get_contents_size() const { return contents_->get_size(); }
    int get_item_count(const std::string& id) const { return contents_->get_item_count(id); }
    int get_item_count_by_basket(int basket) const;
    // The id in the cell, "" for an empty one or an index past the cells.
    const std::string& get_item_at(int index) const { return contents_->get_item_at(index); }
    // Adds what fits of `count` (up to a full stack), a new stack landing from the first cell
    // of the page in view. False, with nothing changed, when none fits or the count is below 1.
    bool add_item(const std::string& id, int count = 1);
    bool add_item_at(const std::string& id, int count, int index);
    bool remove_item(const std::string& id, int count = 1);
    // All or nothing: `count` units of items of the basket, taken in cell order.
    bool remove_item_by_basket(int basket, int count);
    // Moves the stack (1 or at most 10 with the modifiers or `force_count`) into `dest`, as
    // much of it as fits there; the rest stays here.
    bool transfer_item(const std::string& id, Inventory* dest, int force_count = 0);
    // Moves or swaps this grid's cell `from` with `dest`'s cell `to`; equal ids merge, what
    // passes a full stack stays in cell `from`.
    void swap_transfer_item(int from, int to, Inventory* dest);
    // Every stack that fits goes into `dest` (new ones from its cell 0); the rest stays.
    void push_all_items(Inventory* dest);
    void drop_item(const std::string& id);
    void drop_item_stack(const std::string& id, int count);
    // Empties the store; the sum of count times "sell" of every stack.
    double sell_contents();
    std::vector<Value> get_used_items() const { return contents_->get_used_items(); }
    InventoryContentsManager* get_contents_manager() const { return contents_; }
    // Size changes add or remove cells; a growing grid pops its new cells in.

    // --- saving ---
    Value persist_save() const override;
    void persist_load(const Value& data) override;

    // --- state the grid and its owners read ---
    bool active = false;
    bool consume_disabled = true;
    bool construction_disabled = true;
    bool select_mode = false;
    bool player_inventory = false;
    Value drag_item;
    Value focus_item;

    void enable_select_mode();
    void disable_select_mode() { select_mode = false; }
    void disable_construction();
    void enable_construction() { construction_disabled = false; }
    void disable_consumption() { consume_disabled = true; }
    void enable_consumption() { consume_disabled = false; }
    void connect_focus_group(Inventory* dest);
    void disconnect_focus_group(Inventory* dest);
    Inventory* get_focus_group() const;
    // Pulses a drag preview and hides it once the id is no longer held.
    void animate_cell_preview(const std::string& id, Control* preview);
    Vector2 get_grid_rect_size() const;
    // Focus leaves the items: `focus_item` null and `cell_focus_changed(null)`.
    void clear_focus();
    // The grid's first cell from the node (the backpack's below its owner, a container's at it).
    void set_grid_offset(const Vector2& offset);
    // Puts the shown cells in their rows (while the grid is open and not flying).
    void place_cells();

    // --- the scene's parts ---
    std::vector<InventoryCell*> get_cells() const;
    Control* get_grid() const { return grid_; }
    // Where the two rows of shown cells stand on the screen (canvas coordinates).
    Rect2 get_rows_screen_rect() const;
    PagingManager* get_paging_manager() const { return paging_manager_; }
    Control* get_paging() const { return paging_; }
    BaseButton* get_up() const;
    BaseButton* get_down() const;
    LabelControl* get_page_label() const { return page_label_; }
    Clock* get_clock() const { return clock_; }
    TextureButton* get_push_all_button() const { return push_all_button_; }
    InventoryArea1* get_area1() const { return area1_; }
    InventoryArea1* get_area10() const { return area10_; }
    Timer* get_flick_timer() const { return flick_timer_; }
    AudioStreamPlayer* get_open_sound() const { return open_sound_; }
    AudioStreamPlayer* get_eating_sound() const { return eating_sound_; }
    Node2D* get_inventory_position() const { return inventory_position_; }
    bool is_animating() const;

    // The first cell of the page in view, where new stacks start looking for a cell.
    int get_view_start() const { return view_start_; }
    void set_view_start(int cell) { view_start_ = cell; }

    Timer* get_interact_cooldown() const { return interact_cooldown_; }
    Timer* get_close_cooldown() const { return close_cooldown_; }

    // An item row ({"id", "count", "info"}) or null.
    Signal<const Value&> cell_click;
    Signal<const Value&> cell_consume;
    Signal<const std::string&> cell_drop;
    Signal<const std::string&, int> cell_drop_stack;
    Signal<const Value&> cell_focus_changed;
    Signal<int, int> transfer_items;
    Signal<const Value&> item_drag;
    Signal<> refreshed;
    Signal<> push_all;
    Signal<> opened;
    Signal<> hidden;
    Signal<InventoryContentsManager*> content_updated;

private:
    // Clears the drag and the focus when the id is no longer held.
    void forget_if_gone(const std::string& id);
    void build_scene();
    InventoryCell* make_cell();
    void connect_cell(InventoryCell* cell);
    // Cell i of the shown ones: its place in the grid.
    Vector2 cell_place(int shown_index) const;
    void redraw_cells();
    void fly_out();
    void fly_in();
    void show_controls(bool shown);
    Value row_of(int index) const;
    void throw_out(const Value& item);
    void on_cell_focus(InventoryCell* cell);
    void on_cell_pressed(InventoryCell* cell);
    void on_cell_consume(InventoryCell* cell);
    void on_start_drag(InventoryCell* cell);
    void on_swap_items(int from, int to);
    void on_area_dropped(InventoryArea1* area, int amount);
    void before_gui_input(InputEvent& event);
    bool drop_zones_shown() const;
    static void play_pitched(AudioStreamPlayer* sound);

    InventoryContentsManager* contents_ = nullptr;
    Control* grid_ = nullptr;
    PagingManager* paging_manager_ = nullptr;
    Control* paging_ = nullptr;
    TextureButton* up_ = nullptr;
    TextureButton* down_ = nullptr;
    LabelControl* page_label_ = nullptr;
    Clock* clock_ = nullptr;
    TextureButton* push_all_button_ = nullptr;
    InventoryArea1* area1_ = nullptr;
    InventoryArea1* area10_ = nullptr;
    Timer* flick_timer_ = nullptr;
    AudioStreamPlayer* open_sound_ = nullptr;
    AudioStreamPlayer* eating_sound_ = nullptr;
    CPUParticles2D* confetti_ = nullptr;
    CPUParticles2D* eating_particles_ = nullptr;
    Node2D* inventory_position_ = nullptr;
    std::shared_ptr<Tween> tween_;
    std::shared_ptr<Tween> controls_tween_;
    Vector2 drag_start_{};
    bool flying_ = false;
    int size_ = kDefaultSize;
    int view_start_ = 0;
    Timer* interact_cooldown_ = nullptr;
    Timer* close_cooldown_ = nullptr;
};

}  // namespace qm
