/*
 * Runs the Settings node against a real file in the fixture's directory and checks what ends up in
 * its settings_data, in the written file and in the engine globals it drives: audio buses, locale
 * and viewport shrink. A test writes a file or leaves it absent, then calls start(), and the
 * expectations read what was loaded at that moment. Mixer, locale and stretch are shared by the
 * whole process, so the fixture resets them around each test. A second Settings added to the same
 * tree plays a later start of the game.
 */
#include "UI/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../ServicesFixture.h"
#include "Utils/GameUtils.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Json.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SafeSave.h"
#include "engine/render/ViewportStretch.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

class SettingsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        AudioMixer::get().reset();
        // French is neither the fallback "en" nor the "de" stored in the test files, so a locale
        // still at "fr" shows that no load touched it.
        TranslationServer::set_locale("fr");
    }
    void TearDown() override {
        // A start with the extra scale on changes the shared stretch, which would otherwise carry
        // over into later tests.
        ViewportStretch::main().set_shrink(1.0);
        AudioMixer::get().reset();
        ServicesFixture::TearDown();
    }
    std::string file() const { return dir.file(Settings::kFileName); }
    void write_file(const std::string& text) { std::ofstream(file()) << text; }
    // A missing file is read as the text null and gives a null Value. The parse result is
    // dereferenced directly, so the file must hold valid JSON when it exists.
    Value read_file() const { return *Json::parse(FileAccess::read(file()).value_or("null")); }
    // GameUtils (whose platform flags shape the defaults) and then the settings.
    Settings* start() {
        add(std::make_unique<GameUtils>());
        auto settings = std::make_unique<Settings>();
        // Connected before add(), because the load and its signal happen while the node is being
        // added; connecting afterwards would leave the count at 0.
        settings->loaded.connect([this] { ++loaded; });
        return add(std::move(settings));
    }
    // Buses hold decibels while the settings hold 0 to 1. The way there and back is not exact,
    // hence the 1e-9 tolerances in the tests.
    static double bus_linear(int bus) { return AudioMixer::db_to_linear(AudioMixer::get().get_bus_volume_db(bus)); }

    int loaded = 0;
};

TEST_F(SettingsTest, FirstStartWritesTheDefaults) {
    Settings* settings = start();
    EXPECT_EQ(loaded, 0) << "no file: nothing is announced";
    EXPECT_EQ(TranslationServer::get_locale(), "fr") << "no file: the locale is left alone";
    const Value file_data = read_file();
    EXPECT_EQ(file_data, Settings::default_settings(false));
    // Pins the number of default keys. A new setting changes this 18 and also the totals expected
    // after filling older files.
    EXPECT_EQ(file_data.size(), 18u);
    EXPECT_EQ(file_data["target_fps"], 144);
    EXPECT_EQ(file_data["camera_zoom"], 0.16);
    EXPECT_EQ(file_data["extra_scale"], false);
    EXPECT_EQ(settings->settings_data, file_data);
    EXPECT_NEAR(bus_linear(Settings::kMusicBus), 0.45, 1e-9);
    EXPECT_NEAR(bus_linear(Settings::kSfxBus), 0.7, 1e-9);
    EXPECT_NEAR(bus_linear(Settings::kAmbienceBus), 0.7, 1e-9);
    EXPECT_EQ(AudioMixer::get().get_bus_volume_db(0), 0.0) << "the master is never touched";
}

TEST_F(SettingsTest, FirstStartOnAPhoneAndALaterStartWhereTheFileRules) {
    os.platform = "Android";
    start();
    Value data = read_file();
    EXPECT_EQ(data["extra_scale"], true);
    EXPECT_EQ(data["vjoy"], true);
    EXPECT_EQ(data["vjoy_dpad"], false);
    EXPECT_EQ(data["camera_zoom"], 0.18);
    EXPECT_EQ(data["target_fps"], 30);
    EXPECT_DOUBLE_EQ(ViewportStretch::main().get_shrink(), Settings::kExtraScale);

    data["extra_scale"] = false;
    data["target_fps"] = 60;
    write_file(Json::stringify(data));
    // The platform is still a phone here, so its defaults would be true and 30; reading false and
    // 60 shows that stored values win.
    auto* later = add(std::make_unique<Settings>());
    EXPECT_EQ(later->settings_data["extra_scale"], false);
    EXPECT_EQ(later->settings_data["target_fps"], 60);
    EXPECT_DOUBLE_EQ(ViewportStretch::main().get_shrink(), 1.0);
}

