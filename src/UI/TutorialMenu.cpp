/*
 * Builds the window of one tutorial type: a scrolling area with the topic's content above a
 * centred close button. It does not close itself; the button only emits close, and Tutorial
 * decides whether to act and later frees the window.
 */
#include "UI/TutorialMenu.h"

#include "UI/ScreenPlacement.h"
#include "UI/TutorialTopics.h"
#include "UI/UiCues.h"
#include "UI/UiDialogueButton.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/MarginContainer.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/VBoxContainer.h"

namespace qm {

TutorialMenu::TutorialMenu(Tutorial::Types shown) : PanelContainer("TutorialMenu"), type(shown) {
    ScreenPlacement::place(*this, kSize);
    auto* margin = add_child(std::make_unique<MarginContainer>("Margin"));
    // The controls screen keeps its own spacing and needs the whole width in every language,
    // also the room other panels keep for their scroll bar.
    margin->set_margins(type == Tutorial::CONTROLS ? 0.0 : kPadding);
    auto* box = margin->add_child(std::make_unique<VBoxContainer>("Box"));
    panel_ = box->add_child(std::make_unique<VBoxContainer>(Tutorial::panel_name(type)));
    // The panel and its scroll area take the spare height, so long content scrolls while the
    // button row stays in view.
    panel_->set_v_size_flags(SIZE_EXPAND_FILL);
    scroll_ = panel_->add_child(std::make_unique<ScrollContainer>("Scroll"));
    scroll_->set_v_size_flags(SIZE_EXPAND_FILL);
    scroll_->set_h_scroll_enabled(false);
    scroll_->set_content_clear_of_bar(type != Tutorial::CONTROLS);
    // A type without content leaves content_ unset and the area empty, but the panel can still be
    // closed.
    if (std::unique_ptr<Control> content = TutorialTopics::make_content(type)) content_ = scroll_->add_child(std::move(content));
    auto* bottom = box->add_child(std::make_unique<HBoxContainer>("Bottom"));
    bottom->set_alignment(BoxContainer::Alignment::Center);
    auto button = std::make_unique<UiDialogueButton>("CloseButton");
    button->set_text("MENU_CLOSE");
    close_button_ = bottom->add_child(std::move(button));
    // The click sounds on button down, before pressed asks for closing, so it is heard even when
    // the close is refused.
    close_button_->button_down.connect(this, [] { UiCues::play("click"); });
    close_button_->focus_entered.connect(this, [] { UiCues::play("focus"); });
    close_button_->pressed.connect(this, [this] { close.emit(); });
}

void TutorialMenu::grab_close_button_focus() { close_button_->grab_focus(); }

}  // namespace qm
