/*
 * Builds the two-page codex book and switches its pages. The constructor creates a scrolling slot
 * with a column for each page and tab, and the child tree owns them while the arrays keep plain
 * pointers for lookup. A turn starts in the tab strip, whose `tab_changed` runs `show_tab`; that
 * picks the visible slots, restarts the fade, points the two scroll panels at the tab's slots and
 * then emits the book's own `tab_changed`. The constructor calls no `show_tab`, and the strip
 * emits nothing for the tab that is already active, so the first pages need a direct
 * `show_tab(0)`.
 */
#include "UI/BookMenu.h"

#include "UI/BookMenuTabs.h"
#include "UI/MenuForceTab.h"
#include "UI/UiCues.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Tween.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/TextureButton.h"
#include "engine/gui/TextureRect.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
constexpr double kColumnSeparation = 14.0;
constexpr double kCloseFrame = 16.0;
}  // namespace

BookMenu::BookMenu() : Control("BookMenu") {
    set_size(kSize);
    auto* book = add_child(std::make_unique<TextureRect>("Book"));
    book->set_texture(TextureCache::instance().get(kBookImage));
    book->set_ignore_texture_size(true);
    book->set_stretch(TextureRect::Stretch::Scale);
    book->set_position({0.0, kBodyTop});
    book->set_size({kSize.x, kSize.y - kBodyTop});

    const std::array<Vector2, 2> at{kLeftPage, kRightPage};
    for (int p = 0; p < 2; ++p) {
        auto* page = add_child(std::make_unique<Control>(p == LEFT ? "LeftPage" : "RightPage"));
        page->set_position(at[static_cast<size_t>(p)]);
        page->set_size(kPageSize);
        // The two page numbers are also the `Page` values, so `pages_`, `slots_` and `columns_`
        // can be indexed with LEFT and RIGHT.
        pages_[static_cast<size_t>(p)] = page;
        for (int t = 0; t < kTabCount; ++t) {
            auto* scroll = page->add_child(std::make_unique<ScrollContainer>("Slot" + std::to_string(t)));
            scroll->set_anchors_and_offsets_preset(Control::Preset::FullRect);
            scroll->set_h_scroll_enabled(false);
            scroll->set_follow_focus(true);
            scroll->set_content_clear_of_bar(true);
            auto* column = scroll->add_child(std::make_unique<VBoxContainer>("Column"));
            column->set_h_size_flags(SIZE_EXPAND_FILL);
            column->set_separation(kColumnSeparation);
            slots_[static_cast<size_t>(p)][static_cast<size_t>(t)] = scroll;
            columns_[static_cast<size_t>(p)][static_cast<size_t>(t)] = column;
        }
    }

    // Focus that climbs off the pages reaches the relay, which hands it to the active tab.
    auto* relay = add_child(std::make_unique<TextureButton>("RelayButton"));
    relay->set_focus_mode(FocusMode::All);
    // Midway across the book (x 520) and 8 above the pages' top edge (y 88), so it lies between
    // the writing and the tabs.
    relay->set_position({kSize.x / 2.0, kLeftPage.y - 8.0});
    relay->set_size({1.0, 1.0});
    relay_ = relay;

    tabs_ = add_child(std::make_unique<BookMenuTabs>());
    tabs_->set_position(kTabsAt);
    tabs_->set_focus_button(relay_);
    tabs_->tab_changed.connect(this, [this](int index) { show_tab(index); });

    std::shared_ptr<Texture> close_sheet = TextureCache::instance().get(kCloseImage);
    close_ = add_child(std::make_unique<TextureButton>("CloseButton"));
    // The sheet holds two frames side by side: the plain one at x 0 and a second at x 16, which
    // serves both focus and hover.
    close_->set_normal_texture(TextureRegion(close_sheet, Rect2(0.0, 0.0, kCloseFrame, kCloseFrame)));
    close_->set_focused_texture(TextureRegion(close_sheet, Rect2(kCloseFrame, 0.0, kCloseFrame, kCloseFrame)));
    close_->set_hover_texture(TextureRegion(close_sheet, Rect2(kCloseFrame, 0.0, kCloseFrame, kCloseFrame)));
    close_->set_ignore_texture_size(true);
    close_->set_focus_mode(FocusMode::All);
    // Works out to (968, 40): 24 in from the right edge, and straddling the body's top edge at y
    // 56.
    close_->set_position({kSize.x - kCloseSize.x - 24.0, kBodyTop - kCloseSize.y / 2.0 + 8.0});
    close_->set_size(kCloseSize);
    close_->focus_entered.connect(this, [] { UiCues::play("focus"); });
    close_->button_down.connect(this, [] { UiCues::play("focus"); });
    close_->pressed.connect(this, [this] { close.emit(); });
}

