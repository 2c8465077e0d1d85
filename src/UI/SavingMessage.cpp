#include "UI/SavingMessage.h"

#include "engine/core/CanvasProperties.h"
#include "engine/core/Tween.h"
#include "engine/render/NinePatch.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ViewportStretch.h"
#include "engine/text/Label.h"

namespace qm {

namespace {
// Warm white on a dark outline, readable over sea, sand and the loading screen alike.
constexpr Color kTextColor{0.98, 0.96, 0.88};
constexpr Color kOutlineColor{0.12, 0.09, 0.1};
}  // namespace

SavingMessage::SavingMessage(std::string text_key) : CanvasLayer("SavingMessage") {
    set_layer(kLayer);
    // Notices keep going while the game is paused.
    set_process_mode(ProcessMode::Always);
    auto box = std::make_unique<Node2D>("Box");
    box->set_modulate(Color(1, 1, 1, 0));
    auto ribbon = std::make_unique<NinePatch>("Ribbon");
    ribbon->set_texture(TextureCache::instance().get(kRibbonTexture));
    ribbon->set_margins({kRibbonMarginPixels, kRibbonMarginPixels, kRibbonMarginPixels, kRibbonMarginPixels});
    ribbon->set_scale(Vector2(kRibbonScale, kRibbonScale));
    auto label = std::make_unique<Label>("Label");
    label->set_text(std::move(text_key));
    label->set_font_size(kFontSize);
    label->set_color(kTextColor);
    label->set_outline(kOutlineSize, kOutlineColor);
    label->set_position(Vector2(kPaddingX, kPaddingY));
    ribbon_ = box->add_child(std::move(ribbon));
    label_ = box->add_child(std::move(label));
    box_ = add_child(std::move(box));
}

void SavingMessage::_ready() {
    place();
    start_fade(kHoldSeconds);
}

void SavingMessage::_process(double /*delta*/) { place(); }

void SavingMessage::show_problem(const std::string& text_key) {
    problem_ = true;
    label_->set_text(text_key);
    if (is_inside_tree()) start_fade(kProblemHoldSeconds);
}

void SavingMessage::start_fade(double hold_seconds) {
    if (fade_) fade_->kill();
    fade_ = Tween::create(this);
    Tween* tween = fade_.get();
    tween->set_pause_mode(TweenPauseMode::Process);
    tween->tween_property(CanvasProperties::modulate_alpha(box_), 1.0, kFadeSeconds);
    tween->tween_interval(hold_seconds);
    tween->tween_property(CanvasProperties::modulate_alpha(box_), 0.0, kFadeSeconds);
    tween->tween_callback([this] { queue_free(); });
}

void SavingMessage::place() {
    const Vector2 size = label_->get_size() + Vector2(kPaddingX, kPaddingY) * 2.0;
    ribbon_->set_size(size / kRibbonScale);
    const Vector2 screen = ViewportStretch::main().get_visible_size();
    box_->set_position(screen - size - Vector2(kMargin, kMargin));
}

}  // namespace qm
