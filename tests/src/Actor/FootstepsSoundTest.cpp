#include "Actor/FootstepsSound.h"

#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "../Utils/CueRecorder.h"
#include "Actor/FootstepsWalker.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/core/Node2D.h"

namespace qm::test {

namespace {

// Whoever walks, as the footsteps read it.
class Walker : public Node2D, public FootstepsWalker {
public:
    Walker() : Node2D("Walker") {}
    Vector2 velocity{};
    bool busy = false;
    bool wood = false;
    bool sand = false;
    bool stone = false;
    Biome biome = Biome::GRASS;
    Vector2 walker_velocity() const override { return velocity; }
    bool walker_busy() const override { return busy; }
    bool walker_on_wood() const override { return wood; }
    bool walker_on_sand() const override { return sand; }
    bool walker_on_stone() const override { return stone; }
    Biome walker_biome() const override { return biome; }
};

}  // namespace

class FootstepsSoundTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The scene tree owns both nodes; walker and steps are plain pointers into it. The sound
        // must be a child of the walker, which it reads.
        walker = tree->set_current_scene(std::make_unique<Node2D>("Level"))->add_child(std::make_unique<Walker>());
        steps = walker->add_child(std::make_unique<FootstepsSound>());
        // 30 counts as walking, while 20 still counts as standing in a later test. Without it the
        // table rows would not change the ground.
        walker->velocity = {30.0, 0.0};
    }
    Walker* walker = nullptr;
    FootstepsSound* steps = nullptr;
};

// The first rule that fits picks the ground.
TEST_F(FootstepsSoundTest, TheGroundUnderfootPicksTheStepsAndTheirVolume) {
    struct Case {
        const char* what;
        bool wood, sand, stone;
        Biome biome;
        FootstepsSound::Ground ground;
        double db;
    };
    // Flags beat the biome, and wood beats sand, which beats stone. Row two has sand and stone set
    // on a stone island and gives DIRT; only with no flag set does the biome decide.
    const Case cases[] = {
        {"boards over sand and stone", true, true, true, Biome::SAND, FootstepsSound::WOOD, -20.0},
        {"sand on a stone island", false, true, true, Biome::STONE, FootstepsSound::DIRT, -18.0},
        {"stone on a sand island", false, false, true, Biome::SAND, FootstepsSound::STONE, -5.0},
        {"a stone island", false, false, false, Biome::STONE, FootstepsSound::STONE, -5.0},
        {"a sand island", false, false, false, Biome::SAND, FootstepsSound::DIRT, -18.0},
        {"grass", false, false, false, Biome::GRASS, FootstepsSound::GRASS, -25.0},
        {"dark grass", false, false, false, Biome::DARK_GRASS, FootstepsSound::GRASS, -25.0},
    };
    for (const Case& c : cases) {
        walker->wood = c.wood;
        walker->sand = c.sand;
        walker->stone = c.stone;
        walker->biome = c.biome;
        run(1.0 / 60.0);
        EXPECT_EQ(steps->get_ground(), c.ground) << c.what;
        EXPECT_DOUBLE_EQ(steps->get_volume_db(), c.db) << c.what;
        EXPECT_EQ(steps->get_stream(), AudioStreamCache::load(FootstepsSound::kStreams[c.ground])) << c.what;
    }
}

TEST_F(FootstepsSoundTest, StandingStillActingOrSleepingKeepsTheLastGround) {
    walker->wood = true;
    run(1.0 / 60.0);
    ASSERT_EQ(steps->get_ground(), FootstepsSound::WOOD);
    // With wood off the walker stands on plain grass, so any fresh reading would turn WOOD into
    // GRASS.
    walker->wood = false;
    for (Vector2 velocity : {Vector2{}, Vector2{20.0, 0.0}}) {
        walker->velocity = velocity;
        run(1.0 / 60.0);
        EXPECT_EQ(steps->get_ground(), FootstepsSound::WOOD) << velocity.x;
    }
    // 40 is a walking speed, so only the busy flag can hold the ground here.
    walker->velocity = {40.0, 0.0};
    walker->busy = true;
    run(1.0 / 60.0);
    EXPECT_EQ(steps->get_ground(), FootstepsSound::WOOD) << "acting or asleep";
}

TEST_F(FootstepsSoundTest, EachStepPlaysAtAFreshPitch) {
    // The recorder has to exist before the steps sound, as it counts the plays. The walker stands
    // on grass by default, hence the grass file.
    CueRecorder cues;
    for (int i = 0; i < 5; ++i) {
        steps->_on_Player_footstep();
        EXPECT_GE(steps->get_pitch_scale(), FootstepsSound::kPitchMin);
        EXPECT_LE(steps->get_pitch_scale(), FootstepsSound::kPitchMax);
    }
    EXPECT_EQ(cues.plays_of("footsteps/grass.wav"), 5);
}

}  // namespace qm::test
