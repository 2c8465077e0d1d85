/*
 * Plays the opening storyboard in a running tree and checks how its scenes, its text box and its
 * ending work together. A scene and its animation share a name; the scene's line opens the box,
 * and while the box is open the storyboard waits at the end of that scene for a confirm. The tests
 * move time with run, press ui_accept through Input and jump to later scenes by playing their
 * animation. Skipping and closing the last line both lead to the finished state, which gives one
 * ends signal.
 */
#include "Actor/Cutscenes/OpeningCutscene.h"

#include <gtest/gtest.h>

#include "../../Level/StoryFixture.h"
#include "UI/CutsceneSkipButton.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureRect.h"
#include "engine/input/InputEventAction.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

class OpeningCutsceneTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        OpeningCutscene::register_scene();
        opening = tree->get_current_scene()->add_child(SceneRegistry::instance_as<OpeningCutscene>(OpeningCutscene::kSceneName));
        // Connected before any time passes, so that `ends` counts from the start; the short run
        // then lets the first scene begin.
        opening->ends.connect([this] { ++ends; });
        run(0.05);
    }
    // The box, from a line of `characters` letters, until its arrow has shown.
    void open_box(int characters) {
        opening->show_dialog(std::string(static_cast<size_t>(characters), 'a'));
        run(OpeningCutscene::kBoxFadeSeconds + characters * OpeningCutscene::kCharacterSeconds +
            OpeningCutscene::kArrowFadeSeconds + 0.05);
    }
    // Sends a press and then a release, each flushed at once, so the box has reacted before the
    // next check and the action is not left held down for a later confirm.
    void confirm() {
        for (bool pressed : {true, false}) {
            Input::get().parse_input_event(InputEventAction("ui_accept", pressed));
            Input::get().flush_events(tree.get());
        }
    }
    // Empty when nothing plays, which is how the tests recognise a storyboard held at the end of a
    // scene.
    std::string playing() const { return opening->get_animation_player()->get_current_animation(); }

    OpeningCutscene* opening = nullptr;
    int ends = 0;
};

TEST_F(OpeningCutsceneTest, TheStoryboardHasItsThirtyThreeScenesInOrderEachWithItsAnimation) {
    const std::vector<Node*> scenes = tree->get_nodes_in_group(OpeningCutscene::kSceneGroup);
    ASSERT_EQ(scenes.size(), 33u);
    for (size_t i = 0; i < scenes.size(); ++i) {
        // The index starts at 0 and the names at 1, so the last one, 32, gives Scene33.
        EXPECT_EQ(scenes[i]->get_name(), "Scene" + std::to_string(i + 1));
        EXPECT_TRUE(opening->get_animation_player()->has_animation(scenes[i]->get_name()));
    }
    EXPECT_EQ(scenes.back()->get_name(), OpeningCutscene::kLastScene);
    for (const char* layer : OpeningCutscene::kLayerNames) {
        EXPECT_NE(opening->get_scene("Scene1")->find_child(layer), nullptr) << layer;
    }
    // The tall scenes and their heights are two arrays matched by index, so they must be kept in
    // the same order.
    for (int t = 0; t < 3; ++t) {
        auto* picture = opening->get_scene(OpeningCutscene::kTallScenes[t])->get_node_as<TextureRect>("TallLayer/Picture");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->get_size().y, OpeningCutscene::kTallHeights[t]);
    }
    EXPECT_EQ(playing(), "Scene1");
    EXPECT_TRUE(utils->pause_disabled);
}

TEST_F(OpeningCutsceneTest, FortyLettersTypeInASecondAfterTheBoxAndOnlyThenDoesConfirmClose) {
    // Stops Scene1, whose own line would otherwise come at 0.5 s and get in the way of this one.
    opening->get_animation_player()->stop();
    opening->show_dialog(std::string(40, 'a'));
    ASSERT_TRUE(opening->dialog_open);
    run(OpeningCutscene::kBoxFadeSeconds);
    // Typing begins only when the box has faded in, so at this point one letter at most may be
    // visible.
    EXPECT_LE(opening->get_label()->get_visible_characters(), 1);
    EXPECT_FALSE(opening->get_typing_timer()->is_stopped()) << "the ticks start with the typing";
    run(0.5);
    // Forty letters a second give 20 after half a second; the 2 either way allow for the length of
    // a frame.
    EXPECT_NEAR(opening->get_label()->get_visible_characters(), 20, 2);
    confirm();
    EXPECT_TRUE(opening->dialog_open) << "no closing while typing";
    run(0.5);
    EXPECT_EQ(opening->get_label()->get_visible_characters(), 40);
    EXPECT_TRUE(opening->get_typing_timer()->is_stopped()) << "the ticks stop with the typing";
    run(OpeningCutscene::kArrowFadeSeconds);
    // Set by hand because Scene1 was stopped early. Closing the box looks up the scene after this
    // one, here Scene5.
    opening->last_animation = "Scene4";
    confirm();
    EXPECT_FALSE(opening->dialog_open);
    EXPECT_EQ(playing(), "Scene5") << "the next scene starts at once";
}

