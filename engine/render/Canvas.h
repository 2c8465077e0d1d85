#pragma once
#include <functional>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/core/Transform2D.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;

namespace qm {

class Renderer;

// How a drawing is combined with what is already on the screen.
enum class BlendMode {
    Mix,       // ordinary alpha blending
    Add,       // light: colour added on top
    Multiply,  // tint: the screen multiplied by the colour
};

// One corner of a textured or coloured triangle mesh. `uv` runs from 0 to 1 across the texture.
struct CanvasVertex {
    Vector2 position{};
    Vector2 uv{};
    Color color{};
};

// Margins of a nine-slice panel: the border widths, in texture pixels, that are not stretched.
struct NinePatchMargins {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// The drawing surface handed to CanvasItem::_draw. Coordinates are the item's own: the canvas
// holds the transform from them to the output's pixels and the item's inherited modulate,
// and applies both to everything drawn. Colour arguments multiply with that modulate.
// Without a renderer (logic-only runs) every call is counted and nothing is drawn.
class Canvas {
public:
    explicit Canvas(Renderer* renderer = nullptr);

    Renderer* get_renderer() const { return renderer_; }

    // --- state set by the drawing traversal (and by items that draw in parts) ---
    const Transform2D& get_transform() const { return transform_; }
    void set_transform(const Transform2D& t) { transform_ = t; }
    const Color& get_modulate() const { return modulate_; }
    void set_modulate(const Color& c) { modulate_ = c; }
    BlendMode get_blend_mode() const { return blend_; }
    void set_blend_mode(BlendMode mode) { blend_ = mode; }

    // --- textures ---
    void draw_texture(const Texture& texture, const Vector2& position, const Color& modulate = {});
    // The whole texture stretched over `rect`, or repeated across it when `tile` is set.
    void draw_texture_rect(const Texture& texture, const Rect2& rect, bool tile = false, const Color& modulate = {});
    // The `src` part of the texture (in texture pixels) over `rect`, optionally mirrored.
    void draw_texture_rect_region(const Texture& texture, const Rect2& rect, const Rect2& src,
                                  const Color& modulate = {}, bool flip_h = false, bool flip_v = false);
    // As draw_texture_rect_region, with the top edge moved sideways by `top_shift` pixels: the
    // upper `bend` share of the height leans linearly, the rest stays put (plants swaying in the
    // wind). One mesh, so the leaning and the still part meet without a seam.
    void draw_texture_sheared(const Texture& texture, const Rect2& rect, const Rect2& src, double top_shift,
                              const Color& modulate = {}, bool flip_h = false, bool flip_v = false,
                              double bend = 1.0);
    // The `src` part of the texture over `rect` as a strip of `rows` quads stacked from the top
    // edge to the bottom, each corner moved by `move(corner, v)` (v: 0 at the top edge, 1 at the
    // bottom). One mesh, so the quads meet without a seam however far they move; when every
    // row only slides sideways on an unrotated canvas, bands one texture row tall instead.
    void draw_texture_strip(const Texture& texture, const Rect2& rect, const Rect2& src, int rows,
                            const std::function<Vector2(const Vector2& corner, double v)>& move,
                            const Color& modulate = {}, bool flip_h = false, bool flip_v = false);
    // A nine-slice panel: corners kept, edges stretched along one axis, centre both ways.
    void draw_nine_patch(const Texture& texture, const Rect2& rect, const Rect2& src, const NinePatchMargins& margins,
                         bool draw_center = true, const Color& modulate = {});
    // A triangle mesh, textured when `texture` is not null; three indices per triangle
    // (no indices: the vertices taken three at a time).
    void draw_geometry(const Texture* texture, const std::vector<CanvasVertex>& vertices,
                       const std::vector<int>& indices = {});

    // --- shapes ---
    void draw_rect(const Rect2& rect, const Color& color, bool filled = true, double width = 1.0);
    void draw_line(const Vector2& from, const Vector2& to, const Color& color, double width = 1.0);
    void draw_polyline(const std::vector<Vector2>& points, const Color& color, double width = 1.0);
    void draw_circle(const Vector2& center, double radius, const Color& color);
    // A filled convex or star-shaped polygon (a fan from its first point).
    void draw_colored_polygon(const std::vector<Vector2>& points, const Color& color);

    // --- clipping (scroll containers) ---
    // Limits drawing to `rect` in the current coordinates (its bounding box on the output),
    // inside any clip already set; pops restore the previous one.
    void push_clip_rect(const Rect2& rect);
    void pop_clip_rect();
    // The current clip on the output in pixels, or the whole output when none is set.
    Rect2 get_clip_rect() const;
    // The part of the current coordinates that can show on the output (the bounding box of the
    // clip mapped back): maps and long lists draw only what falls inside it.
    Rect2 get_visible_rect() const;

    // Calls that reached the renderer (or would have) since the last reset.
    uint64_t get_draw_calls() const { return draw_calls_; }
    void reset_stats() { draw_calls_ = 0; }

private:
    SDL_Renderer* sdl() const;
    bool is_axis_aligned() const;
    void fill_triangles(const Texture* texture, const std::vector<CanvasVertex>& vertices,
                        const std::vector<int>& indices);
    void apply_clip();

    Renderer* renderer_ = nullptr;
    Transform2D transform_{};
    Color modulate_{};
    BlendMode blend_ = BlendMode::Mix;
    std::vector<Rect2> clips_;
    uint64_t draw_calls_ = 0;
};

}  // namespace qm
