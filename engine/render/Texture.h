#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/core/Vector2i.h"

struct SDL_Surface;
struct SDL_Texture;

namespace qm {

class Renderer;

// A picture kept as RGBA pixels on the CPU and uploaded to the renderer that draws it the
// first time it is drawn there (and again after the pixels change). Textures can thus be made
// before any window exists, and outlive a renderer that is replaced.
class Texture {
public:
    Texture() = default;
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A PNG (or any format SDL_image reads) from disk; null with a logged line on failure.
    static std::shared_ptr<Texture> load(const std::string& path);
    // A copy of the surface's pixels (any pixel format); null when the surface is null.
    static std::shared_ptr<Texture> from_surface(const SDL_Surface* surface);
    // A blank (transparent) picture of the given size; null for a size below 1.
    static std::shared_ptr<Texture> create(int width, int height);

    int get_width() const { return width_; }
    int get_height() const { return height_; }
    Vector2 get_size() const { return {static_cast<double>(width_), static_cast<double>(height_)}; }
    const std::string& get_path() const { return path_; }

    // The pixels, RGBA32 (bytes r, g, b, a in memory order). Call mark_changed after writing.
    SDL_Surface* get_surface() const { return surface_; }
    void mark_changed() { ++version_; }
    // Replaces the pixels with a copy of the surface's (resizing the texture if needed).
    bool update_from_surface(const SDL_Surface* surface);
    Color get_pixel(int x, int y) const;
    // Smooth (linear) filtering when scaled; pixel art keeps the default nearest filtering.
    bool is_smooth() const { return smooth_; }
    void set_smooth(bool on);
    void set_pixel(int x, int y, const Color& c);

    // The rectangle of one frame of a sheet split into hframes columns and vframes rows.
    // Frames are counted row by row from the top left; out-of-range frames are clamped.
    Rect2 frame_region(int hframes, int vframes, int frame) const;
    Rect2 frame_region(int hframes, int vframes, Vector2i coords) const;

    // The renderer's copy of the pixels, uploaded when missing or stale; null for a renderer
    // that draws nothing.
    SDL_Texture* device_texture(const Renderer& renderer) const;
    // Every pixel fully opaque, as of the last upload: drawn without blending where nothing
    // else makes it see-through (ground tiles), which the software renderer does much faster.
    bool is_opaque() const { return opaque_; }

private:
    void adopt(SDL_Surface* rgba);
    void release_device_texture() const;

    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::string path_;
    uint64_t version_ = 1;
    bool smooth_ = false;
    mutable SDL_Texture* device_ = nullptr;
    mutable uint64_t device_renderer_ = 0;
    mutable uint64_t device_version_ = 0;
    mutable bool opaque_ = false;
};

}  // namespace qm
