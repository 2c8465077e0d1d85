/*
 * Turns drawing requests in local coordinates into SDL render commands. The transform, tint and
 * blend mode are read at the moment of each draw, so they have to be set beforehand. Upright
 * textures and filled rectangles go out as blits and fills on whole output pixels; rotated or
 * skewed ones, lines, circles and polygons become triangles that end in fill_triangles. Clips are
 * kept as a stack in output pixels, whose top entry serves both SDL's clipping and the early
 * rejection of textures. Without a renderer, nothing reaches SDL, but draw calls are still
 * counted.
 */
#include "engine/render/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtils.h"
#include "engine/render/Renderer.h"

namespace qm {

namespace {
// Segments of a circle per output pixel of radius, within these bounds.
constexpr int kCircleMinSegments = 8;
constexpr int kCircleMaxSegments = 64;

// Mix and any value outside the enum end in ordinary alpha blending.
SDL_BlendMode to_sdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
        case BlendMode::Mix: break;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Color to_sdl(const Color& c) { return {c.r8(), c.g8(), c.b8(), c.a8()}; }

// Whole output pixels for an edge, so neighbouring tiles meet without gaps or overlaps.
int snap(double v) { return static_cast<int>(std::lround(v)); }
}  // namespace

Canvas::Canvas(Renderer* renderer) : renderer_(renderer) {}

SDL_Renderer* Canvas::sdl() const { return renderer_ ? renderer_->get_sdl_renderer() : nullptr; }

// Scaling and mirroring pass this test. A quarter turn does not, as it moves the scale into the
// two parts checked here, so it takes the triangle path.
bool Canvas::is_axis_aligned() const { return transform_.x.y == 0.0 && transform_.y.x == 0.0; }

void Canvas::draw_texture(const Texture& texture, const Vector2& position, const Color& modulate) {
    draw_texture_rect_region(texture, Rect2(position, texture.get_size()), Rect2({}, texture.get_size()), modulate);
}

void Canvas::draw_texture_rect(const Texture& texture, const Rect2& rect, bool tile, const Color& modulate) {
    const Vector2 size = texture.get_size();
    // A texture without a size must not reach the loops below: a step of 0 would never end them.
    if (!tile || size.x <= 0 || size.y <= 0) {
        draw_texture_rect_region(texture, rect, Rect2({}, size), modulate);
        return;
    }
    for (double y = 0; y < rect.size.y; y += size.y) {
        // The last row and column are cropped, not squeezed: a 100 wide area with a 32 wide
        // texture gets tiles of 32, 32, 32 and 4, and the source is cut to the same size.
        const double h = std::min(size.y, rect.size.y - y);
        for (double x = 0; x < rect.size.x; x += size.x) {
            const double w = std::min(size.x, rect.size.x - x);
            draw_texture_rect_region(texture, Rect2(rect.position.x + x, rect.position.y + y, w, h), Rect2(0, 0, w, h),
                                     modulate);
        }
    }
}

void Canvas::draw_texture_rect_region(const Texture& texture, const Rect2& rect, const Rect2& src,
                                      const Color& modulate, bool flip_h, bool flip_v) {
    ++draw_calls_;
    SDL_Renderer* r = sdl();
    if (!r) return;
    const Color c = modulate_ * modulate;
    if (c.a <= 0.0) return;
    if (!is_axis_aligned()) {
        // Passes the caller's tint and not `c`, because fill_triangles multiplies by modulate_
        // itself and the canvas tint would otherwise count twice.
        draw_texture_sheared(texture, rect, src, 0.0, modulate, flip_h, flip_v);
        return;
    }
    SDL_Texture* t = texture.device_texture(*renderer_);
    if (!t) return;
    // Two opposite corners are enough here, as the transform is known to keep the edges upright.
    Vector2 a = transform_.xform(rect.position);
    Vector2 b = transform_.xform(rect.end());
    // A mirrored transform shows up as a flip.
    if (a.x > b.x) {
        std::swap(a.x, b.x);
        // Toggled, not set, so a requested flip under a mirrored transform cancels out.
        flip_h = !flip_h;
    }
    if (a.y > b.y) {
        std::swap(a.y, b.y);
        flip_v = !flip_v;
    }
    // The size comes from the rounded edges, not from rounding the size itself. Tiles 10.4 wide
    // have edges at 0, 10, 21 and 31, so their widths are 10, 11 and 10 and they still touch.
    const SDL_Rect dst{snap(a.x), snap(a.y), snap(b.x) - snap(a.x), snap(b.y) - snap(a.y)};
    if (dst.w <= 0 || dst.h <= 0) return;
    // Off the output (or outside the clip): not worth a command.
    const Rect2 clip = get_clip_rect();
    if (dst.x >= clip.end().x || dst.y >= clip.end().y || dst.x + dst.w <= clip.position.x ||
        dst.y + dst.h <= clip.position.y) {
        return;
    }
    const SDL_Rect s{snap(src.position.x), snap(src.position.y), snap(src.size.x), snap(src.size.y)};
    // SDL keeps the tint, alpha and blend mode with the texture, so all three are set before every
    // copy; leftovers from an earlier draw would show otherwise.
    SDL_SetTextureColorMod(t, c.r8(), c.g8(), c.b8());
    SDL_SetTextureAlphaMod(t, c.a8());
    // With full alpha and no see-through pixels, blending gives the same picture as a plain copy,
    // so the cheaper copy is used.
    const bool opaque = blend_ == BlendMode::Mix && c.a8() == 255 && texture.is_opaque();
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : to_sdl(blend_));
    const int flip = (flip_h ? SDL_FLIP_HORIZONTAL : 0) | (flip_v ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0) {
        SDL_RenderCopy(r, t, &s, &dst);
    } else {
        SDL_RenderCopyEx(r, t, &s, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
}

void Canvas::draw_texture_sheared(const Texture& texture, const Rect2& rect, const Rect2& src, double top_shift,
                                  const Color& modulate, bool flip_h, bool flip_v, double bend) {
    const Vector2 size = texture.get_size();
    if (size.x <= 0 || size.y <= 0) return;
    // Mesh vertices take texture coordinates as shares from 0 to 1, unlike blits, which take
    // texture pixels.
    double u0 = src.position.x / size.x;
    double u1 = src.end().x / size.x;
    double v0 = src.position.y / size.y;
    double v1 = src.end().y / size.y;
    if (flip_h) std::swap(u0, u1);
    if (flip_v) std::swap(v0, v1);
    const Vector2 p = rect.position;
    const Vector2 e = rect.end();
    // Rows of the mesh from the top: where they are, which texture row they show, how far
    // they lean.
    struct Row {
        double y;
        double v;
        double shift;
    };
    std::vector<Row> rows{{p.y, v0, top_shift}};
    // `bend` is the share of the height over which the lean fades out. With height 40, top_shift 8
    // and bend 0.25, the top row moves by 8, a row at 10 is back in place and so is the bottom. At
    // 1 the lean runs the full height without a middle row; at 0 there is no lean.
    bend = std::clamp(bend, 0.0, 1.0);
    if (bend <= 0.0) rows.front().shift = 0.0;
    if (bend > 0.0 && bend < 1.0) rows.push_back({p.y + rect.size.y * bend, v0 + (v1 - v0) * bend, 0.0});
    rows.push_back({e.y, v1, 0.0});
    std::vector<CanvasVertex> mesh;
    std::vector<int> idx;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        mesh.push_back({{p.x + r.shift, r.y}, {u0, r.v}, modulate});
        mesh.push_back({{e.x + r.shift, r.y}, {u1, r.v}, modulate});
        if (i == 0) continue;
        // Two vertices per row: a and a + 1 are the ends of the row above, a + 2 and a + 3 those
        // of this one. The first row has nothing above it to join.
        const int a = static_cast<int>(i - 1) * 2;
        idx.insert(idx.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    draw_geometry(&texture, mesh, idx);
}

// Draws the texture as a strip whose rows can be displaced one by one. `move` gets a corner and
// its share of the height, 0 at the top and 1 at the bottom, and returns an offset to add, not a
// new position. It is called for both ends of rows + 1 lines, before the choice between blits and
// a mesh.
void Canvas::draw_texture_strip(const Texture& texture, const Rect2& rect, const Rect2& src, int rows,
                                const std::function<Vector2(const Vector2& corner, double v)>& move,
                                const Color& modulate, bool flip_h, bool flip_v) {
    const Vector2 size = texture.get_size();
    if (size.x <= 0 || size.y <= 0) return;
    rows = std::max(1, rows);
    // Where the corners of each row of the strip go.
    std::vector<Vector2> left(static_cast<size_t>(rows) + 1);
    std::vector<Vector2> right(static_cast<size_t>(rows) + 1);
    bool sideways_only = is_axis_aligned();
    for (int i = 0; i <= rows; ++i) {
        const double share = static_cast<double>(i) / rows;
        const double y = rect.position.y + rect.size.y * share;
        left[static_cast<size_t>(i)] = move({rect.position.x, y}, share);
        right[static_cast<size_t>(i)] = move({rect.end().x, y}, share);
        // Blits can stand in for the mesh only if both ends of every line move by the same amount
        // and none moves vertically. One line that differs sends the whole strip to the mesh.
        sideways_only = sideways_only && left[static_cast<size_t>(i)] == right[static_cast<size_t>(i)] &&
                        left[static_cast<size_t>(i)].y == 0.0;
    }
    if (sideways_only && src.size.y >= 1.0) {
        // Every row only slides sideways: the picture goes out as bands one texture row tall,
        // each slid by the strip's shift at its middle. Blits keep the pixels square and cost far
        // less than a mesh in the software renderer.
        const int bands = static_cast<int>(std::floor(src.size.y));
        const double band_height = rect.size.y / bands;
        const double pixels_per_unit = std::abs(transform_.x.x);
        auto shift_of = [&](int b) {
            const double at = (b + 0.5) / bands * rows;
            const int row = std::min(rows - 1, static_cast<int>(at));
            const double t = at - row;
            return left[static_cast<size_t>(row)].x * (1.0 - t) + left[static_cast<size_t>(row) + 1].x * t;
        };
        // Neighbouring bands that land on the same output column go out as one blit.
        int first = 0;
        double first_shift = shift_of(0);
        for (int b = 1; b <= bands; ++b) {
            // The loop runs one past the last band so the final group is sent as well; the 0.0 is
            // only a filler there.
            const double shift = b < bands ? shift_of(b) : 0.0;
            if (b < bands && std::lround(shift * pixels_per_unit) == std::lround(first_shift * pixels_per_unit)) continue;
            const int count = b - first;
            // With a vertical flip the upper bands show the lower texture rows. For a source from
            // 0 to 16, bands 0 to 2 read rows 13 to 15, and flip_v turns them over within the
            // blit.
            const double src_y = flip_v ? src.end().y - b : src.position.y + first;
            draw_texture_rect_region(texture,
                                     {rect.position.x + first_shift, rect.position.y + first * band_height, rect.size.x,
                                      band_height * count},
                                     {src.position.x, src_y, src.size.x, static_cast<double>(count)}, modulate, flip_h,
                                     flip_v);
            first = b;
            first_shift = shift;
        }
        return;
    }
    double u0 = src.position.x / size.x;
    double u1 = src.end().x / size.x;
    double v0 = src.position.y / size.y;
    double v1 = src.end().y / size.y;
    if (flip_h) std::swap(u0, u1);
    if (flip_v) std::swap(v0, v1);
    std::vector<CanvasVertex> mesh;
    mesh.reserve(static_cast<size_t>(rows + 1) * 2);
    std::vector<int> idx;
    idx.reserve(static_cast<size_t>(rows) * 6);
    for (int i = 0; i <= rows; ++i) {
        const double share = static_cast<double>(i) / rows;
        const double y = rect.position.y + rect.size.y * share;
        const double v = v0 + (v1 - v0) * share;
        mesh.push_back({Vector2{rect.position.x, y} + left[static_cast<size_t>(i)], {u0, v}, modulate});
        mesh.push_back({Vector2{rect.end().x, y} + right[static_cast<size_t>(i)], {u1, v}, modulate});
        if (i == 0) continue;
        const int a = (i - 1) * 2;
        idx.insert(idx.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    draw_geometry(&texture, mesh, idx);
}

void Canvas::draw_nine_patch(const Texture& texture, const Rect2& rect, const Rect2& src,
                             const NinePatchMargins& m, bool draw_center, const Color& modulate) {
    // Borders wider than the panel shrink in proportion so the corners never overlap.
    const double fit_x = m.left + m.right > rect.size.x && m.left + m.right > 0 ? rect.size.x / (m.left + m.right) : 1.0;
    // The factor is shared by both borders: margins of 20 and 20 on a height of 30 give 0.75, so
    // each becomes 15 and the middle row vanishes.
    const double fit_y = m.top + m.bottom > rect.size.y && m.top + m.bottom > 0 ? rect.size.y / (m.top + m.bottom) : 1.0;
    const double dx[4] = {rect.position.x, rect.position.x + m.left * fit_x, rect.end().x - m.right * fit_x, rect.end().x};
    const double dy[4] = {rect.position.y, rect.position.y + m.top * fit_y, rect.end().y - m.bottom * fit_y, rect.end().y};
    // The cuts in the source keep the full margins, so a shrunken border still shows its whole
    // picture, scaled down.
    const double sx[4] = {src.position.x, src.position.x + m.left, src.end().x - m.right, src.end().x};
    const double sy[4] = {src.position.y, src.position.y + m.top, src.end().y - m.bottom, src.end().y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !draw_center) continue;
            const Rect2 d(dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]);
            const Rect2 s(sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]);
            // Skips cells without area, such as the middle of a panel whose borders fill it or a
            // side with margin 0.
            if (d.size.x <= 0 || d.size.y <= 0 || s.size.x <= 0 || s.size.y <= 0) continue;
            draw_texture_rect_region(texture, d, s, modulate);
        }
    }
}

void Canvas::draw_geometry(const Texture* texture, const std::vector<CanvasVertex>& vertices,
                           const std::vector<int>& indices) {
    fill_triangles(texture, vertices, indices);
}

void Canvas::fill_triangles(const Texture* texture, const std::vector<CanvasVertex>& vertices,
                            const std::vector<int>& indices) {
    ++draw_calls_;
    SDL_Renderer* r = sdl();
    if (!r || vertices.empty()) return;
    SDL_Texture* t = texture ? texture->device_texture(*renderer_) : nullptr;
    // A texture that was asked for but cannot be had draws nothing, rather than plain coloured
    // triangles.
    if (texture && !t) return;
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const CanvasVertex& v : vertices) {
        // Transform and canvas tint are applied here and nowhere earlier, so callers must pass
        // local positions and untinted colours.
        const Vector2 p = transform_.xform(v.position);
        out.push_back({{static_cast<float>(p.x), static_cast<float>(p.y)},
                       to_sdl(modulate_ * v.color),
                       {static_cast<float>(v.uv.x), static_cast<float>(v.uv.y)}});
    }
    if (t) {
        // Vertex colours carry the whole tint.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_SetTextureBlendMode(t, to_sdl(blend_));
    } else {
        // Without a texture, SDL takes the blend mode from the renderer instead.
        SDL_SetRenderDrawBlendMode(r, to_sdl(blend_));
    }
    // Indices that point outside the vertex list are dropped with their triangle.
    std::vector<int> safe;
    const int count = static_cast<int>(out.size());
    if (!indices.empty()) {
        safe.reserve(indices.size());
        // Steps in whole triples; one or two leftover indices at the end are ignored.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            safe.insert(safe.end(), {a, b, c});
        }
        if (safe.empty()) return;
        SDL_RenderGeometry(r, t, out.data(), count, safe.data(), static_cast<int>(safe.size()));
    } else {
        // Without indices, every three vertices form a triangle, and the count is cut to a
        // multiple of three: 8 vertices draw 2 triangles.
        SDL_RenderGeometry(r, t, out.data(), count - count % 3, nullptr, 0);
    }
}