TEST_F(SettingsTest, AnOlderFileIsFilledAsTheTableSays) {
    os.platform = "Android";
    write_file(R"({"fullscreen":false,"sfx_vol":0.3,"music_vol":0.5,"language":"de","extra_key":[1,2]})" "\n");
    Settings* settings = start();
    const Value& d = settings->settings_data;
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(d["targeting"], false) << "an old file had no marker: it comes back off";
    EXPECT_EQ(d["amb_vol"], 0.3) << "the ambience follows the effects";
    // Filling an old file differs from writing a new one: zoom, frame rate and extra scale get
    // 0.16, 144 and false, where a new file on a phone holds 0.18, 30 and true.
    EXPECT_EQ(d["camera_zoom"], 0.16) << "also on phones";
    EXPECT_EQ(d["target_fps"], 144);
    EXPECT_EQ(d["extra_scale"], false);
    EXPECT_EQ(d["vjoy"], true) << "filled with what a new file holds on this device";
    EXPECT_EQ(d["vjoy_opacity"], 0.2);
    EXPECT_EQ(d["fullscreen"], false);
    EXPECT_EQ(d["extra_key"], Value::array({1, 2})) << "other keys are kept";
    // Four of the 18 known keys were in the file, 14 are filled in, and the unknown extra_key
    // makes 19.
    EXPECT_EQ(d.size(), 19u);
    EXPECT_EQ(TranslationServer::get_locale(), "de");

    settings->save_state();
    EXPECT_EQ(read_file(), d) << "written back whole";
}

TEST_F(SettingsTest, AFileWithAHundredThousandExtraKeysLoads) {
    // Short keys, so the file stays below a megabyte as a settings file must.
    constexpr int kExtraKeys = 100000;
    std::string text = R"({"music_vol":0.25,)";
    // The numeric names clash with no setting, and known keys stand on both sides of them, so the
    // load has to read through to the end.
    for (int i = 0; i < kExtraKeys; ++i) text += "\"" + std::to_string(i) + "\":0,";
    text += R"("sfx_vol":0.5,"language":"de"})" "\n";
    write_file(text);
    Settings* settings = start();
    const Value& d = settings->settings_data;
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(d.size(), 18u + kExtraKeys) << "the missing keys filled, the others kept";
    EXPECT_EQ(d["music_vol"], 0.25);
    EXPECT_EQ(d["sfx_vol"], 0.5);
    EXPECT_EQ(d["amb_vol"], 0.5) << "filled from the effects volume";
    EXPECT_EQ(d["99999"], 0.0);
    EXPECT_EQ(TranslationServer::get_locale(), "de");
    EXPECT_NEAR(bus_linear(Settings::kMusicBus), 0.25, 1e-9);
}

TEST_F(SettingsTest, WrongTypedKeysCountAsMissingAndNumbersAreHeldInRange) {
    write_file(R"({"vsync":"no","targeting":1,"music_vol":7,"sfx_vol":-2,"amb_vol":"loud","camera_zoom":0.01,)"
               R"("target_fps":-30,"vjoy_scale":"big","language":5,"tutorials":null})");
    Settings* settings = start();
    const Value& d = settings->settings_data;
    EXPECT_EQ(d["vsync"], true);
    EXPECT_EQ(d["targeting"], false);
    EXPECT_EQ(d["music_vol"], 1.0);
    EXPECT_EQ(d["sfx_vol"], 0.0);
    // The order matters: "loud" is dropped as wrongly typed, and the gap is filled from the
    // effects volume after that was raised from -2 to 0.0.
    EXPECT_EQ(d["amb_vol"], 0.0) << "a missing ambience volume follows the effects volume";
    EXPECT_EQ(d["camera_zoom"], Settings::zoom_min);
    EXPECT_EQ(d["target_fps"], 0);
    EXPECT_EQ(d["vjoy_scale"], 1.0);
    EXPECT_EQ(d["language"], "");
    EXPECT_EQ(d["tutorials"], true);
    EXPECT_EQ(TranslationServer::get_locale(), "en");

    // Frame rates are cut, not rounded: 59.9 gives 59 and 0.4 gives 0. The cap has to be applied
    // before any narrowing to a 32-bit integer, which 1e12 would overflow.
    const std::pair<const char*, Value> fps_cases[] = {{"59.9", 59}, {"1e12", Settings::kMaxFps}, {"0.4", 0}};
    for (const auto& [text, expected] : fps_cases) {
        write_file(std::string(R"({"target_fps":)") + text + R"(,"camera_zoom":0.9})");
        auto* again = add(std::make_unique<Settings>());
        EXPECT_EQ(again->settings_data["target_fps"], expected) << text;
        EXPECT_TRUE(again->settings_data["target_fps"].is_number_integer());
        EXPECT_EQ(again->settings_data["camera_zoom"], Settings::zoom_max);
    }
}

