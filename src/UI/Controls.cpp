/*
 * Builds the controls screen once in the constructor, then shows and hides its prebuilt blocks of
 * rows as the mode, the device in use and the key map change. The Row tables drive the building,
 * and the row lists keep raw pointers to glyphs that the node tree owns. A remap runs as a chain:
 * a glyph's request_change stores what to replace and raises the overlay, on_input waits for a
 * fitting release and hands it to Keymaps, and end_listening puts the screen back. Redrawing the
 * view glyphs is left to the refresh lambda in _ready, which runs on keymaps_changed.
 */
#include "UI/Controls.h"

#include <SDL.h>

#include <string_view>

#include "UI/InputControl.h"
#include "UI/InputGlyphSet.h"
#include "UI/UiCues.h"
#include "UI/UiDialogueButton.h"
#include "Utils/GameUtils.h"
#include "Utils/Keymaps.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Gui.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureRect.h"
#include "engine/input/InputCodes.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventKey.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

// One line of a column: a translation key and an input action. A pad_glyph of 0 leaves the
// action's own pad buttons on show, which is what the rows without a third value, such as
// CONTROLS_RUN, rely on.
struct Row {
    const char* label;
    const char* action;
    // What the pad looks show instead of the action's pad buttons (the stick for walking).
    int64_t pad_glyph = 0;
};

// What the view shows, in two columns.
constexpr Row kViewLeft[] = {
    {"CONTROLS_MOVE_UP", "ui_up", GlyphBinding::JOY_ANALOG_L},
    {"CONTROLS_MOVE_DOWN", "ui_down", GlyphBinding::JOY_ANALOG_L},
    {"CONTROLS_MOVE_LEFT", "ui_left", GlyphBinding::JOY_ANALOG_L},
    {"CONTROLS_MOVE_RIGHT", "ui_right", GlyphBinding::JOY_ANALOG_L},
    {"CONTROLS_RUN", "ui_shift"},
    {"CONTROLS_INTERACT", "ui_interact"},
    {"CONTROLS_IMPROVED_ACTION", "ui_improved_action"},
};
// Must have as many rows as kViewLeft, seven now: build_scene loops over pointers to the two
// arrays, and these share a type only while the lengths match.
constexpr Row kViewRight[] = {
    {"CONTROLS_INVENTORY", "ui_inventory"}, {"CONTROLS_TOOLS", "ui_select_tool"}, {"CONTROLS_DROP", "ui_inventory_drop"},
    {"CONTROLS_EMOTES", "ui_emotes"},       {"CONTROLS_AMOUNT", "ui_select_amount"}, {"CONTROLS_PAUSE", "ui_pause"},
    {"CONTROLS_CANCEL", "ui_cancel"},
};
// The keys to change, in two columns, and the pad's face buttons.
constexpr Row kKeysLeft[] = {
    {"CONTROLS_MOVE_UP", "ui_up"},       {"CONTROLS_MOVE_DOWN", "ui_down"},        {"CONTROLS_MOVE_LEFT", "ui_left"},
    {"CONTROLS_MOVE_RIGHT", "ui_right"}, {"CONTROLS_INTERACT", "ui_interact"},     {"CONTROLS_IMPROVED_ACTION", "ui_improved_action"},
    {"CONTROLS_SHOULDER", "ui_shoulder_accept"},
};
// Tied in length to kKeysLeft in the same way, by the loops in build_scene and key_remap_actions.
constexpr Row kKeysRight[] = {
    {"CONTROLS_INVENTORY", "ui_inventory"}, {"CONTROLS_TOOLS", "ui_select_tool"}, {"CONTROLS_DROP", "ui_inventory_drop"},
    {"CONTROLS_EMOTES", "ui_emotes"},       {"CONTROLS_PAGE_UP", "ui_pg_up"},      {"CONTROLS_PAGE_DOWN", "ui_pg_down"},
    {"CONTROLS_PAUSE", "ui_pause"},
};
// The cancel and select actions can be changed for the pad only, as the two key tables leave them
// out.
constexpr Row kPadRows[] = {
    {"CONTROLS_INTERACT", "ui_interact"},
    {"CONTROLS_CANCEL", "ui_cancel"},
    {"CONTROLS_SELECT", "ui_select"},
    {"CONTROLS_INVENTORY", "ui_inventory"},
};

