/*
 * Wraps a TabContainer and lays an invisible-to-the-pointer focus button over its bar. Gaining or
 * losing the focus flips the focused flag and swaps between two themes prepared in the
 * constructor. Input reaching the button is turned into a tab change only while that flag is set.
 */
#include "UI/UiTabContainer.h"

#include "UI/UiCues.h"
#include "engine/gui/BaseButton.h"
#include "engine/gui/StyleBox.h"
#include "engine/gui/TabContainer.h"
#include "engine/gui/Theme.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

namespace qm {

namespace {
constexpr double kTabPadding = 6.0;
// The focused bar's active tab is lit in the focus colour.
std::shared_ptr<Theme> focused_bar_theme(const Theme& base) {
    // Works on a copy, so the lit tab style does not leak into the theme passed in.
    auto theme = std::make_shared<Theme>(base);
    const Color lit = base.get_color("focus_color");
    const Color edge = base.get_color("focus_edge_color");
    theme->set_stylebox("tab_active", StyleBox::flat(lit, edge, lit.lerp(Color(1, 1, 1), 0.3), lit.lerp(edge, 0.2), kTabPadding));
    return theme;
}
}  // namespace

UiTabContainer::UiTabContainer(std::string name) : Control(std::move(name)) {
    tabs_ = add_child(std::make_unique<TabContainer>("Tabs"));
    auto button = std::make_unique<BaseButton>("TabsFocusButton");
    button->set_focus_mode(FocusMode::All);
    // It only stands for the bar: the pointer reaches the tabs under it.
    button->set_mouse_filter(MouseFilter::Ignore);
    focus_button_ = add_child(std::move(button));
    // Both themes are made once from the default theme as it is now; a later change to the default
    // is not picked up here.
    tab_fg_style_ = std::make_shared<Theme>(*Theme::get_default());
    tab_fg_focus_style_ = focused_bar_theme(*Theme::get_default());
    tabs_->set_theme(tab_fg_style_);
    focus_button_->focus_entered.connect(this, [this] { _on_TabsFocusButton_focus_entered(); });
    focus_button_->focus_exited.connect(this, [this] { _on_TabsFocusButton_focus_exited(); });
    focus_button_->gui_input.connect(this, [this](InputEvent& event) { on_bar_input(event); });
}

// The tabs fill the whole control, while the focus button gets the full width but only the height
// of the first tab. With no tabs its height is 0.
void UiTabContainer::layout_children() {
    fit_child_in_rect(tabs_, {{}, get_size()});
    const double bar = tabs_->get_tab_count() > 0 ? tabs_->get_tab_rect(0).size.y : 0.0;
    fit_child_in_rect(focus_button_, {{}, {get_size().x, bar}});
}

void UiTabContainer::_on_TabsFocusButton_focus_entered() {
    focused = true;
    tabs_->set_theme(tab_fg_focus_style_);
    UiCues::play("focus");
}

void UiTabContainer::_on_TabsFocusButton_focus_exited() {
    focused = false;
    tabs_->set_theme(tab_fg_style_);
}

void UiTabContainer::on_bar_input(InputEvent& event) {
    if (!focused) return;
    const bool left = event.is_action_pressed("ui_left");
    const bool right = event.is_action_pressed("ui_right");
    if (!left && !right) return;
    // Marked handled before the checks below, so an arrow press is consumed even when the tabs do
    // not turn.
    event.set_handled();
    // Both arrows in one frame cancel out.
    const Input& input = Input::get();
    // An arrow counts if this event carries it or if it was just pressed this frame, which lets
    // the opposite key be noticed although it comes in an event of its own.
    const int move = (input.is_action_just_pressed("ui_right") || right ? 1 : 0) -
                     (input.is_action_just_pressed("ui_left") || left ? 1 : 0);
    const int count = tabs_->get_tab_count();
    if (count == 0 || move == 0) return;
    // Adding count keeps the left step from going below zero: with four tabs, left from 0 gives (4
    // + 0 - 1) % 4 = 3 and right from 3 gives 8 % 4 = 0.
    tabs_->set_current_tab((count + tabs_->get_current_tab() + move) % count);
}

}  // namespace qm
