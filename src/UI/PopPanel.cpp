/*
 * Animates a panel's scale and alpha together to open or close it. The add_ functions only append
 * steps to a caller's tween, leaving showing, hiding and pausing to the caller, while pop_in and
 * pop_out also handle visibility on a tween of their own.
 */
#include "UI/PopPanel.h"

#include "engine/core/CanvasProperties.h"
#include "engine/core/Tween.h"
#include "engine/gui/Control.h"

namespace qm {

namespace {
void add_scale_and_fade(Tween& tween, Control* panel, double from_scale, double to_scale, double from_alpha,
                        double to_alpha, TransitionType scale_trans) {
    // The pivot comes from the current size, so the panel must have its final size before this is
    // called.
    panel->set_pivot_offset(panel->get_size() * 0.5);
    panel->set_scale({from_scale, from_scale});
    tween.parallel()
        .tween_method<Vector2>([panel](const Vector2& s) { panel->set_scale(s); }, Vector2(from_scale, from_scale),
                               Vector2(to_scale, to_scale), PopPanel::kSeconds)
        .set_trans(scale_trans)
        .set_ease(EaseType::Out);
    tween.parallel()
        .tween_property(CanvasProperties::modulate_alpha(panel), to_alpha, PopPanel::kSeconds)
        .from(from_alpha)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
}

std::shared_ptr<Tween> paused_tween(Control* panel) {
    auto tween = Tween::create(panel);
    tween->set_pause_mode(TweenPauseMode::Process);
    return tween;
}
}  // namespace

void PopPanel::add_pop_in(Tween& tween, Control* panel) {
    add_scale_and_fade(tween, panel, kInScale, 1.0, 0.0, 1.0, TransitionType::Back);
}

void PopPanel::add_pop_out(Tween& tween, Control* panel) {
    add_scale_and_fade(tween, panel, 1.0, kOutScale, 1.0, 0.0, TransitionType::Quad);
}

std::shared_ptr<Tween> PopPanel::pop_in(Control* panel) {
    // Transparent before it is shown, so the panel can't appear at full alpha before the tween's
    // first step.
    panel->set_modulate(panel->get_modulate().with_alpha(0.0));
    panel->show();
    auto tween = paused_tween(panel);
    add_pop_in(*tween, panel);
    return tween;
}

std::shared_ptr<Tween> PopPanel::pop_out(Control* panel, std::function<void()> done) {
    auto tween = paused_tween(panel);
    add_pop_out(*tween, panel);
    // Not marked parallel, so it runs after the scale and fade. The panel must live until then.
    tween->tween_callback([panel, done = std::move(done)] {
        panel->hide();
        panel->set_scale({1.0, 1.0});
        if (done) done();
    });
    return tween;
}

}  // namespace qm
