/*
 * Shows a corner notice that fades in, counts down `hold_left_` each frame, fades out and frees
 * itself. `staying_` halts the countdown and `leaving_` marks the fade out as begun;
 * `show_problem` and `stay` clear `leaving_` and fade back in, so a notice already on its way out
 * can be brought back until it is freed.
 */
#include "UI/SavingMessage.h"

#include "UI/Loading.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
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
    label->set_wrap_width(kMaxTextWidth);
    label->set_position(Vector2(kPaddingX, kPaddingY));
    ribbon_ = box->add_child(std::move(ribbon));
    label_ = box->add_child(std::move(label));
    box_ = add_child(std::move(box));
}

void SavingMessage::_ready() {
    place();
    fade_to(1.0);
}

void SavingMessage::_process(double delta) {
    // Repeated every frame because the text and the screen size can change.
    place();
    if (staying_ || leaving_) return;
    // A problem told while the loading screen is up would be gone before the player sees it.
    if (problem_ && level_loading()) {
        // Set afresh every frame while loading lasts, so the countdown starts in full once it is
        // over.
        hold_left_ = Loading::kFadeSeconds + kProblemHoldSeconds;
        return;
    }
    hold_left_ -= delta;
    if (hold_left_ > 0.0) return;
    leaving_ = true;
    fade_to(0.0);
}

void SavingMessage::show_problem(const std::string& text_key) {
    problem_ = true;
    label_->set_text(text_key);
    hold_left_ = kFadeSeconds + kProblemHoldSeconds;
    leaving_ = false;
    // Outside the tree no fade is started here, since `_ready` does it on entry.
    if (is_inside_tree()) fade_to(1.0);
}

void SavingMessage::stay() {
    staying_ = true;
    leaving_ = false;
    if (is_inside_tree()) fade_to(1.0);
}

void SavingMessage::let_go() {
    // A call without a `stay` before it must not restart the time.
    if (!staying_) return;
    staying_ = false;
    hold_left_ = kFadeSeconds + kProblemHoldSeconds;
}

bool SavingMessage::level_loading() {
    const GameUtils* utils = singleton<GameUtils>();
    return utils && utils->is_level_loading();
}

void SavingMessage::fade_to(double alpha) {
    // Also drops the old tween's `queue_free`; otherwise a notice brought back during its fade out
    // would still be freed.
    if (fade_) fade_->kill();
    fade_ = Tween::create(this);
    Tween* tween = fade_.get();
    tween->set_pause_mode(TweenPauseMode::Process);
    tween->tween_property(CanvasProperties::modulate_alpha(box_), alpha, kFadeSeconds);
    if (alpha <= 0.0) tween->tween_callback([this] { queue_free(); });
}

void SavingMessage::place() {
    const Vector2 size = label_->get_size() + Vector2(kPaddingX, kPaddingY) * 2.0;
    // The ribbon is drawn at twice its size, so it gets half: a 100 by 30 text needs 136 by 46 on
    // screen, hence a ribbon of 68 by 23.
    ribbon_->set_size(size / kRibbonScale);
    const Vector2 screen = ViewportStretch::main().get_visible_size();
    box_->set_position(screen - size - Vector2(kMargin, kMargin));
}

}  // namespace qm
