#include "engine/app/Application.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/app/PlayRunner.h"
#include "engine/app/ServerSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SafeSave.h"
#include "engine/input/InputServer.h"

namespace qm {

namespace {
Application* g_app = nullptr;

// The runner of a script this run can play; none, with the faulty line said, otherwise.
std::optional<PlayRunner> read_play(const Application& app, const std::string& file) {
    PlayScript::Error error;
    std::optional<PlayScript> script = PlayScript::read_file(file, error);
    if (script) {
        PlayRunner runner(std::move(*script));
        const std::optional<PlayScript::Error> fault = runner.check(app);
        if (!fault) return runner;
        error = *fault;
    }
    Log::error(error.describe(file));
    return std::nullopt;
}
}  // namespace

Application::Application(AppOptions options) : options_(std::move(options)) {
    g_app = this;
    if (!options_.user_dir.empty()) Paths::set_user_dir_override(options_.user_dir);
    if (!options_.data_dir.empty()) Paths::set_data_dir_override(options_.data_dir);
    // Saves a crash cut off left their unfinished temporary files behind.
    SafeSave::sweep_stale_temp_files(Paths::user_dir());
    ProjectSettings::set_debug_build(options_.debug);
    tree_ = std::make_unique<SceneTree>();
    install_servers(*this);
}

Application::~Application() {
    // The tree goes before the servers its nodes draw and sound through.
    tree_.reset();
    while (!servers_.empty()) servers_.pop_back();
    if (g_app == this) g_app = nullptr;
}

Application* Application::instance() { return g_app; }

FrameServer* Application::add_server(std::unique_ptr<FrameServer> server) {
    servers_.push_back(std::move(server));
    return servers_.back().get();
}

void Application::run_frame(double real_delta) {
    SceneTree& tree = *tree_;
    for (auto& s : servers_) s->begin_frame(tree);
    physics_accumulator_ += std::min(real_delta, kMaxFrameTime);
    while (physics_accumulator_ + 1e-9 >= kPhysicsStep) {
        physics_accumulator_ -= kPhysicsStep;
        for (auto& s : servers_) s->physics_step(tree, kPhysicsStep * tree.get_time_scale());
        tree.physics_frame(kPhysicsStep);
    }
    tree.process_frame(std::min(real_delta, kMaxFrameTime));
    tree.end_frame();
    for (auto& s : servers_) s->end_frame(tree);
}

int Application::run() {
    using Clock = std::chrono::steady_clock;
    std::optional<PlayRunner> play;
    if (!options_.play.empty()) {
        play = read_play(*this, options_.play);
        if (!play) return kRefusedExitCode;
    }
    // A script's frame numbers are fixed steps too, so its run is the same every time.
    const bool fixed = options_.frames > 0 || play;
    // Without a quit step or --frames, a headless script ends with its last step; in the
    // window the player carries on from there.
    long last = options_.frames > 0 ? options_.frames : -1;
    if (play && !play->script().quits() && last < 0 && options_.headless) {
        last = std::max(1L, play->script().last_frame());
    }
    // The script's input alone until its last step, so a window run is the same as a headless
    // one whatever the mouse and the keys do meanwhile; then the player takes over.
    InputServer* input = find_server<InputServer>();
    if (play && input) input->set_device_input_ignored(true);
    long frame = 0;
    auto previous = Clock::now();
    while (!tree_->is_quit_requested()) {
        const auto start = Clock::now();
        const double real = fixed ? kPhysicsStep : std::chrono::duration<double>(start - previous).count();
        previous = start;
        ++frame;
        if (play) play->before_frame(frame, *this);
        run_frame(real);
        if (play) {
            play->after_frame(frame, *this);
            if (input && frame >= play->script().last_frame()) input->set_device_input_ignored(false);
        }
        if (last > 0 && frame >= last) break;
        // Fixed steps in the window go at the game's own speed, so the run can be watched;
        // headless they go as fast as they can.
        const double budget = fixed ? (options_.headless ? 0.0 : kPhysicsStep) : (max_fps_ > 0 ? 1.0 / max_fps_ : 0.0);
        const auto spent = std::chrono::duration<double>(Clock::now() - start);
        if (spent.count() < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget) - spent);
    }
    int code = tree_->exit_code();
    if (play && play->failed() && code == 0) code = 1;
    if (!options_.screenshot.empty()) {
        if (save_screenshot(options_.screenshot)) {
            Log::print("Screenshot saved to " + options_.screenshot);
        } else {
            Log::error("Could not save the screenshot to " + options_.screenshot);
            code = code == 0 ? 1 : code;
        }
    }
    return code;
}

}  // namespace qm
