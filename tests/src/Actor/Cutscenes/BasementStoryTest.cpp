// The basement's story end to end, from the unlock after the starfall call: the carpet, the way
// down, the meeting, the report, the set-up, a crate filled with its part and reward, a save and
// a load between a crate's completion and its cutscene, the ninth crate and the credits.
#include <gtest/gtest.h>

#include "Actor/Cutscenes/AllPartsDoneCutscene.h"
#include "Actor/Cutscenes/BasementSetupCutscene.h"
#include "Actor/Cutscenes/CutsceneTrigger.h"
#include "Actor/Cutscenes/StoryCutscenes.h"
#include "CutsceneFixture.h"
#include "Level/Basement.h"
#include "Level/StoryTimeline.h"
#include "Objects/BasementEntranceController.h"
#include "Objects/MachineBuilderController.h"
#include "Objects/MachineScaffolding.h"
#include "Objects/SupplyBundle.h"
#include "Objects/SupplyCrateController.h"
#include "UI/SupplyCrateInventory.h"
#include "Utils/SaveState.h"
#include "Weather/Weather.h"
#include "engine/core/Json.h"

namespace qm::test {
namespace {

class BasementStoryTest : public CutsceneFixture {
protected:
    void SetUp() override {
        CutsceneFixture::SetUp();
        story_cutscenes::register_scenes();
        add(std::make_unique<Weather>());
        saves = add(std::make_unique<SaveState>());
        player->get_inventory()->set_size(Inventory::kMaxCells);
        auto made_entrance = BasementEntranceController::make_entrance();
        entrance_root = level->add_child(std::move(made_entrance));
        entrance_root->set_position({40.0, 8.0});
        basement = level->add_child(std::make_unique<Basement>());
        basement->set_position({0.0, 4000.0});
        frame();
        story->basement_unlocked = true;
        story->timeline()->advance_timeline("starfall_call");
    }
    BasementEntranceController* entrance() const {
        return entrance_root->get_node_as<BasementEntranceController>(BasementEntranceController::kNodeName);
    }
    std::vector<SupplyCrateController*> crates() const {
        std::vector<SupplyCrateController*> out;
        for (Node* n : basement->get_node("Supplies")->get_children()) {
            if (auto* c = n->get_node_as<SupplyCrateController>(SupplyCrateController::kNodeName)) out.push_back(c);
        }
        return out;
    }
    MachineBuilderController* machine() const {
        return basement->get_machine()->get_node_as<MachineBuilderController>(MachineBuilderController::kNodeName);
    }
    // Walks to the crate, opens it and hands over everything its bundle asks for; with `wait`,
    // until the completion has ended.
    void fill(SupplyCrateController* crate, bool wait = true) {
        auto* root = dynamic_cast<GenericObject*>(crate->get_parent());
        player->set_global_position(root->get_global_position() + Vector2{0.0, 14.0});
        frames(2);
        root->interact.emit();
        seconds(SlotGridController::kInteractCooldownSeconds + 0.05);
        for (const SupplyBundle::Requirement& r : crate->get_inventory()->requirements) {
            player->get_inventory()->add_item(r.id, r.count);
            player->get_inventory()->cell_click.emit(Value{{"id", r.id}, {"count", r.count}});
        }
        ASSERT_TRUE(crate->get_inventory()->completed);
        if (wait) seconds(SupplyCrateInventory::kCompleteSeconds + SupplyCrateInventory::kCompletedSeconds + 0.2);
    }
    // The cutscene the player stands in plays, its talk is pressed on, and it ends.
    void play_through() {
        seconds(3.0);
        finish_dialog();
        seconds(Cutscene::kFadeSeconds + Cutscene::kRestoreWaitSeconds + 0.3);
    }
    // A save and a load of the basement's records, as a slot keeps them, onto a new room.
    void save_and_load() {
        std::vector<Value> records;
        for (Node* n : tree->get_nodes_in_group(SaveState::kPersistGroup)) {
            if (!basement->is_ancestor_of(n)) continue;
            if (auto* p = dynamic_cast<Persistent*>(n)) records.push_back(*Json::parse(Json::stringify(p->persist_save())));
        }
        basement->free();
        auto fresh = std::make_unique<Basement>();
        Basement* room = fresh.get();
        for (const Value& record : records) {
            const std::string path = record["path"].get<std::string>();
            const std::string inside = path.substr(path.find("/Basement/") + std::string("/Basement/").size());
            if (auto* p = dynamic_cast<Persistent*>(room->get_node(inside))) p->persist_load(record);
        }
        basement = level->add_child(std::move(fresh));
        basement->set_position({0.0, 4000.0});
        frame();
        basement->restore_crate_triggers();
        frames(2);
    }