TEST_F(SettingsTest, ADamagedFileFallsBackToTheDefaults) {
    const std::string broken = "{\"fullscreen\": tr";
    write_file(broken);
    LogCapture log;
    Settings* settings = start();
    EXPECT_EQ(settings->settings_data, Settings::default_settings(false));
    // A file that exists announces its load even when its contents are unusable, unlike a missing
    // one.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(FileAccess::read(file()), broken) << "kept until the next save";
    // Valid JSON whose top level is a list is treated like broken text.
    write_file("[1, 2]\n");
    auto* list = add(std::make_unique<Settings>());
    EXPECT_EQ(list->settings_data, Settings::default_settings(false));
}

TEST_F(SettingsTest, EmptyOrMissingLanguageGivesEnglish) {
    write_file(R"({"language":""})");
    start();
    EXPECT_EQ(TranslationServer::get_locale(), "en");
    // Set back to French so the second check cannot pass on the "en" left by the first.
    TranslationServer::set_locale("fr");
    write_file(R"({"music_vol":0.2})");
    auto* settings = add(std::make_unique<Settings>());
    EXPECT_EQ(settings->settings_data["language"], "") << "stored as empty text";
    EXPECT_EQ(TranslationServer::get_locale(), "en");
}

TEST_F(SettingsTest, SavingGoesThroughSafeSaveAndKeepsThePreviousFile) {
    Settings* settings = start();
    settings->set_music_volume(0.25);
    ASSERT_TRUE(settings->save_state());
    const std::string text = *FileAccess::read(file());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line";
    EXPECT_EQ(read_file()["music_vol"], 0.25);
    // start() has already written the defaults, so this save replaces an existing file, and that
    // file becomes the backup.
    EXPECT_TRUE(FileAccess::file_exists(SafeSave::backup_path(file())));
}

TEST_F(SettingsTest, ChangeOperationsStoreApplyAndAnnounce) {
    Settings* settings = start();
    double zoom = -1;
    bool vjoy = false;
    settings->camera_zoom_changed.connect([&](double z) { zoom = z; });
    settings->vjoy_changed.connect([&](bool on) { vjoy = on; });

    // The slider runs against the zoom in a straight line: 0 is 0.3 and 100 is 0.12. A zoom of
    // 0.16 therefore sits at (0.3 - 0.16) / 0.18 * 100 = 77.78.
    settings->set_camera_zoom_slider(0);
    EXPECT_DOUBLE_EQ(zoom, 0.3);
    settings->set_camera_zoom_slider(100);
    EXPECT_DOUBLE_EQ(zoom, 0.12) << "the signal carries the zoom, not the slider";
    EXPECT_DOUBLE_EQ(settings->settings_data["camera_zoom"].get<double>(), 0.12);
    EXPECT_NEAR(Settings::slider_from_zoom(0.16), 77.78, 0.01);
    EXPECT_NEAR(Settings::slider_from_zoom(0.18), 66.67, 0.01);

    settings->set_vjoy(true);
    EXPECT_TRUE(vjoy);
    // The call has the opposite sense of the stored key: disabled true is kept as tutorials false.
    settings->set_tutorials_disabled(true);
    EXPECT_EQ(settings->settings_data["tutorials"], false);
    settings->set_music_volume(0.0);
    EXPECT_EQ(AudioMixer::get().get_bus_volume_db(Settings::kMusicBus), AudioMixer::linear_to_db(0.0));
    EXPECT_EQ(Value::parse(*FileAccess::read(file()))["tutorials"], true) << "nothing written until save_state";
}

TEST_F(SettingsTest, SoundFadesOutAndBackToTheSettings) {
    Settings* settings = start();
    settings->set_music_volume(0.0);
    settings->disable_all_sound();
    // The effects start at 0.7, so 0.35 after 0.4 s means a fade of about 0.8 s, linear in volume
    // and not in decibels. The next 0.5 s carries it past its end.
    run(0.4);
    EXPECT_NEAR(settings->sfx_channel_db, 0.35, 0.03) << "halfway, linear";
    EXPECT_NEAR(bus_linear(Settings::kSfxBus), settings->sfx_channel_db, 1e-9);
    run(0.5);
    EXPECT_EQ(bus_linear(Settings::kSfxBus), 0.0);
    EXPECT_EQ(bus_linear(Settings::kAmbienceBus), 0.0);

    settings->enable_all_sound();
    run(0.9);
    EXPECT_NEAR(bus_linear(Settings::kSfxBus), 0.7, 1e-9);
    EXPECT_EQ(bus_linear(Settings::kMusicBus), 0.0) << "a silent music setting stays silent";

    // No run() follows the instant calls: the buses must have changed by the time they return.
    settings->disable_all_sound_instant();
    EXPECT_EQ(bus_linear(Settings::kAmbienceBus), 0.0);
    settings->enable_all_sound_instant();
    EXPECT_NEAR(bus_linear(Settings::kAmbienceBus), 0.7, 1e-9);
}

}  // namespace
}  // namespace qm::test