constexpr std::string_view kAllowedCharacters = "!\"$%'().\\/<>?{}@-+=_[] ,~";
// At 162 this code lies past the ASCII range that is_allowed_key searches, so it needs its own
// case in the switch there.
constexpr int64_t kCentKey = 0xA2;

// Without GameUtils the answer is no, and the remap mode then offers the keyboard columns.
bool is_controller_in_use() {
    const GameUtils* utils = singleton<GameUtils>();
    return utils && utils->is_controller;
}

void set_remapping(bool on) {
    if (GameUtils* utils = singleton<GameUtils>()) utils->remapping = on;
}

}  // namespace

Controls::Controls(std::string name) : VBoxContainer(std::move(name)) { build_scene(); }

Controls::~Controls() = default;

// Accepts 26 letters, 12 function keys, the four arrows, Tab, the cent key and the 25 characters
// of kAllowedCharacters, 69 in all. Digits, Enter and Escape are refused. Letters are tested in
// lower case because SDL keycodes for letters are lower case.
bool Controls::is_allowed_key(int64_t keycode) {
    if (keycode >= 'a' && keycode <= 'z') return true;
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return true;
    switch (keycode) {
        case SDLK_UP:
        case SDLK_DOWN:
        case SDLK_LEFT:
        case SDLK_RIGHT:
        case SDLK_TAB:
        case kCentKey: return true;
        default: break;
    }
    // The range test must come before the cast to char. SDL's codes for keys without a character
    // have a high bit set, and cutting them to one byte can hit a listed character: keypad 3 is
    // 0x4000005B, which would turn into '[' and pass.
    return keycode > 0 && keycode < 128 && kAllowedCharacters.find(static_cast<char>(keycode)) != std::string_view::npos;
}

std::vector<std::string> Controls::key_remap_actions() {
    std::vector<std::string> out;
    for (const auto* rows : {&kKeysLeft, &kKeysRight}) {
        for (const Row& r : *rows) out.push_back(r.action);
    }
    return out;
}

std::vector<std::string> Controls::pad_remap_actions() {
    std::vector<std::string> out;
    for (const Row& r : kPadRows) out.push_back(r.action);
    return out;
}

// A plain range test, which counts on the face buttons having consecutive codes from
// JOY_BUTTON_BOTTOM to JOY_BUTTON_TOP.
bool Controls::is_allowed_button(int64_t button) { return button >= JOY_BUTTON_BOTTOM && button <= JOY_BUTTON_TOP; }

// Adds a row holding only its label and returns it, still owned by the column, so that the caller
// can append the glyphs. The label takes all the spare width, which pushes whatever is added after
// it to the right edge.
HBoxContainer* Controls::make_row(Control& column, const std::string& label_key) {
    auto row = std::make_unique<HBoxContainer>(label_key);
    row->set_custom_minimum_size({kColumnWidth, kRowHeight});
    auto label = std::make_unique<LabelControl>("Label");
    label->set_text(label_key);
    label->set_font_size(kLabelFontSize);
    label->set_valign(VerticalAlignment::Center);
    label->set_h_size_flags(SIZE_EXPAND_FILL);
    row->add_child(std::move(label));
    return column.add_child(std::move(row));
}

