/*
 * Builds a full-screen language choice and keeps it up until the player confirms. The paging
 * actions drive the embedded LangSelect, which switches and saves each change itself; confirming
 * makes sure some language is stored, emits picked and frees the screen. While it is in the tree
 * it holds the menu gate in GameUtils, taken in _ready and given back in _exit_tree.
 */
#include "UI/LanguagePicker.h"

#include "UI/LangSelect.h"
#include "UI/ScreenCover.h"
#include "UI/ScreenPlacement.h"
#include "UI/Settings.h"
#include "UI/UiCues.h"
#include "UI/UiDialogueButton.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneRegistry.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/input/InputEvent.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
constexpr Color kBackground{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
constexpr int kHintFontSize = 16;
constexpr double kSpacing = 18.0;
constexpr Vector2 kOkSize{160.0, 44.0};
}  // namespace

void LanguagePicker::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<LanguagePicker>(); });
}

LanguagePicker::LanguagePicker() : Control("LanguagePicker") {
    set_anchors_and_offsets_preset(Preset::FullRect);
    auto background = std::make_unique<ColorRect>("Background");
    background->set_color(kBackground);
    background->set_anchors_and_offsets_preset(Preset::FullRect);
    add_child(std::move(background));
    auto panel = std::make_unique<PanelContainer>("Panel");
    ScreenPlacement::place(*panel, kPanelSize);
    auto box = std::make_unique<VBoxContainer>("Box");
    box->set_alignment(BoxContainer::Alignment::Center);
    box->set_separation(kSpacing);
    auto title = std::make_unique<LabelControl>("Title");
    title->set_text("LANGUAGE_PICKER_TITLE");
    title->set_font_size(kTitleFontSize);
    title->set_align(HorizontalAlignment::Center);
    box->add_child(std::move(title));
    auto select = std::make_unique<LangSelect>();
    select->set_h_size_flags(SIZE_SHRINK_CENTER);
    // add_child takes ownership and hands back a plain pointer, so select_, ok_ and secondary_ are
    // valid only as long as the tree keeps those nodes.
    select_ = box->add_child(std::move(select));
    auto ok = std::make_unique<UiDialogueButton>("OkButton");
    ok->set_text("MENU_OK");
    ok->set_h_size_flags(SIZE_SHRINK_CENTER);
    ok->set_custom_minimum_size(kOkSize);
    ok_ = box->add_child(std::move(ok));
    auto hint = std::make_unique<LabelControl>("SecondaryBox");
    hint->set_text("LANGUAGE_PICKER_HINT");
    hint->set_font_size(kHintFontSize);
    hint->set_align(HorizontalAlignment::Center);
    hint->set_autowrap(true);
    secondary_ = box->add_child(std::move(hint));
    panel->add_child(std::move(box));
    add_child(std::move(panel));
    ok_->pressed.connect(this, [this] { _on_OkButton_pressed(); });
}

void LanguagePicker::_ready() {
    ScreenCover::fade_in();
    // Has to come before grab_focus, whose focus change it is there for.
    UiCues::surpress_focus();
    select_->right()->grab_focus();
    GameUtils* utils = singleton<GameUtils>();
    // Without GameUtils the hint stays visible and no gate is taken.
    if (!utils) return;
    if (utils->is_mobile && !utils->is_controller) secondary_->hide();
    utils->set_menu_active(kMenuGate);
}

void LanguagePicker::_exit_tree() {
    GameUtils* utils = singleton<GameUtils>();
    // Clears the gate only while it is still this screen's, so a menu that has taken it since
    // keeps it.
    if (utils && utils->get_menu_active() == kMenuGate) utils->set_menu_active("");
}

void LanguagePicker::_unhandled_input(InputEvent& event) {
    // The pause key confirms as it comes up, as it opens the settings window elsewhere.
    if (event.is_action_released("ui_pause")) {
        event.set_handled();
        _on_OkButton_pressed();
    } else if (event.is_action_pressed("ui_pg_up")) {
        event.set_handled();
        // Calls the arrow's own handler, so a key steps and sounds just like a click, then moves
        // the focus to that arrow.
        select_->_on_Left_pressed();
        select_->left()->grab_focus();
    } else if (event.is_action_pressed("ui_pg_down")) {
        event.set_handled();
        select_->_on_Right_pressed();
        select_->right()->grab_focus();
    }
}

void LanguagePicker::_on_OkButton_pressed() {
    // queue_free only schedules the deletion, so a second confirm can still arrive before the node
    // goes; this keeps picked from being emitted twice.
    if (is_queued_for_deletion()) return;
    UiCues::play("click");
    if (Settings* settings = singleton<Settings>()) {
        // A reference into settings_data, so the fallback assigned below is what gets saved. It is
        // needed when the player confirms without stepping, since LangSelect saves only on a
        // change.
        Value& language = settings->settings_data["language"];
        if (!language.is_string() || language.get<std::string>().empty()) language = TranslationServer::kFallbackLocale;
        settings->save_state();
    }
    picked.emit();
    queue_free();
}

}  // namespace qm
