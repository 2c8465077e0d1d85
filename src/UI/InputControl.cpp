/*
 * Draws the picture of one input binding from an atlas and keeps its own minimum size in step with
 * what is drawn. Changes of binding or device end in draw_cells, which looks up the glyph, sets
 * one or two cells and lays out the remap button beside them. When bound_action is set,
 * update_bound_action picks the binding from the input map, at ready and again when the key map or
 * the controller state changes. The button changes nothing itself; it emits request_change and
 * leaves the remapping to the listener.
 */
#include "UI/InputControl.h"

#include "UI/UiCues.h"
#include "Utils/GameUtils.h"
#include "Utils/Keymaps.h"
#include "Utils/Singleton.h"
#include "engine/gui/TextureButton.h"
#include "engine/gui/TextureRect.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputMap.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
// Turns a column and row into pixels: cell (2, 1) starts at x = 2 * kCell, y = kCell.
TextureRegion atlas_cell(const Vector2i& cell) {
    const double size = InputGlyphTable::kCell;
    return TextureRegion(TextureCache::instance().get(InputGlyphTable::kAtlas),
                         Rect2(cell.x * size, cell.y * size, size, size));
}
}  // namespace

InputControl::InputControl(std::string name, DeviceTypes device) : Control(std::move(name)), device_(device) {
    set_mouse_filter(MouseFilter::Ignore);
    const double cell = InputGlyphTable::kCell;
    auto first = std::make_unique<TextureRect>("Sprite");
    first->set_size({cell, cell});
    first->set_mouse_filter(MouseFilter::Ignore);
    first_ = add_child(std::move(first));
    auto second = std::make_unique<TextureRect>("Sprite2");
    second->set_position({cell, 0.0});
    second->set_size({cell, cell});
    second->set_mouse_filter(MouseFilter::Ignore);
    second_ = add_child(std::move(second));
    second_->hide();
    auto change = std::make_unique<TextureButton>("ChangeButton");
    change->set_normal_texture(TextureRegion(TextureCache::instance().get(kRemapButton)));
    change->set_focused_texture(TextureRegion(TextureCache::instance().get(kRemapButtonFocused)));
    change->set_size({cell, cell / 2.0});
    change_ = add_child(std::move(change));
    set_custom_minimum_size(Vector2(InputGlyphTable::kSingleSize.x, InputGlyphTable::kSingleSize.y));
    draw_cells();
}

void InputControl::_ready() {
    // allow_change is a plain field, normally set after construction, so the button's visibility
    // and the room kept for it are settled here.
    change_->set_visible(allow_change);
    draw_cells();
    change_->focus_entered.connect(this, [] { UiCues::play("focus"); });
    change_->pressed.connect(this, [this] {
        UiCues::play("click");
        // Reads the members at the time of the press, so the listener gets the binding shown then.
        request_change.emit(binding_, bound_action);
    });
    draw_cells();
    // Without an action the binding given through set_binding stays, and nothing needs to be
    // followed. The action must be set before this point for the connections below to be made.
    if (bound_action.empty()) return;
    update_bound_action();
    if (Keymaps* keymaps = singleton<Keymaps>()) keymaps->keymaps_changed.connect(this, [this] { update_bound_action(); });
    if (GameUtils* utils = singleton<GameUtils>()) utils->is_controller_changed.connect(this, [this] { update_bound_action(); });
}

void InputControl::set_binding(const GlyphBinding& value) {
    binding_ = value;
    draw_cells();
}

void InputControl::set_device(DeviceTypes value) {
    device_ = value;
    draw_cells();
}

bool InputControl::is_second_cell_shown() const { return second_->is_visible(); }

void InputControl::draw_cells() {
    const std::optional<InputGlyphTable::Glyph> glyph = InputGlyphTable::lookup(binding_, device_);
    // Stays Single when the lookup fails, so a wide glyph shown before loses its second cell while
    // the first remains.
    InputGlyphTable::Width width = InputGlyphTable::Width::Single;
    if (glyph) {
        // A binding with no glyph keeps the cell it showed before.
        cell_ = glyph->cell;
        first_->set_texture(atlas_cell(cell_));
        width = glyph->width;
        second_cell_ = glyph->second_cell;
        if (width != InputGlyphTable::Width::Single) second_->set_texture(atlas_cell(second_cell_));
    }
    const bool wide = width != InputGlyphTable::Width::Single;
    second_->set_visible(wide);
    // A cell of -1, -1 stands for no second cell.
    if (!wide) second_cell_ = {-1, -1};
    const Vector2i size = InputGlyphTable::min_size(width);
    // Adding 0.0 makes the values double, since braces refuse a narrowing conversion from int
    // variables.
    second_->set_size({size.x - InputGlyphTable::kCell + 0.0, InputGlyphTable::kCell + 0.0});
    // The remap tab stands right of the glyph, level with its middle.
    change_->set_position({size.x + kChangeGap, (size.y - change_->get_size().y) / 2.0});
    // Room for the gap and the button is reserved only when remapping is allowed, so plain glyphs
    // sit close to their neighbours in a container.
    const double extra = allow_change ? kChangeGap + change_->get_size().x : 0.0;
    set_custom_minimum_size(Vector2(size.x + extra, size.y));
}

// Later events overwrite earlier ones, so the last key and the last pad button win. The pad button
// replaces the key only while a controller is in use; an action with no pad button still shows its
// key. If nothing fits, for example a pad-only action without a controller, or the action is
// unknown, the present binding stays.
void InputControl::update_bound_action() {
    const InputMap& map = InputMap::get();
    if (!map.has_action(bound_action)) return;
    std::optional<GlyphBinding> candidate;
    std::optional<GlyphBinding> button;
    for (const auto& event : map.action_get_events(bound_action)) {
        if (const auto* key = dynamic_cast<const InputEventKey*>(event.get())) candidate = GlyphBinding::key(key->get_keycode());
        if (const auto* pad = dynamic_cast<const InputEventJoypadButton*>(event.get()))
            button = GlyphBinding::pad_button(pad->get_button_index());
    }
    const GameUtils* utils = singleton<GameUtils>();
    if (utils && utils->is_controller && button) candidate = button;
    if (candidate) set_binding(*candidate);
}

InputControl::DeviceTypes InputControl::current_device() {
    const GameUtils* utils = singleton<GameUtils>();
    if (!utils || !utils->is_controller) return InputGlyphTable::KEYBOARD;
    switch (Input::get().get_last_device_kind()) {
        case DeviceKind::PlayStation: return InputGlyphTable::PLAYSTATION;
        case DeviceKind::Switch: return InputGlyphTable::SWITCH;
        // Covers all other pads, so an unrecognised controller gets the Xbox look.
        default: return InputGlyphTable::XBOX;
    }
}

}  // namespace qm
