// A rainy night on the island: 23:00 in heavy rain with thunder, 40 lit lanterns, 150 crickets,
// the clouds, the fish and the music and rain mixing, 600 frames headless at 1280 x 720. It
// prints the time and weather logic and the drawing apart (the mean and the worst frame of
// each), and the frames where the fog starts and a bolt strikes. Targets: the clock and the
// weather under 0.5 ms a frame; every whole frame (logic and drawing) under 8 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numeric>
#include <vector>

#include "Actor/Player.h"
#include "GameBoot.h"
#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "Objects/LightSource.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/app/Application.h"
#include "engine/core/Node2D.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/RenderServer.h"

namespace {

using namespace qm;
using Clock = std::chrono::steady_clock;

// Untimed frames, about 6.7 seconds of game time, that let the island come up before anything is
// looked up or measured.
constexpr int kIslandUpFrames = 400;
constexpr int kFrames = 600;
constexpr int kLanterns = 40;
constexpr int kCrickets = 150;
// The bolts and the fog fall on different frames, so each figure shows one event alone. All of
// them must stay below kFrames, or their figure is left at zero.
constexpr int kBoltFrames[] = {150, 450};
constexpr int kFogFrame = 300;
constexpr double kFrame = 1.0 / 60.0;

double ms_since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Both results need at least one value: the mean divides by the count and the worst reads through
// the iterator found. The main loop adds one value per frame to each set.
struct Figures {
    std::vector<double> values;
    double mean() const { return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size()); }
    double worst() const { return *std::max_element(values.begin(), values.end()); }
};

}  // namespace

int main() {
    // A user folder of its own, emptied before the start, keeps files from an earlier run from
    // changing this one.
    const std::filesystem::path user = std::filesystem::temp_directory_path() / "quillmoor-rainy-night-bench";
    std::filesystem::remove_all(user);
    declare_project_settings();
    // Both overrides must be in place before the game boots.
    ProjectSettings::set("custom/debug/skip_menus", true);
    ProjectSettings::set("custom/debug/story_disabled", true);
    AppOptions options;
    options.headless = true;
    options.debug = true;
    options.user_dir = user.string();
    Application app(options);
    boot_game(app);
    RenderServer* render = app.find_server<RenderServer>();
    // With automatic drawing off, run_frame covers the logic only and the loop calls draw itself,
    // so the two can be timed apart.
    render->set_drawing_every_frame(false);
    for (int i = 0; i < kIslandUpFrames; ++i) app.run_frame(kFrame);
    auto* level = dynamic_cast<LevelGenerator*>(app.tree().get_first_node_in_group(LevelGenerator::kGroup));
    DayCycle* clock = singleton<DayCycle>();
    Weather* weather = singleton<Weather>();
    if (!level || !clock || !weather) {
        std::fprintf(stderr, "rainy_night_bench: the island did not come up\n");
        return 1;
    }
    clock->set_day_position(23.0);
    // Put ahead of whatever the forecast already holds, before the cycle is advanced.
    weather->forecast.insert(weather->forecast.begin(), Weather::HEAVY_RAIN_THUNDER);
    weather->advance_cycle();
    Node* objects = level->object_container();
    // Eight columns by five rows, 40 units apart, around the container's origin: i = 0 is at
    // (-160, -80) and i = 39 at (120, 80). Each light is switched on only after it has joined the
    // tree.
    for (int i = 0; i < kLanterns; ++i) {
        if (std::unique_ptr<LightSource> light = SceneRegistry::instance_as<LightSource>(LightSource::kSceneName)) {
            light->set_position({(i % 8 - 4) * 40.0, (i / 8 - 2) * 40.0});
            objects->add_child(std::move(light))->set_enabled(true);
        }
    }
    // Fifteen columns by ten rows, 20 units apart, from (-140, -100) to (140, 80). The cricket
    // comes as a plain Node, so its position is set only if it proves to be a Node2D.
    for (int i = 0; i < kCrickets; ++i) {
        if (std::unique_ptr<Node> cricket = SceneRegistry::instance("src/Actor/Cricket")) {
            if (auto* at = dynamic_cast<Node2D*>(cricket.get())) at->set_position({(i % 15 - 7) * 20.0, (i / 15 - 5) * 20.0});
            objects->add_child(std::move(cricket));
        }
    }
    // The clock's animation and the weather's frame are run by hand, to time them alone.
    clock->animation_player()->set_process(false);
    // Otherwise run_frame would tick the weather a second time after the loop's own call.
    weather->set_process(false);
    Figures logic;
    Figures sky;
    Figures draw;
    double fog_frame_ms = 0.0;
    double bolt_frame_ms = 0.0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const bool bolt = std::find(std::begin(kBoltFrames), std::end(kBoltFrames), frame) != std::end(kBoltFrames);
        // This reading is taken before the fog and the bolt are triggered, so their cost counts in
        // the frame logic. The sky reading comes after them and leaves it out.
        const Clock::time_point start = Clock::now();
        if (frame == kFogFrame) weather->start_fog();
        // The player's position is read afresh for each strike, so the bolt lands 24 units to the
        // right of wherever the player stands.
        if (bolt) weather->struck_lightning(level->player()->get_global_position() + Vector2{24.0, 0.0});
        // The clock's and the weather's own share of the frame: their per-frame work.
        const Clock::time_point sky_start = Clock::now();
        clock->_process(kFrame);
        clock->animation_player()->advance(kFrame);
        weather->_process(kFrame);
        sky.values.push_back(ms_since(sky_start));
        app.run_frame(kFrame);
        // Includes the clock and weather time taken above, so sky is a share of logic and must not
        // be added to it again.
        logic.values.push_back(ms_since(start));
        const Clock::time_point draw_start = Clock::now();
        render->draw(app.tree());
        draw.values.push_back(ms_since(draw_start));
        const double whole = logic.values.back() + draw.values.back();
        if (frame == kFogFrame) fog_frame_ms = whole;
        // Keeps the slower of the two strikes: 5 ms and then 6 ms gives 6.
        if (bolt) bolt_frame_ms = std::max(bolt_frame_ms, whole);
    }
    // Logic and drawing are added frame by frame, because their worst values may fall on different
    // frames. With logic of 3 and 1 ms and drawing of 2 and 5 ms, the worst whole frame is 6 ms,
    // not 8.
    std::vector<double> whole(kFrames);
    for (int i = 0; i < kFrames; ++i) whole[static_cast<size_t>(i)] = logic.values[static_cast<size_t>(i)] + draw.values[static_cast<size_t>(i)];
    std::printf("rainy night, %d frames at 1280 x 720 (%d x %d island, %d lanterns, %d crickets)\n", kFrames, level->width,
                level->height, kLanterns, kCrickets);
    std::printf("  clock and weather logic  mean %.3f ms  worst %.3f ms  (target < 0.5 ms)\n", sky.mean(), sky.worst());
    std::printf("  frame logic              mean %.3f ms  worst %.3f ms\n", logic.mean(), logic.worst());
    std::printf("  drawing                  mean %.3f ms  worst %.3f ms\n", draw.mean(), draw.worst());
    std::printf("  whole frame              worst %.3f ms  (target < 8 ms)\n", *std::max_element(whole.begin(), whole.end()));
    std::printf("  the frame the fog starts %.3f ms, the worst frame a bolt strikes %.3f ms\n", fog_frame_ms, bolt_frame_ms);
    std::filesystem::remove_all(user);
    return 0;
}
