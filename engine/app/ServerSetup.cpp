#include "engine/app/ServerSetup.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioServer.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/input/InputServer.h"
#include "engine/physics/PhysicsServer.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderServer.h"

namespace qm {

void install_servers(Application& app) {
    // Each platform module adds its server here, in frame order: input, physics, drawing, sound.
    auto* input = static_cast<InputServer*>(app.add_server(std::make_unique<InputServer>(app.options().headless)));
    // The canvas takes a resized window's size before the events after the resize are handled.
    input->window_event.connect([](const SDL_WindowEvent& event) {
        if (event.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
        if (RenderServer* render = RenderServer::instance()) render->follow_output_size();
    });
    // Controls hear every event before the world does.
    Gui::install();
    app.add_server(std::make_unique<PhysicsServer>());
    app.add_server(RenderServer::create_for(app));
    // The pointer is read in canvas units, wherever the window's scaling puts the canvas.
    Input::get().set_window_to_base([](Vector2 window_point) {
        const RenderServer* render = RenderServer::instance();
        return render ? render->window_to_canvas(window_point) : window_point;
    });
    // Positional sounds are heard from the centre of what the current camera shows.
    app.add_server(std::make_unique<AudioServer>(app.options().headless, [](SceneTree& tree) -> std::optional<Rect2> {
        const Camera2D* camera = Camera2D::get_current(&tree);
        return camera ? std::optional<Rect2>(camera->get_visible_world_rect()) : std::nullopt;
    }));
}

}  // namespace qm
