#include "UI/Tutorial.h"

#include "UI/Controls.h"
#include "UI/PopPanel.h"
#include "UI/ScreenPlacement.h"
#include "UI/UiCues.h"
#include "UI/UiDialogueButton.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Gui.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

namespace qm {

Tutorial::Tutorial() : CanvasLayer(kName) {
    set_layer(kLayer);
    set_process_mode(ProcessMode::Always);
    auto backdrop = std::make_unique<ColorRect>("Backdrop");
    backdrop->set_color(Color(0.0, 0.0, 0.0, kBackdropAlpha));
    backdrop->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    backdrop_ = add_child(std::move(backdrop));
    backdrop_->hide();
}

Tutorial::~Tutorial() = default;

void Tutorial::ui_show(const std::string& panel) {
    if (active) return;
    if (panel == kControlsPanel) open_controls();
    else requested_.push_back(panel);
}

void Tutorial::open_controls() {
    if (window_) {
        // The window of a panel still closing goes now, so its end cannot act on this one.
        window_->queue_free();
        window_ = nullptr;
    }
    auto window = std::make_unique<PanelContainer>("TutorialMenu");
    ScreenPlacement::place(*window, kPanelSize);
    auto box = std::make_unique<VBoxContainer>("Box");
    auto scroll = std::make_unique<ScrollContainer>("Scroll");
    scroll->set_v_size_flags(SIZE_EXPAND_FILL);
    auto controls = std::make_unique<Controls>();
    controls->show_remap = true;
    controls->set_h_size_flags(SIZE_EXPAND_FILL);
    scroll->add_child(std::move(controls));
    scroll_panel_ = box->add_child(std::move(scroll));
    auto bottom = std::make_unique<HBoxContainer>("Bottom");
    bottom->set_alignment(BoxContainer::Alignment::Center);
    auto close = std::make_unique<UiDialogueButton>("CloseButton");
    close->set_text("MENU_CLOSE");
    Button* close_button = bottom->add_child(std::move(close));
    box->add_child(std::move(bottom));
    window->add_child(std::move(box));
    window_ = add_child(std::move(window));
    close_button->button_down.connect(this, [] { UiCues::play("click"); });
    close_button->focus_entered.connect(this, [] { UiCues::play("focus"); });
    close_button->pressed.connect(this, [this] { ui_hide(); });

    active = true;
    if (GameUtils* utils = singleton<GameUtils>()) utils->set_menu_active(kGate);
    UiCues::play("popup");
    if (tween_) tween_->kill();
    backdrop_->set_modulate(backdrop_->get_modulate().with_alpha(0.0));
    backdrop_->show();
    tween_ = PopPanel::pop_in(window_);
    tween_->parallel()
        .tween_property(CanvasProperties::modulate_alpha(backdrop_), 1.0, PopPanel::kSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    if (SceneTree* tree = get_tree()) tree->set_paused(true);
}

void Tutorial::ui_hide() {
    if (!active || !window_) {
        active = false;
        return;
    }
    active = false;
    if (GameUtils* utils = singleton<GameUtils>()) utils->set_menu_active("");
    UiCues::play("popdown");
    PanelContainer* closing = window_;
    tween_ = PopPanel::pop_out(closing, [this, closing] {
        // A panel opened during the fade has its own window; only this one goes.
        if (window_ != closing) return;
        backdrop_->hide();
        window_->queue_free();
        window_ = nullptr;
        if (SceneTree* tree = get_tree()) tree->set_paused(false);
    });
    tween_->parallel()
        .tween_property(CanvasProperties::modulate_alpha(backdrop_), 0.0, PopPanel::kSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
}

Controls* Tutorial::controls() const {
    return window_ ? dynamic_cast<Controls*>(window_->get_node("Box/Scroll/Controls")) : nullptr;
}

Button* Tutorial::close_button() const {
    return window_ ? dynamic_cast<Button*>(window_->get_node("Box/Bottom/CloseButton")) : nullptr;
}

void Tutorial::_input(InputEvent& event) {
    const GameUtils* utils = singleton<GameUtils>();
    if (!active || (utils && utils->remapping)) return;
    if (event.is_action_pressed("ui_cancel")) {
        event.set_handled();
        ui_hide();
        return;
    }
    const Control* focus = Gui::get().get_focus_owner();
    const bool ours = focus && window_ && window_->is_ancestor_of(focus);
    if (!ours && (event.is_action_released("ui_up") || event.is_action_released("ui_down") ||
                  event.is_action_pressed("ui_accept"))) {
        if (Button* close = close_button()) close->grab_focus();
    }
}

void Tutorial::_process(double delta) {
    if (!active || !scroll_panel_ || !window_) return;
    const Input& input = Input::get();
    const double up = input.get_action_strength("ui_aup");
    const double down = input.get_action_strength("ui_adown");
    if (up > kStickThreshold) scroll_panel_->set_v_scroll(scroll_panel_->get_v_scroll() - up * delta * scroll_speed);
    else if (down > kStickThreshold) scroll_panel_->set_v_scroll(scroll_panel_->get_v_scroll() + down * delta * scroll_speed);
}

}  // namespace qm
