/*
 * Plays small scenes built in code inside a live level and follows a Cutscene from activate to its
 * end. Adding a scene to the level starts its animation, whose steps call activate,
 * start_conversation and finish at set times. The tests move time on with frames and seconds, then
 * read the outcome from the shared story, clock and utils. A scene is configured before it is
 * moved into the tree, and from then on it is reached through a raw pointer taken earlier, which
 * holds only until the scene frees itself.
 */
#include <gtest/gtest.h>

#include "CutsceneFixture.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/LogCapture.h"

namespace qm::test {
namespace {

class CutsceneTest : public CutsceneFixture {};

TEST_F(CutsceneTest, ActivateTakesTheStoryAndClockAndFinishGivesThemBackInOrder) {
    std::unique_ptr<Cutscene> made = plain_scene(0.5);
    made->pause_disabled = true;
    made->set_story_flag_to_true = "crafting_learned";
    made->reward_id = ItemIds::wood_id;
    made->actor_paths[0] = player->get_path();
    Cutscene* scene = made.get();
    std::vector<std::string> order;
    // Starts at -1 so that a count of 0 read in the handler differs from a handler that never ran.
    int wood_when_finished = -1;
    scene->started.connect([&] { order.push_back("started"); });
    // The checks sit inside the handler because they fix what a listener finds at that very
    // moment: story mode and clock already released, the flag already set, the reward not yet
    // given.
    scene->finished.connect([&] {
        order.push_back("finished");
        wood_when_finished = player->get_inventory()->get_item_count(ItemIds::wood_id);
        EXPECT_FALSE(story->cutscene);
        EXPECT_FALSE(clock->is_paused());
        EXPECT_TRUE(story->crafting_learned) << "the flag comes before finished";
    });
    // Starts from false, so the true seen after activation can only come from the scene's own
    // pause_disabled.
    utils->pause_disabled = false;
    // The scene frees itself, so only a weak reference can be asked about it at the end of the
    // test.
    WeakRef<Cutscene> alive(scene);
    level->add_child(std::move(made));
    frames(2);
    EXPECT_TRUE(scene->active);
    EXPECT_TRUE(story->cutscene);
    EXPECT_TRUE(clock->is_paused());
    EXPECT_TRUE(utils->pause_disabled);
    EXPECT_EQ(order, (std::vector<std::string>{"started"}));

    seconds(0.5);  // the last key: finish, which fades out first
    // This is the stretch between finish and finished: the scene is no longer active and pausing
    // is allowed, while the story mode stays on until the fade is over.
    ASSERT_TRUE(scene->is_finishing());
    EXPECT_FALSE(scene->active);
    EXPECT_FALSE(utils->pause_disabled) << "pausing is free again at once";
    EXPECT_TRUE(story->cutscene) << "the story mode lasts through the fade";
    // Covers the fade and the wait after it, with 0.1 s to spare.
    seconds(Cutscene::kFadeSeconds + Cutscene::kRestoreWaitSeconds + 0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"started", "finished"}));
    EXPECT_EQ(wood_when_finished, 0) << "the reward comes after finished";
    EXPECT_EQ(player->get_inventory()->get_item_count(ItemIds::wood_id), 1);
    frames(2);
    EXPECT_FALSE(alive.get()) << "freed at the end of the frame";
}

TEST_F(CutsceneTest, WithoutTheFadeTheEndComesAtOnceAndTheFalseFlagIsSet) {
    std::unique_ptr<Cutscene> made = plain_scene(0.2);
    made->fade_at_the_end = false;
    made->set_story_flag_to_false = "travel_disabled";
    // A name the story does not know is logged and otherwise passed over; the scene must still end
    // as usual and set its other flag.
    made->set_story_flag_to_true = "no_such_flag";
    Cutscene* scene = made.get();
    // Set to true first, so that the false read at the end is the scene's doing.
    story->travel_disabled = true;
    bool finished = false;
    scene->finished.connect([&] { finished = true; });
    LogCapture log;
    level->add_child(std::move(made));
    frames(2);
    EXPECT_TRUE(story->cutscene);
    seconds(0.2);
    EXPECT_TRUE(finished) << "no fade: the end in the same frame as finish";
    EXPECT_FALSE(story->travel_disabled);
    EXPECT_FALSE(story->cutscene);
    EXPECT_FALSE(clock->is_paused());
    EXPECT_TRUE(log.contains("no story flag no_such_flag"));
}