void Canvas::draw_rect(const Rect2& rect, const Color& color, bool filled, double width) {
    if (!filled) {
        // Held to half the shorter side so opposite borders cannot overlap: a 10 by 6 rectangle
        // with width 4 uses 3. The left and right bars fit between the top and bottom ones, so a
        // translucent outline is not painted twice at its corners.
        const double w = std::max(0.0, std::min({width, rect.size.x * 0.5, rect.size.y * 0.5}));
        const Vector2 p = rect.position;
        const Vector2 s = rect.size;
        draw_rect({p.x, p.y, s.x, w}, color);
        draw_rect({p.x, p.y + s.y - w, s.x, w}, color);
        draw_rect({p.x, p.y + w, w, s.y - 2 * w}, color);
        draw_rect({p.x + s.x - w, p.y + w, w, s.y - 2 * w}, color);
        return;
    }
    if (!is_axis_aligned() || !sdl()) {
        const Vector2 p = rect.position;
        const Vector2 e = rect.end();
        draw_colored_polygon({p, {e.x, p.y}, e, {p.x, e.y}}, color);
        return;
    }
    ++draw_calls_;
    const Color c = modulate_ * color;
    const Vector2 a = transform_.xform(rect.position);
    const Vector2 b = transform_.xform(rect.end());
    // A mirrored transform can swap the two corners, so the edges are sorted before rounding.
    const int x0 = snap(std::min(a.x, b.x)), x1 = snap(std::max(a.x, b.x));
    const int y0 = snap(std::min(a.y, b.y)), y1 = snap(std::max(a.y, b.y));
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Renderer* r = sdl();
    const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    SDL_SetRenderDrawBlendMode(r, to_sdl(blend_));
    SDL_SetRenderDrawColor(r, c.r8(), c.g8(), c.b8(), c.a8());
    SDL_RenderFillRect(r, &dst);
}

