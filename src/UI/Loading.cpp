#include "UI/Loading.h"

#include "UI/ScreenFader.h"
#include "Utils/Singleton.h"
#include "engine/core/Tween.h"
#include "engine/render/FillRect.h"
#include "engine/render/ViewportStretch.h"
#include "engine/text/Label.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
// The cover is the deep water of the island's ocean, the text cream with a plum outline.
const Color kCoverColor{0x17 / 255.0, 0x3e / 255.0, 0x5c / 255.0};
const Color kTextColor{0xf6 / 255.0, 0xf0 / 255.0, 0xe4 / 255.0};
const Color kOutlineColor{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
constexpr int kOutlineSize = 2;
}  // namespace

Loading::Loading() : Node2D("Loading") {
    cover_ = add_child(std::make_unique<FillRect>("Cover"));
    cover_->set_cover_view(true);
    cover_->set_color(kCoverColor);
    label_ = add_child(std::make_unique<Label>("Text"));
    label_->set_font_size(kFontSize);
    label_->set_color(kTextColor);
    label_->set_outline(kOutlineSize, kOutlineColor);
    label_->set_align(HorizontalAlignment::Center);
    label_->set_translate(false);
    label_->set_text(kFallbackText);
}

Loading::~Loading() = default;

void Loading::_ready() {
    if (!shown_) hide();
    // Without a translation the key itself comes back: keep the English text then.
    const std::string text = tr(kTextKey);
    if (text != kTextKey) label_->set_text(text);
}

void Loading::_process(double /*delta*/) {
    if (is_visible()) centre_text();
}

void Loading::centre_text() {
    // The screen shows at least the base area, widened or heightened to the window's shape.
    const Vector2 view = ViewportStretch::main().get_visible_size();
    label_->set_wrap_width(view.x);
    label_->set_position({0.0, (view.y - kFontSize) / 2.0});
}

void Loading::ui_show() {
    if (shown_) return;
    shown_ = true;
    set_modulate(get_modulate().with_alpha(1.0));
    centre_text();
    show();
    // The loading screen now covers the screen: the transition cover goes at once.
    if (ScreenFader* fader = singleton<ScreenFader>()) fader->ui_hide();
}

void Loading::ui_hide() {
    if (hidden_) return;
    hidden_ = true;
    fade_ = Tween::create(this);
    fade_->tween_property<Color>(
              this, "modulate", [this] { return get_modulate(); }, [this](const Color& c) { set_modulate(c); },
              get_modulate().with_alpha(0.0), kFadeSeconds)
        .set_trans(TransitionType::Linear)
        .set_ease(EaseType::In);
    fade_->tween_callback([this] { hide(); });
}

}  // namespace qm
