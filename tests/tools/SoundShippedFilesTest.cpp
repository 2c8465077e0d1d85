#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>
#include <filesystem>

#include "engine/audio/AudioStream.h"
#include "tools/sound/OggFile.h"
#include "tools/sound/SoundCatalog.h"
#include "tools/sound/WavFile.h"

namespace qm::sound {
namespace {

// The volumes (dB) at which the level music player plays its pieces.
const std::map<std::string, double> LEVEL_MUSIC_VOLUMES = {
    {"music/Quillmoor - Happy Days.ogg", -6.0}, {"music/Quillmoor - Neighbor Dovedu.ogg", -2.0},
    {"music/Quillmoor - Rain.ogg", 2.0},        {"music/Quillmoor - Foggy Day.ogg", 10.0},
    {"music/Wind_Chimes.ogg", -4.0},
};

// The files the build wrote into this build's game data, as the game will read them.
TEST(SoundShippedFiles, DecodeWholeUnclippedAndLoopSeamlessly) {
    const std::filesystem::path assets = std::filesystem::path(QUILLMOOR_BUILD_DIR) / "gamedata" / "assets";
    if (!std::filesystem::exists(assets / ".sound_stamp")) {
        GTEST_SKIP() << "the game's sounds are not built here";
    }
    SoundCatalog catalog;
    ASSERT_TRUE(catalog.load(std::string(QUILLMOOR_SOURCE_DIR) + "/assets/sound"));
    std::vector<double> level_music;  // each piece's loudness as the level music player plays it
    for (const auto& e : catalog.entries()) {
        const std::string path = (assets / e.path).string();
        const bool ogg = std::filesystem::path(path).extension() == ".ogg";
        const std::optional<Clip> clip = ogg ? OggFile::read(path) : WavFile::read(path);
        ASSERT_TRUE(clip) << path;
        ASSERT_GT(clip->frames(), 0u) << path;
        if (e.score) {
            EXPECT_EQ(clip->frames(), Clip::frames_of(e.score->seconds())) << path;
        }
        EXPECT_LT(clip->peak(), 0.999f) << path;
        EXPECT_LT(std::abs(clip->dc_offset()), 1e-3) << path;
        // The game's own loader takes them as they are.
        const auto stream = AudioStream::load(path);
        ASSERT_TRUE(stream) << path;
        EXPECT_EQ(stream->get_channels(), clip->channels()) << path;
        EXPECT_EQ(stream->get_mix_rate(), Clip::RATE) << path;
        EXPECT_EQ(stream->get_frame_count(), clip->frames()) << path;
        if (const auto volume = LEVEL_MUSIC_VOLUMES.find(e.path); volume != LEVEL_MUSIC_VOLUMES.end())
            level_music.push_back(20.0 * std::log10(clip->rms()) + volume->second);
        if (!e.loop) continue;
        for (int c = 0; c < clip->channels(); ++c) EXPECT_TRUE(clip->joins_smoothly(c, 1e-3f)) << path;
    }
    ASSERT_EQ(level_music.size(), LEVEL_MUSIC_VOLUMES.size());
    const auto [low, high] = std::minmax_element(level_music.begin(), level_music.end());
    EXPECT_LT(*high - *low, 1.5) << "the island's pieces differ in loudness once played";
}

}  // namespace
}  // namespace qm::sound
