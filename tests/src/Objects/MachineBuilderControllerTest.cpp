/*
 * Covers a machine that is built part by part and then turns crops into seeds, and a scaffolding
 * whose collision follows its visibility. The tests drive the machine through unlock_part(),
 * produce() and the interact signal of its root, and run time forward for the fades and the work.
 * Until the nine different parts are in, an interaction starts a talk; after that it lets the
 * player hand in a crop. The root is what gets saved and freed, so reload_machine() puts a new
 * controller into builder and older pointers must not be used.
 */
#include "Objects/MachineBuilderController.h"

#include "Objects/MachineScaffolding.h"
#include "ProductionFixture.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"

namespace qm::test {

class MachineBuilderTest : public ProductionFixture {
protected:
    static constexpr const char* kRadish = "uTaTL";       // its seeds: "O5P8T"
    static constexpr const char* kRadishSeeds = "O5P8T";

    void SetUp() override {
        ProductionFixture::SetUp();
        MachineBuilderController::register_scene();
        builder = machine_at({40.0, 8.0});
    }
    // A record is loaded before the root enters the tree, and a null one means a fresh machine.
    // One frame runs before the controller is looked up.
    MachineBuilderController* machine_at(const Vector2& at, const Value& record = Value()) {
        std::unique_ptr<GenericObject> made = MachineBuilderController::make_machine();
        made->set_position(at);
        if (!record.is_null()) made->persist_load(record);
        GenericObject* root = items->add_child(std::move(made));
        frame();
        return root->get_node_as<MachineBuilderController>(MachineBuilderController::kNodeName);
    }
    // The record has to be taken before the old root is freed. From then until the new machine is
    // assigned, builder dangles.
    MachineBuilderController* reload_machine() {
        const Value record = saved(root_of(builder));
        root_of(builder)->free();
        builder = machine_at({40.0, 8.0}, record);
        return builder;
    }
    // The parts are unlocked in the same moment, so a single fade time is enough for the nine of
    // them.
    void build_all() {
        for (const char* key : MachineBuilderController::kPartKeys) builder->unlock_part(key);
        seconds(MachineBuilderController::kPartSeconds + 0.1);
    }
    int seeds_dropped() const {
        const auto all = drops();
        const auto found = all.find(kRadishSeeds);
        // An id that has not dropped is missing from the map, and that is read as 0.
        return found == all.end() ? 0 : found->second;
    }
    MachineBuilderController* builder = nullptr;
};

TEST_F(MachineBuilderTest, APartIsRevealedOnceAndTheNinthDistinctKeyFinishesTheMachine) {
    EXPECT_TRUE(root_of(builder)->hidden) << "the machine starts hidden";
    builder->unlock_part("no-such");
    EXPECT_FALSE(root_of(builder)->hidden) << "any key reveals a hidden machine";
    EXPECT_TRUE(builder->progress.empty());
    builder->unlock_part("e9TC3");
    builder->unlock_part("e9TC3");
    EXPECT_EQ(builder->progress, (std::vector<std::string>{"e9TC3"}));
    seconds(MachineBuilderController::kPartSeconds + 0.1);
    Sprite* part = builder->get_part("e9TC3");
    EXPECT_NEAR(part->get_modulate().a, 1.0, 1e-6);
    EXPECT_NEAR(part->get_scale().x, MachineBuilderController::kPartScale, 1e-6);
    EXPECT_EQ(builder->get_part("hIsWp")->get_modulate().a, 0.0);
    // With nine keys i runs from 1 to 7. Together with e9TC3 from above that makes eight, which
    // leaves the last key for the step that completes the machine.
    for (size_t i = 1; i + 1 < MachineBuilderController::kPartKeys.size(); ++i) builder->unlock_part(MachineBuilderController::kPartKeys[i]);
    EXPECT_FALSE(builder->is_fully_built()) << "eight of nine";
    builder->unlock_part("Jx22f");
    EXPECT_TRUE(builder->is_fully_built());
}

TEST_F(MachineBuilderTest, ASavedListKeepsTheNineKnownKeysOnceEach) {
    // Twelve entries go in and eight stay, in order of first appearance: two repeats, an unknown
    // key and a number are dropped. Counting the raw entries would have called this machine
    // finished.
    const Value progress = *Json::parse(R"(["e9TC3", "e9TC3", "bogus", 7, "hIsWp", "tm2MU", "CHf1u", "QWD_R",
                                           "qQ4bl", "UrOV1", "ZVOm9", "ZVOm9"])");
    // Planted as metadata on the root, so the save and load in reload_machine() carries it to the
    // new controller.
    root_of(builder)->set_meta(MachineBuilderController::kProgress, progress);
    builder = reload_machine();
    EXPECT_EQ(builder->progress, (std::vector<std::string>{"e9TC3", "hIsWp", "tm2MU", "CHf1u", "QWD_R", "qQ4bl",
                                                           "UrOV1", "ZVOm9"}));
    EXPECT_FALSE(builder->is_fully_built()) << "repeats and strangers do not count toward nine";
    EXPECT_EQ(builder->get_part("e9TC3")->get_modulate().a, 1.0) << "restored parts are opaque at once";
    EXPECT_EQ(builder->get_part("Jx22f")->get_modulate().a, 0.0);
}

