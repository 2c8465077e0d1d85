#include "Actor/Cutscenes/OpeningCutscene.h"

#include "UI/ScreenCover.h"
#include "UI/ScreenPlacement.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneRegistry.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/LabelControl.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputEventScreenTouch.h"

namespace qm {

namespace {
constexpr Color kCardColor{0x17 / 255.0, 0x3e / 255.0, 0x5c / 255.0};
constexpr Color kTextColor{0xf6 / 255.0, 0xf0 / 255.0, 0xe4 / 255.0};
constexpr Vector2 kTextSize{900.0, 300.0};
constexpr int kTextFontSize = 28;
constexpr int kHintFontSize = 16;
constexpr Vector2 kHintOffset{0.0, 250.0};
}  // namespace

void OpeningCutscene::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<OpeningCutscene>(); });
}

OpeningCutscene::OpeningCutscene() : CanvasLayer("OpeningCutscene") {
    set_layer(kLayer);
    auto card = std::make_unique<ColorRect>("Card");
    card->set_color(kCardColor);
    card->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    card->set_mouse_filter(MouseFilter::Ignore);
    add_child(std::move(card));
    auto text = std::make_unique<LabelControl>("Text");
    text->set_text("OPENING_CARD_TEXT");
    text->set_font_size(kTextFontSize);
    text->set_font_color(kTextColor);
    text->set_autowrap(true);
    text->set_align(HorizontalAlignment::Center);
    text->set_valign(VerticalAlignment::Center);
    ScreenPlacement::place(*text, kTextSize);
    add_child(std::move(text));
    auto hint = std::make_unique<LabelControl>("Hint");
    hint->set_text("OPENING_CARD_SKIP");
    hint->set_font_size(kHintFontSize);
    hint->set_font_color(kTextColor);
    hint->set_align(HorizontalAlignment::Center);
    ScreenPlacement::place(*hint, {kTextSize.x, 30.0}, {0.5, 0.5}, kHintOffset);
    add_child(std::move(hint));
}

void OpeningCutscene::_ready() {
    if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = true;
    ScreenCover::fade_in();
}

void OpeningCutscene::_process(double delta) {
    shown_ += delta;
    if (shown_ >= kCardSeconds) finish();
}

void OpeningCutscene::_unhandled_input(InputEvent& event) {
    if (shown_ < kSkipDelaySeconds) return;
    const auto* click = dynamic_cast<const InputEventMouseButton*>(&event);
    const auto* touch = dynamic_cast<const InputEventScreenTouch*>(&event);
    if (event.is_action_pressed("ui_accept") || event.is_action_pressed("ui_cancel") || (click && click->is_pressed()) ||
        (touch && touch->is_pressed())) {
        event.set_handled();
        finish();
    }
}

void OpeningCutscene::finish() {
    if (finishing_) return;
    finishing_ = true;
    ScreenCover::pick_transition_out(this, [this] {
        ends.emit();
        if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = false;
        queue_free();
    });
}

}  // namespace qm
