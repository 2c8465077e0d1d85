/*
 * Checks that the player's walkie-talkie keeps ringing until it is answered, first by calling ring
 * and answer directly and then through a story event that does both on its own schedule. The
 * ringing flag, the sprite, the sound and the count of recorded cues are read as time passes, and
 * the waits are built from the classes' own constants so the tests follow changes to them.
 */
#include "Actor/WalkieTalkie.h"

#include <gtest/gtest.h>

#include "../Utils/CueRecorder.h"
#include "PlayerFixture.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "engine/render/Sprite.h"

namespace qm::test {

class WalkieTalkieTest : public PlayerFixture {
protected:
    void SetUp() override {
        // The base set-up creates the player, so it has to run before the walkie-talkie is
        // fetched.
        PlayerFixture::SetUp();
        walkie = player->get_walkie_talkie();
    }
    WalkieTalkie* walkie = nullptr;
};

TEST_F(WalkieTalkieTest, ItRingsAgainAndAgainUntilAnswered) {
    EXPECT_FALSE(walkie->get_sprite()->is_visible()) << "put away";
    EXPECT_EQ(walkie->get_parent()->get_name(), "Addons");
    CueRecorder cues;
    walkie->ring();
    EXPECT_TRUE(walkie->ringing);
    EXPECT_EQ(walkie->get_animation_player()->get_current_animation(), "ring");
    // The sprite and the first sound appear once the animation has been processed for a frame, not
    // inside ring itself.
    frame();
    EXPECT_TRUE(walkie->get_sprite()->is_visible());
    EXPECT_EQ(cues.plays_of("player/walkie_ring.wav"), 1);
    seconds(WalkieTalkie::kRingSeconds + 0.05);
    EXPECT_EQ(cues.plays_of("player/walkie_ring.wav"), 2) << "each ring sounds again";
    // The 0.05 s margin from the wait before carries over, so one more ring length is enough to
    // pass the third start.
    seconds(WalkieTalkie::kRingSeconds);
    EXPECT_EQ(cues.plays_of("player/walkie_ring.wav"), 3);
    walkie->answer();
    EXPECT_FALSE(walkie->ringing);
    // Flag and sound stop within the call to answer; the sprite is given a few frames to
    // disappear.
    EXPECT_FALSE(walkie->get_sound()->is_playing());
    frames(3);
    EXPECT_FALSE(walkie->get_sprite()->is_visible());
    seconds(WalkieTalkie::kRingSeconds * 2);
    EXPECT_EQ(cues.plays_of("player/walkie_ring.wav"), 3) << "answered, it stays quiet";
}

}  // namespace qm::test

#include "Actor/PlayerEmotesController.h"
#include "Level/StorylineEvent/StorylineEvent.h"

namespace qm::test {

// A story call rings the player's walkie-talkie, the player looks up, and the answer stops it.
TEST_F(WalkieTalkieTest, AStoryCallRingsItAndTheAnswerStopsIt) {
    // The story needs to know the level before the event is added to it.
    story->level_ready(level);
    StorylineEvent::Setup setup;
    setup.timeline = "first_rainy_day";
    level->add_child(std::make_unique<StorylineEvent>("Call", setup));
    // The 0.1 s of slack carries through the later waits, so each check falls just after its step:
    // ringing, then the player's emote, then the answer.
    seconds(StorylineEvent::kStartDelaySeconds + 0.1);
    EXPECT_TRUE(walkie->ringing);
    seconds(StorylineEvent::kRingSeconds);
    EXPECT_TRUE(player->get_emotes()->active);
    EXPECT_EQ(player->get_emotes()->get_emote(), PlayerEmotesController::EXCLAMATION);
    EXPECT_TRUE(walkie->ringing);
    seconds(StorylineEvent::kAnswerSeconds);
    EXPECT_FALSE(walkie->ringing);
    EXPECT_FALSE(walkie->get_sound()->is_playing());
}

}  // namespace qm::test
