#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/FrameServer.h"
#include "engine/core/Vector2.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Renderer.h"

namespace qm {

class Application;

// Draws the tree at the end of every frame and shows it in the window. Headless, where nobody
// sees a frame, it draws only the frames a screenshot looks at, on an offscreen picture of the
// base size drawn by the software renderer, so screenshots work with no display and a long run
// costs only its logic (drawing changes nothing the game's logic reads). It keeps ViewportStretch::main() in step with the output and saves
// screenshots for the application. If the window cannot be opened the run carries on
// offscreen.
class RenderServer : public FrameServer {
public:
    // Window title and the first window size.
    static constexpr const char* kWindowTitle = "Quillmoor";
    // The frame-rate cap until the player's settings set their own.
    static constexpr int kDefaultMaxFps = 144;

    explicit RenderServer(std::unique_ptr<Renderer> renderer);
    ~RenderServer() override;
    RenderServer(const RenderServer&) = delete;
    RenderServer& operator=(const RenderServer&) = delete;

    // The server for an application's run: a window (windowed unless the command line asks for
    // full screen, with vertical sync), or offscreen when headless; it registers itself as the
    // application's screenshot handler and sets the default frame-rate cap.
    static std::unique_ptr<RenderServer> create_for(Application& app);
    // The most recently made server that is still alive, or null.
    static RenderServer* instance();

    Renderer& get_renderer() { return *renderer_; }
    CanvasRenderer& get_canvas_renderer() { return canvas_renderer_; }

    void begin_frame(SceneTree& tree) override;
    // Keeps ViewportStretch::main() at the output's size, for a window resized since the
    // last frame (every frame, and at once when the window reports its new size).
    void follow_output_size();
    void end_frame(SceneTree& tree) override;
    // Draws the tree onto the output without showing it.
    void draw(SceneTree& tree);

    // Saves a picture of the tree as it stands as a PNG: the tree is drawn for it (a shown
    // frame cannot be read back from a window, and headless frames are not drawn by default).
    bool save_screenshot(const std::string& path);

    // Whether every frame is drawn at its end: on in a window, off headless.
    bool is_drawing_every_frame() const { return draw_every_frame_; }
    void set_drawing_every_frame(bool on) { draw_every_frame_ = on; }

    const Color& get_clear_color() const { return clear_color_; }
    void set_clear_color(const Color& c) { clear_color_ = c; }

    // The window's settings.
    bool is_fullscreen() const { return renderer_->is_fullscreen(); }
    void set_fullscreen(bool on) { renderer_->set_fullscreen(on); }
    bool is_vsync() const { return renderer_->is_vsync(); }
    void set_vsync(bool on) { renderer_->set_vsync(on); }
    // 1.0 normally, 1.2 to draw everything larger (ViewportStretch).
    void set_stretch_shrink(double shrink);

    // A point in window coordinates (what SDL's mouse and touch events give) in canvas units,
    // through the letterboxing and scaling the window has now. Input reads pointer positions
    // through it.
    Vector2 window_to_canvas(const Vector2& window_point) const;

private:
    std::unique_ptr<Renderer> renderer_;
    CanvasRenderer canvas_renderer_;
    SceneTree* last_tree_ = nullptr;
    Color clear_color_{0.0, 0.0, 0.0, 1.0};
    bool draw_every_frame_ = true;
};

}  // namespace qm
