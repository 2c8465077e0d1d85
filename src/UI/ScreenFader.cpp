#include "UI/ScreenFader.h"

#include "engine/core/CanvasProperties.h"
#include "engine/core/NodeProperty.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/gui/ColorRect.h"
#include "engine/render/MaskTransition.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

NodeProperty<double> cutoff(MaskTransition* mask, bool one) {
    return NodeProperty<double>(
        mask, one ? "cutoff_one" : "cutoff_two",
        [mask, one] { return one ? mask->get_cutoff_one() : mask->get_cutoff_two(); },
        [mask, one](const double& c) { one ? mask->set_cutoff_one(c) : mask->set_cutoff_two(c); });
}

}  // namespace

const char* ScreenFader::mask_path(TransitionTypes key) {
    switch (key) {
        case SLIDE: return "assets/transitions/slide.png";
        case SWIRL: return "assets/transitions/swirl.png";
        case ENCLOSED_TRIANGLES: return "assets/transitions/enclosing-triangles.png";
        case GOOEY: return "assets/transitions/gooey.png";
        case WATER_FILL: return "assets/transitions/water-fill.jpeg";
        case WIPE_ZIG_ZAG: return "assets/transitions/wipe-zig-zag.png";
        case FAST_SPIRAL: return "assets/transitions/fast-spiral.jpeg";
    }
    return "";
}

const std::vector<ScreenFader::TransitionTypes>& ScreenFader::scene_change_masks() {
    static const std::vector<TransitionTypes> masks{GOOEY, WATER_FILL, ENCLOSED_TRIANGLES, FAST_SPIRAL};
    return masks;
}

ScreenFader::ScreenFader() : CanvasLayer(kName) {
    set_layer(kLayer);
    // The way back from a minigame covers the screen while the game is still paused.
    set_process_mode(ProcessMode::Always);
    bg_ = add_child(std::make_unique<ColorRect>("BG"));
    bg_->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    bg_->set_color(kCoverColor);
    // The cover never takes the pointer: what lies under it must still get its clicks.
    bg_->set_mouse_filter(MouseFilter::Ignore);
    bg_->set_modulate(bg_->get_modulate().with_alpha(0.0));
    bg_->hide();
    mask_ = bg_->add_child(std::make_unique<MaskTransition>("Mask"));
    mask_->set_cover_view(true);
}

ScreenFader::~ScreenFader() = default;

void ScreenFader::remove_mask() {
    mask_->set_mask(nullptr);
    bg_->set_self_modulate(bg_->get_self_modulate().with_alpha(1.0));
}

void ScreenFader::set_mask(TransitionTypes key, const Color& color, double cutoff_one, double cutoff_two) {
    mask_->set_mask(TextureCache::instance().get(mask_path(key)));
    mask_->set_masking_color(color);
    mask_->set_smooth_size(kSmoothSize);
    mask_->set_cutoff_one(cutoff_one);
    mask_->set_cutoff_two(cutoff_two);
    // Only the mask's cover is painted; the plain cover underneath stays clear.
    bg_->set_self_modulate(bg_->get_self_modulate().with_alpha(0.0));
}

void ScreenFader::start(bool uncovering) {
    is_playing_ = true;
    in_transition_ = uncovering;
    bg_->show();
}

Tween& ScreenFader::new_tween() {
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    std::weak_ptr<Tween> self = tween_;
    tween_->finished.connect(this, [this, self] {
        if (std::shared_ptr<Tween> finished = self.lock()) on_tween_finished(finished);
    });
    return *tween_;
}

void ScreenFader::fade(double from, double to, double duration, bool uncovering) {
    remove_mask();
    bg_->set_modulate(bg_->get_modulate().with_alpha(from));
    start(uncovering);
    new_tween().tween_property(CanvasProperties::modulate_alpha(bg_), to, duration).set_trans(TransitionType::Linear);
}

void ScreenFader::fade_in(double duration) { fade(1.0, 0.0, duration < 0.0 ? duration_fade_in : duration, true); }

void ScreenFader::fade_out(double duration) { fade(0.0, 1.0, duration < 0.0 ? duration_fade_out : duration, false); }

void ScreenFader::sweep(TransitionTypes key, const Color& color, bool uncovering) {
    bg_->set_modulate(bg_->get_modulate().with_alpha(1.0));
    // Uncovering starts with everything painted and raises the lower bound past every value;
    // covering starts with nothing painted and raises the upper bound.
    set_mask(key, color, uncovering ? kFarAbove : kBelowAll, kBelowAll);
    start(uncovering);
    new_tween().tween_property(cutoff(mask_, !uncovering), kAboveAll, duration_transition).set_trans(TransitionType::Linear);
}

void ScreenFader::transition_in(TransitionTypes key, const Color& color) { sweep(key, color, true); }

void ScreenFader::transition_out(TransitionTypes key, const Color& color) { sweep(key, color, false); }

void ScreenFader::pick_transition_in(const std::vector<TransitionTypes>& variants, const Color& color) {
    if (const TransitionTypes* key = Random::global().pick(variants)) {
        transition_in(*key, color);
    } else {
        fade_in();
    }
}

void ScreenFader::pick_transition_out(const std::vector<TransitionTypes>& variants, const Color& color) {
    if (const TransitionTypes* key = Random::global().pick(variants)) {
        transition_out(*key, color);
    } else {
        fade_out();
    }
}

void ScreenFader::ui_hide() { bg_->hide(); }

void ScreenFader::on_tween_finished(const std::shared_ptr<Tween>& finished) {
    animation_finished.emit();
    // A listener may have started the next animation on a tween of its own.
    const bool restarted = tween_ && tween_ != finished && tween_->is_valid();
    if (restarted) return;
    if (in_transition_) bg_->hide();
    // Only now is nothing playing: a listener's new animation keeps the flag up while it runs.
    is_playing_ = false;
    tween_.reset();
}

}  // namespace qm
