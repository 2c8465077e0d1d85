#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2i.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace qm {

// Where frames go: a real window (hardware accelerated when the system offers it), an
// offscreen picture drawn by SDL's software renderer (headless runs and tests; screenshots work
// without a display), or nothing at all (logic-only runs).
class Renderer {
public:
    enum class Kind { Window, Offscreen, Null };

    struct WindowOptions {
        std::string title = "Quillmoor";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool vsync = true;
    };

    // Null with a logged line when the window or the renderer cannot be made.
    static std::unique_ptr<Renderer> create_window(const WindowOptions& options);
    static std::unique_ptr<Renderer> create_offscreen(int width, int height);
    static std::unique_ptr<Renderer> create_null(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Kind get_kind() const { return kind_; }
    // Unique over the run, never reused: textures remember which renderer holds their copy.
    uint64_t get_id() const { return id_; }
    static bool is_live(uint64_t id);
    SDL_Renderer* get_sdl_renderer() const { return renderer_; }
    SDL_Window* get_window() const { return window_; }
    // The pixels of an offscreen output (ARGB8888), for passes the CPU does faster than the
    // software renderer; null for a window or no output. Flush the renderer before touching them.
    SDL_Surface* get_output_surface() const { return kind_ == Kind::Offscreen ? surface_ : nullptr; }

    // The size of the output in pixels (the window's drawable area, or the offscreen picture).
    Vector2i get_output_size() const;
    // Offscreen and null outputs can be resized; a window follows its own size.
    void set_output_size(int width, int height);

    void clear(const Color& color);
    void present();

    // A copy of what is drawn on the output now (RGBA32); null without pixels to read.
    // For a window this reads the frame being drawn, so call it before present.
    SDL_Surface* read_pixels() const;
    bool save_png(const std::string& path) const;

    bool is_fullscreen() const;
    void set_fullscreen(bool on);
    bool is_vsync() const { return vsync_; }
    void set_vsync(bool on);

private:
    Renderer(Kind kind, Vector2i size);

    Kind kind_;
    uint64_t id_;
    Vector2i size_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
};

}  // namespace qm
