/*
 * Ties a Renderer, the CanvasRenderer that draws through it and the shared ViewportStretch into a
 * frame cycle. begin_frame brings the stretch up to the output's size, and end_frame clears, draws
 * and presents, or only remembers the tree when per-frame drawing is off. Screenshots redraw that
 * remembered tree on demand.
 */
#include "engine/render/RenderServer.h"

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/render/ViewportStretch.h"

namespace qm {

namespace {
RenderServer* g_instance = nullptr;
}

RenderServer::RenderServer(std::unique_ptr<Renderer> renderer)
    : renderer_(std::move(renderer)), canvas_renderer_(renderer_.get()) {
    // The newest server takes the slot; the destructor empties it only if it still holds this
    // server, so destroying an older one leaves a newer one registered.
    g_instance = this;
    ViewportStretch::main().set_output_size(renderer_->get_output_size());
}

RenderServer::~RenderServer() {
    if (g_instance == this) g_instance = nullptr;
}

RenderServer* RenderServer::instance() { return g_instance; }

std::unique_ptr<RenderServer> RenderServer::create_for(Application& app) {
    const Vector2i base = ViewportStretch::kBaseSize;
    std::unique_ptr<Renderer> renderer;
    if (!app.options().headless) {
        Renderer::WindowOptions window;
        window.title = kWindowTitle;
        window.width = base.x;
        window.height = base.y;
        window.fullscreen = app.options().fullscreen.value_or(false);
        renderer = Renderer::create_window(window);
        if (!renderer) Log::warning("No window: drawing offscreen instead");
    }
    if (!renderer) renderer = Renderer::create_offscreen(base.x, base.y);
    // The null renderer is the last resort and needs no SDL call, so the constructor, which
    // dereferences its renderer, gets a real object.
    if (!renderer) renderer = Renderer::create_null(base.x, base.y);
    auto server = std::make_unique<RenderServer>(std::move(renderer));
    RenderServer* raw = server.get();
    raw->set_drawing_every_frame(raw->get_renderer().get_kind() == Renderer::Kind::Window);
    // The handler keeps a plain pointer, so it may only be called while the server lives.
    app.set_screenshot_handler([raw](const std::string& path) { return raw->save_screenshot(path); });
    app.set_max_fps(kDefaultMaxFps);
    return server;
}

void RenderServer::draw(SceneTree& tree) {
    last_tree_ = &tree;
    renderer_->clear(clear_color_);
    canvas_renderer_.draw(tree);
}

void RenderServer::end_frame(SceneTree& tree) {
    // Recorded before the early return, so a headless screenshot has a tree to draw.
    last_tree_ = &tree;
    if (!draw_every_frame_) return;
    draw(tree);
    renderer_->present();
}

bool RenderServer::save_screenshot(const std::string& path) {
    if (last_tree_) draw(*last_tree_);
    const bool ok = renderer_->save_png(path);
    // Shown only after the pixels are read, because a window's back buffer is not dependable after
    // a present.
    if (renderer_->get_kind() == Renderer::Kind::Window) renderer_->present();
    return ok;
}

void RenderServer::set_stretch_shrink(double shrink) { ViewportStretch::main().set_shrink(shrink); }

Vector2 RenderServer::window_to_canvas(const Vector2& window_point) const {
    Vector2 pixels = window_point;
    if (SDL_Window* window = renderer_->get_window()) {
        // With high-DPI screens the drawable area has more pixels than the window has points.
        int ww = 0;
        int wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        const Vector2i out = renderer_->get_output_size();
        // A 1280x720 window with a 2560x1440 output turns point (100, 50) into pixel (200, 100).
        if (ww > 0 && wh > 0) pixels = window_point * Vector2(static_cast<double>(out.x) / ww, static_cast<double>(out.y) / wh);
    }
    // The output may have been resized since the last frame was drawn (events of this frame
    // come before its drawing), so the stretch is worked out for the size it has now.
    ViewportStretch stretch = ViewportStretch::main();
    // This changes a local copy; the shared stretch is left as it was.
    stretch.set_output_size(renderer_->get_output_size());
    return stretch.output_to_canvas(pixels);
}

void RenderServer::begin_frame(SceneTree& /*tree*/) { follow_output_size(); }

void RenderServer::follow_output_size() { ViewportStretch::main().set_output_size(renderer_->get_output_size()); }

}  // namespace qm
