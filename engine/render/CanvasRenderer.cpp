/*
 * Draws a scene tree in two phases: it first walks the tree into flat lists of items, lights and
 * tints per layer, then sorts and draws those lists layer by layer. Transform, modulate, z and
 * clip travel down the walk in a Context passed by const reference, so siblings cannot affect each
 * other. Clip boxes and layers are kept by the renderer for one frame and restarted by the next
 * draw. A layer's tint goes on after its items, or into their colours. Lights only show through a
 * tint: they brighten a small buffer that the picture is then multiplied by.
 */
#include "engine/render/CanvasRenderer.h"

#include <SDL.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/core/CanvasItem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/CanvasModulate.h"
#include "engine/render/ParallaxBackground.h"
#include "engine/render/ParallaxLayer.h"
#include "engine/render/PointLight2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/ViewportStretch.h"
#include "engine/render/YSort.h"
#include "engine/render/YSortRows.h"

namespace qm {

namespace {
Transform2D translation(const Vector2& v) { return {{1.0, 0.0}, {0.0, 1.0}, v}; }

// x * y / 255, rounded, for bytes.
inline uint8_t mul255(uint32_t x, uint32_t y) {
    // The added 128 and the folded-in high byte replace a division: 255 * 128 gives p = 32768,
    // then (32768 + 128) >> 8 = 128, so multiplying by 255 leaves a byte unchanged.
    const uint32_t p = x * y + 128;
    return static_cast<uint8_t>((p + (p >> 8)) >> 8);
}

// Multiplies each byte of a row by the byte at the same place of `by`.
void multiply_row(uint8_t* __restrict row, const uint8_t* __restrict by, int bytes) {
    // Shared by both loops: the scalar loop goes on where the vector loop stopped, or does the
    // whole row without SSE2.
    int i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time in 16-bit lanes: the same rounding as mul255.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    // The largest sum, 255 * 255 + 128 + 254 = 65407, still fits an unsigned 16-bit lane, so
    // nothing wraps. The shifts must be the logical ones, since such values have the top bit set.
    auto lanes = [&](__m128i a, __m128i b) {
        const __m128i p = _mm_add_epi16(_mm_mullo_epi16(a, b), half);
        return _mm_srli_epi16(_mm_add_epi16(p, _mm_srli_epi16(p, 8)), 8);
    };
    for (; i + 16 <= bytes; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(by + i));
        const __m128i lo = lanes(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i hi = lanes(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        // The lanes hold at most 255 here, so the saturating pack changes no value.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < bytes; ++i) row[i] = mul255(row[i], by[i]);
}

// Multiplies the colour channels of an ARGB8888 picture by a light picture `divisor` times
// smaller, or without one by `tint`; alpha is kept (multiplied by 255).
void multiply_pixels(SDL_Surface* out, const uint32_t* light, int light_w, int divisor, const Color& tint,
                     std::vector<uint32_t>& factors) {
    // One factor per output pixel, in the same 32-bit layout as the picture, so the bytewise
    // multiply pairs each channel with its own. The caller keeps the vector to reuse its memory.
    factors.resize(static_cast<size_t>(out->w));
    const uint32_t flat = 0xFF000000u | (static_cast<uint32_t>(tint.r8()) << 16) | (static_cast<uint32_t>(tint.g8()) << 8) | tint.b8();
    if (!light) std::fill(factors.begin(), factors.end(), flat);
    for (int y = 0; y < out->h; ++y) {
        // Rows in between reuse the factors: with a divisor of 4, rows 0 to 3 all use light row 0.
        // Row 0 always fills them, so they are never read unset.
        if (light && y % divisor == 0) {
            // One row of the light, widened to the output.
            const uint32_t* lrow = light + static_cast<ptrdiff_t>(y / divisor) * light_w;
            for (int x = 0; x < out->w; ++x) factors[x] = lrow[x / divisor] | 0xFF000000u;
        }
        // Steps by pitch rather than by width, because surface rows may be padded.
        multiply_row(static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch,
                     reinterpret_cast<const uint8_t*>(factors.data()), out->w * 4);
    }
}

// The upright bounding box of a transformed rect. All four corners are needed, since under
// rotation or mirroring any of them can be the outermost.
Rect2 output_box(const Transform2D& t, const Rect2& r) {
    const Vector2 a = t.xform(r.position), b = t.xform({r.end().x, r.position.y});
    const Vector2 c = t.xform(r.end()), d = t.xform({r.position.x, r.end().y});
    const double x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    const double y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

CanvasRenderer::CanvasRenderer(Renderer* renderer) : renderer_(renderer), canvas_(renderer) {}

CanvasRenderer::~CanvasRenderer() { release_light_buffer(); }

void CanvasRenderer::release_light_buffer() {
    // SDL destroys textures together with their renderer, so the buffer is only destroyed while
    // the renderer that made it is live. Otherwise the pointer is just dropped.
    if (light_buffer_ && Renderer::is_live(light_renderer_id_)) SDL_DestroyTexture(light_buffer_);
    light_buffer_ = nullptr;
    light_w_ = light_h_ = 0;
}

// Hands out layers from a pool, so their lists keep their memory between frames. Each Layer is
// allocated on its own: callers hold references to outer layers while nested ones make layers_
// grow.
CanvasRenderer::Layer& CanvasRenderer::new_layer(int number, const Transform2D& view) {
    if (layers_used_ == layers_.size()) layers_.push_back(std::make_unique<Layer>());
    Layer& layer = *layers_[layers_used_++];
    layer.number = number;
    layer.view = view;
    layer.items.clear();
    layer.lights.clear();
    layer.tint.reset();
    return layer;
}

void CanvasRenderer::draw(SceneTree& tree) {
    // Everything collected for the last frame goes first, as clip indices and layers_used_ count
    // from zero again.
    stats_ = {};
    last_order_.clear();
    clips_.clear();
    layers_used_ = 0;
    canvas_.reset_stats();

    ViewportStretch& stretch = ViewportStretch::main();
    if (renderer_) stretch.set_output_size(renderer_->get_output_size());
    stretch_ = stretch.get_transform();
    visible_size_ = stretch.get_visible_size();
    const Camera2D* camera = Camera2D::get_current(&tree);
    // Must be set before collecting: parallax scrolling and layers that follow the viewport read
    // it during the walk.
    world_view_ = camera ? camera->get_canvas_transform() : Transform2D{};

    Layer& world = new_layer(0, world_view_);
    collect(tree.get_root(), world, Context{});

    std::vector<Layer*> order;
    for (size_t i = 0; i < layers_used_; ++i) order.push_back(layers_[i].get());
    // Stable, so layers with equal numbers draw in the order the walk met them. The world is
    // created first and so lies below other layers numbered 0.
    std::stable_sort(order.begin(), order.end(), [](const Layer* a, const Layer* b) { return a->number < b->number; });
    for (Layer* layer : order) draw_layer(*layer);
    stats_.layers = static_cast<int>(layers_used_);
    stats_.draw_calls = canvas_.get_draw_calls();
}

void CanvasRenderer::collect_children(Node* node, Layer& layer, const Context& ctx) {
    for (size_t i = 0; i < node->get_child_count(); ++i) collect(node->get_child(i), layer, ctx);
}

// Sorts a node into one of three cases: a canvas layer opens a new list, a plain node only passes
// the walk on, and an item is collected with its inherited context. Returning early on a hidden
// layer or item drops the whole branch, including its lights and tints.
void CanvasRenderer::collect(Node* node, Layer& layer, const Context& ctx) {
    if (CanvasLayer* canvas_layer = node->as_canvas_layer()) {
        if (!canvas_layer->is_visible()) return;
        if (auto* background = dynamic_cast<ParallaxBackground*>(canvas_layer)) {
            // Runs before the layer's transform and children are read, so whatever it changes
            // there counts in this frame.
            background->update_scroll(world_view_, visible_size_);
        }
        const Transform2D own = canvas_layer->get_transform();
        Layer& inner = new_layer(canvas_layer->get_layer(), canvas_layer->is_following_viewport() ? world_view_ * own : own);
        // A fresh context: a layer takes no transform, modulate, z or clip from the nodes above
        // it.
        collect_children(node, inner, Context{});
        return;
    }
    CanvasItem* item = node->as_canvas_item();
    if (!item) {
        // A plain node breaks the chain of transforms, modulates and visibility, as it does for
        // CanvasItem's own queries.
        collect_children(node, layer, Context{});
        return;
    }
    if (!item->is_visible()) return;
    auto* parallax = item->get_draw_kind() == CanvasItem::DrawKind::ParallaxLayer ? static_cast<ParallaxLayer*>(item) : nullptr;
    if (!parallax || parallax->get_mirroring() == Vector2{}) {
        collect_item(item, layer, ctx);
        return;
    }
    // The whole branch is collected once per offset, so one item can stand in the list several
    // times with different transforms.
    for (const Vector2& offset : parallax->get_mirror_offsets(visible_size_)) {
        Context copy = ctx;
        // The offset goes in before the item's own transform, so it is measured in the parent's
        // coordinates and not affected by the item's scale or rotation.
        copy.xform = ctx.xform * translation(offset);
        collect_item(item, layer, copy);
    }
}

// Builds what an item passes on to its children. Self modulate is left out on purpose of the
// result, and callers multiply it in for the item alone.
CanvasRenderer::Context CanvasRenderer::child_context(CanvasItem* item, const Context& parent) const {
    Context c;
    c.xform = parent.xform * item->get_transform();
    c.modulate = parent.modulate * item->get_modulate();
    // A relative index adds to the parent's: 3 under a parent at 5 gives 8, while an absolute 3
    // stays 3.
    const int z = item->is_z_relative() ? parent.z + item->get_z_index() : item->get_z_index();
    c.z = std::clamp(z, -kMaxZ, kMaxZ);
    c.clip = parent.clip;
    return c;
}

// Stores a clip box in output pixels and returns its index in clips_. The box is already cut to
// its parent's, so drawing needs only this one box. A negative parent means no outer clip.
int CanvasRenderer::add_clip(const Rect2& local, const Transform2D& to_output, int parent) {
    Rect2 box = output_box(to_output, local);
    if (parent >= 0) {
        const Rect2& outer = clips_[parent];
        const double x0 = std::max(box.position.x, outer.position.x), y0 = std::max(box.position.y, outer.position.y);
        const double x1 = std::min(box.end().x, outer.end().x), y1 = std::min(box.end().y, outer.end().y);
        // Boxes that do not overlap give a zero size instead of a negative one: 0 to 100 inside
        // 150 to 200 gives x0 = 150, x1 = 100 and width 0.
        box = {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
    }
    clips_.push_back(box);
    return static_cast<int>(clips_.size()) - 1;
}

void CanvasRenderer::collect_item(CanvasItem* item, Layer& layer, const Context& ctx) {
    Context c = child_context(item, ctx);
    // The same product that draw_layer uses for drawing, so the box lines up with what the items
    // draw.
    if (const auto clip = item->get_child_clip_rect()) c.clip = add_clip(*clip, stretch_ * layer.view * c.xform, c.clip);
    const Color own = c.modulate * item->get_self_modulate();
    const CanvasItem::DrawKind kind = item->get_draw_kind();
    if (kind == CanvasItem::DrawKind::CanvasModulate) {
        // Each visible tint overwrites the one before it. It adds no draw item, but its children
        // are still collected below.
        layer.tint = static_cast<CanvasModulate*>(item)->get_color();
    } else if (kind == CanvasItem::DrawKind::PointLight) {
        auto* light = static_cast<PointLight2D*>(item);
        if (light->is_enabled()) layer.lights.push_back({light, c.xform, own});
    } else {
        layer.items.push_back({item, c.xform, own, c.z, c.clip});
    }
    // With sorting switched off, a YSort collects its children in tree order like any other item.
    if (kind == CanvasItem::DrawKind::YSort && static_cast<YSort*>(item)->is_sort_enabled()) {
        collect_sorted(item, layer, c);
    } else {
        collect_children(item, layer, c);
    }
}

// Gathers the children into one flat list, sorts it by y and only then collects them. The y order
// holds within one z index, because draw_layer sorts by z afterwards.
void CanvasRenderer::collect_sorted(CanvasItem* ysort, Layer& layer, const Context& ctx) {
    struct Entry {
        Node* node;
        // Held by value, since the contexts of nested sorters live only as long as the recursion
        // that made them.
        Context parent;
        double y;
        // The row of a row-sorted item this entry draws; null for a whole node.
        YSortRows* rows;
        int row;
    };
    std::vector<Entry> entries;
    // Children of nested sorters and of row-sorted items join this sorter's list, placed by
    // their own parents.
    auto gather = [&](auto&& self, Node* parent, const Context& pctx) -> void {
        for (size_t i = 0; i < parent->get_child_count(); ++i) {
            Node* child = parent->get_child(i);
            CanvasItem* item = child->as_canvas_item();
            auto* nested = item && item->get_draw_kind() == CanvasItem::DrawKind::YSort ? static_cast<YSort*>(item) : nullptr;
            if (nested && nested->is_visible() && nested->is_sort_enabled()) {
                const Context nctx = child_context(nested, pctx);
                // A nested sorter's own drawing is added right away, ahead of the entries sorted
                // here. Only its children take part in the sorting.
                layer.items.push_back({nested, nctx.xform, nctx.modulate * nested->get_self_modulate(), nctx.z, nctx.clip});
                self(self, nested, nctx);
                continue;
            }
            YSortRows* rows = item ? item->as_ysort_rows() : nullptr;
            if (rows && item->is_visible() && rows->is_cell_y_sort()) {
                const Transform2D xform = pctx.xform * item->get_transform();
                for (int row : rows->get_used_rows()) {
                    // One entry per used row, placed by that row's sort line in layer coordinates,
                    // so other nodes can come between two rows of the same item.
                    entries.push_back({child, pctx, xform.xform({0.0, rows->get_row_sort_y(row)}).y, rows, row});
                }
                self(self, child, child_context(item, pctx));
                continue;
            }
            // Measured in layer coordinates, so children of differently placed sorters compare
            // correctly. Nodes that are not canvas items have no position and sort at 0.
            const double y = item ? (pctx.xform * item->get_transform()).origin.y : 0.0;
            entries.push_back({child, pctx, y, nullptr, 0});
        }
    };
    gather(gather, ysort, ctx);
    // Stable, so entries at the same y keep their tree order and do not swap from frame to frame.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.y < b.y; });
    for (const Entry& e : entries) {
        if (e.rows) {
            collect_row(static_cast<CanvasItem*>(e.node), e.rows, e.row, layer, e.parent);
        } else {
            collect(e.node, layer, e.parent);
        }
    }
}

void CanvasRenderer::collect_row(CanvasItem* item, YSortRows* rows, int row, Layer& layer, const Context& parent) {
    // Rows with nothing sorted between them draw in one go.
    if (!layer.items.empty() && layer.items.back().rows == rows) {
        // Rows 3, 4 and 5 arriving one after another end up as a single entry with first_row 3 and
        // last_row 5.
        layer.items.back().last_row = row;
        return;
    }
    const Context c = child_context(item, parent);
    layer.items.push_back({item, c.xform, c.modulate * item->get_self_modulate(), c.z, c.clip, rows, row, row});
}

void CanvasRenderer::draw_layer(Layer& layer) {
    // Stable, so items with equal z keep the tree or y order in which they were collected.
    std::stable_sort(layer.items.begin(), layer.items.end(), [](const DrawItem& a, const DrawItem& b) { return a.z < b.z; });
    canvas_.set_blend_mode(BlendMode::Mix);
    // A white tint changes nothing, with or without lights (they cannot brighten past white).
    if (layer.tint && layer.tint->r8() == 255 && layer.tint->g8() == 255 && layer.tint->b8() == 255) layer.tint.reset();
    // Without lights, multiplying the picture by the tint is the same as multiplying each item's
    // colour by it. Per item leaves what lower layers drew alone; over the whole output in one
    // pass is faster, so that is used when nothing lies below.
    const bool drew_below = stats_.items > 0;
    const bool tint_items = layer.tint && layer.lights.empty() && drew_below;
    // Alpha is forced to 1, so a tint changes the colour of items but not their opacity.
    const Color item_tint = tint_items ? layer.tint->with_alpha(1.0) : Color{};
    int clip = -1;
    const Transform2D view = stretch_ * layer.view;
    for (const DrawItem& d : layer.items) {
        if (d.clip != clip) {
            // At most one clip is pushed at a time, as each box already includes its parents.
            // Neighbours with the same clip share one push.
            if (clip >= 0) canvas_.pop_clip_rect();
            clip = d.clip;
            if (clip >= 0) {
                // Clip boxes are in output pixels, while push_clip_rect takes its rect in the
                // current coordinates, so the transform has to be cleared first.
                canvas_.set_transform({});
                canvas_.push_clip_rect(clips_[clip]);
            }
        }
        canvas_.set_transform(view * d.xform);
        canvas_.set_modulate(item_tint * d.modulate);
        if (d.rows) {
            d.rows->draw_rows(canvas_, d.first_row, d.last_row);
        } else {
            d.item->_draw(canvas_);
        }
        last_order_.push_back(d.item);
    }
    if (clip >= 0) canvas_.pop_clip_rect();
    // Added only after drawing, because drew_below above relies on this count covering just the
    // layers before this one.
    stats_.items += static_cast<int>(layer.items.size());
    stats_.lights += static_cast<int>(layer.lights.size());
    // Clears the last item's modulate, which would otherwise also colour the lights drawn by
    // apply_tint.
    canvas_.set_modulate({});
    if (layer.tint && !tint_items) apply_tint(layer);
}

void CanvasRenderer::apply_tint(const Layer& layer) {
    const Color tint = layer.tint->with_alpha(1.0);
    SDL_Renderer* r = renderer_ ? renderer_->get_sdl_renderer() : nullptr;
    if (!r) return;
    const Vector2i out = renderer_->get_output_size();
    SDL_Texture* buffer = nullptr;
    int divisor = 1;
    if (!layer.lights.empty()) {
        // Output pixels per layer unit decide how coarse the soft light may be.
        const double scale = (stretch_ * layer.view).get_scale().x;
        // At a scale of 3.7 the divisor is 3, if the limits allow it, so a light texel is no
        // larger than one layer unit unless the minimum forces it.
        divisor = std::clamp(static_cast<int>(std::floor(scale)), kMinLightBufferDivisor, kMaxLightBufferDivisor);
        // Sizes round up so the buffer covers the last pixels: 1281 pixels at a divisor of 4 need
        // 321 texels. A null result falls back to the flat tint.
        buffer = light_buffer((out.x + divisor - 1) / divisor, (out.y + divisor - 1) / divisor);
    }
    if (buffer) draw_lights(layer, buffer, divisor, tint);
    SDL_Surface* pixels = renderer_->get_output_surface();
    // multiply_pixels relies on this format, with four bytes per pixel in the same channel order
    // as its factors.
    if (pixels && pixels->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // Offscreen, the CPU multiplies several times faster than the software renderer blends.
        if (buffer) {
            // SDL reads pixels back from the current render target, so the buffer has to be the
            // target during the read.
            SDL_SetRenderTarget(r, buffer);
            light_pixels_.resize(static_cast<size_t>(light_w_) * light_h_);
            const bool read = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, light_pixels_.data(), light_w_ * 4) == 0;
            SDL_SetRenderTarget(r, nullptr);
            if (!read) buffer = nullptr;
        }
        // SDL queues draw calls. Without the flush, items still waiting would reach the surface
        // after the multiply and stay untinted.
        SDL_RenderFlush(r);
        SDL_LockSurface(pixels);
        multiply_pixels(pixels, buffer ? light_pixels_.data() : nullptr, light_w_, divisor, tint, row_factors_);
        SDL_UnlockSurface(pixels);
        return;
    }
    if (buffer) {
        // The buffer is opaque, so this is a plain multiply of the picture by the light.
        SDL_SetTextureBlendMode(buffer, SDL_BLENDMODE_MOD);
        const SDL_Rect src{0, 0, light_w_, light_h_};
        // Scales by the whole divisor, not to the output size, so texels stay aligned with where
        // the lights were drawn. 321 texels at 4 cover 1284 pixels, and the excess falls outside a
        // 1281 pixel output.
        const SDL_Rect dst{0, 0, light_w_ * divisor, light_h_ * divisor};
        SDL_RenderCopy(r, buffer, &src, &dst);
        return;
    }
    // The tint is opaque, so the plain modulate blend is the multiply (and faster than SDL's
    // general multiply).
    const SDL_Rect all{0, 0, out.x, out.y};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_MOD);
    SDL_SetRenderDrawColor(r, tint.r8(), tint.g8(), tint.b8(), 255);
    SDL_RenderFillRect(r, &all);
}

void CanvasRenderer::draw_lights(const Layer& layer, SDL_Texture* buffer, int divisor, const Color& tint) {
    SDL_Renderer* r = renderer_->get_sdl_renderer();
    SDL_SetRenderTarget(r, buffer);
    // The buffer starts at the tint and lights add to it. Channels stop at 255, so full light
    // shows the picture in its own colours and never brighter.
    SDL_SetRenderDrawColor(r, tint.r8(), tint.g8(), tint.b8(), 255);
    SDL_RenderClear(r);
    canvas_.set_blend_mode(BlendMode::Add);
    const double inv = 1.0 / divisor;
    // Applied from right to left: layer to output pixels, then down to buffer texels, so output x
    // 400 lands on texel 100 with a divisor of 4.
    const Transform2D to_buffer = Transform2D({inv, 0.0}, {0.0, inv}, {}) * stretch_ * layer.view;
    for (const LightItem& l : layer.lights) {
        canvas_.set_transform(to_buffer * l.xform);
        l.light->draw_light(canvas_, l.modulate);
    }
    // Back to the normal output, since the multiply and the layers above are drawn through the
    // same renderer and canvas.
    SDL_SetRenderTarget(r, nullptr);
    canvas_.set_transform({});
    canvas_.set_blend_mode(BlendMode::Mix);
}

SDL_Texture* CanvasRenderer::light_buffer(int width, int height) {
    // The buffer is kept between calls and rebuilt when its renderer is gone or replaced, or the
    // size differs. Lit layers needing different sizes therefore rebuild it in turn.
    if (light_buffer_ && (!Renderer::is_live(light_renderer_id_) || light_renderer_id_ != renderer_->get_id() ||
                          light_w_ != width || light_h_ != height)) {
        release_light_buffer();
    }
    if (light_buffer_) return light_buffer_;
    light_buffer_ = SDL_CreateTexture(renderer_->get_sdl_renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      width, height);
    if (!light_buffer_) {
        // Logged only once, though creation is tried again on each call, which would otherwise
        // repeat the message every frame.
        if (!light_buffer_failed_) Log::error(std::string("Lights are off: no light buffer (") + SDL_GetError() + ")");
        light_buffer_failed_ = true;
        return nullptr;
    }
    // Nearest is a good deal faster in software and shows no steps in the soft light.
    SDL_SetTextureScaleMode(light_buffer_, SDL_ScaleModeNearest);
    // Remembered so that release_light_buffer can tell later whether the texture's renderer still
    // exists.
    light_renderer_id_ = renderer_->get_id();
    light_w_ = width;
    light_h_ = height;
    return light_buffer_;
}

}  // namespace qm
