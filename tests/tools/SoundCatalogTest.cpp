/*
 * Checks the sound catalog read from the score folder in the source tree, and the clips and files
 * built from it. The SoundCatalogTest fixture loads the catalog once for its suite; its tests
 * first assert that the load worked, then find entries by path or walk them all, rendering clips
 * through SoundBuild::make where sample values matter. The build test writes the same subset twice
 * to a temporary folder and compares the trees. Two plain tests at the end need no shared catalog:
 * one renders a score given as text, the other loads a temporary folder of bad scores.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/sound/Mastering.h"
#include "tools/sound/Sequencer.h"
#include "tools/sound/SoundBuild.h"
#include "tools/sound/SoundCatalog.h"
#include "tools/sound/WavFile.h"

namespace qm::sound {
namespace {

const std::string SCORES = std::string(QUILLMOOR_SOURCE_DIR) + "/assets/sound";

class SoundCatalogTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The catalog and the result of its load are
    // then shared by all tests in it, so a test must not change the catalog or the ones after it
    // would see the change.
    static void SetUpTestSuite() {
        catalog_ = new SoundCatalog;
        loaded_ = catalog_->load(SCORES);
    }
    static void TearDownTestSuite() { delete catalog_; }
    static SoundCatalog* catalog_;
    static bool loaded_;
};
SoundCatalog* SoundCatalogTest::catalog_ = nullptr;
bool SoundCatalogTest::loaded_ = false;

TEST_F(SoundCatalogTest, EveryNamedCueHasASound) {
    ASSERT_TRUE(loaded_);
    const char* cues[] = {"click",      "focus",      "notify",      "alert",         "loot",      "pop_message",
                          "place",      "drop",       "pop_remove",  "book_open",     "book_close", "book_flip",
                          "popup",      "popdown",    "suck",        "swoosh",        "axe_hit",   "axe_hit_fence",
                          "stone_hit",  "stone_crush", "ground_hit", "water",         "error",     "door_open",
                          "door_close", "upgrade",    "plant",       "switch",        "switch_small", "win",
                          "buff_expire"};
    // Pins the size of the list: the loop below would still pass if a cue were dropped from the
    // array, but this count would not.
    EXPECT_EQ(std::size(cues), 31u);
    for (const char* cue : cues) {
        const auto& all = catalog_->entries();
        // Matches on the player field, so several entries may serve one cue and a single match is
        // enough.
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const SoundEntry& e) { return e.player == cue; })) << cue;
    }
    for (const char* step : {"grass", "dirt", "wood", "stone"})
        EXPECT_TRUE(catalog_->find(std::string("sounds/footsteps/") + step + ".wav")) << step;
    for (const char* loop : {"day", "night", "rain_light", "rain_heavy", "wind"}) {
        const SoundEntry* e = catalog_->find(std::string("sounds/ambience/") + loop + ".wav");
        // A null entry must end the test here, since the next lines dereference it.
        ASSERT_TRUE(e) << loop;
        EXPECT_TRUE(e->loop);
        EXPECT_EQ(e->bus, Bus::Ambience);
    }
}

TEST_F(SoundCatalogTest, MusicHasTheLengthsTheLevelPlaysItFor) {
    ASSERT_TRUE(loaded_);
    const std::map<std::string, double> lengths = {
        {"music/Quillmoor - Happy Days.ogg", 238.0},
        {"music/Quillmoor - Neighbor Dovedu.ogg", 146.0},
        {"music/Quillmoor - Rain.ogg", 142.0},
        {"music/Quillmoor - Foggy Day.ogg", 140.0},
        {"music/Wind_Chimes.ogg", 40.0},  // the chimes play 20 to 40 seconds of their loop
    };
    for (const auto& [path, seconds] : lengths) {
        const SoundEntry* e = catalog_->find(path);
        ASSERT_TRUE(e) << path;
        // Not every entry has a score, and the checks below read through it, so this one has to
        // stop the test.
        ASSERT_TRUE(e->score);
        EXPECT_TRUE(e->loop);
        EXPECT_EQ(e->bus, Bus::Music);
        EXPECT_DOUBLE_EQ(e->score->seconds(), seconds) << path;
        EXPECT_FALSE(e->score->events.empty());
    }
}

TEST_F(SoundCatalogTest, EffectsAreCleanAndLevelled) {
    ASSERT_TRUE(loaded_);
    for (const auto& e : catalog_->entries()) {
        // Pieces with a score are left out: their peak follows their own master level, not the
        // effect limits used here.
        if (e.score) continue;
        const Clip clip = SoundBuild::make(e);
        ASSERT_GT(clip.frames(), 0u) << e.path;
        // Decibels become a linear peak as 10^(dB/20), so -6 dB would be about 0.5. The added 1e-4
        // absorbs float rounding.
        EXPECT_LE(clip.peak(), std::pow(10.0, Mastering::ONE_SHOT_PEAK_DB / 20.0) + 1e-4) << e.path;
        EXPECT_LT(std::abs(clip.dc_offset()), 1e-3) << e.path;  // under -60 dB
        const double level = Mastering::level_of(clip, e);
        // Each reaches its level unless its peak cap stopped it a little short.
        EXPECT_LE(level, e.level_db + 0.01) << e.path;
        // Ten decibels is the largest shortfall accepted from the peak cap. An effect further
        // below its level fails.
        EXPECT_GT(level, e.level_db - 10.0) << e.path;
        if (e.loop) {
            // A loop may start and end at any value as long as its last sample leads into its
            // first. A one-shot has to begin and end on exact zero, or its start or stop would be
            // heard as a click.
            EXPECT_TRUE(clip.joins_smoothly(0)) << e.path;
        } else {
            EXPECT_EQ(clip.at(0), 0.0f) << e.path;
            EXPECT_EQ(clip.at(clip.frames() - 1), 0.0f) << e.path;
        }
    }
}

TEST_F(SoundCatalogTest, TheSameEntryAlwaysGivesTheSameBytes) {
    ASSERT_TRUE(loaded_);
    for (const char* path : {"sounds/actions/stone_crush.wav", "sounds/ambience/rain_light.wav", "sounds/ui/win.wav"}) {
        const SoundEntry* e = catalog_->find(path);
        ASSERT_TRUE(e) << path;
        // The entry is rendered afresh on each side, so state carried over between calls or a seed
        // that varies would show up as differing bytes.
        EXPECT_EQ(WavFile::encode(SoundBuild::make(*e)), WavFile::encode(SoundBuild::make(*e))) << path;
    }
}

TEST_F(SoundCatalogTest, TheChimesLoopSeamlessly) {
    ASSERT_TRUE(loaded_);
    const SoundEntry* e = catalog_->find("music/Wind_Chimes.ogg");
    ASSERT_TRUE(e);
    const Clip clip = SoundBuild::make(*e);
    // 40 seconds is the same length the music table above expects. The frame count must match
    // exactly, because extra or lost frames would move the seam.
    EXPECT_EQ(clip.frames(), Clip::frames_of(40.0));
    EXPECT_TRUE(clip.joins_smoothly(0));
    // Both channels are checked, since a seam can click on one side only.
    EXPECT_TRUE(clip.joins_smoothly(1));
    EXPECT_LE(clip.peak(), std::pow(10.0, e->score->master_db / 20.0) + 1e-4);
}

TEST_F(SoundCatalogTest, TheDocsListEveryFileWithItsLength) {
    ASSERT_TRUE(loaded_);
    std::ifstream file(std::string(QUILLMOOR_SOURCE_DIR) + "/docs/sound.md");
    std::stringstream doc;
    doc << file.rdbuf();
    // Each generated row must occur word for word in the document, so a changed length or path
    // fails until the document is updated. If the document cannot be opened, doc stays empty and
    // no row with text in it is found.
    std::istringstream rows(SoundBuild::doc_table(*catalog_));
    for (std::string row; std::getline(rows, row);) EXPECT_NE(doc.str().find(row), std::string::npos) << row;
}

TEST_F(SoundCatalogTest, TheBuildWritesTheSameFilesOnOneThreadOrMany) {
    ASSERT_TRUE(loaded_);
    const auto dir = std::filesystem::temp_directory_path() / "quillmoor_sound_build";
    // Files left by a run that stopped before its own cleanup would otherwise be counted below.
    std::filesystem::remove_all(dir);
    // The two calls differ only in target folder and thread count, 1 against 4. The prefix keeps
    // the build to the interface sounds.
    ASSERT_TRUE(SoundBuild::write_all(*catalog_, (dir / "one").string(), 1, "sounds/ui/"));
    ASSERT_TRUE(SoundBuild::write_all(*catalog_, (dir / "four").string(), 4, "sounds/ui/"));
    size_t files = 0;
    for (const auto& item : std::filesystem::recursive_directory_iterator(dir / "one")) {
        if (!item.is_regular_file()) continue;
        ++files;
        // Swaps the root and keeps the path below it, so a file under "one" is compared with its
        // namesake under "four".
        const auto twin = dir / "four" / std::filesystem::relative(item.path(), dir / "one");
        // Binary mode keeps line-end translation out of the comparison. A missing twin reads as an
        // empty string and so differs from any file with content.
        std::ifstream a(item.path(), std::ios::binary), b(twin, std::ios::binary);
        const std::string bytes_a((std::istreambuf_iterator<char>(a)), {}), bytes_b((std::istreambuf_iterator<char>(b)), {});
        EXPECT_EQ(bytes_a, bytes_b) << twin;
        EXPECT_TRUE(catalog_->find("sounds/ui/" + item.path().filename().string())) << item.path();
    }
    size_t expected = 0;
    // starts_with yields a bool, which adds 1 for a match and 0 otherwise. The sum is the number
    // of files the build should have written.
    for (const auto& e : catalog_->entries()) expected += e.path.starts_with("sounds/ui/");
    EXPECT_EQ(files, expected);
    std::filesystem::remove_all(dir);
}

TEST(SoundLoop, TailsOfTheLastBarRingIntoTheFirst) {
    // A long note struck in the last bar: rendered as a loop its ring must be heard at the
    // start, and the seam must be smooth; rendered flat, the cut would be a click.
    std::string error;
    // Two bars of 4 beats in 2 seconds make 8 beats of 0.25 s. The late pattern has two steps to a
    // bar, so C4 starts at beat 6, which is 1.5 s, and lasts up to the seam.
    auto score = Score::parse("title T\nfile t.ogg\nlength 2\nmeter 4\nbars 2\nroom 0.8\n"
                              "instrument p pad reverb=0.5\n"
                              "pattern quiet p 1\n  .\npattern late p 2\n  . C4\n"
                              "section a 1 quiet\nsection b 1 late\nsong a b\n",
                              "t.score", error);
    ASSERT_TRUE(score) << error;
    const Clip looped = Sequencer::render(*score);
    // The first bar holds only a rest, so sound at these early frames can only have come round
    // from the last bar. Two frames are summed in case one falls on a zero crossing.
    EXPECT_GT(std::abs(looped.at(100, 0)) + std::abs(looped.at(200, 0)), 1e-4f);
    EXPECT_TRUE(looped.joins_smoothly(0));
    // Without the loop the length comes from tempo and tail: 8 beats at 240 a minute plus no tail
    // is 2 seconds, which keeps the frame counts comparable.
    score->loop = false;
    score->tail = 0.0;
    score->tempo = 240.0;  // the same two seconds
    const Clip flat = Sequencer::render(*score);
    ASSERT_EQ(flat.frames(), looped.frames());
    EXPECT_FALSE(flat.joins_smoothly(0));
}

TEST(SoundCatalog, ABadScoreStopsTheBuild) {
    const auto dir = std::filesystem::temp_directory_path() / "quillmoor_sound_bad_score";
    std::filesystem::create_directories(dir);
    // A header with no instrument, pattern or song must fail the load. The temporary stream closes
    // at the end of the statement, so the file is complete before it is read.
    std::ofstream(dir / "bad.score") << "title Bad\nfile music/bad.ogg\nlength 4\n";
    SoundCatalog catalog;
    EXPECT_FALSE(catalog.load(dir.string()));
    // Overwrites the first file with a score that has all its parts, leaving the clash over the
    // output path as the reason to fail.
    std::ofstream(dir / "bad.score") << "title T\nfile sounds/ui/click.wav\nlength 2\ninstrument a flute\n"
                                        "pattern p a 1\n  C4\nsection s 1 p\nsong s\n";
    EXPECT_FALSE(catalog.load(dir.string()));  // a second sound for the click's file
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qm::sound
