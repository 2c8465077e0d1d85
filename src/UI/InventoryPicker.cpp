/*
 * Builds a modal item list and runs it through one open and close cycle. The constructor makes the
 * window, and _ready fades it in, pauses the clock, marks the menu active and fills the list from
 * the player's inventory. A press on an item, the close button or the cancel action leads to
 * close, whose fade ends in on_faded_out, where the clock resumes and the result is emitted.
 * is_fading and closing_ together keep input from closing the window during a fade or twice.
 */
#include "UI/InventoryPicker.h"

#include <memory>

#include "GameWorldState.h"
#include "Actor/Player.h"
#include "Level/DayCycle.h"
#include "Level/Storyline.h"
#include "UI/GameEventsBar.h"
#include "UI/Inventory.h"
#include "UI/InventoryPickerItemButton.h"
#include "UI/PopupMenu.h"
#include "UI/ScreenPlacement.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Tween.h"
#include "engine/gui/Button.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/input/InputEvent.h"

namespace qm {

namespace {

SFXPlayerNode* sfx() { return singleton<SFXPlayerNode>(); }

}  // namespace

// Each child is built as a unique_ptr and moved into its parent; the raw pointers kept here are
// the ones add_child returned, so the tree owns the nodes.
InventoryPicker::InventoryPicker() : CanvasLayer("InventoryPicker") {
    set_layer(kLayer);
    auto container = std::make_unique<Control>("Container");
    container->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    container->set_mouse_filter(MouseFilter::Ignore);
    // The panel and its close button in the corner, placed together.
    auto frame = std::make_unique<Control>("Frame");
    frame->set_mouse_filter(MouseFilter::Ignore);
    ScreenPlacement::place(*frame, kPanelSize);
    auto panel = std::make_unique<PanelContainer>("Panel");
    panel->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    auto scroll = std::make_unique<ScrollContainer>("Scroll");
    // Three rows of 64-pixel cells with gaps of 6 need 204 pixels and fit this height; a fourth
    // row has to be scrolled to.
    scroll->set_custom_minimum_size({0.0, kListHeight});
    scroll->set_h_scroll_enabled(false);
    scroll->set_follow_focus(true);
    auto items = std::make_unique<GridContainer>("ItemsContainer");
    items->set_columns(kColumns);
    items->set_h_separation(kSeparation);
    items->set_v_separation(kSeparation);
    items_ = scroll->add_child(std::move(items));
    panel->add_child(std::move(scroll));
    frame->add_child(std::move(panel));
    close_button_ = frame->add_child(PopupMenu::make_close_button(kPanelSize.x));
    container->add_child(std::move(frame));
    container_ = add_child(std::move(container));
}

InventoryPicker::~InventoryPicker() {
    // The finished callback captures this and the tween animates container_, so it must not run on
    // past the window.
    if (tween_) tween_->kill();
}

void InventoryPicker::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<InventoryPicker>(); });
}

bool InventoryPicker::is_fading() const { return tween_ && tween_->is_running(); }

void InventoryPicker::_ready() {
    container_->set_modulate({1, 1, 1, 0});
    tween_ = Tween::create(this);
    tween_->tween_property(CanvasProperties::modulate_alpha(container_), 1.0, kFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    // Paired with the resume in on_faded_out, as dialog_start below is with dialog_end. The active
    // menu is already cleared in close, before the fade out.
    if (DayCycle* clock = singleton<DayCycle>()) clock->pause();
    if (GameUtils* utils = singleton<GameUtils>()) utils->set_menu_active(kMenuName);
    fill();
    close_button_->focus_entered.connect(this, [] {
        if (SFXPlayerNode* s = sfx()) s->focus();
    });
    close_button_->pressed.connect(this, [this] {
        if (is_fading() || closing_) return;
        // selected_item_id is public and may have been set from outside; clearing it makes the
        // result "none".
        selected_item_id.clear();
        if (SFXPlayerNode* s = sfx()) s->click();
        close();
    });
    if (!cells_.empty()) cells_.front()->grab_focus();
    if (Storyline* story = singleton<Storyline>()) story->dialog_start.emit();
}

// Without a world, player or inventory no cells are made, and the window can still be closed with
// an empty choice.
void InventoryPicker::fill() {
    const GameWorldState* world = singleton<GameWorldState>();
    const auto* player = world ? dynamic_cast<const Player*>(world->player.get()) : nullptr;
    const Inventory* pack = player ? player->get_inventory() : nullptr;
    if (!pack) return;
    const std::vector<Value> rows = pack->get_used_items();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Value& row = rows[i];
        // Empty cells are kept only among the first 24, so those positions match the backpack. An
        // item in cell 30 with nothing else past cell 23 becomes the 25th button.
        if (!row.is_object() && static_cast<int>(i) >= kShownCells) continue;
        auto* cell = items_->add_child(std::make_unique<InventoryPickerItemButton>());
        const std::string id = row.is_object() ? row.value("id", "") : "";
        if (row.is_object()) {
            cell->set_item(static_cast<int>(record::get_int(row["info"], "frame", 0, 0, 1 << 12)), row.value("count", 0));
        }
        // The focused item is named on the notice line, as in the backpack.
        const Value info = row.is_object() ? row["info"] : Value();
        // The info is captured by copy, since `rows` is gone by the time a cell takes focus.
        cell->focus_entered.connect(this, [info] {
            if (SFXPlayerNode* s = sfx()) s->focus();
            GameEventsBar* bar = singleton<GameEventsBar>();
            if (bar && info.is_object()) bar->show_description(GameUtils::item_description(info), 0);
        });
        cell->pressed.connect(this, [this, cell, id] { choose(cell, id); });
        cells_.push_back(cell);
    }
}

void InventoryPicker::choose(InventoryPickerItemButton* cell, const std::string& id) {
    // The sound answers each press, even one that the check below then ignores.
    if (SFXPlayerNode* s = sfx()) {
        if (cell->count > 0) {
            s->click();
        } else {
            s->error();
        }
    }
    // Only an item chooses, and not while the window fades.
    if (cell->count < 1 || is_fading() || closing_) return;
    selected_item_id = id;
    close();
}

// Cancelling leaves selected_item_id as it is: empty unless set from outside, because choose sets
// it only when it closes at once. During a fade the event is left unhandled.
void InventoryPicker::_input(InputEvent& event) {
    if (!event.is_action_pressed("ui_cancel") || is_fading() || closing_) return;
    event.set_handled();
    close();
}

void InventoryPicker::close() {
    // Never reset, so a window closes once. It also covers the time after the fade has ended, when
    // is_fading is false again.
    closing_ = true;
    if (GameUtils* utils = singleton<GameUtils>()) utils->set_menu_active("");
    tween_ = Tween::create(this);
    tween_->tween_property(CanvasProperties::modulate_alpha(container_), 0.0, kFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    tween_->finished.connect(this, [this] { on_faded_out(); });
}

void InventoryPicker::on_faded_out() {
    // Goes on only once the container is fully transparent.
    if (container_->get_modulate().a > 0.0) return;
    if (DayCycle* clock = singleton<DayCycle>()) clock->resume();
    if (Storyline* story = singleton<Storyline>()) story->dialog_end.emit();
    // Emitted after the clock and dialogue are released, so listeners act on a game that is
    // running again, and before the window is queued for deletion.
    selected.emit(selected_item_id);
    queue_free();
}

}  // namespace qm
