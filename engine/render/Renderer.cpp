/*
 * Wraps an SDL window with its renderer, a software renderer over a surface, or neither, behind
 * one interface. The factories make the SDL objects first and hand them to a Renderer only once
 * all of them exist, so each failure path frees what it made. From then on the Renderer owns them.
 * A registry of live ids lets other code ask whether the renderer it remembers still exists, and
 * resizing an offscreen output retires its id along with the SDL renderer.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

#include "engine/core/Log.h"

namespace qm {

namespace {
// Ids only count up from 1, so a retired one is not handed out again.
uint64_t g_next_id = 1;
std::unordered_set<uint64_t>& live_ids() {
    static std::unordered_set<uint64_t> ids;
    return ids;
}

bool ensure_video() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("Could not start the video system: ") + SDL_GetError());
        return false;
    }
    return true;
}

SDL_Surface* make_rgba_surface(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
}

// The offscreen picture is ARGB8888: SDL's software blitters are several times faster onto it
// than onto other layouts for tinted, added and scaled drawing.
SDL_Surface* make_output_surface(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}
}  // namespace

Renderer::Renderer(Kind kind, Vector2i size) : kind_(kind), id_(g_next_id++), size_(size) { live_ids().insert(id_); }

// The SDL renderer goes first because it draws into the surface or window freed after it.
Renderer::~Renderer() {
    live_ids().erase(id_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

bool Renderer::is_live(uint64_t id) { return live_ids().count(id) != 0; }

std::unique_ptr<Renderer> Renderer::create_window(const WindowOptions& options) {
    if (!ensure_video()) return nullptr;
    // Pixel art: never smooth when scaling textures.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        Log::error(std::string("Could not open the window: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 rflags = SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // Hardware is asked for first; the second try drops that flag, so SDL may pick any driver that
    // meets the others, a software one included.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rflags | SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, rflags);
    if (!renderer) {
        Log::error(std::string("Could not make a renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique here. The size passed is only a
    // fallback for when SDL cannot report the real one.
    std::unique_ptr<Renderer> r(new Renderer(Kind::Window, {options.width, options.height}));
    r->window_ = window;
    r->renderer_ = renderer;
    r->vsync_ = options.vsync;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return r;
}

std::unique_ptr<Renderer> Renderer::create_offscreen(int width, int height) {
    if (width < 1 || height < 1) return nullptr;
    SDL_Surface* surface = make_output_surface(width, height);
    if (!surface) {
        Log::error(std::string("Could not make the offscreen picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::error(std::string("Could not make the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer(Kind::Offscreen, {width, height}));
    r->surface_ = surface;
    r->renderer_ = renderer;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return r;
}

std::unique_ptr<Renderer> Renderer::create_null(int width, int height) {
    // Sizes below 1 are raised to 1 instead of refused, so unlike the other factories this one
    // does not return null: 0 by 720 becomes 1 by 720.
    return std::unique_ptr<Renderer>(new Renderer(Kind::Null, {width < 1 ? 1 : width, height < 1 ? 1 : height}));
}

Vector2i Renderer::get_output_size() const {
    if (kind_ == Kind::Window && renderer_) {
        int w = 0;
        int h = 0;
        // With high-DPI or after a resize this differs from the size the window was created with,
        // so SDL is asked every time.
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) return {w, h};
    }
    return size_;
}

void Renderer::set_output_size(int width, int height) {
    if (kind_ == Kind::Window || width < 1 || height < 1) return;
    if (kind_ == Kind::Offscreen) {
        // The replacement surface and renderer are both made before the old pair is touched, so a
        // failure returns with the old output, id and size still working.
        SDL_Surface* surface = make_output_surface(width, height);
        if (!surface) return;
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            SDL_FreeSurface(surface);
            return;
        }
        // A new software renderer: the old one's texture copies die with it.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        // A fresh id makes is_live() answer false for the old one, which tells holders of texture
        // copies that those went with the old SDL renderer.
        live_ids().erase(id_);
        id_ = g_next_id++;
        live_ids().insert(id_);
        surface_ = surface;
        renderer_ = renderer;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    // A null output has nothing to rebuild, so it only records the size.
    size_ = {width, height};
}

void Renderer::clear(const Color& color) {
    if (!renderer_) return;
    // Drawing may have left another target set; without this the clear would land there and not on
    // the output.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, color.r8(), color.g8(), color.b8(), color.a8());
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
}

void Renderer::present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

// The caller owns the returned surface and must free it, as save_png does.
SDL_Surface* Renderer::read_pixels() const {
    if (!renderer_) return nullptr;
    if (surface_) {
        // The software renderer may still hold queued drawing.
        SDL_RenderFlush(renderer_);
        // Converting makes a separate surface, so later drawing does not alter the picture handed
        // out.
        return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    }
    const Vector2i size = get_output_size();
    SDL_Surface* out = make_rgba_surface(size.x, size.y);
    if (!out) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
        Log::error(std::string("Could not read the frame's pixels: ") + SDL_GetError());
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

bool Renderer::save_png(const std::string& path) const {
    SDL_Surface* pixels = read_pixels();
    if (!pixels) return false;
    const bool ok = IMG_SavePNG(pixels, path.c_str()) == 0;
    if (!ok) Log::error("Could not write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(pixels);
    return ok;
}

bool Renderer::is_fullscreen() const {
    // The desktop fullscreen flag contains the plain fullscreen bit, so this test catches both
    // modes.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Renderer::set_fullscreen(bool on) {
    if (!window_ || is_fullscreen() == on) return;
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Renderer::set_vsync(bool on) {
    if (kind_ != Kind::Window || !renderer_ || vsync_ == on) return;
    // The stored flag changes only when SDL accepts the switch, so is_vsync() keeps the last
    // setting that took effect.
    if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) == 0) vsync_ = on;
}

}  // namespace qm
