/*
 * Assembles the pages of the book, wires its blocks to each other and handles the popup's input
 * and scrolling. The constructor fills a BookMenu, keeps plain pointers to its blocks and then
 * hands the book to the popup. Tab changes are passed on to the blocks that react to them, and a
 * chosen sticker or achievement changes what the facing page shows. Each showing reads the record
 * anew, and the pages scroll only between shown and hidden.
 */
#include "UI/CodexMenu.h"

#include "UI/BookMenu.h"
#include "UI/BookMenuTabs.h"
#include "UI/CodexAchievement.h"
#include "UI/CodexAchievements.h"
#include "UI/CodexCalendar.h"
#include "UI/CodexCharacterCounters.h"
#include "UI/CodexCharacterExp.h"
#include "UI/CodexCharacterInfo.h"
#include "UI/CodexHelpImage.h"
#include "UI/CodexHelpStickers.h"
#include "UI/CodexNotes.h"
#include "UI/CodexRescueService.h"
#include "UI/CodexSettingsShortcuts.h"
#include "UI/CodexText.h"
#include "UI/MenuForceTab.h"
#include "UI/StickScroll.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Gui.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureButton.h"
#include "engine/input/InputEvent.h"

namespace qm {

CodexMenu::CodexMenu() : PopupControl(CodexBook::kName) {
    auto book = std::make_unique<BookMenu>();
    BookMenu& b = *book;
    using Page = BookMenu::Page;
    // The casts here rely on add_block returning the very block it was given.
    info_ = static_cast<CodexCharacterInfo*>(b.add_block(Page::LEFT, CHARACTER, std::make_unique<CodexCharacterInfo>()));
    exp_ = static_cast<CodexCharacterExp*>(b.add_block(Page::LEFT, CHARACTER, std::make_unique<CodexCharacterExp>()));
    counters_ = static_cast<CodexCharacterCounters*>(
        b.add_block(Page::RIGHT, CHARACTER, std::make_unique<CodexCharacterCounters>()));

    b.add_block(Page::LEFT, HELP, CodexText::title("Title", "CODEX_HELP"));
    help_ = static_cast<CodexHelpImage*>(b.add_block(Page::LEFT, HELP, std::make_unique<CodexHelpImage>()));
    stickers_ = static_cast<CodexHelpStickers*>(b.add_block(Page::RIGHT, HELP, std::make_unique<CodexHelpStickers>()));

    b.add_block(Page::LEFT, ACHIEVEMENTS, CodexText::title("Title", "CODEX_ACHIEVEMENTS"));
    achievements_ = static_cast<CodexAchievements*>(
        b.add_block(Page::LEFT, ACHIEVEMENTS, std::make_unique<CodexAchievements>()));
    detail_ = static_cast<CodexAchievement*>(b.add_block(Page::RIGHT, ACHIEVEMENTS, std::make_unique<CodexAchievement>()));

    b.add_block(Page::LEFT, NOTES, CodexText::title("Title", "CODEX_NOTES"));
    notes_ = static_cast<CodexNotes*>(b.add_block(Page::LEFT, NOTES, std::make_unique<CodexNotes>()));
    calendar_ = static_cast<CodexCalendar*>(b.add_block(Page::RIGHT, NOTES, std::make_unique<CodexCalendar>()));

    shortcuts_ = static_cast<CodexSettingsShortcuts*>(
        b.add_block(Page::LEFT, SHORTCUTS, std::make_unique<CodexSettingsShortcuts>(this)));
    rescue_ = static_cast<CodexRescueService*>(b.add_block(Page::LEFT, SHORTCUTS, std::make_unique<CodexRescueService>(this)));
    // The shortcuts' facing page is the calendar's.
    auto marker = std::make_unique<MenuForceTab>();
    marker->force_tab = NOTES;
    b.column(Page::RIGHT, SHORTCUTS)->add_child(std::move(marker));

    // The index is passed on unfiltered: the stickers act only on 1 and the shortcuts only on 4,
    // both written as plain numbers there, so renumbering Tabs means changing those too.
    b.tab_changed.connect(this, [this](int index) {
        stickers_->on_tab_changed(index);
        achievements_->on_tab_changed(index);
        shortcuts_->on_tab_changed(index);
    });
    // The topic is on the left page, whose scroll is reset so that a new topic does not open
    // partway down.
    stickers_->sticker_changed.connect(this, [this](const std::string& topic) {
        help_->show_topic(topic);
        book_->reset_left_scroll();
    });
    achievements_->selected.connect(this, [this](int type) { detail_->show_category(type); });
    b.close.connect(this, [this] { hide(); });
    // book_ is null until this line. The handlers above read it when they fire, so no sticker may
    // be focused before the book is in place.
    book_ = static_cast<BookMenu*>(set_menu(std::move(book)));
}

CodexMenu::~CodexMenu() = default;

void CodexMenu::_ready() {
    PopupControl::_ready();
    shown.connect(this, [this] { on_shown(); });
    hidden.connect(this, [this] { on_hidden(); });
    book_->show_tab(CHARACTER);
}

// The achievements and the shortcuts are not refreshed here; they get their notice through
// tab_changed.
void CodexMenu::refresh_pages() {
    info_->refresh();
    exp_->refresh();
    counters_->refresh();
    calendar_->refresh();
    notes_->refresh();
    rescue_->refresh();
}

void CodexMenu::on_shown() {
    refresh_pages();
    scrolling_ = true;
    // Deferred so that anything else reacting to the showing can take the focus first. By then the
    // popup may be closed again, which is why the called method checks is_active() as well.
    if (SceneTree* tree = get_tree()) tree->call_deferred(this, [this] { focus_first_tab_if_free(); });
    const GameUtils* utils = singleton<GameUtils>();
    // Only a mobile device without a controller goes without the hints; with no GameUtils they are
    // shown.
    if (!(utils && utils->is_mobile && !utils->is_controller)) book_->tabs()->hint_controls();
}

void CodexMenu::focus_first_tab_if_free() {
    if (is_active() && !Gui::get().get_focus_owner()) book_->focus_first_tab();
}

void CodexMenu::on_hidden() {
    scrolling_ = false;
    book_->tabs()->reset_active_tab();
}

void CodexMenu::_input(InputEvent& event) {
    PopupControl::_input(event);
    // The base class sees the event first, and what it has handled must not turn a page too.
    if (!is_active() || event.is_handled()) return;
    if (book_->tabs()->page_key(event)) {
        event.set_handled();
        return;
    }
    // With no focus owner there is nothing to move from, so the close button becomes the starting
    // point.
    if (!Gui::get().get_focus_owner() && (event.is_action_released("ui_up") || event.is_action_released("ui_down"))) {
        book_->close_button()->grab_focus();
    }
}

void CodexMenu::_process(double delta) {
    if (!scrolling_ || !is_active()) return;
    const double move = StickScroll::step(delta);
    if (move != 0.0) book_->scroll_pages(move);
}

}  // namespace qm
