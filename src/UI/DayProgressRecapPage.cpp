/*
 * Builds the frame that the recap pages share and the helpers their display() can use. The
 * constructor creates the controls and lays out the title and the OK button on each resize;
 * placing the scroll area is left to the derived page. A press on OK ends in the done signal,
 * which moves the recap on, but not before the minimum show time has run out.
 */
#include "UI/DayProgressRecapPage.h"

#include "UI/UiDialogueButton.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/input/Input.h"

namespace qm {

namespace {
constexpr Color kTitleColor{0xf3 / 255.0, 0xcf / 255.0, 0x4e / 255.0};
constexpr Color kOutline{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
}  // namespace

DayProgressRecapPage::DayProgressRecapPage(std::string name, const char* page_sound)
    : Control(std::move(name)), page_sound_(page_sound) {
    set_mouse_filter(MouseFilter::Ignore);
    title_ = add_child(std::make_unique<LabelControl>("Title"));
    title_->set_translate(false);
    title_->set_font_size(kTitleFontSize);
    title_->set_font_color(kTitleColor);
    title_->set_outline(2, kOutline);
    title_->set_align(HorizontalAlignment::Center);
    scroll_ = add_child(std::make_unique<ScrollContainer>("Scroll"));
    scroll_->set_h_scroll_enabled(false);
    list_ = scroll_->add_child(std::make_unique<VBoxContainer>("List"));
    ok_ = add_child(std::make_unique<UiDialogueButton>("OkButton"));
    ok_->set_text(kOkKey);
    ok_->pressed.connect(this, [this] { on_ok(); });
    // A timer that was never started also counts as stopped in on_ok(), so a page has to start it
    // in display() for the minimum time to hold.
    minimum_show_timer_ = add_child(std::make_unique<Timer>("MinimumShowTimer", kMinimumShowSeconds, true));
    sound_ = add_child(std::make_unique<AudioStreamPlayer>("PageSound"));
    sound_->set_bus("SFX");
    resized.connect(this, [this] {
        const Vector2 size = get_size();
        title_->set_position({kPadding, kPadding});
        title_->set_size({size.x - 2.0 * kPadding, kTitleHeight});
        ok_->set_position({(size.x - kOkWidth) / 2.0, size.y - kPadding - kOkHeight});
        ok_->set_size({kOkWidth, kOkHeight});
    });
}

void DayProgressRecapPage::_ready() {
    if (!sound_->get_stream()) sound_->set_stream(AudioStreamCache::load(page_sound_));
}

void DayProgressRecapPage::_process(double delta) {
    if (!is_visible()) return;
    const Input& input = Input::get();
    const double up = input.get_action_strength("ui_aup");
    const double down = input.get_action_strength("ui_adown");
    // The strength scales the speed: a full tilt at the default speed of 750 moves the list 12.5
    // in a frame of 1/60 second. A strength of exactly 0.5 does nothing, and up wins if both are
    // past the threshold.
    if (up > kScrollThreshold) {
        scroll_->set_v_scroll(scroll_->get_v_scroll() - up * delta * scroll_speed);
    } else if (down > kScrollThreshold) {
        scroll_->set_v_scroll(scroll_->get_v_scroll() + down * delta * scroll_speed);
    }
}

void DayProgressRecapPage::play_page_sound() {
    sound_->set_pitch_scale(Random::global().randf_range(kPitchLow, kPitchHigh));
    if (sound_->get_stream()) sound_->play();
}

void DayProgressRecapPage::fade_in() {
    // Made transparent before show(), so the page does not flash at full strength before the tween
    // begins.
    set_modulate(get_modulate().with_alpha(0.0));
    show();
    fade_ = Tween::create(this);
    fade_->tween_property(CanvasProperties::modulate_alpha(this), 1.0, kFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
}

void DayProgressRecapPage::clear_list() {
    // queue_free() deletes later, so old rows can still be children of the list when the first new
    // row is added.
    for (Node* child : list_->get_children()) child->queue_free();
    scroll_->set_v_scroll(0.0);
}

void DayProgressRecapPage::on_ok() {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->click();
    // The click sounds even for a press that comes too early; such a press is dropped, not
    // remembered.
    if (minimum_show_timer_->is_stopped()) done.emit();
}

}  // namespace qm
