/*
 * Swaps a pair of textures whenever the focus changes, so the toggle button underneath needs no
 * knowledge of the focused look.
 */
#include "UI/UiCheckButton.h"

#include "engine/render/TextureCache.h"

namespace qm {

UiCheckButton::UiCheckButton(std::string name) : TextureButton(std::move(name)) {
    set_toggle_mode(true);
    set_focus_mode(FocusMode::All);
    // Without this the pictures' own pixel size would count, not kSize.
    set_ignore_texture_size(true);
    set_custom_minimum_size(kSize);
    show_images(false);
}

void UiCheckButton::_ready() {
    show_images(false);
    focus_entered.connect(this, [this] { show_images(true); });
    focus_exited.connect(this, [this] { show_images(false); });
}

// In toggle mode the pressed texture stands for "on", so both textures are replaced together and
// the switch state is left alone.
void UiCheckButton::show_images(bool focused) {
    showing_focused_ = focused;
    TextureCache& cache = TextureCache::instance();
    set_normal_texture(cache.get(focused ? kOffFocusedImage : kOffImage));
    set_pressed_texture(cache.get(focused ? kOnFocusedImage : kOnImage));
    // The focused pictures carry their own ring.
    set_focused_texture(TextureRegion());
}

}  // namespace qm
