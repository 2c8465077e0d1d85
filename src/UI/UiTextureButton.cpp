/*
 * Moves the child controls down on press and puts them back on release, switching the focused
 * picture in step. Each child's resting position is kept in its own metadata while the button is
 * held, so the button needs no list of its face parts.
 */
#include "UI/UiTextureButton.h"

#include "engine/render/TextureCache.h"

namespace qm {

UiTextureButton::UiTextureButton(std::string name) : TextureButton(std::move(name)) {
    set_focus_mode(FocusMode::All);
    foused_texture = TextureCache::instance().get(kFocusedImage);
    foused_pressed_texture = TextureCache::instance().get(kFocusedPressedImage);
}

void UiTextureButton::_ready() {
    show_focused(foused_texture);
    button_down.connect(this, [this] { _on_button_down(); });
    button_up.connect(this, [this] { _on_button_up(); });
    // Losing the focus also raises the face, so it does not stay sunk if the focus leaves during a
    // press.
    focus_exited.connect(this, [this] { _on_button_up(); });
    focus_entered.connect(this, [this] { _on_focus_entered(); });
}

void UiTextureButton::show_focused(const TextureRegion& texture) {
    shown_focused_ = texture;
    set_focused_texture(texture);
}

void UiTextureButton::_on_button_down() {
    show_focused(foused_pressed_texture);
    for (Node* child : get_children()) {
        auto* face = dynamic_cast<Control*>(child);
        if (!face) continue;
        // Restoring from the stored position, not by subtracting, keeps it right even if
        // press_offset changes during the press. With an offset of 7, a child at y 10 sinks to 17
        // and returns to 10.
        face->set_meta(kInitialPositionMeta, Value::array({face->get_position().x, face->get_position().y}));
        face->set_position(face->get_position() + Vector2(0.0, press_offset));
    }
}

void UiTextureButton::_on_button_up() {
    show_focused(foused_texture);
    for (Node* child : get_children()) {
        auto* face = dynamic_cast<Control*>(child);
        // A child without the metadata was not sunk, or has already been restored, so a second
        // release leaves it alone.
        if (!face || !face->has_meta(kInitialPositionMeta)) continue;
        const Value stored = face->get_meta(kInitialPositionMeta);
        face->set_position({stored[0].get<double>(), stored[1].get<double>()});
        face->remove_meta(kInitialPositionMeta);
    }
}

void UiTextureButton::_on_focus_entered() { show_focused(foused_texture); }

}  // namespace qm