void Canvas::draw_line(const Vector2& from, const Vector2& to, const Color& color, double width) {
    const Vector2 d = to - from;
    const double len = d.length();
    if (len <= 0.0 || width <= 0.0) return;
    // The perpendicular, scaled to half the width: from (0, 0) to (10, 0) with width 4 it is (0,
    // 2), so the quad reaches 2 to either side.
    const Vector2 n = Vector2(-d.y, d.x) * (width * 0.5 / len);
    draw_colored_polygon({from + n, to + n, to - n, from - n}, color);
}

void Canvas::draw_polyline(const std::vector<Vector2>& points, const Color& color, double width) {
    if (points.size() < 2 || width <= 0.0) return;
    // One mesh for the whole line; each segment is stretched by half the width at the joints
    // it shares with another so thick lines show no notches at the corners.
    std::vector<CanvasVertex> verts;
    std::vector<int> idx;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector2 a = points[i];
        Vector2 b = points[i + 1];
        const Vector2 d = b - a;
        const double len = d.length();
        // Repeated points have no direction, and dividing by their length of 0 would spoil the
        // mesh.
        if (len <= 0.0) continue;
        const Vector2 dir = d / len;
        if (i > 0) a -= dir * (width * 0.5);
        if (i + 2 < points.size()) b += dir * (width * 0.5);
        const Vector2 n = Vector2(-dir.y, dir.x) * (width * 0.5);
        const int base = static_cast<int>(verts.size());
        for (const Vector2& p : {a + n, b + n, b - n, a - n}) verts.push_back({p, {}, color});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (!verts.empty()) fill_triangles(nullptr, verts, idx);
}

