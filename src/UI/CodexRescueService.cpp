/*
 * Shows the rescue text above a button and passes a press on to the settings window, which has the
 * handler for the rescue. The label starts empty, so refresh() has to run before there is anything
 * to read.
 */
#include "UI/CodexRescueService.h"

#include "UI/CodexText.h"
#include "UI/PopupControl.h"
#include "UI/Settings.h"
#include "UI/SettingsWindow.h"
#include "UI/UiCues.h"
#include "UI/UiDialogueButton.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/gui/LabelControl.h"
#include "engine/text/TranslationServer.h"

namespace qm {

CodexRescueService::CodexRescueService(PopupControl* book) : VBoxContainer("CodexRescueService"), book_(book) {
    auto text = CodexText::label("Text", "", CodexText::kSmallSize);
    // refresh() writes text already translated with the cost filled in, so the label must not
    // treat it as a key.
    text->set_translate(false);
    text->set_autowrap(true);
    text_ = add_child(std::move(text));
    auto made = std::make_unique<UiDialogueButton>("RescueButton");
    made->set_text("SETTINGS_RESCUE");
    made->set_custom_minimum_size({0.0, kButtonHeight});
    button_ = add_child(std::move(made));
    button_->focus_entered.connect(this, [] { UiCues::play("focus"); });
    button_->button_down.connect(this, [] { UiCues::play("click"); });
    button_->pressed.connect(this, [this] { _on_RescueButton_pressed(); });
}

void CodexRescueService::refresh() {
    text_->set_text(TranslationServer::translate(kTextKey, {GameUtils::RESCUE_COST}));
}

void CodexRescueService::_on_RescueButton_pressed() {
    // The book is hidden even when there is no Settings to take the call.
    book_->silent_hide();
    if (Settings* settings = singleton<Settings>()) settings->window()->_on_RescueButton_pressed();
}

}  // namespace qm