TEST_F(CutsceneTest, ActorsFollowTheirDollsAndComeBackFacingDown) {
    auto made = std::make_unique<Cutscene>("DollScene");
    Cutscene* s = made.get();
    // With the camera left enabled, the scene moves it along the camera doll in the same way as an
    // actor follows its own doll.
    s->camera_disabled = false;
    s->set_cutscene_origin({100.0, 50.0});
    Animation& clip = s->start_animation(1.0);
    // Doll positions are relative to the cutscene origin. Halfway through, the doll stands at (20,
    // 0), which puts the actor at (100 + 20, 50 + 0) = (120, 50).
    Cutscene::key_positions(clip, s->get_doll(0), {{0.0, {0.0, 0.0}}, {1.0, {40.0, 0.0}}});
    Cutscene::key_tints(clip, s->get_doll(0), {{0.0, Color{1.0, 0.5, 0.5, 1.0}}});
    Cutscene::key_positions(clip, s->get_camera_doll(), {{0.0, {}}, {1.0, {0.0, 30.0}}});
    s->add_step(clip, 0.0, "activate", [s] { s->activate(); });
    s->add_step(clip, 1.0, "finish", [s] { s->finish(); });
    auto* actor = level->add_child(std::make_unique<FakeActor>("Walker"));
    actor->set_global_position({7.0, 9.0});
    // The path is read only after the actor has been added to the level, since it depends on the
    // actor's place in the tree.
    s->actor_paths[0] = actor->get_path();
    auto* camera = dynamic_cast<Node2D*>(utils->camera.get());
    ASSERT_NE(camera, nullptr);
    const Vector2 camera_before = camera->get_global_position();
    // Replaces the camera doll's first key, written above as (0, 0), with the camera's present
    // position less the origin. Without this the camera would jump to the origin when the scene
    // starts. The origin therefore has to be set before this call.
    s->capture_positions();
    Animation* start = s->get_animation_player()->get_animation(Cutscene::kStartAnimation);
    const int track = start->find_value_track(s->get_camera_doll(), "position");
    ASSERT_GE(track, 0);
    EXPECT_EQ(std::get<Vector2>(*start->get_key_value(track, 0)), (camera_before - Vector2{100.0, 50.0}))
        << "the camera starts where it stands";
    level->add_child(std::move(made));
    seconds(0.5);
    // The doll covers 40 units a second, so 1.5 units allow for about 0.04 s of difference in
    // timing. Its y is not animated and must match closely.
    EXPECT_NEAR(actor->get_global_position().x, 120.0, 1.5);
    EXPECT_NEAR(actor->get_global_position().y, 50.0, 1e-6);
    EXPECT_EQ(actor->get_modulate(), Color(1.0, 0.5, 0.5, 1.0));
    // The camera rides on the player; moving the player does not move it off its doll.
    player->set_global_position(player->get_global_position() + Vector2{300.0, 0.0});
    frame();
    const Vector2 doll_camera = Vector2{100.0, 50.0} + s->get_camera_doll()->get_position();
    EXPECT_NEAR(camera->get_global_position().x, doll_camera.x, 1e-6);
    EXPECT_NEAR(camera->get_global_position().y, doll_camera.y, 1e-6);
    // Half of the one-second clip has played, so 0.6 s passes its finish step; the rest covers the
    // fade that comes before the actors are put back.
    seconds(0.6 + Cutscene::kFadeSeconds + 0.1);
    EXPECT_EQ(actor->get_global_position(), (Vector2{7.0, 9.0})) << "back where it stood";
    ASSERT_FALSE(actor->facings.empty());
    EXPECT_EQ(actor->facings.back(), (Vector2{0.0, 1.0}));
}

TEST_F(CutsceneTest, ATalkQueuedBehindACallGoesOnOnlyAtItsOwnEnd) {
    auto made = std::make_unique<Cutscene>("TalkScene");
    Cutscene* s = made.get();
    s->fade_at_the_end = false;
    Animation& clip = s->start_animation(0.5);
    s->add_step(clip, 0.0, "activate", [s] { s->activate(); });
    // The clip has no finish step, so finished can come only from the end of this talk.
    s->add_step(clip, 0.1, "start_conversation", [s] { s->start_conversation("talk_b", ""); });
    bool finished = false;
    s->finished.connect([&] { finished = true; });
    // A call rang just before the scene's talk: it runs first.
    story->start_timeline("talk_a");
    level->add_child(std::move(made));
    seconds(0.3);
    // The running talk_a is not part of the queue; only the talk that waits behind it is listed.
    ASSERT_EQ(story->dialog_queue(), (std::vector<std::string>{"talk_b"}));
    // finish_dialog follows the box that is current when it is called and stops once that box
    // gives way, so each of the two talks needs its own call.
    finish_dialog();  // the call ends
    EXPECT_FALSE(finished) << "the call's end is not the scene's talk";
    EXPECT_TRUE(story->cutscene);
    finish_dialog();  // the scene's own talk
    EXPECT_TRUE(finished);
}