void Controls::build_scene() {
    // Makes an empty, still unowned box; the caller fills it with columns and then moves it into
    // the tree.
    auto columns = [](const char* name) {
        auto box = std::make_unique<HBoxContainer>(name);
        box->set_separation(32.0);
        return box;
    };
    auto view = columns("ViewColumns");
    for (const auto* rows : {&kViewLeft, &kViewRight}) {
        auto column = std::make_unique<VBoxContainer>(rows == &kViewLeft ? "Left" : "Right");
        for (const Row& r : *rows) {
            HBoxContainer* row = make_row(*column, r.label);
            view_rows_.push_back({r.action, row->add_child(std::make_unique<InputGlyphSet>()), r.pad_glyph});
        }
        view->add_child(std::move(column));
    }
    view_ = add_child(std::move(view));

    auto keys = columns("KeyboardColumns");
    for (const auto* rows : {&kKeysLeft, &kKeysRight}) {
        auto column = std::make_unique<VBoxContainer>(rows == &kKeysLeft ? "Left" : "Right");
        for (const Row& r : *rows) {
            HBoxContainer* row = make_row(*column, r.label);
            auto glyph = std::make_unique<InputControl>("KeyboardControls", InputGlyphTable::KEYBOARD);
            glyph->bound_action = r.action;
            glyph->allow_change = true;
            key_rows_.emplace_back(r.action, row->add_child(std::move(glyph)));
        }
        keys->add_child(std::move(column));
    }
    keyboard_ = add_child(std::move(keys));

    auto pad = std::make_unique<VBoxContainer>("ControllerColumn");
    pad->set_h_size_flags(SIZE_SHRINK_CENTER);
    pad->set_custom_minimum_size({kColumnWidth, 0.0});
    for (const Row& r : kPadRows) {
        HBoxContainer* row = make_row(*pad, r.label);
        // The glyph array is indexed by device type and starts out all null. Only the three pad
        // looks are filled below, so its keyboard slot must not be dereferenced.
        PadRow pad_row{r.action, {}};
        const std::pair<InputGlyphTable::DeviceTypes, const char*> looks[] = {
            {InputGlyphTable::XBOX, "XBoxControls"},
            {InputGlyphTable::PLAYSTATION, "PlaystationControls"},
            {InputGlyphTable::SWITCH, "SwitchControls"}};
        for (const auto& [device, name] : looks) {
            auto glyph = std::make_unique<InputControl>(name, device);
            glyph->bound_action = r.action;
            glyph->allow_change = true;
            pad_row.glyphs[static_cast<size_t>(device)] = row->add_child(std::move(glyph));
        }
        pad_rows_.push_back(pad_row);
    }
    controller_ = add_child(std::move(pad));

    auto buttons = std::make_unique<HBoxContainer>("ButtonRow");
    buttons->set_alignment(BoxContainer::Alignment::Center);
    auto remap = std::make_unique<UiDialogueButton>("RemapButton");
    remap->set_text("CONTROLS_REMAP");
    remap->set_custom_minimum_size({kRemapButtonWidth, kButtonHeight});
    auto icon = std::make_unique<TextureRect>("Icon");
    icon->set_texture(TextureRegion(TextureCache::instance().get(kControlsIcon)));
    icon->set_position({8.0, 8.0});
    icon->set_size({32.0, 32.0});
    // Lets a click on the icon reach the button beneath it.
    icon->set_mouse_filter(MouseFilter::Ignore);
    remap_icon_ = remap->add_child(std::move(icon));
    remap_ = buttons->add_child(std::move(remap));
    auto reset = std::make_unique<UiDialogueButton>("ResetButton");
    reset->set_text("CONTROLS_RESET");
    reset->set_custom_minimum_size({kRemapButtonOkWidth * 2.0, kButtonHeight});
    reset_ = buttons->add_child(std::move(reset));
    button_row_ = add_child(std::move(buttons));

    auto overlay = std::make_unique<CanvasLayer>("Overlay");
    overlay->set_layer(kOverlayLayer);
    auto back = std::make_unique<ColorRect>("Back");
    back->set_color(Color(0.0, 0.0, 0.0, 0.75));
    back->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    auto text = std::make_unique<LabelControl>("Label");
    text->set_text(kOverlayText);
    text->set_font_size(32);
    text->set_align(HorizontalAlignment::Center);
    text->set_valign(VerticalAlignment::Center);
    text->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    back->add_child(std::move(text));
    // This dark sheet is what gets shown, hidden and faded. The CanvasLayer around it stays as it
    // is and only lifts the sheet to layer 110.
    overlay_back_ = overlay->add_child(std::move(back));
    overlay_ = add_child(std::move(overlay));

    auto cooldown = std::make_unique<Timer>("CooldownTimer", kCooldownSeconds, true);
    // Keeps the cooldown counting when the screen is used while the game is paused; otherwise
    // on_input would go on ignoring every event.
    cooldown->set_process_mode(ProcessMode::Always);
    cooldown_ = add_child(std::move(cooldown));
}

