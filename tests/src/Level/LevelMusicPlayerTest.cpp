/*
 * Checks which piece of level music starts, when, at what volume and for how long, by stepping
 * frames instead of listening. The fixture registers the services, listens to the mixer and
 * appends each voice that starts to one list, which the tests compare with the expected order of
 * pieces. A test builds a level, starts the music, then runs time up to or past a fade or the end
 * of a piece. Weather has to be set before the music starts, since the first pick depends on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ServicesFixture.h"
#include "Level/LevelInfo.h"
#include "Level/LevelMusicPlayer.h"
#include "Utils/GameUtils.h"
#include "Weather/Weather.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Node2D.h"
#include "engine/core/Timer.h"

namespace qm::test {
namespace {

// A level root as the music asks of it: home or temporary.
class FakeLevel : public Node2D, public LevelInfo {
public:
    explicit FakeLevel(bool temporary) : Node2D("LevelGenerator"), temporary_(temporary) { add_to_group("LevelGenerator"); }
    bool is_loading() const override { return false; }
    bool is_temporary() const override { return temporary_; }
    Biome get_biome() const override { return Biome::GRASS; }

private:
    bool temporary_;
};

// The level music on the null audio device, time driven frame by frame; every piece that
// starts is recorded with its volume.
class LevelMusicPlayerTest : public ServicesFixture {
protected:
    // The base fixture comes first because the services are added to what it builds. The mixer is
    // a singleton, so it is reset before listening and nothing left by an earlier test reaches the
    // list.
    void SetUp() override {
        ServicesFixture::SetUp();
        AudioMixer::get().reset();
        add(std::make_unique<GameUtils>());
        weather = add(std::make_unique<Weather>());
        AudioMixer::get().voice_started.connect([this](const AudioVoiceInfo& v) { started.push_back(v); });
    }
    void TearDown() override {
        // The handler captures this fixture while the mixer outlives it, so it must be gone before
        // the fixture is destroyed.
        AudioMixer::get().voice_started.disconnect_all();
        ServicesFixture::TearDown();
        AudioMixer::get().reset();
    }
    // The tree owns the level and the level owns the music, so the raw pointer kept here is valid
    // only while this scene is current.
    void make_level(bool temporary = false) {
        auto* level = tree->set_current_scene(std::make_unique<FakeLevel>(temporary));
        music = level->add_child(std::make_unique<LevelMusicPlayer>());
    }
    // The names of the pieces started so far.
    std::vector<std::string> pieces() const {
        std::vector<std::string> names;
        for (const AudioVoiceInfo& v : started) names.push_back(v.stream);
        return names;
    }
    static std::string name_of(const std::string& path) {
        const size_t slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }
    // Runs until the duration timer of the piece playing has run out and the next fade is done.
    void next_piece() { run(music->get_duration_timer()->get_time_left() + LevelMusicPlayer::fade_out_duration + 0.1); }

    Weather* weather = nullptr;
    LevelMusicPlayer* music = nullptr;
    std::vector<AudioVoiceInfo> started;
};

const std::string kHappy = "Quillmoor - Happy Days.ogg";
const std::string kChimes = "Wind_Chimes.ogg";
const std::string kRain = "Quillmoor - Rain.ogg";
const std::string kFog = "Quillmoor - Foggy Day.ogg";

TEST_F(LevelMusicPlayerTest, TrackAndChimesAlternateWithTheOneTrackAgainAfterTheChimes) {
    make_level();
    music->play_from_start();
    run(0.05);
    EXPECT_TRUE(started.empty()) << "nothing before the first short fade has ended";
    // The first fade is much shorter than the one between pieces: it ends somewhere between 0.05
    // and 0.15 s.
    run(0.1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(name_of(started[0].stream), kHappy);
    EXPECT_DOUBLE_EQ(started[0].volume_db, -6.0);
    EXPECT_NEAR(music->get_duration_timer()->get_time_left(), 238.0, 0.1);

    next_piece();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(name_of(started[1].stream), kChimes);
    EXPECT_DOUBLE_EQ(started[1].volume_db, LevelMusicPlayer::kChimesDb);
    const double chimes = music->get_duration_timer()->get_time_left();
    // The chimes have already played for up to 0.1 s here, so only the lower bound needs slack.
    EXPECT_GE(chimes, LevelMusicPlayer::kChimesMinSeconds - 0.1);
    EXPECT_LE(chimes, LevelMusicPlayer::kChimesMaxSeconds);

    next_piece();
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(name_of(started[2].stream), kHappy) << "a list of one plays its track again";
    ASSERT_TRUE(music->get_current_track());
    EXPECT_EQ(name_of(music->get_current_track()->stream), kHappy);
}

TEST_F(LevelMusicPlayerTest, TheFadeBetweenPiecesFallsLinearlyToMutedOverTwoSeconds) {
    make_level();
    music->play_from_start();
    run(0.2);
    // Stops 1 s into the 2 s fade: from -6 dB to -60 dB, half way is -33 dB. The slope is 27 dB a
    // second, so the tolerance of 1 dB allows about 0.04 s of frame rounding.
    run(music->get_duration_timer()->get_time_left() + 1.0);
    EXPECT_NEAR(music->get_volume_db(), -6.0 + (-60.0 + 6.0) / 2.0, 1.0) << "half way through the fade";
    EXPECT_EQ(started.size(), 1u);
}

// One kind of weather and the track, volume and length in seconds it must lead to.
struct DayCase {
    const char* name;
    bool raining;
    bool fog;
    std::string piece;
    double volume_db;
    double duration;
};

class LevelMusicDays : public LevelMusicPlayerTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(LevelMusicDays, TheWakeUpRotationOpensWithTheDaysMusicAndAlternatesWithTheChimes) {
    const DayCase& c = GetParam();
    weather->raining = c.raining;
    weather->fog = c.fog;
    make_level();
    music->play_from_start();
    run(0.2);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(name_of(started[0].stream), c.piece);
    EXPECT_DOUBLE_EQ(started[0].volume_db, c.volume_db);
    // Up to 0.2 s of the piece has already run, hence the wider tolerance.
    EXPECT_NEAR(music->get_duration_timer()->get_time_left(), c.duration, 0.3);
    next_piece();
    next_piece();
    ASSERT_EQ(pieces().size(), 3u);
    EXPECT_EQ(name_of(started[1].stream), kChimes);
    EXPECT_EQ(name_of(started[2].stream), c.piece);
}

INSTANTIATE_TEST_SUITE_P(Days, LevelMusicDays,
                         ::testing::Values(DayCase{"Clear", false, false, kHappy, -6.0, 238.0},
                                           DayCase{"Rain", true, false, kRain, 2.0, 142.0},
                                           DayCase{"Fog", false, true, kFog, 10.0, 140.0},
                                           DayCase{"RainWinsOverFog", true, true, kRain, 2.0, 142.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelMusicPlayerTest, ATemporaryIslandPlaysItsOwnTrack) {
    make_level(true);
    music->play_from_start();
    run(0.2);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(name_of(started[0].stream), "Quillmoor - Neighbor Dovedu.ogg");
    EXPECT_DOUBLE_EQ(started[0].volume_db, -2.0);
}

TEST_F(LevelMusicPlayerTest, PlayFromStartDuringTheChimesFadesThemAndATrackComesNext) {
    make_level();
    music->play_from_start();
    run(0.2);
    next_piece();
    ASSERT_EQ(name_of(started.back().stream), kChimes);
    // The chimes' own timer is still running; the next track must come after one fade, without
    // waiting for it.
    music->play_from_start();
    run(LevelMusicPlayer::fade_out_duration + 0.1);
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(name_of(started[2].stream), kHappy);
}

TEST_F(LevelMusicPlayerTest, AFadeThenPlayStartsAFreshPieceInsteadOfResuming) {
    make_level();
    music->play_from_start();
    run(0.2);
    run(10.0);
    music->fade();
    // The stopped state holds from the call itself, while the sound goes on until the fade timer
    // ends.
    EXPECT_TRUE(music->is_stopped());
    EXPECT_TRUE(music->get_duration_timer()->is_stopped());
    run(LevelMusicPlayer::kFadeTimerSeconds + 0.1);
    EXPECT_FALSE(music->is_playing()) << "the fade timer stops the play";
    EXPECT_EQ(started.size(), 1u) << "a fade's end picks nothing";
    music->play();
    EXPECT_FALSE(music->is_stopped());
    run(LevelMusicPlayer::fade_out_duration + 0.1);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_NEAR(started[1].position, 0.0, 1e-9) << "a new piece from its start";
    EXPECT_EQ(name_of(started[1].stream), kChimes) << "the rotation goes on after the track";
}

TEST_F(LevelMusicPlayerTest, StopSilencesAtOnceAndAPlayWhileStoppedRestartsWithAFreshPick) {
    make_level();
    music->play_from_start();
    run(0.2);
    music->stop();
    EXPECT_FALSE(music->is_playing());
    EXPECT_TRUE(music->get_duration_timer()->is_stopped());
    // Longer than the 238 s track, so a duration timer left running would have ended and started
    // another piece.
    run(300.0);
    EXPECT_EQ(started.size(), 1u) << "nothing starts while stopped";
    music->play();
    run(LevelMusicPlayer::fade_out_duration + 0.1);
    EXPECT_EQ(started.size(), 2u);
}

TEST_F(LevelMusicPlayerTest, PlayWhilePlayingGoesOnFromThePositionAndShortensTheWait) {
    make_level();
    music->play_from_start();
    run(0.2);
    music->play(100.0);
    // Moving to a position counts as a new voice, so the list grows although the track is the
    // same.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_NEAR(started[1].position, 100.0, 1e-6);
    // No frame runs after the call, so the rest is exactly 238 - 100 = 138 s.
    EXPECT_NEAR(music->get_duration_timer()->get_time_left(), 138.0, 1e-6);
}

TEST_F(LevelMusicPlayerTest, WakingUpPicksOnceWhenPlayAndPlayFromStartCome) {
    // The player wakes (the level plays the stopped music), then the morning starts a rotation:
    // one fade at a time, so one pick and no chimes cutting in.
    make_level();
    music->play_from_start();
    run(0.2);
    music->stop();
    music->play();
    run(0.5);
    music->play_from_start();
    // The fade begun by play is 0.5 s older and would also end within this run; if it were not
    // replaced, a third piece would be recorded.
    run(LevelMusicPlayer::fade_out_duration + 0.1);
    ASSERT_EQ(started.size(), 2u);
    // After the first track a plain play would go on with the chimes; play_from_start makes a
    // track come next.
    EXPECT_EQ(name_of(started[1].stream), kHappy);
    run(10.0);
    EXPECT_EQ(started.size(), 2u) << "the replaced fade's end picks nothing more";
    // The volume is back at the track's own level, so no leftover fade is still pulling it down.
    EXPECT_DOUBLE_EQ(music->get_volume_db(), -6.0);
}

}  // namespace
}  // namespace qm::test
