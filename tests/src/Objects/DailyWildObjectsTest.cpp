// The wild objects as the day clock and the weather reach them: through the day end's table
// of groups and controllers, and through the weather's wind.
#include <gtest/gtest.h>

#include "Level/DailyParticipants.h"
#include "Level/DailyStep.h"
#include "Objects/BushController.h"
#include "Objects/StoneController.h"
#include "Objects/TreeController.h"
#include "WildObjectFixture.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

// The base SetUp runs before the scene registrations, and place looks the scenes up by name, so a
// kind not registered here cannot be placed by these tests.
class DailyWildObjectsTest : public WildObjectFixture {
protected:
    void SetUp() override {
        WildObjectFixture::SetUp();
        TreeController::register_scene();
        BushController::register_scene();
        StoneController::register_scenes();
    }
    // Every day-end row that names one of the groups, called the way the clock calls it.
    void day_end() {
        for (const DailyStepRow& row : daily_step::kDayEnd) {
            // The table also lists other kinds of call; just the Advance rows lead to
            // advance_cycle, so the rest are passed over.
            if (row.call != DailyCall::Advance) continue;
            tree->call_group(row.group, [&row](Node* member) {
                // An empty controller path means the group member is itself the participant;
                // otherwise the path is resolved from the member.
                Node* target = *row.controller ? member->get_node(row.controller) : member;
                // A missing node or one of another type casts to null and is skipped.
                if (auto* p = dynamic_cast<DailyParticipant*>(target)) p->advance_cycle();
            });
        }
    }
};

TEST_F(DailyWildObjectsTest, TheDayEndTableReachesTreesBushesAndStones) {
    auto* t = place<TreeController>(TreeController::kSceneName, {0, 0}, {{"tree_id", "aPteM"}});
    auto* b = place<BushController>(BushController::kSceneName, {1, 0}, {{"bush_id", "4oCj_"}});
    auto* s = place<StoneController>(StoneController::scene_name(5), {2, 0});
    frames(1);
    t->get_root()->player_swing_axe.emit();
    b->get_root()->player_swing_axe.emit();
    static_cast<GenericObject*>(s->get_parent())->player_swing_pickaxe.emit();
    // One stroke leaves 9, 4 and 5, and the night must bring back 10, 6 and 6, so the bush regains
    // two where the tree and the stone regain one.
    ASSERT_EQ(t->toughness, 9);
    ASSERT_EQ(b->toughness, 4);
    ASSERT_EQ(s->toughness, 5);
    day_end();
    EXPECT_EQ(t->toughness, 10);
    EXPECT_EQ(t->struck, 0);
    EXPECT_EQ(b->toughness, 6);
    EXPECT_EQ(s->toughness, 6);
    EXPECT_EQ(s->resources, 0);
    EXPECT_EQ(b->grow_progress, 1.0) << "the bush's berries, knocked off by the axe, count one night";
}

TEST_F(DailyWildObjectsTest, TheWeathersWindSwaysEveryTreeAndBushAndItsCalmStopsThem) {
    auto* t = place<TreeController>(TreeController::kSceneName, {0, 0}, {{"tree_id", "aPteM"}});
    auto* b = place<BushController>(BushController::kSceneName, {1, 0}, {{"bush_id", "4oCj_"}});
    frames(1);
    weather->start_wind(1.0);
    ASSERT_TRUE(t->is_swaying());
    ASSERT_TRUE(b->is_swaying());
    // The same wind of 1.0 scales a tree's sway to 100 and a bush's to 50.
    EXPECT_EQ(t->get_sway_sprite()->get_material()->get_shader_param("strengthScale"), 100.0);
    EXPECT_EQ(b->get_sway_sprite()->get_material()->get_shader_param("strengthScale"), 50.0);
    // The tree is already swaying here, so a weak start_wind has to stop a sway as well as decline
    // to begin one.
    weather->start_wind(0.05);
    EXPECT_FALSE(t->is_swaying()) << "a breath of wind is no wind";
    // Wind has to be blowing again first, or the stillness checked below could be left over from
    // the weak wind.
    weather->start_wind(2.0);
    weather->stop_wind();
    EXPECT_FALSE(t->is_swaying());
    EXPECT_FALSE(b->is_swaying());
}

}  // namespace
}  // namespace qm::test
