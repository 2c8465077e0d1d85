#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/core/FrameServer.h"
#include "engine/core/SceneTree.h"

namespace qm {

// Owns the tree and the platform servers and runs the frame loop: events in, fixed 60 Hz
// physics steps, the nodes' updates, the end of the frame, then drawing and sound out.
class Application {
public:
    static constexpr double kPhysicsStep = 1.0 / 60.0;
    // Longest real frame the loop catches up on; slower frames run the game slower.
    static constexpr double kMaxFrameTime = 0.25;
    // The exit code of a run refused before its first frame (a faulty script), as of a faulty
    // command line.
    static constexpr int kRefusedExitCode = 2;

    explicit Application(AppOptions options);
    ~Application();

    static Application* instance();

    const AppOptions& options() const { return options_; }
    SceneTree& tree() { return *tree_; }

    FrameServer* add_server(std::unique_ptr<FrameServer> server);
    template <typename T>
    T* find_server() const {
        for (const auto& s : servers_) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }

    // Saves the last drawn frame as PNG; set by the renderer.
    void set_screenshot_handler(std::function<bool(const std::string&)> handler) { screenshot_ = std::move(handler); }
    bool save_screenshot(const std::string& path) const { return screenshot_ && screenshot_(path); }
    // The developer console, for the console steps of a scripted run: the game registers it
    // while it has one, and a script that types into it is refused while it has none.
    void set_console_handler(std::function<void(const std::string&)> handler) { console_ = std::move(handler); }
    bool has_console_handler() const { return static_cast<bool>(console_); }
    void type_console_line(const std::string& line) const {
        if (console_) console_(line);
    }
    // 0: no cap beyond vertical sync.
    void set_max_fps(int fps) { max_fps_ = fps < 0 ? 0 : fps; }
    int get_max_fps() const { return max_fps_; }

    // One frame of the loop with the given real time.
    void run_frame(double real_delta);
    // Runs until quit, or for the asked number of frames, playing the asked script; returns
    // the exit code.
    int run();

private:
    AppOptions options_;
    std::unique_ptr<SceneTree> tree_;
    std::vector<std::unique_ptr<FrameServer>> servers_;
    std::function<bool(const std::string&)> screenshot_;
    std::function<void(const std::string&)> console_;
    double physics_accumulator_ = 0.0;
    int max_fps_ = 0;
};

}  // namespace qm
