// A long headless run of the game: the program as `--headless --frames N` runs it (the menus
// skipped, the default island generated and then played on), with every frame drawn, as
// headless runs did before, and with only the frames a picture looks at drawn, as they do now.
// Figures: the time a frame takes once the island is up, and the time of 100,000 frames (run
// whole when undrawn; worked out from the frame time when every frame is drawn, which would
// take many minutes). Target: 100,000 undrawn frames in about a tenth of the drawn time or less.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "GameBoot.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/render/RenderServer.h"

namespace {

using namespace qm;
using Clock = std::chrono::steady_clock;

// Generation and the loading screen are over by then (about five seconds of play).
constexpr long kIslandUpFrames = 300;
constexpr long kLongRunFrames = 100'000;

void BM_HeadlessRun(benchmark::State& state) {
    const bool draw_every_frame = state.range(0) != 0;
    const long frames = state.range(1);
    const std::filesystem::path user = std::filesystem::temp_directory_path() / "quillmoor-headless-bench";
    double seconds = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(user);
        AppOptions options;
        options.headless = true;
        options.debug = true;
        options.user_dir = user.string();
        Application app(options);
        boot_game(app);
        app.find_server<RenderServer>()->set_drawing_every_frame(draw_every_frame);
        for (long i = 0; i < kIslandUpFrames; ++i) app.run_frame(Application::kPhysicsStep);
        const Clock::time_point start = Clock::now();
        for (long i = 0; i < frames; ++i) app.run_frame(Application::kPhysicsStep);
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(user);
    const double per_frame = seconds / static_cast<double>(frames);
    state.counters["frame_ms"] = 1000.0 * per_frame;
    state.counters["s_per_100k_frames"] = per_frame * static_cast<double>(kLongRunFrames);
}
// Drawn: a sample of 20 s of play. Undrawn: the whole long run.
BENCHMARK(BM_HeadlessRun)
    ->ArgNames({"drawn", "frames"})
    ->Args({1, 1200})
    ->Args({0, 1200})
    ->Args({0, kLongRunFrames})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    declare_project_settings();
    ProjectSettings::set("custom/debug/skip_menus", true);
    Log::set_sink([](LogLevel, std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
