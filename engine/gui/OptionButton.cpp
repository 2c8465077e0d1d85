#include "engine/gui/OptionButton.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/gui/Gui.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

OptionButton::OptionButton(std::string name) : Button(std::move(name)) {
    pressed.connect(this, [this] { is_list_open() ? close_list() : open_list(); });
}

OptionButton::~OptionButton() { close_list(); }

void OptionButton::add_item(std::string key) {
    items_.push_back(std::move(key));
    if (selected_ < 0) select(0);
}

void OptionButton::clear() {
    close_list();
    items_.clear();
    selected_ = -1;
    set_text("");
}

const std::string& OptionButton::get_item_text(int index) const {
    static const std::string none;
    return index >= 0 && index < get_item_count() ? items_[static_cast<size_t>(index)] : none;
}

void OptionButton::select(int index) {
    if (index < 0 || index >= get_item_count()) return;
    selected_ = index;
    set_text(items_[static_cast<size_t>(index)]);
}

void OptionButton::choose(int index) {
    close_list();
    grab_focus();
    if (index == selected_) return;
    select(index);
    item_selected.emit(index);
}

void OptionButton::open_list() {
    if (is_list_open() || items_.empty() || !is_inside_tree()) return;
    // The list lives on a layer of its own above everything, placed under the button.
    auto layer = std::make_unique<CanvasLayer>("OptionList");
    layer->set_layer(Gui::kTopLayer - 1);
    auto panel = std::make_unique<PanelContainer>("Panel");
    panel->set_style("popup");
    const Transform2D screen = get_screen_transform();
    panel->set_position(screen.xform({0, get_size().y}));
    panel->set_scale(screen.get_scale());
    auto list = std::make_unique<VBoxContainer>("Items");
    // Room between the items for the focus ring of the one the keys are on.
    list->set_separation(kFocusRingReach);
    // As wide as the button, the panel's border included.
    const double width = std::max(0.0, get_size().x - 2 * stylebox("popup").get_content_margin());
    std::vector<Button*> buttons;
    for (int i = 0; i < get_item_count(); ++i) {
        auto item = std::make_unique<Button>("Item" + std::to_string(i));
        item->set_text(items_[static_cast<size_t>(i)]);
        item->set_custom_minimum_size({width, 0});
        item->pressed.connect(this, [this, i] { choose(i); });
        buttons.push_back(list->add_child(std::move(item)));
    }
    panel->add_child(std::move(list));
    Control* shown = layer->add_child(std::move(panel));
    // A sibling of the button's scene root, so the list does not inherit its tint or motion.
    popup_ = get_tree()->get_root()->add_child(std::move(layer));
    Gui::get().open_popup(shown, [this] {
        // The list is taken off at once and freed at the end of the frame: its own button
        // may be what closed it.
        if (CanvasLayer* layer = popup_.get()) {
            layer->hide();
            layer->queue_free();
        }
        popup_.reset();
    });
    if (selected_ >= 0) buttons[static_cast<size_t>(selected_)]->grab_focus();
}

void OptionButton::close_list() {
    if (!is_list_open()) return;
    if (Gui::get().get_popup() && popup_->is_ancestor_of(Gui::get().get_popup())) {
        Gui::get().close_popup();
    } else if (CanvasLayer* layer = popup_.get()) {
        layer->queue_free();
        popup_.reset();
    }
}

std::vector<Button*> OptionButton::get_list_buttons() const {
    std::vector<Button*> out;
    const CanvasLayer* layer = popup_.get();
    if (!layer) return out;
    if (Node* items = layer->get_node("Panel/Items")) {
        for (Node* child : items->get_children()) {
            if (auto* b = dynamic_cast<Button*>(child)) out.push_back(b);
        }
    }
    return out;
}

}  // namespace qm
