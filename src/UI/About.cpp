/*
 * Builds the About box once, hidden, and then shows and hides that same panel. ui_show fills in
 * the text, rewinds the scroll, pops the panel in and pauses the tree; ui_hide reverses this, and
 * unpauses from the callback it gives to the pop-out. The open_ flag guards both against repeated
 * calls and also gates the scrolling in _process and the text refresh on a language change.
 */
#include "UI/About.h"

#include "UI/PopPanel.h"
#include "UI/ScreenPlacement.h"
#include "UI/UiCues.h"
#include "UI/UiDialogueButton.h"
#include "UI/WebLinks.h"
#include "Utils/Package.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/input/Input.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
constexpr double kTextHeight = 380.0;
constexpr int kTextFontSize = 18;

// Text made up of nothing but whitespace gives an empty string; the early return also keeps npos
// out of the substr arithmetic. For " ab " first is 1 and the last hit 2, so 2 characters are
// taken.
std::string trimmed(const std::string& text) {
    const char* space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}
}  // namespace

About::About() : CanvasLayer(kName) {
    set_layer(kLayer);
    // The box pauses the tree itself, so it has to go on processing during a pause, or its
    // scrolling and Close would stop with the game.
    set_process_mode(ProcessMode::Always);
    auto panel = std::make_unique<PanelContainer>("Panel");
    ScreenPlacement::place(*panel, kPanelSize);
    auto box = std::make_unique<VBoxContainer>("Box");
    auto scroll = std::make_unique<ScrollContainer>("Scroll");
    scroll->set_custom_minimum_size({0.0, kTextHeight});
    scroll->set_v_size_flags(SIZE_EXPAND_FILL);
    auto label = std::make_unique<RichTextLabel>("Label");
    label->set_autowrap(true);
    // show_text sets text that is already translated, so the label must not look it up again as a
    // key.
    label->set_translate(false);
    label->set_font_size(kTextFontSize);
    label->set_h_size_flags(SIZE_EXPAND_FILL);
    // add_child takes over ownership and returns a plain pointer. The members only observe nodes
    // that the tree owns, and the box is put together from the inside out.
    label_ = scroll->add_child(std::move(label));
    scroll_ = box->add_child(std::move(scroll));
    auto buttons = std::make_unique<HBoxContainer>("Buttons");
    buttons->set_alignment(BoxContainer::Alignment::Center);
    // Captures the row by reference, so it may be called only until the row is moved into the box
    // below.
    auto button = [&buttons](const char* name, const char* text) {
        auto made = std::make_unique<UiDialogueButton>(name);
        made->set_text(text);
        return buttons->add_child(std::move(made));
    };
    terms_ = button("Terms", "ABOUT_TERMS");
    privacy_ = button("Privacy", "ABOUT_PRIVACY");
    close_ = button("Close", "MENU_CLOSE");
    box->add_child(std::move(buttons));
    panel->add_child(std::move(box));
    panel_ = add_child(std::move(panel));
    panel_->hide();
}

void About::_ready() {
    // A link button whose address is empty stays hidden, so it can't be used to open nothing.
    terms_->set_visible(!WebLinks::address(WebLinks::kTerms).empty());
    privacy_->set_visible(!WebLinks::address(WebLinks::kPrivacy).empty());
    terms_->button_down.connect(this, [this] { _on_Terms_button_down(); });
    privacy_->button_down.connect(this, [this] { _on_Privacy_button_down(); });
    close_->pressed.connect(this, [this] { ui_hide(); });
    label_->meta_clicked.connect(this, [this](const std::string& address) { _on_Label_meta_clicked(address); });
    // The settings can open over the box: a new language reads at once.
    TranslationServer::locale_changed().connect(this, [this] {
        // A closed box needs no refresh, since ui_show sets the text anew each time it opens.
        if (open_) show_text();
    });
}

void About::show_text() {
    const Package* package = singleton<Package>();
    // Without a Package singleton the text falls back to the default version.
    label_->set_text(trimmed(TranslationServer::translate(kTextKey, {package ? package->version : Package::kDefaultVersion})));
}

void About::_process(double delta) {
    if (!open_) return;
    const Input& input = Input::get();
    const double up = input.get_action_strength("ui_aup");
    const double down = input.get_action_strength("ui_adown");
    // The distance grows with the stick's strength and the frame time: full strength over 0.02 s
    // moves 750 * 0.02 = 15. A strength of exactly 0.5 doesn't scroll yet, and up wins when both
    // directions are held.
    if (up > kStickThreshold) scroll_->set_v_scroll(scroll_->get_v_scroll() - up * delta * scroll_speed);
    else if (down > kStickThreshold) scroll_->set_v_scroll(scroll_->get_v_scroll() + down * delta * scroll_speed);
}

void About::ui_show() {
    if (open_) return;
    open_ = true;
    show_text();
    // The node outlives each closing, so the last scroll position would otherwise still be there.
    scroll_->set_v_scroll(0.0);
    UiCues::play("popup");
    pop_ = PopPanel::pop_in(panel_);
    if (SceneTree* tree = get_tree()) tree->set_paused(true);
    // Gives keyboard and gamepad users a starting point: Close is the one button that is never
    // hidden.
    close_->grab_focus();
}

void About::ui_hide() {
    if (!open_) return;
    // Cleared before the animation, so scrolling ends at once and a second call returns early.
    open_ = false;
    UiCues::play("popdown");
    pop_ = PopPanel::pop_out(panel_, [this] {
        if (SceneTree* tree = get_tree()) tree->set_paused(false);
    });
}

void About::_on_Terms_button_down() { WebLinks::open(WebLinks::address(WebLinks::kTerms)); }

void About::_on_Privacy_button_down() { WebLinks::open(WebLinks::address(WebLinks::kPrivacy)); }

void About::_on_Label_meta_clicked(const std::string& address) { WebLinks::open(address); }

}  // namespace qm
