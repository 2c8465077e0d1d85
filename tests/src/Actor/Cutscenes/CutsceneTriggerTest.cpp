/*
 * Checks when a CutsceneTrigger adds its scene, what it hands over to that scene and that it fires
 * once. The table cases set the story flags and call the body-entered handler directly, while the
 * last test leaves it to the physics step to find the player inside the area. In both, the scene
 * becomes a child of the trigger only at the end of the frame, so a frame has to pass before
 * anyone looks for it.
 */
#include <gtest/gtest.h>

#include "Actor/Cutscenes/CutsceneTrigger.h"
#include "Actor/Cutscenes/StoryCutscenes.h"
#include "CutsceneFixture.h"
#include "Level/Basement.h"
#include "engine/physics/Area.h"

namespace qm::test {
namespace {

class CutsceneTriggerTest : public CutsceneFixture {
protected:
    void SetUp() override {
        CutsceneFixture::SetUp();
        story_cutscenes::register_scenes();
        basement = level->add_child(std::make_unique<Node2D>("Basement"));
        basement->add_to_group(Basement::kGroup);
        // Stands far from the player, so that the checks on the scene's origin can tell a basement
        // scene from one that starts at the player.
        basement->set_position({0.0, 4000.0});
        crate = level->add_child(std::make_unique<GenericObject>("SupplyCrate"));
        // Away from the player, who walks in only where a test says.
        crate->set_position({200.0, 0.0});
        // The trigger will be a child of this crate; these two ids are the ones that the part
        // scenes have to carry.
        crate->unlock_id = "e9TC3";
        crate->reward_id = ItemIds::wood_id;
    }
    // `enabled` is set before the trigger enters the tree, so an area that should start switched
    // off never has a frame in which it is on.
    CutsceneTrigger* add_trigger(CutsceneTrigger::Kind kind, bool enabled = true) {
        auto made = std::make_unique<CutsceneTrigger>("Trigger", kind, Vector2{24.0, 24.0});
        made->enabled = enabled;
        CutsceneTrigger* t = crate->add_child(std::move(made));
        frame();
        return t;
    }
    // Gives the first cutscene among the children, or null if there is none. It does not tell one
    // scene from several.
    static Cutscene* scene_of(const CutsceneTrigger* trigger) {
        for (Node* child : trigger->get_children()) {
            if (auto* scene = dynamic_cast<Cutscene*>(child)) return scene;
        }
        return nullptr;
    }
    Node2D* basement = nullptr;
    GenericObject* crate = nullptr;
};

struct TriggerCase {
    const char* name;
    CutsceneTrigger::Kind kind;
    bool zuro_met;
    bool basement_setup;
    const char* scene;  // the scene node's name, "" for none
};

// Joins the shared fixture to the table, so each row runs in a freshly built level.
class CutsceneTriggerTable : public CutsceneTriggerTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(CutsceneTriggerTable, PlaysItsSceneOnlyWhenTheStoryAllowsAndSwitchesItselfOff) {
    const TriggerCase& c = GetParam();
    story->zuro_met = c.zuro_met;
    story->basement_setup = c.basement_setup;
    CutsceneTrigger* trigger = add_trigger(c.kind);
    trigger->_on_TriggerArea_body_entered(player);
    EXPECT_EQ(scene_of(trigger), nullptr) << "added at the end of the frame";
    frame();
    Cutscene* scene = scene_of(trigger);
    // An empty name marks a row in which the story refuses the scene.
    if (c.scene[0] == '\0') {
        EXPECT_EQ(scene, nullptr);
    } else {
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->get_name(), c.scene);
    }
    // The area goes off even when no scene was played: a meeting trigger with zuro_met already
    // true adds nothing, yet it is spent. Only NONE leaves its area on.
    EXPECT_EQ(trigger->is_area_enabled(), c.kind == CutsceneTrigger::NONE) << "every kind but NONE fires once";
    if (!scene) return;
    // The meeting takes place where the player stands; the other kinds are staged in the basement,
    // wherever the trigger itself is.
    if (c.kind == CutsceneTrigger::ZURO_MEETING) {
        EXPECT_EQ(scene->cutscene_origin, player->get_global_position());
        EXPECT_EQ(scene->get_actor(0), player);
    } else {
        EXPECT_EQ(scene->cutscene_origin, basement->get_global_position());
    }
    // Only the two part kinds take the crate's ids along. The meeting and the set-up must leave
    // them empty, although their trigger hangs on the same crate.
    const bool part = c.kind == CutsceneTrigger::PART_DONE || c.kind == CutsceneTrigger::PARTS_FINISHED;
    EXPECT_EQ(scene->unlock_id, part ? "e9TC3" : "");
    EXPECT_EQ(scene->reward_id, part ? ItemIds::wood_id : "");
}

const TriggerCase kTriggerCases[] = {
    {"NoneNeverPlays", CutsceneTrigger::NONE, false, false, ""},
    {"MeetingBeforeTheCompanionIsMet", CutsceneTrigger::ZURO_MEETING, false, false, "ZuroMeetingCutscene"},
    {"MeetingAfterSheIsMet", CutsceneTrigger::ZURO_MEETING, true, false, ""},
    {"SetUpBeforeItIsDone", CutsceneTrigger::BASEMENT_SETUP, true, false, "BasementSetupCutscene"},
    {"SetUpOnceDone", CutsceneTrigger::BASEMENT_SETUP, true, true, ""},
    {"PartDoneAfterTheSetUp", CutsceneTrigger::PART_DONE, true, true, "PartDoneCutscene"},
    {"PartDoneBeforeTheSetUp", CutsceneTrigger::PART_DONE, true, false, ""},
    {"FinaleAfterTheSetUp", CutsceneTrigger::PARTS_FINISHED, true, true, "AllPartsDoneCutscene"},
    {"FinaleBeforeTheSetUp", CutsceneTrigger::PARTS_FINISHED, true, false, ""},
};

// The row names become test names, so they have to be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, CutsceneTriggerTable, ::testing::ValuesIn(kTriggerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutsceneTriggerTest, AnAreaEnabledUnderThePlayerFiresAtTheNextStepAndOnlyOnce) {
    story->basement_setup = true;
    crate->set_global_position(player->get_global_position());
    CutsceneTrigger* trigger = add_trigger(CutsceneTrigger::PART_DONE, false);
    frames(3);
    EXPECT_EQ(scene_of(trigger), nullptr) << "off: the player standing in it sets nothing off";
    // The player has been inside all along and does not move, so enabling the area must itself
    // lead to the entry being reported.
    trigger->enable_area();
    frames(3);
    Cutscene* scene = scene_of(trigger);
    ASSERT_NE(scene, nullptr) << "enabled under the frozen player";
    EXPECT_FALSE(trigger->is_area_enabled());
    // Walking out and in again plays nothing more.
    player->set_global_position(player->get_global_position() + Vector2{200.0, 0.0});
    frames(2);
    player->set_global_position(crate->get_global_position());
    frames(2);
    // Counts the scenes, because scene_of stops at the first and would not show a second one.
    int scenes = 0;
    for (Node* child : trigger->get_children()) scenes += dynamic_cast<Cutscene*>(child) ? 1 : 0;
    EXPECT_EQ(scenes, 1);
}

}  // namespace
}  // namespace qm::test
