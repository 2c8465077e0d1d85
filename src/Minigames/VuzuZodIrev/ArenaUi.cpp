/*
 * Builds the labels, sprites, focus pulse and fades that the arena's screens share. The functions
 * keep no state: labels and sprites pass to the caller as unique pointers, while the animation
 * player belongs to its button and is returned only for use.
 */
#include "Minigames/VuzuZodIrev/ArenaUi.h"

#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Tween.h"
#include "engine/gui/Control.h"
#include "engine/gui/LabelControl.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm::vuzuzodirev {

std::unique_ptr<LabelControl> ArenaUi::label(const std::string& name, int font_size) {
    auto made = std::make_unique<LabelControl>(name);
    // Text is shown exactly as set, so callers translate it themselves before handing it over.
    made->set_translate(false);
    made->set_font_size(font_size);
    made->set_font_color(kCream);
    made->set_outline(4, kPlum);
    return made;
}

std::unique_ptr<Sprite> ArenaUi::sprite(const std::string& name, const char* sheet, int columns, int rows, int frame) {
    auto made = std::make_unique<Sprite>(name);
    made->set_texture(TextureCache::instance().get(sheet));
    made->set_hframes(columns);
    made->set_vframes(rows);
    made->set_frame(frame);
    return made;
}

AnimationPlayer* ArenaUi::add_focus_animations(Control& button, const Vector2& size) {
    // Taken from the size argument rather than the button, so the two have to agree for the pulse
    // to stay centred.
    button.set_pivot_offset(size / 2.0);
    auto* player = button.add_child(std::make_unique<AnimationPlayer>());
    Control* target = &button;
    auto scale_track = [target](Animation& clip) {
        return clip.add_value_track<Vector2>(target, "scale", [target](const Vector2& s) { target->set_scale(s); });
    };
    Animation& focused = player->add_animation(kFocusedClip, kFocusPulseSeconds, true);
    const int grow = scale_track(focused);
    // Grows from 1 to 1.08 at 0.4 s and returns by 0.8 s. The first and last keys are equal, so
    // the loop has no jump.
    focused.add_key(grow, 0.0, Vector2{1.0, 1.0});
    focused.add_key(grow, kFocusPulseSeconds / 2.0, Vector2{kFocusScale, kFocusScale});
    focused.add_key(grow, kFocusPulseSeconds, Vector2{1.0, 1.0});
    // A single key at full size: playing this clip undoes a pulse that was stopped halfway.
    Animation& reset = player->add_animation(kResetClip, 0.01);
    reset.add_key(scale_track(reset), 0.0, Vector2{1.0, 1.0});
    return player;
}

// Starts from the opacity the screen has at that moment, so a fade can turn around midway without
// a jump.
std::shared_ptr<Tween> ArenaUi::fade(Control& screen, double to, double seconds) {
    std::shared_ptr<Tween> tween = Tween::create(&screen);
    tween->set_pause_mode(TweenPauseMode::Process);
    tween->tween_property(CanvasProperties::modulate_alpha(&screen), to, seconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    return tween;
}

}  // namespace qm::vuzuzodirev
