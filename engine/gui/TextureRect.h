#pragma once
#include "engine/gui/Control.h"
#include "engine/gui/TextureRegion.h"

namespace qm {

// A picture in a GUI rectangle: stretched over it, tiled, kept at its size (at the top left or
// centred) or scaled to fit with its proportions kept. It is as large as its picture unless
// told to ignore that.
class TextureRect : public Control {
public:
    enum class Stretch { Scale, Tile, Keep, KeepCentered, KeepAspect, KeepAspectCentered };

    explicit TextureRect(std::string name = "TextureRect");

    const TextureRegion& get_texture() const { return texture_; }
    void set_texture(TextureRegion texture);
    Stretch get_stretch() const { return stretch_; }
    void set_stretch(Stretch stretch) { stretch_ = stretch; }
    void set_ignore_texture_size(bool on);
    void set_flip_h(bool on) { flip_h_ = on; }
    void set_flip_v(bool on) { flip_v_ = on; }

    Vector2 get_minimum_size() const override;
    void _draw(Canvas& canvas) override;

private:
    TextureRegion texture_;
    Stretch stretch_ = Stretch::Scale;
    bool ignore_texture_size_ = false;
    bool flip_h_ = false;
    bool flip_v_ = false;
};

}  // namespace qm
