/*
 * Keeps a picture's pixels in an SDL surface it owns and mirrors them, when first drawn, in a
 * texture of one renderer at a time. Loading, copying and creating all end in adopt, which swaps
 * the surface in and raises version_. device_texture compares that with device_version_ and
 * uploads again when they differ, so code that writes pixels must raise version_. The device
 * fields are mutable, which lets a const texture be uploaded while drawing.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace qm {

namespace {
bool all_opaque(const SDL_Surface* rgba) {
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond w * 4 bytes.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] != 255) return false;
        }
    }
    return true;
}
}  // namespace

Texture::~Texture() {
    release_device_texture();
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture::release_device_texture() const {
    // A renderer that is gone took its textures with it.
    if (device_ && Renderer::is_live(device_renderer_)) SDL_DestroyTexture(device_);
    device_ = nullptr;
    device_renderer_ = 0;
}

// Takes ownership of the surface, which must be non-null and already RGBA32, because the pixel
// code assumes four bytes per pixel without checking.
void Texture::adopt(SDL_Surface* rgba) {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = rgba;
    width_ = rgba->w;
    height_ = rgba->h;
    ++version_;
}

std::shared_ptr<Texture> Texture::load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::error("Could not load the picture " + path + ": " + IMG_GetError());
        return nullptr;
    }
    auto texture = from_surface(loaded);
    // from_surface made its own converted copy, so the loaded surface is freed whether or not that
    // worked.
    SDL_FreeSurface(loaded);
    if (texture) texture->path_ = path;
    return texture;
}

std::shared_ptr<Texture> Texture::from_surface(const SDL_Surface* surface) {
    if (!surface) return nullptr;
    auto texture = std::make_shared<Texture>();
    if (!texture->update_from_surface(surface)) return nullptr;
    return texture;
}

std::shared_ptr<Texture> Texture::create(int width, int height) {
    if (width < 1 || height < 1) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_memset(s->pixels, 0, static_cast<size_t>(s->pitch) * s->h);
    auto texture = std::make_shared<Texture>();
    texture->adopt(s);
    return texture;
}

bool Texture::update_from_surface(const SDL_Surface* surface) {
    if (!surface) return false;
    // Converting first keeps the old pixels if it fails, and lets the source be this texture's own
    // surface, which adopt frees afterwards.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        Log::error(std::string("Could not convert a picture: ") + SDL_GetError());
        return false;
    }
    // The device texture has a fixed size, so a new size drops it. This must run before adopt
    // overwrites width_ and height_.
    if (device_ && (rgba->w != width_ || rgba->h != height_)) release_device_texture();
    adopt(rgba);
    return true;
}

Color Texture::get_pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return Color::from_rgba8(p[0], p[1], p[2], p[3]);
}

void Texture::set_pixel(int x, int y, const Color& c) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    auto* p = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    p[0] = c.r8();
    p[1] = c.g8();
    p[2] = c.b8();
    p[3] = c.a8();
    // Only marks the device copy as stale: many writes between two draws cost one upload of the
    // whole picture.
    ++version_;
}

void Texture::set_smooth(bool on) {
    smooth_ = on;
    if (device_) SDL_SetTextureScaleMode(device_, on ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

Rect2 Texture::frame_region(int hframes, int vframes, int frame) const {
    hframes = std::max(1, hframes);
    vframes = std::max(1, vframes);
    // In a 4 x 2 sheet, frame 9 becomes 7, which is column 3 of row 1.
    frame = std::clamp(frame, 0, hframes * vframes - 1);
    return frame_region(hframes, vframes, Vector2i{frame % hframes, frame / hframes});
}

Rect2 Texture::frame_region(int hframes, int vframes, Vector2i coords) const {
    hframes = std::max(1, hframes);
    vframes = std::max(1, vframes);
    // Integer division drops the remainder before the conversion, so a width of 100 in 3 columns
    // gives 33.
    const double fw = static_cast<double>(width_ / hframes);
    const double fh = static_cast<double>(height_ / vframes);
    const int cx = std::clamp(coords.x, 0, hframes - 1);
    const int cy = std::clamp(coords.y, 0, vframes - 1);
    return {cx * fw, cy * fh, fw, fh};
}

SDL_Texture* Texture::device_texture(const Renderer& owner) const {
    SDL_Renderer* renderer = owner.get_sdl_renderer();
    if (!surface_ || !renderer) return nullptr;
    const uint64_t renderer_id = owner.get_id();
    // An SDL texture belongs to the renderer that made it, so asking for another renderer drops
    // the current copy; alternating between two would upload each time.
    if (device_ && device_renderer_ != renderer_id) release_device_texture();
    if (!device_) {
        device_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!device_) {
            Log::error(std::string("Could not upload a picture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(device_, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        device_renderer_ = renderer_id;
        // version_ starts at 1 and only grows, so 0 forces the upload below.
        device_version_ = 0;
    }
    if (device_version_ != version_) {
        SDL_UpdateTexture(device_, nullptr, surface_->pixels, surface_->pitch);
        device_version_ = version_;
        // Scanned once per upload, so that drawing can read the answer without going through the
        // pixels.
        opaque_ = all_opaque(surface_);
    }
    return device_;
}

}  // namespace qm
