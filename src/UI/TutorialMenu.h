#pragma once
#include <string>

#include "UI/Tutorial.h"
#include "engine/core/Signal.h"
#include "engine/gui/PanelContainer.h"

namespace qm {

class Button;
class ScrollContainer;

// One tutorial window, made for one show: the panel of its type (named as the type: "Hoe",
// "Controls", ...) with its scrolling area, and the close button.
class TutorialMenu : public PanelContainer {
public:
    static constexpr Vector2 kSize{760.0, 560.0};
    static constexpr double kPadding = 24.0;

    explicit TutorialMenu(Tutorial::Types type);

    void grab_close_button_focus();

    Tutorial::Types type;
    Signal<> close;

    Control* panel() const { return panel_; }
    ScrollContainer* scroll_panel() const { return scroll_; }
    Control* content() const { return content_; }
    Button* close_button() const { return close_button_; }

private:
    Control* panel_ = nullptr;
    ScrollContainer* scroll_ = nullptr;
    Control* content_ = nullptr;
    Button* close_button_ = nullptr;
};

}  // namespace qm
