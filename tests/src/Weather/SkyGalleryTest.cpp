// The island with the real clock and weather, for a person to look at and listen to. Headless,
// it saves sky_gallery_<scene>.png in the build folder (noon, dusk, a clear night, a storm at a
// bolt's flash, fog) and checks what a player would see. In a window:
//
//     build/tests/game_tests --gtest_also_run_disabled_tests --gtest_filter='*SkyGallery*Window*'
//
// F1 to F6 pick the weather (clear, rain, heavy rain, storm, heavy storm, fog), F7 falling
// stars, F8 hearts, F9 a strong wind, F10 calm; Page Up and Page Down move the hour by one,
// Home is noon, End is 23:00; Insert strikes a bolt beside the player. Close the window to end.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "../ServicesFixture.h"
#include "Actor/Player.h"
#include "GameBoot.h"
#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "UI/Settings.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/app/Application.h"
#include "engine/core/Node2D.h"
#include "engine/input/InputEventKey.h"
#include "engine/render/Texture.h"

namespace qm::test {
namespace {

// Keys that pick the hour and the weather in the window.
class SkyGalleryKeys : public Node {
public:
    SkyGalleryKeys() : Node("SkyGalleryKeys") { set_process_mode(ProcessMode::Always); }

    void _input(InputEvent& event) override {
        auto* key = dynamic_cast<InputEventKey*>(&event);
        if (!key || !key->is_pressed() || key->is_echo()) return;
        DayCycle* clock = singleton<DayCycle>();
        Weather* weather = singleton<Weather>();
        if (!clock || !weather) return;
        const Keycode code = key->get_keycode();
        if (code >= SDLK_F1 && code <= SDLK_F6) {
            weather->forecast.insert(weather->forecast.begin(), static_cast<int>(code - SDLK_F1));
            weather->advance_cycle();
        } else if (code == SDLK_F7) {
            weather->start_starfall();
        } else if (code == SDLK_F8) {
            weather->start_hearts();
        } else if (code == SDLK_F9) {
            weather->start_wind(Weather::kMaxWind);
        } else if (code == SDLK_F10) {
            weather->stop_wind();
        } else if (code == SDLK_PAGEUP || code == SDLK_PAGEDOWN) {
            const double step = code == SDLK_PAGEUP ? 1.0 : -1.0;
            clock->set_day_position(std::fmod(clock->get_day_position() + step + 24.0, 24.0));
        } else if (code == SDLK_HOME) {
            clock->set_day_position(12.0);
        } else if (code == SDLK_END) {
            clock->set_day_position(23.0);
        } else if (code == SDLK_INSERT) {
            if (auto* player = dynamic_cast<Node2D*>(get_tree()->get_first_node_in_group("Player"))) {
                weather->struck_lightning(player->get_global_position() + Vector2{40.0, 0.0});
            }
        } else {
            return;
        }
        event.set_handled();
    }
};

class SkyGallery : public ServicesFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        ServicesFixture::SetUp();
        tree.reset();
    }

    std::unique_ptr<Application> start(bool headless) {
        AppOptions options;
        options.headless = headless;
        options.user_dir = dir.path();
        options.debug = true;
        ProjectSettings::set_debug_build(true);
        ProjectSettings::set("custom/debug/skip_menus", true);
        ProjectSettings::set("custom/debug/story_disabled", true);
        auto app = std::make_unique<Application>(options);
        boot_game(*app);
        // The sky is the subject: no welcome panel pausing the island.
        if (auto* settings = dynamic_cast<Settings*>(app->tree().get_singleton(Settings::kName))) {
            settings->settings_data["tutorials"] = false;
        }
        app->tree().add_singleton(std::make_unique<SkyGalleryKeys>());
        return app;
    }

