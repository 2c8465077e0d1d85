/*
 * Plays story cutscenes in a test level and checks them at chosen moments: groups of objects
 * popping in one after another, the finale with its music and its ending, and a boat that travels
 * with the player. The fixture registers the scenes before a test instances one, and keeps a
 * SaveState in which the finale records that the game is finished. Each test adds a scene to the
 * level, moves time on with seconds() or frame(), and then checks what the scene should have
 * reached by that time.
 */
#include <gtest/gtest.h>

#include "../../Utils/CueRecorder.h"
#include "Actor/Cutscenes/AllPartsDoneCutscene.h"
#include "Actor/Cutscenes/AllPartsDoneText.h"
#include "Actor/Cutscenes/ArriveToIslandCutscene.h"
#include "Actor/Cutscenes/BasementSetupCutscene.h"
#include "Actor/Cutscenes/StoryCutscenes.h"
#include "CutsceneFixture.h"
#include "Objects/Boat.h"
#include "Objects/MachineBuilderController.h"
#include "Objects/MachineScaffolding.h"
#include "Utils/SaveState.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Json.h"
#include "engine/core/Timer.h"

namespace qm::test {
namespace {

class StoryCutscenesTest : public CutsceneFixture {
protected:
    void SetUp() override {
        CutsceneFixture::SetUp();
        story_cutscenes::register_scenes();
        Boat::register_scene();
        saves = add(std::make_unique<SaveState>());
    }
    // n objects in `group`, standing in the level.
    std::vector<Node2D*> group_of(const std::string& group, int n) {
        // Objects are named by group and index, so three crates become CrateRoom1Group0 to
        // CrateRoom1Group2. The vector keeps the order in which they joined the group, and the
        // pop-in test relies on it to know which one starts first.
        std::vector<Node2D*> out;
        for (int i = 0; i < n; ++i) {
            auto* o = level->add_child(std::make_unique<Node2D>(group + std::to_string(i)));
            o->add_to_group(group);
            out.push_back(o);
        }
        return out;
    }
    // Instances a registered scene without actors. The paths are emptied before
    // capture_positions(), and both steps come before add_child() puts the scene in the tree. The
    // level takes ownership, so the returned pointer is only borrowed.
    template <typename T>
    T* scene(const char* name) {
        std::unique_ptr<T> made = SceneRegistry::instance_as<T>(name);
        made->actor_paths = {};
        made->capture_positions();
        return level->add_child(std::move(made));
    }
    SaveState* saves = nullptr;
    // Built with the fixture, before SetUp() runs, so it is in place before a scene can play a
    // sound.
    CueRecorder cues;
};

// Samples at 0.30, 0.40, 0.95, 1.05 and 2.05 s. Three crates start at 0, 0.333 and 0.667 s, two
// boards at 1.0 and 1.5 s, so the early samples fall close around a start and a share worked out
// from the wrong group size fails.
TEST_F(StoryCutscenesTest, APopInStartsEachOfNAtItsShareAndCuesAtItsFullSize) {
    const std::vector<Node2D*> crates = group_of("CrateRoom1Group", 3);
    const std::vector<Node2D*> boards = group_of("ChalkBoardRoom1Group", 2);
    auto* s = scene<BasementSetupCutscene>(BasementSetupCutscene::kSceneName);
    frame();
    // The room's step, alone: the scene's own animation is stopped.
    s->get_animation_player()->stop();
    s->setup_first_room();
    // Crates: each 1/3 s, the i-th from i/3 s. Boards: each 1/2 s, from 1.0 s on.
    seconds(0.30);
    EXPECT_GT(crates[0]->get_modulate().a, 0.0);
    EXPECT_EQ(crates[1]->get_modulate().a, 0.0) << "the second starts at 1/3 s";
    seconds(0.10);
    EXPECT_GT(crates[1]->get_modulate().a, 0.0);
    EXPECT_EQ(crates[2]->get_modulate().a, 0.0) << "the third at 2/3 s";
    EXPECT_EQ(cues.plays_of("actions/plant.wav"), 1) << "the first is grown";
    seconds(0.55);
    EXPECT_EQ(boards[0]->get_modulate().a, 0.0) << "the boards wait a second";
    seconds(0.10);
    EXPECT_GT(boards[0]->get_modulate().a, 0.0);
    EXPECT_EQ(boards[1]->get_modulate().a, 0.0) << "the second board at 1.5 s";
    // The last board starts at 1.5 s and takes 0.5 s, so at 2.05 s everything must stand at
    // exactly full size and opacity.
    seconds(1.0);
    for (Node2D* item : crates) {
        EXPECT_EQ(item->get_modulate().a, 1.0);
        EXPECT_EQ(item->get_scale(), (Vector2{1.0, 1.0}));
    }
    EXPECT_EQ(boards[1]->get_scale(), (Vector2{1.0, 1.0}));
    EXPECT_EQ(cues.plays_of("actions/plant.wav"), 3) << "a crate plays plant as it is grown";
    EXPECT_EQ(cues.plays_of("actions/place.wav"), 2) << "a board plays place";
}

TEST_F(StoryCutscenesTest, TheFinaleRaisesItsOwnMusicAndEndsOnceAtAPress) {
    GenericObject* machine = level->add_child(MachineBuilderController::make_machine());
    auto* frame_node = level->add_child(std::make_unique<MachineScaffolding>());
    // The scaffolding has to be showing at the start, or finding it hidden later would prove
    // nothing about the fade.
    frame_node->disable_hidden();
    auto* s = scene<AllPartsDoneCutscene>(AllPartsDoneCutscene::kSceneName);
    s->unlock_id = "Jx22f";
    bool flags_read = false;
    int endings = 0;
    s->finished.connect([&] {
        ++endings;
        flags_read = true;
    });
    double elapsed = 0.0;
    // Takes times on the cutscene's own timeline and advances only by the difference from the last
    // stop. Calls must therefore go forward in time, and time spent outside this helper is not
    // counted in elapsed.
    const auto until = [&](double t) {
        seconds(t - elapsed);
        elapsed = t;
    };
    until(AllPartsDoneCutscene::kUnlockAt + AllPartsDoneCutscene::kScaffoldingFadeSeconds + 0.1);
    EXPECT_TRUE(frame_node->hidden) << "the scaffolding fades away, then hides";
    EXPECT_FALSE(machine->hidden);
    until(AllPartsDoneCutscene::kSeedsAt + 0.05);
    auto* builder = machine->get_node_as<MachineBuilderController>(MachineBuilderController::kNodeName);
    EXPECT_EQ(builder->produce_id, AllPartsDoneCutscene::kStarfruitSeeds);
    EXPECT_EQ(machine->get_meta(MachineBuilderController::kProduceId), AllPartsDoneCutscene::kStarfruitSeeds);
    until(AllPartsDoneCutscene::kMusicAt + 0.05);
    AudioStreamPlayer* music = s->get_music();
    ASSERT_TRUE(music->is_playing());
    EXPECT_NEAR(music->get_playback_position(), AllPartsDoneCutscene::kMusicFrom, 0.2);
    // The volume climbs 65 dB in two seconds, so 0.05 s in it is already near -58.4 dB; the
    // tolerance of 3 covers that.
    EXPECT_NEAR(music->get_volume_db(), -60.0, 3.0);
    until(AllPartsDoneCutscene::kMusicAt + 1.0);
    EXPECT_NEAR(music->get_volume_db(), -27.5, 2.0) << "halfway up, linear";
    until(AllPartsDoneCutscene::kMusicAt + 2.05);
    EXPECT_NEAR(music->get_volume_db(), 5.0, 1e-6);
    until(AllPartsDoneCutscene::kListenAt + 0.1);
    ASSERT_TRUE(s->is_listening());
    EXPECT_FALSE(s->get_auto_end_timer()->is_stopped());
    press("ui_accept");
    release("ui_accept");
    // The second press arrives when the scene has stopped listening. It must not start another
    // ending, which the count of finished signals confirms below.
    press("ui_accept");
    EXPECT_FALSE(s->is_listening());
    seconds(1.0);
    EXPECT_NEAR(music->get_volume_db(), (5.0 - 60.0) / 2.0, 2.0) << "lowered over two seconds";
    // One more second completes the lowering of the music; the fade and the restore wait follow it
    // before finished is emitted.
    seconds(1.0 + Cutscene::kFadeSeconds + Cutscene::kRestoreWaitSeconds + 0.2);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(saves->game_finished);
    EXPECT_FALSE(clock->is_paused());
    // Read back from game_flags.sav, with no slot saved.
    saves->game_finished = false;
    saves->load_global_flags();
    EXPECT_TRUE(saves->game_finished);
    EXPECT_TRUE(flags_read);
}

// Covers the ending without input: nothing has finished one second before the timer is due, and
// exactly one ending has come after the music fade, the screen fade and the restore wait.
TEST_F(StoryCutscenesTest, UntouchedTheFinaleEndsByItsTimerWithinAMinute) {
    level->add_child(MachineBuilderController::make_machine());
    auto* s = scene<AllPartsDoneCutscene>(AllPartsDoneCutscene::kSceneName);
    int endings = 0;
    s->finished.connect([&] { ++endings; });
    seconds(AllPartsDoneCutscene::kListenAt + AllPartsDoneCutscene::kAutoEndSeconds - 1.0);
    EXPECT_EQ(endings, 0);
    seconds(1.0 + AllPartsDoneCutscene::kMusicFadeSeconds + Cutscene::kFadeSeconds + Cutscene::kRestoreWaitSeconds + 0.3);
    EXPECT_EQ(endings, 1);
    // Checks the constants themselves, so lengthening one of them fails here if the total reaches
    // a minute.
    EXPECT_LT(AllPartsDoneCutscene::kListenAt + AllPartsDoneCutscene::kAutoEndSeconds + AllPartsDoneCutscene::kMusicFadeSeconds +
                  Cutscene::kFadeSeconds + Cutscene::kRestoreWaitSeconds,
              60.0);
}

TEST_F(StoryCutscenesTest, TheBoatRidesBesideThePlayerAndGoesHomeAtTheEnd) {
    Boat* boat = level->add_child(SceneRegistry::instance_as<Boat>(Boat::kSceneName));
    boat->set_global_position({300.0, 200.0});
    frame();
    // Built by hand instead of through scene(), because this cutscene needs an actor. The origin
    // and the player's path are set before capture_positions(), and the scene enters the tree
    // last.
    std::unique_ptr<Cutscene> made = SceneRegistry::instance_as<Cutscene>(ArriveToIslandCutscene::kSceneName);
    made->set_cutscene_origin(boat->get_global_position());
    made->actor_paths[0] = player->get_path();
    made->capture_positions();
    Cutscene* s = level->add_child(std::move(made));
    bool finished = false;
    s->finished.connect([&] { finished = true; });
    seconds(1.0);
    // An exact comparison: the boat has to be placed from the player's position of the same frame,
    // since a lag of one frame would show as a difference.
    EXPECT_EQ(boat->get_global_position(), player->get_global_position() + ArriveToIslandCutscene::kBoatOffset);
    EXPECT_GT(player->get_global_position().y, 200.0 + ArriveToIslandCutscene::kAboard.y) << "still out at sea";
    seconds(ArriveToIslandCutscene::kLength);
    ASSERT_TRUE(finished);
    EXPECT_EQ(boat->get_global_position(), (Vector2{300.0, 200.0}));
    EXPECT_LT(player->get_global_position().distance_to(Vector2(300.0, 200.0) + ArriveToIslandCutscene::kAboard), 2.0)
        << "left aboard";
    // Moves the player far off after the end, so a boat still tied to the player would be pulled
    // away from its place.
    player->set_global_position({0.0, 0.0});
    frame();
    EXPECT_EQ(boat->get_global_position(), (Vector2{300.0, 200.0})) << "it no longer follows";
}

}  // namespace
}  // namespace qm::test
