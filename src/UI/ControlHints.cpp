/*
 * Lays out three ControlHintIcon children as a row in the top right corner and shows the row only
 * while the on-screen joystick is off.
 */
#include "UI/ControlHints.h"

#include "UI/ControlHintIcon.h"
#include "UI/Settings.h"
#include "Utils/Singleton.h"
#include "engine/render/ViewportStretch.h"

namespace qm {

ControlHints::ControlHints(std::string name) : HBoxContainer(std::move(name)) {
    set_separation(kSeparation);
    // The binding's enum value is the index that hint() reads, so the values must stay within 0 to
    // 2.
    hints_[ControlHintIcon::INVENTORY] = add_child(std::make_unique<ControlHintIcon>("Inventory", ControlHintIcon::INVENTORY));
    hints_[ControlHintIcon::TOOLS] = add_child(std::make_unique<ControlHintIcon>("Tools", ControlHintIcon::TOOLS));
    hints_[ControlHintIcon::MENU] = add_child(std::make_unique<ControlHintIcon>("Menu", ControlHintIcon::MENU));
    // Three icons of 48 and two gaps of 8 make 160, so a view 1280 wide puts the row at x = 1280 -
    // 160 - 16 = 1104.
    const double width = 3.0 * ControlHintIcon::kSize.x + 2.0 * kSeparation;
    const Vector2 view = ViewportStretch::main().get_visible_size();
    set_position({view.x - width - kMargin.x, kMargin.y});
    set_size({width, ControlHintIcon::kSize.y});
    // Held to the top right corner when the screen's size changes (the larger interface).
    set_anchors_preset(Preset::TopRight, true);
}

void ControlHints::_ready() {
    Settings* settings = singleton<Settings>();
    set_visible(!(settings && settings->get_bool("vjoy")));
    if (settings) settings->vjoy_changed.connect(this, [this](bool on) { set_visible(!on); });
}

}  // namespace qm