void Canvas::draw_circle(const Vector2& center, double radius, const Color& color) {
    if (radius <= 0.0) return;
    const double on_screen = radius * transform_.get_scale().x;
    // The number of segments follows the size in output pixels: radius 5 at scale 4 gives 20,
    // while tiny circles keep 8 and large ones stop at 64.
    const int segments = std::clamp(static_cast<int>(on_screen), kCircleMinSegments, kCircleMaxSegments);
    std::vector<Vector2> points;
    points.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        const double angle = math::kTau * i / segments;
        points.push_back(center + Vector2(std::cos(angle), std::sin(angle)) * radius);
    }
    draw_colored_polygon(points, color);
}

void Canvas::draw_colored_polygon(const std::vector<Vector2>& points, const Color& color) {
    if (points.size() < 3) return;
    std::vector<CanvasVertex> verts;
    verts.reserve(points.size());
    for (const Vector2& p : points) verts.push_back({p, {}, color});
    std::vector<int> idx;
    idx.reserve((points.size() - 2) * 3);
    // A fan around the first point, so 5 points give 3 triangles. This fills convex shapes
    // correctly; a dent that the first point cannot see across would be painted over.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    fill_triangles(nullptr, verts, idx);
}

Rect2 Canvas::get_clip_rect() const {
    if (!clips_.empty()) return clips_.back();
    // With no clip pushed, the whole output counts as the clip; with no renderer either, it is an
    // empty rectangle.
    const Vector2i size = renderer_ ? renderer_->get_output_size() : Vector2i{};
    return {0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
}

namespace {
Rect2 bounding_box(const Transform2D& t, const Rect2& r) {
    // All four corners are needed, as a rotation can make any of them the outermost.
    const Vector2 corners[4] = {t.xform(r.position), t.xform({r.end().x, r.position.y}), t.xform(r.end()),
                                t.xform({r.position.x, r.end().y})};
    double x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

// Takes the clip back into local coordinates. Under a rotation the box is larger than what really
// shows, so it suits skipping what lies outside but does not prove that something inside is
// visible.
Rect2 Canvas::get_visible_rect() const { return bounding_box(transform_.affine_inverse(), get_clip_rect()); }

void Canvas::push_clip_rect(const Rect2& rect) {
    // Fixed in output pixels at this moment, so later changes of the transform do not move the
    // clip. A rotated rectangle clips to its upright bounding box.
    const Rect2 box = bounding_box(transform_, rect);
    double x0 = box.position.x, y0 = box.position.y, x1 = box.end().x, y1 = box.end().y;
    const Rect2 outer = get_clip_rect();
    x0 = std::max(x0, outer.position.x);
    y0 = std::max(y0, outer.position.y);
    x1 = std::min(x1, outer.end().x);
    y1 = std::min(y1, outer.end().y);
    // Pushed even when nothing is left of it, so each push still has its matching pop. The size is
    // held at 0 where the two clips do not meet.
    clips_.push_back({x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)});
    apply_clip();
}

void Canvas::pop_clip_rect() {
    if (clips_.empty()) return;
    clips_.pop_back();
    // Hands SDL the enclosing clip again, or removes clipping once the stack is empty.
    apply_clip();
}

void Canvas::apply_clip() {
    SDL_Renderer* r = sdl();
    if (!r) return;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(r, nullptr);
        return;
    }
    const Rect2& c = clips_.back();
    const int x0 = snap(c.position.x), y0 = snap(c.position.y);
    // Rounded edge by edge like the blits, so a clip and a texture sharing an edge end on the same
    // pixel.
    SDL_Rect rect{x0, y0, snap(c.end().x) - x0, snap(c.end().y) - y0};
    // SDL reads an empty clip as "no clip"; a clip with nothing inside must still hide all.
    if (rect.w <= 0 || rect.h <= 0) rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(r, &rect);
}

}  // namespace qm
