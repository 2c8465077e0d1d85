#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/core/Transform2D.h"
#include "engine/render/Canvas.h"

struct SDL_Texture;

namespace qm {

class CanvasItem;
class CanvasLayer;
class Node;
class PointLight2D;
class Renderer;
class SceneTree;
class YSortRows;

// Draws a scene tree's canvas items onto a renderer's output. Layers go in order of their layer
// number (the world is 0), within a layer items go by z index and then in tree order, a
// YSort's children by their y (a child drawn in rows, such as a map of fences, row by row, its
// own children sorted in the same group). Visibility and modulate come down the tree. A layer with a tint
// is multiplied by it after its items are drawn, brightened first where its lights shine: the
// lights are added into a light buffer cleared to the tint colour, which is then multiplied
// over the output. When lower layers drew something, a tint without lights multiplies each
// item's colour instead, so those layers keep their colours (with lights they are tinted too).
class CanvasRenderer {
public:
    // The light buffer has one texel per this many output pixels at most (lights are soft, so
    // a coarser buffer looks the same and costs far less to fill and lay over the picture).
    static constexpr int kMaxLightBufferDivisor = 4;
    // And at least this many: half the resolution looks the same for soft lights and halves
    // the cost of the light pass in the software renderer.
    static constexpr int kMinLightBufferDivisor = 2;
    // Z indices are held within this range.
    static constexpr int kMaxZ = 4096;

    struct Stats {
        int layers = 0;
        int items = 0;
        int lights = 0;
        uint64_t draw_calls = 0;
    };

    explicit CanvasRenderer(Renderer* renderer);
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    // Draws the whole tree onto the output with the stretch of ViewportStretch::main(). Does not
    // clear or present.
    void draw(SceneTree& tree);
    const Stats& get_stats() const { return stats_; }

    // The order the last draw() drew its items in (for tests and the developer tools).
    const std::vector<const CanvasItem*>& get_last_draw_order() const { return last_order_; }

private:
    struct DrawItem {
        CanvasItem* item;
        Transform2D xform;
        Color modulate;
        int z;
        int clip;
        // Set for an item drawn as a run of its rows inside a YSort.
        YSortRows* rows = nullptr;
        int first_row = 0;
        int last_row = 0;
    };
    struct LightItem {
        const PointLight2D* light;
        Transform2D xform;
        Color modulate;
    };
    struct Layer {
        int number = 0;
        Transform2D view{};
        std::vector<DrawItem> items;
        std::vector<LightItem> lights;
        std::optional<Color> tint;
    };
    struct Context {
        Transform2D xform{};
        Color modulate{};
        int z = 0;
        int clip = -1;
    };

    Layer& new_layer(int number, const Transform2D& view);
    void collect_children(Node* node, Layer& layer, const Context& ctx);
    void collect(Node* node, Layer& layer, const Context& ctx);
    void collect_item(CanvasItem* item, Layer& layer, const Context& ctx);
    void collect_sorted(CanvasItem* ysort, Layer& layer, const Context& ctx);
    // Adds one row of a row-sorted item, joined to the run of its rows drawn just before.
    void collect_row(CanvasItem* item, YSortRows* rows, int row, Layer& layer, const Context& parent);
    Context child_context(CanvasItem* item, const Context& parent) const;
    int add_clip(const Rect2& local, const Transform2D& to_output, int parent);
    void draw_layer(Layer& layer);
    void apply_tint(const Layer& layer);
    // Clears the light buffer to the tint and adds the layer's lights into it.
    void draw_lights(const Layer& layer, SDL_Texture* buffer, int divisor, const Color& tint);
    SDL_Texture* light_buffer(int width, int height);
    void release_light_buffer();

    Renderer* renderer_;
    Canvas canvas_;
    // Layers are reused from frame to frame so their item lists keep their memory.
    std::vector<std::unique_ptr<Layer>> layers_;
    size_t layers_used_ = 0;
    std::vector<Rect2> clips_;
    std::vector<const CanvasItem*> last_order_;
    Transform2D stretch_{};
    Transform2D world_view_{};
    Vector2 visible_size_{};
    Stats stats_{};
    // The light buffer read back for an offscreen output, multiplied over it on the CPU.
    std::vector<uint32_t> light_pixels_;
    std::vector<uint32_t> row_factors_;
    SDL_Texture* light_buffer_ = nullptr;
    uint64_t light_renderer_id_ = 0;
    int light_w_ = 0;
    int light_h_ = 0;
    bool light_buffer_failed_ = false;
};

}  // namespace qm
