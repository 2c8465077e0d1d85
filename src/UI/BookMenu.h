#pragma once
#include <array>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace qm {

class BookMenuTabs;
class BaseButton;
class ScrollContainer;
class TextureButton;
class TextureRect;
class Tween;
class VBoxContainer;

// The codex book: two pages, each with a slot per tab (a scrolling column of blocks), the tab
// strip and a close button. A slot whose first block is a `MenuForceTab` shows the slot that
// marker names instead, so one page stands under two tabs.
class BookMenu : public Control {
public:
    enum Page { LEFT = 0, RIGHT = 1 };
    static constexpr int kTabCount = 5;
    static constexpr const char* kBookImage = "assets/ui/codex/book.png";
    static constexpr const char* kCloseImage = "assets/ui/codex/close.png";
    // Small enough for the larger interface's view (1066 x 600).
    static constexpr Vector2 kSize{1040.0, 596.0};
    // The book's body under the tabs, and where each page's writing lies on it.
    static constexpr double kBodyTop = 56.0;
    static constexpr Vector2 kPageSize{430.0, 450.0};
    static constexpr Vector2 kLeftPage{62.0, 96.0};
    static constexpr Vector2 kRightPage{548.0, 96.0};
    static constexpr Vector2 kTabsAt{150.0, 0.0};
    static constexpr Vector2 kCloseSize{48.0, 48.0};
    static constexpr double kPageFadeSeconds = 0.3;

    BookMenu();
    ~BookMenu() override;

    // Adds a block to the column of a page's slot.
    Control* add_block(Page page, int tab, std::unique_ptr<Control> block);
    VBoxContainer* column(Page page, int tab) const;
    ScrollContainer* slot(Page page, int tab) const;

    // Shows the pages of a tab, fades them in and emits `tab_changed`.
    void show_tab(int index);
    void focus_first_tab();
    void reset_scrolls();
    void reset_left_scroll();
    void reset_right_scroll();
    // The stick's scrolling of both pages.
    void scroll_pages(double pixels);

    ScrollContainer* left_scroll_panel = nullptr;
    ScrollContainer* right_scroll_panel = nullptr;

    Signal<> close;
    Signal<int> tab_changed;

    BookMenuTabs* tabs() const { return tabs_; }
    Control* page(Page page) const { return pages_[page]; }
    TextureButton* close_button() const { return close_; }
    BaseButton* relay_button() const { return relay_; }
    // The slot a page shows for a tab: its own, or the one its marker names.
    int shown_slot(Page page, int tab) const;

private:
    std::array<Control*, 2> pages_{};
    std::array<std::array<ScrollContainer*, kTabCount>, 2> slots_{};
    std::array<std::array<VBoxContainer*, kTabCount>, 2> columns_{};
    BookMenuTabs* tabs_ = nullptr;
    TextureButton* close_ = nullptr;
    BaseButton* relay_ = nullptr;
    std::shared_ptr<Tween> fade_;
};

}  // namespace qm