    // Frames until the island has ended loading.
    LevelGenerator* wait_for_island(Application& app) {
        for (int i = 0; i < 60 * 30; ++i) {
            app.run_frame(kFrame);
            auto* level = dynamic_cast<LevelGenerator*>(app.tree().get_first_node_in_group(LevelGenerator::kGroup));
            if (level && !level->is_loading()) {
                for (int j = 0; j < 90; ++j) app.run_frame(kFrame);
                return level;
            }
        }
        return nullptr;
    }

    static std::string picture(const std::string& scene) {
        return std::string(QUILLMOOR_BUILD_DIR) + "/sky_gallery_" + scene + ".png";
    }

    // The mean brightness of a square of the picture around a point.
    static double brightness(const Texture& t, int cx, int cy, int half) {
        double sum = 0.0;
        int n = 0;
        for (int y = cy - half; y <= cy + half; ++y) {
            for (int x = cx - half; x <= cx + half; ++x) {
                const Color c = t.get_pixel(x, y);
                sum += (c.r + c.g + c.b) / 3.0;
                ++n;
            }
        }
        return sum / n;
    }
};

TEST_F(SkyGallery, NoonDuskNightStormAndFog) {
    std::unique_ptr<Application> app = start(true);
    LevelGenerator* level = wait_for_island(*app);
    ASSERT_NE(level, nullptr);
    DayCycle* clock = singleton<DayCycle>();
    Weather* weather = singleton<Weather>();
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(weather, nullptr);
    auto shoot = [&](const std::string& scene, double hour, int frames) {
        clock->set_day_position(hour);
        for (int i = 0; i < frames; ++i) app->run_frame(kFrame);
        EXPECT_TRUE(app->save_screenshot(picture(scene))) << scene;
        return Texture::load(picture(scene));
    };
    const std::shared_ptr<Texture> noon = shoot("noon", 12.0, 2);
    const std::shared_ptr<Texture> dusk = shoot("dusk", 19.5, 2);
    const std::shared_ptr<Texture> night = shoot("night", 23.0, 2);
    ASSERT_TRUE(noon && dusk && night);
    const int cx = noon->get_width() / 2;
    const int cy = noon->get_height() / 2;
    const double noon_light = brightness(*noon, cx, cy, 120);
    EXPECT_LT(brightness(*dusk, cx, cy, 120), noon_light);
    EXPECT_LT(brightness(*night, cx, cy, 120), noon_light * 0.7);

    // A storm, caught at a bolt's flash.
    weather->forecast.insert(weather->forecast.begin(), Weather::HEAVY_RAIN_THUNDER);
    weather->advance_cycle();
    for (int i = 0; i < 70; ++i) app->run_frame(kFrame);
    weather->struck_lightning(level->player()->get_global_position() + Vector2{30.0, 10.0});
    const std::shared_ptr<Texture> storm = shoot("storm", 22.0, 3);
    ASSERT_TRUE(storm);
    EXPECT_TRUE(weather->raining && weather->thunderstorm);

    // Fog over a clear day, once its picture is drawn and faded in.
    weather->forecast.insert(weather->forecast.begin(), Weather::FOG);
    weather->advance_cycle();
    // The picture is drawn off the game thread; headless frames run far faster than real time.
    // (A sanitizer build draws it many times slower.)
    for (int i = 0; i < 6000 && !weather->fog_texture_ready(); ++i) {
        app->run_frame(kFrame);
        SDL_Delay(10);
    }
    EXPECT_TRUE(weather->fog_texture_ready());
    const std::shared_ptr<Texture> fog = shoot("fog", 12.0, 200);
    ASSERT_TRUE(fog);
    // The fog lifts the dark ground towards white.
    EXPECT_GT(brightness(*fog, cx, cy, 120), noon_light * 0.98);
}

TEST_F(SkyGallery, DISABLED_Window) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "dummy") unsetenv("SDL_VIDEODRIVER");
    const char* audio = std::getenv("SDL_AUDIODRIVER");
    if (audio && std::string(audio) == "dummy") unsetenv("SDL_AUDIODRIVER");
    std::unique_ptr<Application> app = start(false);
    app->run();
}

}  // namespace
}  // namespace qm::test