BookMenu::~BookMenu() = default;

// The column takes ownership and the returned pointer is a plain view of the block. Neither index
// is checked, so `tab` must lie in 0 to 4. The order of adding matters, since `shown_slot` looks
// for a marker in the first child alone.
Control* BookMenu::add_block(Page page, int tab, std::unique_ptr<Control> block) {
    return column(page, tab)->add_child(std::move(block));
}

VBoxContainer* BookMenu::column(Page page, int tab) const {
    return columns_[static_cast<size_t>(page)][static_cast<size_t>(tab)];
}

ScrollContainer* BookMenu::slot(Page page, int tab) const {
    return slots_[static_cast<size_t>(page)][static_cast<size_t>(tab)];
}

// A marker redirects once and is not followed further: with a marker for tab 1 at the head of slot
// 3, tab 3 shows slot 1, whatever slot 1 begins with. An empty column, or a marker outside 0 to 4,
// falls back to the tab's own slot.
int BookMenu::shown_slot(Page page, int tab) const {
    VBoxContainer* col = column(page, tab);
    if (col->get_child_count() > 0) {
        if (const auto* marker = dynamic_cast<const MenuForceTab*>(col->get_child(0))) {
            if (marker->force_tab >= 0 && marker->force_tab < kTabCount) return marker->force_tab;
        }
    }
    return tab;
}

void BookMenu::show_tab(int index) {
    if (index < 0 || index >= kTabCount) return;
    for (int p = 0; p < 2; ++p) {
        const Page page = static_cast<Page>(p);
        // Looked up per page, so one page can stay on a shared slot while the other changes.
        const int shown = shown_slot(page, index);
        for (int t = 0; t < kTabCount; ++t) slot(page, t)->set_visible(t == shown);
    }
    // An earlier fade would go on writing the same alpha values, so it ends before the new one
    // begins.
    if (fade_) fade_->kill();
    fade_ = Tween::create(this);
    fade_->set_pause_mode(TweenPauseMode::Process);
    // Both pages fade side by side; in sequence the right one would stay blank until the left had
    // finished.
    fade_->set_parallel(true);
    for (Control* page : pages_) {
        // Sets the alpha alone and keeps the page's tint. A quick second turn starts again from
        // fully clear.
        page->set_modulate(page->get_modulate().with_alpha(0.0));
        fade_->tween_property(CanvasProperties::modulate_alpha(page), 1.0, kPageFadeSeconds)
            .set_trans(TransitionType::Quad)
            .set_ease(EaseType::Out);
    }
    left_scroll_panel = slot(LEFT, index);
    right_scroll_panel = slot(RIGHT, index);
    reset_scrolls();
    // Emitted last, so listeners find the slots, panel pointers and scroll positions already set
    // for the new tab.
    tab_changed.emit(index);
}

void BookMenu::focus_first_tab() { tabs_->focus_first_tab(); }

void BookMenu::reset_scrolls() {
    reset_left_scroll();
    reset_right_scroll();
}

void BookMenu::reset_left_scroll() {
    if (left_scroll_panel) left_scroll_panel->set_v_scroll(0.0);
}

void BookMenu::reset_right_scroll() {
    if (right_scroll_panel) right_scroll_panel->set_v_scroll(0.0);
}

// Adds the amount to each page's current offset. The panels are null until the first `show_tab`,
// and until then this does nothing.
void BookMenu::scroll_pages(double pixels) {
    for (ScrollContainer* area : {left_scroll_panel, right_scroll_panel}) {
        if (area) area->set_v_scroll(area->get_v_scroll() + pixels);
    }
}

}  // namespace qm
