#pragma once
#include <memory>

#include "engine/core/Node2D.h"
#include "engine/core/Rect2.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2i.h"
#include "engine/render/ShaderMaterial.h"
#include "engine/render/Texture.h"

namespace qm {

// A picture in the world: a whole texture, one frame of a sheet of hframes x vframes, or a
// region of it; centred on the node by default; mirrored on either axis. A sway shifts the top
// edge sideways while the bottom stays put (plants in the wind).
class Sprite : public Node2D {
public:
    explicit Sprite(std::string name = "Sprite") : Node2D(std::move(name)) {}

    const std::shared_ptr<Texture>& get_texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture);

    int get_hframes() const { return hframes_; }
    void set_hframes(int n);
    int get_vframes() const { return vframes_; }
    void set_vframes(int n);
    int get_frame_count() const { return hframes_ * vframes_; }
    // Frames count row by row from the top left; a frame outside the sheet is refused.
    int get_frame() const { return frame_; }
    void set_frame(int frame);
    Vector2i get_frame_coords() const { return {frame_ % hframes_, frame_ / hframes_}; }
    void set_frame_coords(Vector2i coords);

    bool is_region_enabled() const { return region_enabled_; }
    void set_region_enabled(bool on) { region_enabled_ = on; }
    const Rect2& get_region_rect() const { return region_; }
    void set_region_rect(const Rect2& r) { region_ = r; }

    bool is_centered() const { return centered_; }
    void set_centered(bool on) { centered_ = on; }
    const Vector2& get_offset() const { return offset_; }
    void set_offset(const Vector2& offset) { offset_ = offset; }
    bool is_flipped_h() const { return flip_h_; }
    void set_flip_h(bool on) { flip_h_ = on; }
    bool is_flipped_v() const { return flip_v_; }
    void set_flip_v(bool on) { flip_v_ = on; }

    // The top edge moves `shift` pixels sideways; the part of the picture below `bend` (0 top,
    // 1 bottom, as a share of its height) does not move, the part above leans linearly.
    void set_sway(double shift, double bend = 1.0);
    double get_sway_shift() const { return sway_shift_; }
    void clear_sway() { sway_shift_ = 0.0; }

    // The material it draws with (null: none). While it has one, the picture is drawn as the
    // material's strip of quads, moved by its shader at the tree's time.
    const std::shared_ptr<ShaderMaterial>& get_material() const { return material_; }
    void set_material(std::shared_ptr<ShaderMaterial> material) { material_ = std::move(material); }

    // The part of the texture that shows, in texture pixels.
    Rect2 get_source_rect() const;
    // The drawn rectangle in the node's own coordinates.
    Rect2 get_rect() const;

    void _draw(Canvas& canvas) override;

    Signal<> frame_changed;
    Signal<> texture_changed;

private:
    std::shared_ptr<Texture> texture_;
    int hframes_ = 1;
    int vframes_ = 1;
    int frame_ = 0;
    bool region_enabled_ = false;
    Rect2 region_{};
    bool centered_ = true;
    Vector2 offset_{};
    bool flip_h_ = false;
    bool flip_v_ = false;
    std::shared_ptr<ShaderMaterial> material_;
    double sway_shift_ = 0.0;
    double sway_bend_ = 1.0;
};

}  // namespace qm
