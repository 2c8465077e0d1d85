// From the program's start to the main menu, the splash's show time aside: the game booted
// (singletons, content database, translations, settings, slot summaries) up to its first frame,
// then, once the splash has run its course, the frame that builds the main menu and the frame
// that shows it. Every frame is drawn headless. Figures: the boot, the menu's two frames, their
// sum (the timed figure; target under 1 s) and, apart, the frames of the splash and its fade.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "GameBoot.h"
#include "Game.h"
#include "UI/MainMenu.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneTree.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/RenderServer.h"

namespace {

using namespace qm;
using Clock = std::chrono::steady_clock;

// Far more frames than the splash and its fade take.
constexpr long kFrameLimit = 1000;

MainMenu* menu_of(Application& app) {
    auto* game = dynamic_cast<Game*>(app.tree().get_current_scene());
    if (!game || !game->menus_layer()) return nullptr;
    for (Node* child : game->menus_layer()->get_children())
        if (auto* menu = dynamic_cast<MainMenu*>(child)) return menu;
    return nullptr;
}

void BM_StartToMainMenu(benchmark::State& state) {
    const std::filesystem::path user = std::filesystem::temp_directory_path() / "quillmoor-title-bench";
    double boot = 0.0, splash = 0.0, menu = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(user);
        std::filesystem::create_directories(user);
        // A player who has chosen a language: no language picker.
        std::ofstream(user / "settings.cfg") << "{\"language\":\"en\"}\n";
        const Clock::time_point start = Clock::now();
        AppOptions options;
        options.headless = true;
        options.user_dir = user.string();
        Application app(options);
        boot_game(app);
        app.find_server<RenderServer>()->set_drawing_every_frame(true);
        app.run_frame(Application::kPhysicsStep);
        boot = std::chrono::duration<double>(Clock::now() - start).count();
        // The splash's frames; the last one builds the menu.
        const Clock::time_point splash_start = Clock::now();
        Clock::time_point before_menu = splash_start;
        for (long frames = 0; frames < kFrameLimit && !menu_of(app); ++frames) {
            before_menu = Clock::now();
            app.run_frame(Application::kPhysicsStep);
        }
        // The frame that shows it.
        app.run_frame(Application::kPhysicsStep);
        const Clock::time_point shown = Clock::now();
        splash = std::chrono::duration<double>(before_menu - splash_start).count();
        menu = std::chrono::duration<double>(shown - before_menu).count();
        state.SetIterationTime(boot + menu);
        if (!menu_of(app)) state.SkipWithError("the main menu never came");
    }
    std::filesystem::remove_all(user);
    state.counters["boot_ms"] = 1000.0 * boot;
    state.counters["menu_frames_ms"] = 1000.0 * menu;
    state.counters["to_menu_ms"] = 1000.0 * (boot + menu);
    state.counters["splash_frames_ms"] = 1000.0 * splash;
}
BENCHMARK(BM_StartToMainMenu)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    declare_project_settings();
    Log::set_sink([](LogLevel, std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