TEST_F(OpeningCutsceneTest, AnOpenBoxHoldsTheStoryboardAtTheEndOfItsScene) {
    // Scene1 shows its line at 0.5 s and ends at 4 s.
    run(4.5);
    ASSERT_TRUE(opening->dialog_open);
    // The finished scene is remembered although nothing follows it yet; the confirm below goes on
    // from it.
    EXPECT_EQ(opening->last_animation, "Scene1");
    EXPECT_EQ(playing(), "") << "held at its end";
    confirm();
    EXPECT_EQ(playing(), "Scene2");
    // A line asked for during the box's fade-out is dropped.
    opening->show_dialog("OPENING_2");
    EXPECT_FALSE(opening->dialog_open);
}

TEST_F(OpeningCutsceneTest, TheNextSceneIsTheNextInTreeOrder) {
    Node* scenes = opening->get_scene("Scene1")->get_parent();
    // Takes the index of Scene3 and pushes that scene back, so the order becomes Scene2, Scene20,
    // Scene3. Going by number instead of by tree order would play Scene3.
    scenes->move_child(opening->get_scene("Scene20"), static_cast<size_t>(opening->get_scene("Scene3")->get_index()));
    opening->get_animation_player()->play("Scene2");
    // Jumps close to the end of Scene2, so that the short run below passes it.
    opening->get_animation_player()->seek(2.0);
    run(0.1);
    EXPECT_EQ(playing(), "Scene20") << "Scene20 now follows Scene2 in the tree";
    EXPECT_TRUE(opening->get_scene("Scene20")->is_visible());
    EXPECT_FALSE(opening->get_scene("Scene2")->is_visible()) << "a new scene cuts the one before";
}

TEST_F(OpeningCutsceneTest, TheFirstScenesLayersGrowOnlyOnATallerWindow) {
    auto* city = dynamic_cast<Sprite*>(opening->get_scene("Scene1")->find_child("City"));
    ASSERT_NE(city, nullptr);
    const Vector2 at = city->get_position();
    // 1080 / 720 = 1.5, the factor expected for both the scale and the vertical position.
    opening->fit_parallax(1080.0);
    EXPECT_NEAR(city->get_scale().x, OpeningCutscene::kPixelScale * 1.5, 1e-9);
    EXPECT_NEAR(city->get_scale().y, OpeningCutscene::kPixelScale * 1.5, 1e-9);
    EXPECT_NEAR(city->get_position().y, at.y * 1.5, 1e-9);
    // At 720 the factor is 1, and at 600 the layers must not shrink below it. Coming after the
    // call with 1080, this also shows that each fit starts from the original values and does not
    // build on the last one.
    for (double height : {720.0, 600.0}) {
        opening->fit_parallax(height);
        EXPECT_EQ(city->get_scale().x, OpeningCutscene::kPixelScale) << height;
        EXPECT_EQ(city->get_position(), at) << height;
    }
}

TEST_F(OpeningCutsceneTest, SkippingDuringALineEndsWithOneTransitionAndASecondSkipDoesNothing) {
    run(1.0);
    ASSERT_TRUE(opening->dialog_open);
    WeakRef<OpeningCutscene> alive(opening);
    opening->get_skip_button()->skipped.emit();
    EXPECT_FALSE(opening->get_box()->is_visible());
    EXPECT_TRUE(opening->finished);
    // The first skip's transition is still running here; a second one started now would raise
    // `ends` to 2.
    opening->get_skip_button()->skipped.emit();
    run(3.0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(alive.get());
    EXPECT_FALSE(utils->pause_disabled);
}

TEST_F(OpeningCutsceneTest, ClosingTheLastScenesLineEndsTheStoryboard) {
    opening->get_animation_player()->play("Scene33");
    run(0.6);
    ASSERT_TRUE(opening->dialog_open);
    // Leaves time for the line to be typed and the arrow to show, since a confirm during typing
    // does not close the box.
    run(2.0);
    // No scene follows the last one, so closing its line finishes the storyboard instead of
    // playing on.
    confirm();
    EXPECT_TRUE(opening->finished);
    run(3.0);
    EXPECT_EQ(ends, 1);
}

TEST_F(OpeningCutsceneTest, TheBeachRisesWithItsSceneAndNothingPlaysOnceFinishing) {
    opening->get_animation_player()->play("Scene25");
    run(0.05);
    AudioStreamPlayer* beach = opening->get_beach();
    ASSERT_TRUE(beach->is_playing());
    run(1.0);
    EXPECT_NEAR(beach->get_volume_db(), OpeningCutscene::kBeachDb, 0.5);
    opening->finish();
    // Long enough for the sound to fade, yet short enough that the opening still exists: `beach`
    // and `opening` are raw pointers, and the skip test finds the scene freed 3 s after its end
    // began.
    run(1.1);
    EXPECT_NEAR(beach->get_volume_db(), OpeningCutscene::kBeachMutedDb, 0.5);
    opening->show_dialog("OPENING_13");
    EXPECT_FALSE(opening->dialog_open) << "no line once finishing";
}

}  // namespace
}  // namespace qm::test