TEST_F(CutsceneTest, AFreedSceneRunsNothingWhenItsTalkEnds) {
    auto made = std::make_unique<Cutscene>("TalkScene");
    Cutscene* s = made.get();
    Animation& clip = s->start_animation(0.5);
    s->add_step(clip, 0.0, "activate", [s] { s->activate(); });
    // The name "after" belongs to no animation here: nothing may try to play it once the scene has
    // gone.
    s->add_step(clip, 0.1, "start_conversation", [s] { s->start_conversation("talk_b", "after"); });
    level->add_child(std::move(made));
    seconds(0.2);
    // The scene is removed 0.2 s in, after it asked for its talk at 0.1 s and before the talk has
    // been pressed on to its end.
    s->queue_free();
    frames(2);
    // The talk's completion finds its scene gone and plays nothing (no "after" on a freed player).
    finish_dialog();
    EXPECT_EQ(story->current_dialog(), nullptr);
    EXPECT_FALSE(story->is_dialog_showing());
}

TEST_F(CutsceneTest, StepsOfAnActorWhoIsNotThereSayItAndDoNothing) {
    // Five seconds keep the finish step far away, so the scene is still active at the last check.
    std::unique_ptr<Cutscene> made = plain_scene(5.0);
    made->actor_paths[1] = "/root/Level/Zuro";
    Cutscene* scene = made.get();
    LogCapture log;
    level->add_child(std::move(made));
    frames(2);
    EXPECT_EQ(scene->get_actor(1), nullptr);
    EXPECT_TRUE(log.contains("no actor at /root/Level/Zuro"));
    // Called directly instead of from animation steps. With no actor in slot 1 each call has to
    // return without touching a node.
    scene->show_actor(1);
    scene->hide_actor(1);
    scene->travel_state(1, "Walk");
    scene->update_blend_position(1, {1.0, 0.0});
    EXPECT_TRUE(log.contains("show_actor of actor 1, who is not here"));
    EXPECT_TRUE(log.contains("travel_state of actor 1, who is not here"));
    EXPECT_TRUE(scene->active) << "the scene plays on";
}

TEST_F(CutsceneTest, ADialogueEndingMidSceneLeavesTheClockPaused) {
    std::unique_ptr<Cutscene> made = plain_scene(3.0);
    made->fade_at_the_end = false;
    level->add_child(std::move(made));
    frames(2);
    // The talk is started on the story itself, not by the scene, so its end must not count as the
    // scene's end either.
    story->start_timeline("talk_a");
    finish_dialog();
    EXPECT_TRUE(clock->is_paused()) << "the talk's end does not resume a clock the scene holds";
    // Some of the clip has already played, so three more seconds are sure to pass its finish step;
    // with the fade off, the clock is released right there.
    seconds(3.0);
    EXPECT_FALSE(clock->is_paused());
}

TEST_F(CutsceneTest, EmoteSignalsGoThroughTheStory) {
    std::unique_ptr<Cutscene> made = plain_scene(2.0);
    Cutscene* scene = made.get();
    std::vector<int> zude, zuro;
    story->zude_emote.connect([&](int e) { zude.push_back(e); });
    story->zuro_emote.connect([&](int e) { zuro.push_back(e); });
    level->add_child(std::move(made));
    frames(2);
    // The first argument picks the story's signal and the second is passed on as its value. A name
    // that fits neither signal must reach neither listener, so each list ends with one entry.
    scene->story_signal("zude_emote", 3);
    scene->story_signal("zuro_emote", 7);
    scene->story_signal("other", 1);
    EXPECT_EQ(zude, (std::vector<int>{3}));
    EXPECT_EQ(zuro, (std::vector<int>{7}));
}

}  // namespace
}  // namespace qm::test
