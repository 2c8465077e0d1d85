#pragma once
#include "engine/gui/BaseButton.h"
#include "engine/gui/TextureRegion.h"

namespace qm {

// A button drawn by pictures: the pressed picture while held or toggled on, the hover picture
// under the pointer, the disabled one when disabled, the normal one otherwise (each falling
// back to the normal one when missing), and the focused picture over it while focused (the
// skin's focus ring when it has none). It is as large as its normal picture unless told to
// ignore it, and then stretches the pictures.
class TextureButton : public BaseButton {
public:
    explicit TextureButton(std::string name = "TextureButton") : BaseButton(std::move(name)) {}

    void set_normal_texture(TextureRegion t);
    void set_pressed_texture(TextureRegion t) { pressed_ = std::move(t); }
    void set_hover_texture(TextureRegion t) { hover_ = std::move(t); }
    void set_disabled_texture(TextureRegion t) { disabled_ = std::move(t); }
    void set_focused_texture(TextureRegion t) { focused_ = std::move(t); }
    const TextureRegion& get_normal_texture() const { return normal_; }
    bool is_ignoring_texture_size() const { return ignore_texture_size_; }
    void set_ignore_texture_size(bool on);
    // The picture the button shows in its state now (not counting the focus picture).
    const TextureRegion& get_current_texture() const;

    Vector2 get_minimum_size() const override;
    void _draw(Canvas& canvas) override;

private:
    TextureRegion normal_, pressed_, hover_, disabled_, focused_;
    bool ignore_texture_size_ = false;
};

}  // namespace qm
