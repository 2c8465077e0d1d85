/*
 * Lets the player choose a save slot on a panel that pauses the game. ui_show fills the fixed rows
 * from the preloaded summaries, and a press stores the row's index in `slot`. A filled slot closes
 * the panel and emits `selected` once it has shrunk away; an empty one hands over to the
 * LevelPicker, whose own `selected` is passed on. Listeners read the choice from `slot`, where -1
 * means none.
 */
#include "UI/SavePicker.h"

#include "UI/LevelPicker.h"
#include "UI/PickMenuScrollContainer.h"
#include "UI/PopPanel.h"
#include "UI/SavePickerRow.h"
#include "UI/ScreenPlacement.h"
#include "UI/UiCues.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/Tween.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/input/InputEvent.h"

namespace qm {

namespace {
constexpr int kTitleFontSize = 30;
constexpr double kRowSpacing = 8.0;
constexpr Vector2 kCloseSize{180.0, 44.0};
}  // namespace

SavePicker::SavePicker() : CanvasLayer(kName) {
    set_layer(kLayer);
    // The picker pauses the tree itself, so it must go on taking input meanwhile.
    set_process_mode(ProcessMode::Always);
    auto panel = std::make_unique<PanelContainer>("Panel");
    ScreenPlacement::place(*panel, kPanelSize);
    auto box = std::make_unique<VBoxContainer>("Box");
    box->set_separation(kRowSpacing);
    auto title = std::make_unique<LabelControl>("Title");
    title->set_text("SAVE_PICKER_TITLE");
    title->set_font_size(kTitleFontSize);
    title->set_align(HorizontalAlignment::Center);
    box->add_child(std::move(title));
    auto list = std::make_unique<PickMenuScrollContainer>("List");
    list->set_custom_minimum_size({0.0, kListHeight});
    list->set_v_size_flags(SIZE_EXPAND_FILL);
    // The Remove buttons stand at the rows' right end, where the bar would cover them.
    list->set_content_clear_of_bar(true);
    auto rows = std::make_unique<VBoxContainer>("Rows");
    rows->set_separation(kRowSpacing);
    rows->set_h_size_flags(SIZE_EXPAND_FILL);
    for (int i = 0; i < kRowCount; ++i) rows_[static_cast<size_t>(i)] = rows->add_child(std::make_unique<SavePickerRow>(i));
    list->add_child(std::move(rows));
    list_ = box->add_child(std::move(list));
    auto close = std::make_unique<Button>("CloseButton");
    close->set_text("MENU_CLOSE");
    close->set_focus_mode(FocusMode::All);
    close->set_h_size_flags(SIZE_SHRINK_CENTER);
    close->set_custom_minimum_size(kCloseSize);
    close_ = box->add_child(std::move(close));
    panel->add_child(std::move(box));
    panel_ = add_child(std::move(panel));
    panel_->hide();
}

void SavePicker::_ready() {
    for (SavePickerRow* r : rows_) {
        r->focus_entered_row.connect(this, [this, r] { _on_Row_focus_entered(r); });
        r->pressed.connect(this, [this, r] { _on_Row_pressed(r); });
    }
    close_->focus_entered.connect(this, [] { UiCues::play("focus"); });
    close_->button_down.connect(this, [] { UiCues::play("focus"); });
    close_->pressed.connect(this, [this] { ui_hide(); });
}

void SavePicker::set_paused(bool paused) {
    if (SceneTree* tree = get_tree()) tree->set_paused(paused);
}

void SavePicker::ui_show() {
    if (active) return;
    active = true;
    UiCues::play("popup");
    if (GameUtils* utils = singleton<GameUtils>()) utils->set_menu_active(kMenuGate);
    if (Control* owner = Gui::get().get_focus_owner()) owner->release_focus();
    // Clears the choice of an earlier round; otherwise closing without a choice would emit
    // `selected` for the old slot.
    slot = -1;
    pop_ = PopPanel::pop_in(panel_);
    const SaveState* saves = singleton<SaveState>();
    for (int i = 0; i < kRowCount; ++i) {
        SavePickerRow* r = rows_[static_cast<size_t>(i)];
        // No SaveState, or a summary that is not an object, makes the row an empty slot. The
        // damaged flag is tested before the other fields are read.
        const Value* summary = saves ? &saves->preloaded_slots[static_cast<size_t>(i)] : nullptr;
        if (!summary || !summary->is_object()) {
            r->show_empty_state();
        } else if (summary->value("damaged", false)) {
            r->connect_damaged_state();
        } else {
            r->connect_state(summary->value("label", std::string()), summary->value("days", 0),
                             summary->value("coins", 0.0), summary->value("hat_id", std::string()));
        }
        r->refresh();
    }
    if (kRowCount > 1) {
        rows_[0]->focus_button();
        // Down from the close button leads back to the first row, so the focus goes round in a
        // loop.
        close_->set_focus_neighbor(Side::Bottom, rows_[0]->get_button());
    }
    set_paused(true);
}

void SavePicker::ui_hide() {
    if (!active) return;
    active = false;
    UiCues::play("popdown");
    if (GameUtils* utils = singleton<GameUtils>()) utils->set_menu_active("");
    // Runs when the shrinking is over, so the game stays paused until the panel is gone. Closing
    // by button or cancel leaves slot at -1 and emits nothing.
    pop_ = PopPanel::pop_out(panel_, [this] {
        set_paused(false);
        if (slot >= 0) selected.emit();
    });
}

void SavePicker::_on_Row_focus_entered(SavePickerRow* r) {
    UiCues::play("focus");
    GameUtils::follow_scroll(*list_, *r);
}

void SavePicker::_on_Row_pressed(SavePickerRow* r) {
    // A press counts only on the row that has the focus, and not once the panel is closing.
    if (!active || !r->is_focused()) return;
    if (r->is_damaged()) {
        UiCues::play("error");
        return;
    }
    slot = r->index();
    if (r->is_filled()) {
        ui_hide();
        return;
    }
    // An empty slot: the world picker takes over the gate and the pause.
    panel_->hide();
    active = false;
    LevelPicker* worlds = singleton<LevelPicker>();
    if (!worlds) return;
    // The player may back out of the world picker and come here again, with the earlier one-shot
    // connection still waiting. Without this check a second one would be added and `selected`
    // would be emitted twice.
    if (!worlds->selected.is_connected_to(this)) {
        worlds->selected.connect(this, [this] { selected.emit(); }, CONNECT_ONE_SHOT);
    }
    worlds->ui_show();
}

void SavePicker::_input(InputEvent& event) {
    if (!active || !panel_->is_visible()) return;
    if (event.is_action_pressed("ui_cancel")) {
        event.set_handled();
        ui_hide();
        return;
    }
    // With no focus owner the arrow keys have nothing to move from, so the first row takes the
    // focus.
    if (!Gui::get().get_focus_owner() && (event.is_action_released("ui_up") || event.is_action_released("ui_down"))) {
        event.set_handled();
        rows_[0]->focus_button();
    }
}

}  // namespace qm