void Controls::_ready() {
    const GameUtils* utils = singleton<GameUtils>();
    if (utils && utils->is_mobile) hide();
    remap_->pressed.connect(this, [this] { _on_RemapButton_pressed(); });
    reset_->pressed.connect(this, [this] { _on_ResetButton_pressed(); });
    for (Button* button : {remap_, reset_}) button->focus_entered.connect(this, [] { UiCues::play("focus"); });
    // One handler serves keyboard and pad glyphs alike, since the kind of the old binding tells
    // on_input which sort of input to accept.
    auto request = [this](const GlyphBinding& old_key, const std::string& action) { _on_request_change(old_key, action); };
    for (auto& [action, glyph] : key_rows_) glyph->request_change.connect(this, request);
    for (PadRow& row : pad_rows_) {
        for (auto device : {InputGlyphTable::XBOX, InputGlyphTable::PLAYSTATION, InputGlyphTable::SWITCH})
            row.glyphs[static_cast<size_t>(device)]->request_change.connect(this, request);
    }
    // Redraws the view rows and then picks the visible blocks. The stick glyph is set after
    // show_action so that it has the last word on the walking rows, in all three pad looks,
    // whichever pad is in use.
    auto refresh = [this] {
        for (const ViewRow& row : view_rows_) {
            row.glyphs->show_action(row.action);
            if (row.pad_glyph == 0) continue;
            for (auto device : {InputGlyphTable::XBOX, InputGlyphTable::PLAYSTATION, InputGlyphTable::SWITCH})
                row.glyphs->glyph(device)->set_binding(GlyphBinding::pseudo(row.pad_glyph));
            row.glyphs->pick_device();
        }
        toggle_view();
    };
    if (GameUtils* u = singleton<GameUtils>()) u->is_controller_changed.connect(this, refresh);
    if (Keymaps* keymaps = singleton<Keymaps>()) keymaps->keymaps_changed.connect(this, refresh);
    // Connected to before_input so that a waiting remap sees an event, and can mark it handled,
    // before the interface acts on it.
    Gui::get().before_input.connect(this, [this](InputEvent& event) { on_input(event); });
    refresh();
    overlay_back_->hide();
    listening_ = false;
}

// Derives what is visible from mode, show_remap and the device in use, and can be called at any
// time. Since show_remap is a plain field, a change to it takes effect only at the next call.
// Reset is offered in the view mode alone, while the other button stays in both modes because it
// also leads back.
void Controls::toggle_view() {
    const bool remap = mode == REMAP;
    view_->set_visible(!remap);
    keyboard_->set_visible(remap && !is_controller_in_use());
    controller_->set_visible(remap && is_controller_in_use());
    button_row_->set_visible(show_remap);
    reset_->set_visible(!remap);
    for (const ViewRow& row : view_rows_) row.glyphs->pick_device();
    pick_pad_rows();
}

void Controls::pick_pad_rows() {
    const InputGlyphTable::DeviceTypes device = InputControl::current_device();
    // Without a controller the column is hidden; its rows keep the Xbox look.
    const InputGlyphTable::DeviceTypes shown = device == InputGlyphTable::KEYBOARD ? InputGlyphTable::XBOX : device;
    // Each row holds a glyph for every pad look, and exactly one of them is left visible.
    for (PadRow& row : pad_rows_) {
        for (auto look : {InputGlyphTable::XBOX, InputGlyphTable::PLAYSTATION, InputGlyphTable::SWITCH})
            row.glyphs[static_cast<size_t>(look)]->set_visible(look == shown);
    }
}

void Controls::_on_RemapButton_pressed() {
    UiCues::play("click");
    const bool to_remap = mode == VIEW;
    mode = to_remap ? REMAP : VIEW;
    remap_->set_text(to_remap ? "MENU_OK" : "CONTROLS_REMAP");
    remap_->set_custom_minimum_size({to_remap ? kRemapButtonOkWidth : kRemapButtonWidth, kButtonHeight});
    // The size is set along with the minimum, because a smaller minimum alone need not narrow a
    // button that is already 320 wide down to 120.
    remap_->set_size({to_remap ? kRemapButtonOkWidth : kRemapButtonWidth, kButtonHeight});
    remap_icon_->set_texture(TextureRegion(TextureCache::instance().get(to_remap ? kCheckIcon : kControlsIcon)));
    toggle_view();
}

void Controls::_on_ResetButton_pressed() {
    UiCues::play("click");
    if (Keymaps* keymaps = singleton<Keymaps>()) keymaps->reset_keymaps();
}

