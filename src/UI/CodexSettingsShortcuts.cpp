/*
 * Builds a column of five buttons from two parallel tables and connects each to its own handler.
 * Settings, controls and exit hide the book quietly and then call a window reached through a
 * singleton; the menu button goes through the Game node, and feedback just opens a web address.
 * Turning to tab 4 decides anew which buttons are visible and focuses the first one without a
 * sound.
 */
#include "UI/CodexSettingsShortcuts.h"

#include "Game.h"
#include "UI/CodexText.h"
#include "UI/PopupControl.h"
#include "UI/Settings.h"
#include "UI/SettingsWindow.h"
#include "UI/Tutorial.h"
#include "UI/UiCues.h"
#include "UI/UiDialogueButton.h"
#include "UI/WebLinks.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/gui/LabelControl.h"

namespace qm {

namespace {
// Both tables are indexed by Shortcut and must keep the order of that enum, or a caption would sit
// on another button's handler. An entry left out would be a null pointer.
constexpr std::array<const char*, CodexSettingsShortcuts::kCount> kLabels{"MENU_SETTINGS", "SETTINGS_CONTROLS",
                                                                          "CODEX_MENU", "CODEX_FEEDBACK", "MENU_EXIT"};
constexpr std::array<const char*, CodexSettingsShortcuts::kCount> kNames{"Settings", "Controls", "Menu", "Feedback",
                                                                         "Exit"};
}  // namespace

CodexSettingsShortcuts::CodexSettingsShortcuts(PopupControl* book) : VBoxContainer("CodexSettingsShortcuts"), book_(book) {
    add_child(CodexText::title("Title", "CODEX_SHORTCUTS"));
    list_ = add_child(std::make_unique<VBoxContainer>("Buttons"));
    list_->set_separation(kSpacing);
    for (int i = 0; i < kCount; ++i) {
        auto made = std::make_unique<UiDialogueButton>(kNames[static_cast<size_t>(i)]);
        made->set_text(kLabels[static_cast<size_t>(i)]);
        made->set_custom_minimum_size({0.0, kButtonHeight});
        Button* button = list_->add_child(std::move(made));
        button->button_down.connect(this, [] { UiCues::play("click"); });
        const bool first = i == SETTINGS;
        // Only the first button can be muted, as it is the one focused by the page itself. The
        // timer is made after the loop but read only when focus arrives.
        button->focus_entered.connect(this, [this, first] {
            if (!first || silent_focus_->is_stopped()) UiCues::play("focus");
        });
        buttons_[static_cast<size_t>(i)] = button;
    }
    buttons_[SETTINGS]->pressed.connect(this, [this] { _on_Settings_pressed(); });
    buttons_[CONTROLS]->pressed.connect(this, [this] { _on_Controls_pressed(); });
    buttons_[MENU]->pressed.connect(this, [this] { _on_Menu_pressed(); });
    buttons_[FEEDBACK]->pressed.connect(this, [this] { _on_Feedback_pressed(); });
    buttons_[EXIT]->pressed.connect(this, [this] { _on_Exit_pressed(); });
    silent_focus_ = add_child(std::make_unique<Timer>("SilentFocusTimer", kSilentFocusSeconds, true));
}

void CodexSettingsShortcuts::_ready() { apply_visibility(); }

// With no GameUtils both the controls and the exit are shown; feedback depends only on having an
// address.
void CodexSettingsShortcuts::apply_visibility() {
    const GameUtils* utils = singleton<GameUtils>();
    // Phones and tablets have no keys to bind; some platforms cannot quit.
    buttons_[CONTROLS]->set_visible(!(utils && utils->is_mobile));
    buttons_[EXIT]->set_visible(!utils || utils->can_exit_game);
    buttons_[FEEDBACK]->set_visible(!WebLinks::address(WebLinks::kFeedback).empty());
}

void CodexSettingsShortcuts::on_tab_changed(int index) {
    if (index != 4) return;
    // Repeated at each turn to this page, so a change since _ready() is picked up.
    apply_visibility();
    const Settings* settings = singleton<Settings>();
    list_->set_separation(settings && settings->get_bool("extra_scale") ? kScaledSpacing : kSpacing);
    // Started ahead of the grab, so that the focus handler finds it running.
    silent_focus_->start();
    buttons_[SETTINGS]->grab_focus();
}

void CodexSettingsShortcuts::_on_Settings_pressed() {
    book_->silent_hide();
    if (Settings* settings = singleton<Settings>()) settings->window()->ui_show();
}

void CodexSettingsShortcuts::_on_Controls_pressed() {
    book_->silent_hide();
    if (Tutorial* tutorial = singleton<Tutorial>()) tutorial->ui_show(Tutorial::CONTROLS, true);
}

void CodexSettingsShortcuts::_on_Menu_pressed() {
    // A press while the book still opens or closes does nothing, so it never stays over the title.
    book_->hide();
    // Still active after hide() means the book did not close, so the game must not leave for the
    // title.
    if (book_->is_active()) return;
    SceneTree* tree = get_tree();
    // Without a tree, or if the group's first node is no Game, the press ends with the book
    // closed.
    auto* game = tree ? dynamic_cast<Game*>(tree->get_first_node_in_group(Game::kGroup)) : nullptr;
    if (game) game->back_to_title();
}

void CodexSettingsShortcuts::_on_Feedback_pressed() { WebLinks::open(WebLinks::address(WebLinks::kFeedback)); }

void CodexSettingsShortcuts::_on_Exit_pressed() {
    book_->silent_hide();
    if (Settings* settings = singleton<Settings>()) settings->window()->_on_ExitButton_pressed();
}

}  // namespace qm
