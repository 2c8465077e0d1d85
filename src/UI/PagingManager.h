#pragma once
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/WeakRef.h"

namespace qm {

class Control;
class Inventory;
class InventoryCell;
class Timer;

// Which cells of an inventory grid are shown (eight at a time, scrolled one row per step by
// the paging buttons, the mouse wheel or the page keys), the page label, and the keyboard and
// gamepad links between the grid, its paging buttons and a second grid above it. A child of
// its `Inventory`.
class PagingManager : public Node {
public:
    static constexpr int max_per_page = 8;
    static constexpr double kDebounceSeconds = 0.15;
    static constexpr double kPopSeconds = 0.25;
    static constexpr double kFadeSeconds = 0.15;
    static constexpr double kPopStagger = 0.025;
    static constexpr double kPopStartScale = 0.25;

    PagingManager();

    void _ready() override;
    void _input(InputEvent& event) override;

    int current_page = 1;
    WeakRef<Inventory> dest_focus;

    bool has_paging() const;
    int get_max_pages() const;
    int get_columns_count() const;
    std::vector<InventoryCell*> get_visible_cells() const;
    std::vector<InventoryCell*> get_top_cells() const;
    std::vector<InventoryCell*> get_bottom_cells() const;
    void show_page(int page);
    void update_current_page() { show_page(current_page); }
    void connect_focus_group(Inventory* dest);
    void disconnect_focus_group(Inventory* dest);
    void clear_focus_groups();

    void _on_Up_pressed();
    void _on_Down_pressed();
    void _on_paging_focus_entered();

    Timer* get_debounce_timer() const { return debounce_timer_; }

    Signal<> page_changed;

private:
    Inventory* inventory() const;
    void rebuild_links();
    bool focus_is_here() const;

    Timer* debounce_timer_ = nullptr;
};

}  // namespace qm
