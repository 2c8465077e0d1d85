#pragma once
#include <memory>

#include "engine/gui/Control.h"

namespace qm {

class BaseButton;
class InputEvent;
class TabContainer;
class Theme;

// A tab set that keyboard and gamepad can drive: the focusable `TabsFocusButton` stands for
// the tab bar; while it holds the focus, left and right turn the tabs, wrapping at both ends.
// The pages are the children of `tabs()`.
class UiTabContainer : public Control {
public:
    explicit UiTabContainer(std::string name = "UiTabContainer");

    bool focused = false;

    TabContainer* tabs() const { return tabs_; }
    BaseButton* tabs_focus_button() const { return focus_button_; }
    // The tab bar's look: plain, and while the bar holds the focus.
    const std::shared_ptr<Theme>& tab_fg_style() const { return tab_fg_style_; }
    const std::shared_ptr<Theme>& tab_fg_focus_style() const { return tab_fg_focus_style_; }

    void _on_TabsFocusButton_focus_entered();
    void _on_TabsFocusButton_focus_exited();

protected:
    void layout_children() override;

private:
    void on_bar_input(InputEvent& event);

    TabContainer* tabs_ = nullptr;
    BaseButton* focus_button_ = nullptr;
    std::shared_ptr<Theme> tab_fg_style_;
    std::shared_ptr<Theme> tab_fg_focus_style_;
};

}  // namespace qm
