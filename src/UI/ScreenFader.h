#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

class ColorRect;
class MaskTransition;
class Tween;

// The screen cover between scenes, levels and rooms ("ScreenFader"): a plain fade of its
// opacity, or a mask transition where the cover, painted in one colour, spreads over or
// withdraws from the screen in the pattern of a greyscale mask. "Out" ends covered, "in" ends
// uncovered; callers wait for `animation_finished` before they swap what lies under it. The
// cover is above every other layer and keeps animating while the game is paused.
class ScreenFader : public CanvasLayer {
public:
    static constexpr const char* kName = "ScreenFader";
    // Above every layer of the game and of the interface.
    static constexpr int kLayer = 129;
    // The cover of the plain fades: the palette's darkest plum.
    static constexpr Color kCoverColor{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
    // The colour every mask transition of the game uses: a pale cream.
    static constexpr Color WHEATFIELD{0xf1 / 255.0, 0xf0 / 255.0, 0xd3 / 255.0};
    static constexpr double kSmoothSize = 0.001;
    // Cut-offs below, above and far above every mask value.
    static constexpr double kBelowAll = -0.1;
    static constexpr double kAboveAll = 1.1;
    static constexpr double kFarAbove = 2.0;

    enum TransitionTypes { SLIDE, SWIRL, ENCLOSED_TRIANGLES, GOOEY, WATER_FILL, WIPE_ZIG_ZAG, FAST_SPIRAL };
    static const char* mask_path(TransitionTypes key);
    // The four masks of a change of scene.
    static const std::vector<TransitionTypes>& scene_change_masks();

    ScreenFader();
    ~ScreenFader() override;

    double duration_fade_in = 0.5;
    double duration_fade_out = 1.5;
    double duration_transition = 1.5;

    // A duration below 0 takes the exported one.
    void fade_in(double duration = -1.0);
    void fade_out(double duration = -1.0);
    void transition_in(TransitionTypes key, const Color& color = Color(1, 1, 1));
    void transition_out(TransitionTypes key, const Color& color = Color(1, 1, 1));
    // A mask picked at random from `variants`; with none, the plain fade of the same direction.
    void pick_transition_in(const std::vector<TransitionTypes>& variants, const Color& color = Color(1, 1, 1));
    void pick_transition_out(const std::vector<TransitionTypes>& variants, const Color& color = Color(1, 1, 1));
    // Hides the cover at once; emits nothing and leaves a running animation to end.
    void ui_hide();

    // From the start of an animation until the end of the last one is reported (a listener of
    // `animation_finished` that starts the next keeps it up), for the pause key and interactions.
    bool is_playing() const { return is_playing_; }
    bool in_transition() const { return in_transition_; }
    ColorRect* get_cover() const { return bg_; }
    MaskTransition* get_mask() const { return mask_; }

    Signal<> animation_finished;

private:
    void remove_mask();
    void set_mask(TransitionTypes key, const Color& color, double cutoff_one, double cutoff_two);
    void start(bool uncovering);
    void fade(double from, double to, double duration, bool uncovering);
    void sweep(TransitionTypes key, const Color& color, bool uncovering);
    Tween& new_tween();
    void on_tween_finished(const std::shared_ptr<Tween>& finished);

    ColorRect* bg_ = nullptr;
    MaskTransition* mask_ = nullptr;
    std::shared_ptr<Tween> tween_;
    bool is_playing_ = false;
    bool in_transition_ = false;
};

}  // namespace qm
