/*
 * Builds a 48 by 48 tap button with an input glyph centred over it, and turns a tap into opening
 * or closing one part of the interface. The click_binding field decides both which action's glyph
 * is drawn and what a tap does. The glyph is redrawn whenever the input device or the key map
 * changes, while taps go through a short lockout so that a double tap does not undo itself.
 */
#include "UI/ControlHintIcon.h"

#include "Actor/Player.h"
#include "GameWorldState.h"
#include "UI/InputGlyphSet.h"
#include "UI/Inventory.h"
#include "UI/Settings.h"
#include "UI/SettingsWindow.h"
#include "UI/ToolMenu.h"
#include "Utils/GameUtils.h"
#include "Utils/Keymaps.h"
#include "Utils/Singleton.h"
#include "engine/core/Timer.h"
#include "engine/gui/TextureButton.h"
#include "engine/render/TextureCache.h"

namespace qm {

ControlHintIcon::ControlHintIcon(std::string name, Bindings binding) : Control(std::move(name)), click_binding(binding) {
    set_custom_minimum_size(kSize);
    auto button = std::make_unique<TextureButton>("Button");
    button->set_normal_texture(TextureRegion(TextureCache::instance().get(kButton)));
    button->set_size(kSize);
    button->set_focus_mode(FocusMode::None);
    button_ = add_child(std::move(button));
    auto glyphs = std::make_unique<InputGlyphSet>();
    glyphs->set_position({(kSize.x - InputGlyphTable::kCell) / 2.0, (kSize.y - InputGlyphTable::kCell) / 2.0});
    glyphs_ = add_child(std::move(glyphs));
    auto debounce = std::make_unique<Timer>("DebounceTimer", kDebounceSeconds, true);
    // The lockout has to run out even while the game is paused. A frozen timer would not count as
    // stopped, and taps would go on being dropped.
    debounce->set_process_mode(ProcessMode::Always);
    debounce_ = add_child(std::move(debounce));
}

// INVENTORY has no case of its own: it and any unlisted value get the inventory action.
const char* ControlHintIcon::action_of(Bindings binding) {
    switch (binding) {
        case TOOLS: return "ui_select_tool";
        case MENU: return "ui_pause";
        default: return "ui_inventory";
    }
}

void ControlHintIcon::_ready() {
    button_->pressed.connect(this, [this] { _on_Button_pressed(); });
    update_view();
    if (GameUtils* utils = singleton<GameUtils>()) utils->is_controller_changed.connect(this, [this] { update_view(); });
    if (Keymaps* keymaps = singleton<Keymaps>()) keymaps->keymaps_changed.connect(this, [this] { update_view(); });
}

void ControlHintIcon::update_view() { glyphs_->show_action(action_of(click_binding)); }

void ControlHintIcon::_on_Button_pressed() {
    const GameWorldState* world = singleton<GameWorldState>();
    auto* player = world ? dynamic_cast<Player*>(world->player.get()) : nullptr;
    // An ignored tap leaves here before the timer is started again, so fast tapping does not
    // prolong the lockout: taps at 0.0, 0.2 and 0.35 seconds act on the first and the third.
    if (!player || !debounce_->is_stopped()) return;
    switch (click_binding) {
        case INVENTORY:
            if (Inventory* inventory = player->get_inventory()) {
                if (inventory->active) inventory->ui_hide();
                else inventory->ui_show();
            }
            break;
        case TOOLS:
            if (ToolMenu* tools = player->get_tool_menu()) {
                if (tools->active) tools->hide_menu();
                else tools->show_menu();
            }
            break;
        case MENU:
            // Only where the pause key itself would open it.
            if (Settings* settings = singleton<Settings>()) settings->window()->open_pause_menu();
            break;
    }
    debounce_->start();
}

}  // namespace qm