TEST_F(MachineBuilderTest, UnfinishedItTalksAndFinishedItTurnsACropIntoItsSeeds) {
    story->disabled = false;
    int talks = 0;
    story->dialog_start.connect([&] { ++talks; });
    root_of(builder)->interact.emit();
    seconds(0.5);
    EXPECT_EQ(talks, 1) << "the machine's talk";
    build_all();
    backpack->add_item(kStone, 1);
    backpack->add_item(kRadish, 2);
    root_of(builder)->interact.emit();
    seconds(0.2);
    // Counted before the click, so the check sees just the one error that the stone adds.
    const int before = errors();
    click(row(kStone));
    EXPECT_EQ(errors(), before + 1) << "no seeds in a stone";
    EXPECT_EQ(backpack->get_item_count(kStone), 1);
    click(row(kRadish));
    EXPECT_EQ(backpack->get_item_count(kRadish), 1) << "one taken";
    EXPECT_EQ(builder->produce_id, kRadishSeeds);
    EXPECT_TRUE(builder->is_working());
    // A press in the middle of the work must neither restart it nor add to it: the one radish
    // still gives a single batch of 2 or 3 seeds.
    root_of(builder)->interact.emit();
    seconds(MachineBuilderController::kWorkSeconds + 0.2);
    EXPECT_FALSE(builder->is_working());
    EXPECT_EQ(builder->produce_id, "");
    const int seeds = seeds_dropped();
    EXPECT_GE(seeds, 2);
    EXPECT_LE(seeds, 3);
    for (const PickableObject* p : pickups()) {
        const Vector2 off = p->get_global_position() - builder->get_drop_point()->get_global_position();
        EXPECT_LE(std::abs(off.x), 8.0 + 24.0) << "near the drop point";
    }
}

// Work in progress is not resumed at its midpoint. Half the work time before the save and half
// plus 0.2 after it drop nothing, as only the time since the reload counts. Another half brings
// that to the full time plus 0.2, and the seeds fall.
TEST_F(MachineBuilderTest, WorkSavedHalfwayStartsAgainAndDropsOnce) {
    build_all();
    builder->produce(kRadishSeeds);
    seconds(MachineBuilderController::kWorkSeconds / 2.0);
    builder = reload_machine();
    EXPECT_TRUE(builder->is_working()) << "the work starts again";
    seconds(MachineBuilderController::kWorkSeconds / 2.0 + 0.2);
    EXPECT_EQ(seeds_dropped(), 0) << "from its beginning";
    seconds(MachineBuilderController::kWorkSeconds / 2.0);
    const int seeds = seeds_dropped();
    EXPECT_TRUE(seeds == 2 || seeds == 3);
    // One more full work time, long enough for a second batch to show if the loaded work ran
    // again.
    seconds(MachineBuilderController::kWorkSeconds + 0.2);
    EXPECT_EQ(seeds_dropped(), seeds) << "once";
    builder = reload_machine();
    EXPECT_FALSE(builder->is_working()) << "an idle machine stays idle";
}

// The legs must block exactly while the scaffolding is seen, or the player would bump into
// something invisible. Two frames pass after each change before the shapes are read.
TEST_F(MachineBuilderTest, TheScaffoldingBlocksOnlyWhileShownAndKeepsItsState) {
    MachineScaffolding::register_scene();
    auto* frame_node = items->add_child(std::make_unique<MachineScaffolding>());
    frames(2);
    EXPECT_FALSE(frame_node->is_visible());
    for (CollisionShape* leg : frame_node->get_legs()) EXPECT_TRUE(leg->is_disabled());
    frame_node->disable_hidden();
    frames(2);
    EXPECT_TRUE(frame_node->is_visible());
    for (CollisionShape* leg : frame_node->get_legs()) EXPECT_FALSE(leg->is_disabled());
    // Goes through text and back, so the record holds only what a JSON save can carry.
    const Value record = *Json::parse(Json::stringify(frame_node->persist_save()));
    EXPECT_EQ(record["hidden"], false);
    EXPECT_EQ(record["filename"], MachineScaffolding::kSceneName);
    auto back = std::make_unique<MachineScaffolding>();
    back->persist_load(record);
    EXPECT_FALSE(back->hidden);
    // This record also has no key but the one, and the load has to cope with that.
    back->persist_load(*Json::parse(R"({"hidden": "yes"})"));
    EXPECT_FALSE(back->hidden) << "a wrong type keeps the state";
}

}  // namespace qm::test