// Starts the wait for a new input. The old binding and its action are kept in fields because the
// answer arrives later, in on_input.
void Controls::_on_request_change(const GlyphBinding& old_key, const std::string& bound_action) {
    binding_old_key = old_key;
    binding_bound_action = bound_action;
    set_remapping(true);
    // Made transparent before it is shown, so the fade starts from nothing instead of flashing the
    // full sheet for a frame. A fade left from an earlier request is stopped first, or two tweens
    // would drive the same alpha.
    overlay_back_->set_modulate(overlay_back_->get_modulate().with_alpha(0.0));
    overlay_back_->show();
    if (overlay_tween_) overlay_tween_->kill();
    overlay_tween_ = Tween::create(this);
    overlay_tween_->set_pause_mode(TweenPauseMode::Process);
    overlay_tween_->tween_property(CanvasProperties::modulate_alpha(overlay_back_), 1.0, kOverlayFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    // Choosing the glyph was itself a press whose release is still to come. For 0.5 seconds
    // on_input lets events pass untouched, so that release is not taken as the answer. The 0.3
    // second fade is over by then.
    cooldown_->start();
    listening_ = true;
}

// Shared by a successful remap and a cancelled one. It leaves the stored old binding alone, which
// is harmless because on_input does not read it unless listening_ is set.
void Controls::end_listening() {
    set_remapping(false);
    overlay_back_->hide();
    listening_ = false;
}

void Controls::on_input(InputEvent& event) {
    if (!listening_ || !cooldown_->is_stopped()) return;
    const InputEventType type = event.get_type();
    // Motion is let through unhandled, so the pointer and sticks keep working and a drifting stick
    // does not set off the error sound.
    if (type == InputEventType::MouseMotion || type == InputEventType::JoypadMotion) return;
    const auto* key = dynamic_cast<const InputEventKey*>(&event);
    const auto* pad = dynamic_cast<const InputEventJoypadButton*>(&event);
    const bool counted = key || pad || type == InputEventType::MouseButton;
    if (!counted) return;
    // What the player presses while the screen waits goes nowhere else; only releases count.
    event.set_handled();
    if (event.is_pressed()) return;
    // Cancelling is tested before binding and works for either kind of request, so Start on a pad
    // also ends a wait for a key.
    if ((key && key->get_keycode() == SDLK_ESCAPE) ||
        (pad && (pad->get_button_index() == JOY_BUTTON_START || pad->get_button_index() == JOY_BUTTON_SELECT))) {
        end_listening();
        return;
    }
    Keymaps* keymaps = singleton<Keymaps>();
    // A key can replace only a key, and a pad button only a pad button. With 'e' as the old key of
    // ui_interact, releasing 'q' calls remap_keys("ui_interact", 'e', 'q'), while releasing a face
    // button is refused and the wait goes on.
    const bool wants_key = binding_old_key.kind == GlyphBinding::Kind::Key;
    if (key && wants_key && is_allowed_key(key->get_keycode())) {
        UiCues::play("place");
        if (keymaps) keymaps->remap_keys(binding_bound_action, static_cast<Keycode>(binding_old_key.code), key->get_keycode());
        end_listening();
        return;
    }
    if (pad && !wants_key && is_allowed_button(pad->get_button_index())) {
        UiCues::play("place");
        if (keymaps)
            keymaps->remap_joy_keys(binding_bound_action, static_cast<int>(binding_old_key.code), pad->get_button_index());
        end_listening();
        return;
    }
    // Another key, a button of the other kind, a mouse button: refused, still waiting.
    UiCues::play("error");
}

// Returns null for an action that the remap mode does not offer on that device: ui_cancel has pad
// glyphs but no keyboard glyph, and ui_shift has neither. The returned glyph stays owned by its
// row.
InputControl* Controls::remap_glyph(const std::string& action, InputGlyphTable::DeviceTypes device) const {
    if (device == InputGlyphTable::KEYBOARD) {
        for (const auto& [name, glyph] : key_rows_) {
            if (name == action) return glyph;
        }
        return nullptr;
    }
    for (const PadRow& row : pad_rows_) {
        if (row.action == action) return row.glyphs[static_cast<size_t>(device)];
    }
    return nullptr;
}

// Looks only through the view tables, so an action found just among the remap rows, such as
// ui_pg_up, gives null.
InputGlyphSet* Controls::view_glyphs(const std::string& action) const {
    for (const ViewRow& row : view_rows_) {
        if (row.action == action) return row.glyphs;
    }
    return nullptr;
}

}  // namespace qm
