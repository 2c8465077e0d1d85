/*
 * Builds a centred panel with the credits above the thanks, fully transparent until its owner
 * fades it in. The texts are filled in when it enters the tree.
 */
#include "Actor/Cutscenes/AllPartsDoneText.h"

#include "UI/ScreenPlacement.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/text/TranslationServer.h"

namespace qm {

AllPartsDoneText::AllPartsDoneText() : CanvasLayer("AllPartsDoneText") {
    set_layer(kLayer);
    auto panel = std::make_unique<PanelContainer>("Panel");
    ScreenPlacement::place(*panel, kPanelSize);
    // The panel and labels ignore the mouse, so clicks are not caught by them.
    panel->set_mouse_filter(MouseFilter::Ignore);
    panel->set_modulate(Color{1.0, 1.0, 1.0, 0.0});
    auto box = std::make_unique<VBoxContainer>("Box");
    auto label = [](const char* name, int size) {
        auto made = std::make_unique<RichTextLabel>(name);
        made->set_autowrap(true);
        // The text set later is already translated by tr, so the label must not translate it
        // again.
        made->set_translate(false);
        made->set_font_size(size);
        made->set_align(HorizontalAlignment::Center);
        made->set_h_size_flags(SIZE_EXPAND_FILL);
        made->set_mouse_filter(MouseFilter::Ignore);
        return made;
    };
    credits_ = box->add_child(label("Credits", kCreditsFontSize));
    // Only the credits expand vertically, which pushes the thanks to the bottom.
    credits_->set_v_size_flags(SIZE_EXPAND_FILL);
    thanks_ = box->add_child(label("ThankYou", kThanksFontSize));
    panel->add_child(std::move(box));
    panel_ = add_child(std::move(panel));
}

void AllPartsDoneText::_ready() {
    credits_->set_text(tr(kCreditsKey));
    thanks_->set_text(tr(kThanksKey));
}

}  // namespace qm