    GenericObject* entrance_root = nullptr;
    Basement* basement = nullptr;
    SaveState* saves = nullptr;
};

TEST_F(BasementStoryTest, FromTheCarpetToTheCredits) {
    // The carpet rolls back, the next press goes down.
    seconds(BasementEntranceController::kReadySeconds);
    entrance_root->interact.emit();
    seconds(BasementEntranceController::kRollSeconds + 0.05);
    entrance_root->interact.emit();
    seconds(Basement::kFadeSeconds + Basement::kTransitionSeconds + Basement::kFadeSeconds + 0.3);
    ASSERT_TRUE(basement->inside);

    // Walking in crosses the meeting trigger: the meeting plays (without the companion here).
    player->set_global_position(basement->get_global_position() + Basement::kMeetingAt);
    frames(3);
    ASSERT_FALSE(basement->get_meeting_trigger()->is_area_enabled());
    play_through();
    EXPECT_TRUE(story->zuro_met);
    EXPECT_FALSE(story->cutscene);

    // Her report ends: the set-up trigger under the player starts the set-up at once.
    story->timeline()->advance_timeline("zuro_report");
    frames(3);
    seconds(BasementSetupCutscene::kTalkAt + 0.2);
    finish_dialog();
    seconds(Cutscene::kFadeSeconds + Cutscene::kRestoreWaitSeconds + 0.3);
    EXPECT_TRUE(story->basement_setup);
    for (SupplyCrateController* crate : crates()) EXPECT_FALSE(dynamic_cast<GenericObject*>(crate->get_parent())->hidden);
    EXPECT_FALSE(basement->get_scaffolding()->hidden);

    // One crate: its part and its reward.
    std::vector<SupplyCrateController*> all = crates();
    fill(all[0]);
    play_through();
    auto* first_root = dynamic_cast<GenericObject*>(all[0]->get_parent());
    EXPECT_EQ(machine()->progress, (std::vector<std::string>{first_root->unlock_id}));
    EXPECT_EQ(player->get_inventory()->get_item_count(first_root->reward_id), 1);

    // The second crate completes, the game is saved and loaded before its cutscene.
    fill(all[1], false);
    player->set_global_position(basement->get_global_position() + Basement::kRoomsCentre);
    save_and_load();
    story->cutscene = false;  // the loaded level's end of loading
    all = crates();
    EXPECT_TRUE(all[1]->get_part_trigger()->is_area_enabled()) << "its trigger comes back";
    EXPECT_FALSE(all[0]->get_part_trigger()->is_area_enabled()) << "the first part is already shown";
    EXPECT_EQ(machine()->progress.size(), 1u);
    player->set_global_position(dynamic_cast<GenericObject*>(all[1]->get_parent())->get_global_position());
    frames(3);
    play_through();
    EXPECT_EQ(machine()->progress.size(), 2u);

    // The other seven; the ninth brings the credits.
    for (size_t i = 2; i < all.size(); ++i) {
        fill(all[i]);
        if (i + 1 < all.size()) play_through();
    }
    EXPECT_EQ(machine()->progress.size(), 8u);
    EXPECT_FALSE(all.back()->get_part_trigger()->is_area_enabled()) << "the last crate calls the finale";
    seconds(AllPartsDoneCutscene::kListenAt + 0.2);
    EXPECT_TRUE(machine()->is_fully_built());
    EXPECT_TRUE(basement->get_scaffolding()->hidden);
    press("ui_accept");
    release("ui_accept");
    seconds(AllPartsDoneCutscene::kMusicFadeSeconds + Cutscene::kFadeSeconds + Cutscene::kRestoreWaitSeconds + 0.3);
    EXPECT_TRUE(saves->game_finished);
    EXPECT_FALSE(story->cutscene);
    int starfruit_seeds = 0;
    for (Node* n : tree->get_nodes_in_group(SaveState::kPersistGroup)) {
        if (auto* pickup = dynamic_cast<PickableObject*>(n); pickup && pickup->item_id == AllPartsDoneCutscene::kStarfruitSeeds) {
            starfruit_seeds += pickup->count;
        }
    }
    EXPECT_GE(starfruit_seeds, 2) << "the finished machine made starfruit seeds";
}

}  // namespace
}  // namespace qm::test
