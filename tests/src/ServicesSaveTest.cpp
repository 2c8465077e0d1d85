/*
 * Saves the claimed rewards and active modifiers to a slot, clears them, loads the slot and checks
 * that they are back. The services are added as singletons, and SaveState gathers their records
 * along with the level's. The clearing between save and load matters, since otherwise the old
 * values would pass for loaded ones.
 */
#include <gtest/gtest.h>

#include "GlobalModifiers.h"
#include "Level/DayCycle.h"
#include "ServicesFixture.h"
#include "TimedEvents.h"
#include "Utils/Dlcs.h"
#include "Utils/Expansions.h"
#include "Utils/SaveFixture.h"
#include "Utils/SaveState.h"
#include "engine/core/LogCapture.h"

namespace qm::test {
namespace {

// The singletons that hold per-save state go into a slot and come back from it.
class ServicesSaveTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Expansions::register_scene();
        Dlcs::register_scene();
        GlobalModifiers::register_scene();
        // Replaces the base fixture's June date before the services are added. On this day the
        // Halloween reward can be claimed and the Christmas one cannot.
        os.set_date(2026, 10, 30);
        add(std::make_unique<TimedEvents>());
        expansions = add_scene<Expansions>(Expansions::kSceneName);
        dlcs = add_scene<Dlcs>(Dlcs::kSceneName);
        saves = add(std::make_unique<SaveState>());
        clock = add(std::make_unique<DayCycle>());
        mods = add_scene<GlobalModifiers>(GlobalModifiers::kSceneName);
        game = tree->set_current_scene(std::make_unique<Node>("Game"));
        game->add_child(std::make_unique<TestLevel>());
    }

    Node* game = nullptr;
    Expansions* expansions = nullptr;
    Dlcs* dlcs = nullptr;
    SaveState* saves = nullptr;
    DayCycle* clock = nullptr;
    GlobalModifiers* mods = nullptr;
};

TEST_F(ServicesSaveTest, ClaimsAndModifiersSurviveASlotRoundTrip) {
    clock->days_passed = 16;
    // Something must really be claimed here, or the empty claims at the end would prove nothing.
    ASSERT_FALSE(expansions->claim_pending_rewars().empty());
    ASSERT_FALSE(dlcs->claim_pending_rewars().empty());
    mods->add_modifier("qP4hJ");
    mods->add_modifier("luck");
    mods->free_travels_used = 1;

    // Has to exist before the snapshot, so that it catches what the snapshot logs.
    LogCapture log;
    const Value records = saves->get_nodes_snapshot();
    EXPECT_FALSE(log.contains("skipped")) << "every service is an instanced scene with a record";
    std::vector<std::string> files;
    for (const Value& r : records) files.push_back(r["filename"].get<std::string>());
    // Records follow the order in which the services were added, with the level last.
    EXPECT_EQ(files, (std::vector<std::string>{Expansions::kSceneName, Dlcs::kSceneName, GlobalModifiers::kSceneName,
                                               SaveState::kLevelScene}));
    ASSERT_TRUE(saves->save_state());

    // Back to the title: the per-game state is cleared.
    expansions->persist_reset();
    dlcs->persist_reset();
    mods->restart();

    saves->load_state();
    ASSERT_TRUE(saves->has_save_data);
    // The old level goes first, so that the new one can take its place under the same name.
    game->get_node("LevelGenerator")->free();
    saves->restore_level(game->add_child(std::make_unique<TestLevel>()));
    run(1.1);

    EXPECT_TRUE(expansions->is_claimed(Expansions::HALLOWEEN));
    EXPECT_FALSE(expansions->is_claimed(Expansions::CHRISTMAS));
    EXPECT_TRUE(dlcs->is_claimed(Dlcs::COWS));
    // The test never sets this amount or the luck itself; both follow from the modifiers, and the
    // restore must neither lose nor double them.
    EXPECT_EQ(mods->free_travels_amount, 1);
    EXPECT_EQ(mods->free_travels_used, 1);
    EXPECT_DOUBLE_EQ(mods->player_luck, 1.2);
    EXPECT_EQ(mods->modifiers, (std::vector<std::string>{"qP4hJ", "luck"}));
    // The date has not changed, so a claim lost in the slot would pay its reward a second time
    // here.
    EXPECT_TRUE(expansions->claim_pending_rewars().empty());
    EXPECT_TRUE(dlcs->claim_pending_rewars().empty());
}

}  // namespace
}  // namespace qm::test
