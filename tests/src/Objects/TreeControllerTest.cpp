/*
 * Drives trees with axe swings, nights, wind and visitors behind the leaves, then checks the
 * controller's fields, the pickups and the sprites. tree_at() builds a tree through place(), the
 * root's player_swing_axe signal carries a hit to the controller, and frames() or seconds() lets
 * the clips run. Strike count, toughness and wood can be read straight after a hit, while fruit is
 * counted after a wait. Nights are played by calling advance_cycle() directly, with no frames in
 * between.
 */
#include "Objects/TreeController.h"

#include <gtest/gtest.h>

#include "Objects/BushController.h"
#include "Objects/GenericInteractionArea.h"
#include "Utils/ItemIds.h"
#include "WildObjectFixture.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

constexpr const char* kPearTree = "aPteM";  // pear, fruit back after 4 nights
// What the pear tree drops: three at a harvest, in a single go.
constexpr const char* kPear = "DIzJc";
// Long enough for any clip of a tree to end.
constexpr double kClipsOver = 2.0;

class TreeControllerTest : public WildObjectFixture {
protected:
    // The base set-up comes first because it clears the scene registry; scenes registered before
    // it would be lost.
    void SetUp() override {
        WildObjectFixture::SetUp();
        TreeController::register_scene();
        BushController::register_scene();
    }
    // The kind travels as the "tree_id" meta, which place() sets before the tree joins the level.
    TreeController* tree_at(const Vector2i& cell, const std::string& id = kPearTree) {
        return place<TreeController>(TreeController::kSceneName, cell, {{"tree_id", id}});
    }
};

// Plays one tree per row from the first hit to the fall. The row {3, 2, 4}, for example, expects
// the fruit gone at hit 2, the fall at hit 4, 8.0 stamina spent, 2 wood, 3 logs and 3 pears.
TEST_F(TreeControllerTest, HitsOverForagingLevelsGiveWoodFruitAndAFall) {
    const struct {
        int level;
        int harvest_hit;
        int felling_hit;
    } cases[] = {{0, 3, 10}, {1, 3, 10}, {2, 3, 5}, {3, 2, 4}, {4, 2, 3}, {5, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("foraging level " + std::to_string(c.level));
        // Rows share one cell and one set of counters, so pickups, experience and stamina start
        // afresh here, while the running total of felled trees is only noted as a base.
        clear_drops();
        set_foraging_level(c.level);
        const double exp_before = story->foraging_exp;
        const int felled_before = story->trees_destroyed();
        stamina = 0.0;
        TreeController* t = tree_at({2, 3});
        // Turns false once the root is freed, which a plain pointer could not show.
        WeakRef<Node> root(t->get_root());
        frames(1);
        int fruit_seen_at = 0;
        for (int hit = 1; hit <= c.felling_hit; ++hit) {
            ASSERT_FALSE(t->destroyed) << "felled before hit " << hit;
            t->get_root()->player_swing_axe.emit();
            // Keeps the first hit after which the fruit is gone; 0 would mean that it never came
            // off.
            if (fruit_seen_at == 0 && !t->harvestable_fruits) fruit_seen_at = hit;
            // The clips get half a second between swings. After the felling hit there is no wait,
            // so the tree still exists for the checks and the extra swing below.
            if (hit < c.felling_hit) seconds(0.5);
        }
        EXPECT_TRUE(t->destroyed);
        EXPECT_EQ(fruit_seen_at, c.harvest_hit);
        EXPECT_EQ(stamina, 2.0 * c.felling_hit);
        EXPECT_EQ(story->trees_destroyed(), felled_before + 1);
        // A hit on a felled tree changes nothing and costs nothing.
        t->get_root()->player_swing_axe.emit();
        EXPECT_EQ(stamina, 2.0 * c.felling_hit);
        // The fall ends in here and frees the tree, so t must not be used after this wait.
        seconds(kClipsOver);
        EXPECT_FALSE(root) << "freed at the end of its fall";
        EXPECT_EQ(sand->get_cell({2, 3}), 1);
        const std::map<std::string, int> got = drops();
        const int wood = c.harvest_hit;  // every hit up to the harvesting strike, none on the felling hit
        EXPECT_EQ(got.count(ItemIds::wood_id) ? got.at(ItemIds::wood_id) : 0, wood);
        EXPECT_EQ(got.count(ItemIds::wood_log_id) ? got.at(ItemIds::wood_log_id) : 0, 3);
        EXPECT_EQ(got.count(kPear) ? got.at(kPear) : 0, 3) << "the fruit lands even when the next swing fells";
        // At level 0 this is 0.33 * 3 + 0.5 + 9.0 = 10.49, at level 5 with its single wood 9.83.
        // The tolerance absorbs the rounding of the summed fractions.
        EXPECT_NEAR(story->foraging_exp - exp_before, 0.33 * wood + 0.5 + 9.0, 1e-9);
    }
}

// Shows that growth is counted from the last harvesting strike, even one that found no fruit,
// while strike count, toughness and the day's wood are renewed each night.
TEST_F(TreeControllerTest, FruitComesBackAfterItsNightsAndTheDayCountersResetEachNight) {
    TreeController* t = tree_at({0, 0});
    frames(1);
    // No level was set, so each hit takes 1 off a toughness of 10, and the third one is the
    // harvesting strike.
    for (int hit = 0; hit < 3; ++hit) t->get_root()->player_swing_axe.emit();
    ASSERT_FALSE(t->harvestable_fruits);
    EXPECT_FALSE(t->harvestable_wood);
    EXPECT_EQ(t->toughness, 7);
    seconds(kClipsOver);
    EXPECT_EQ(drops()[kPear], 3);

    // One night short of the four this kind needs, so the fruit must still be missing.
    for (int night = 1; night <= 3; ++night) {
        t->advance_cycle();
        EXPECT_FALSE(t->harvestable_fruits) << "night " << night;
        EXPECT_EQ(t->struck, 0);
        EXPECT_TRUE(t->harvestable_wood);
        EXPECT_EQ(t->toughness, 10);
    }
    // A hit-out day with no fruit: wood up to the harvesting strike, which sets the count back.
    clear_drops();
    for (int hit = 0; hit < 3; ++hit) t->get_root()->player_swing_axe.emit();
    EXPECT_EQ(drops()[ItemIds::wood_id], 3);
    EXPECT_EQ(t->grow_progress, 0.0);
    // Had the three earlier nights still counted, the fruit would have been back after the first
    // of these.
    for (int night = 1; night <= 4; ++night) t->advance_cycle();
    EXPECT_TRUE(t->harvestable_fruits) << "four nights after the last harvesting strike";
    EXPECT_EQ(t->get_animation_player()->get_current_animation(), "grown");
    seconds(kClipsOver);
    // The ripe frame is reached by the "grown" clip, so it is checked after the clip has had time
    // to end.
    EXPECT_EQ(t->get_sway_sprite()->get_frame(), TreeController::kRipeFrame);
    EXPECT_EQ(t->get_root()->get_meta("tree_harvestable_fruits").get<bool>(), true);
}

TEST_F(TreeControllerTest, AReloadKeepsTheStrikeCountAndTheDaysWoodButNotTheToughness) {
    TreeController* t = tree_at({1, 1});
    frames(1);
    for (int hit = 0; hit < 5; ++hit) t->get_root()->player_swing_axe.emit();
    ASSERT_EQ(t->toughness, 5);
    const Value record = t->get_root()->persist_save();

    std::unique_ptr<GenericObject> again = SceneRegistry::instance_as<GenericObject>(TreeController::kSceneName);
    // Loaded before the object joins the level. No "tree_id" meta is set by hand, so the kind
    // checked below can only come from the record.
    again->persist_load(record);
    GenericObject* root = level->add_child(std::move(again));
    auto* back = root->get_node_as<TreeController>("TreeController");
    EXPECT_EQ(back->tree_id, kPearTree);
    EXPECT_EQ(back->struck, 1) << "five hits: once round the strike cycle and one more";
    EXPECT_FALSE(back->harvestable_wood);
    EXPECT_FALSE(back->harvestable_fruits);
    EXPECT_EQ(back->grow_progress, 0.0);
    // The first tree was down to 5 when it was saved; the reloaded one starts at full toughness.
    EXPECT_EQ(back->toughness, 10);
}

TEST_F(TreeControllerTest, TodaysLevelGainCountsFromTheNextMorningOnly) {
    set_foraging_level(0);
    // Written straight to the field, without the capture that set_foraging_level() makes. If it
    // counted already, one hit would take off far more than 1, as level 5 fells a tree in two.
    story->foraging_exp = exp_for(5);  // earned today, not yet captured at a wake-up
    TreeController* t = tree_at({0, 0});
    frames(1);
    t->get_root()->player_swing_axe.emit();
    EXPECT_EQ(t->toughness, 9);
}

// An id without a known kind must not break the nightly cycle: growth stays at 0 even with an
// advance of 50, yet the strike count and the day's wood are still renewed.
TEST_F(TreeControllerTest, ATreeOfNoKnownKindBearsNothingAndOnlyResetsItsDay) {
    TreeController* t = tree_at({0, 0}, "nokind");
    frames(1);
    t->harvest();
    seconds(kClipsOver);
    EXPECT_TRUE(drops().empty());
    t->struck = 2;
    t->advance_cycle(50.0);
    EXPECT_EQ(t->grow_progress, 0.0);
    EXPECT_FALSE(t->harvestable_fruits);
    EXPECT_EQ(t->struck, 0);
    EXPECT_TRUE(t->harvestable_wood);
}

TEST_F(TreeControllerTest, TheAppleTreeMovesItsFruitMarkersAndFruitSheetsShowOnlyWhileRipe) {
    TreeController* apple = tree_at({0, 0}, TreeController::kAppleTreeId);
    frames(1);
    EXPECT_EQ(apple->get_fruit_marker(0)->get_position(), Vector2(-20.0, 0.0));
    EXPECT_EQ(apple->get_fruit_marker(2)->get_position(), Vector2(16.0, 4.0));
    ASSERT_NE(apple->get_sway_sprite()->get_texture(), nullptr) << "the leaf sheets are painted by the build";
    EXPECT_NE(apple->get_sway_sprite()->get_texture()->get_path().find("leaves_apple"), std::string::npos);
    // Called directly, without swings, so no wood falls and the three pickups below are all fruit.
    apple->harvest();
    seconds(kClipsOver);
    EXPECT_NE(apple->get_sway_sprite()->get_texture()->get_path().find("leaves_plain"), std::string::npos);
    const std::vector<const PickableObject*> fruit = pickups();
    ASSERT_EQ(fruit.size(), 3u);
    // The first fruit lands at its marker's offset from the root, so moving a marker moves the
    // pickup too.
    EXPECT_EQ(fruit[0]->get_global_position(), apple->get_root()->get_global_position() + Vector2(-20.0, 0.0));
}

TEST_F(TreeControllerTest, LeavesTurnSeeThroughWhileSomeoneIsBehindThem) {
    TreeController* t = tree_at({0, 0});
    seconds(0.5);
    auto* area = t->get_root()->get_node_as<GenericInteractionArea>("LeavesArea");
    ASSERT_NE(area, nullptr);
    area->player_entered.emit();
    // Three frames, short enough to catch the fade between solid and see-through; the next wait
    // brings it to its end.
    seconds(0.05);
    const double midway = t->get_sway_sprite()->get_modulate().a;
    EXPECT_LT(midway, 1.0);
    EXPECT_GT(midway, TreeController::kSeeThroughAlpha);
    seconds(0.2);
    EXPECT_NEAR(t->get_sway_sprite()->get_modulate().a, TreeController::kSeeThroughAlpha, 1e-9);
    EXPECT_EQ(t->get_root()->get_sprite()->get_modulate().a, 1.0) << "the trunk stays solid";
    area->player_exited.emit();
    seconds(0.2);
    EXPECT_NEAR(t->get_sway_sprite()->get_modulate().a, 1.0, 1e-9);
}

TEST_F(TreeControllerTest, WindSwaysTreesAndBushesAtTheirOwnStrength) {
    TreeController* t = tree_at({0, 0});
    auto* b = place<BushController>(BushController::kSceneName, {1, 0}, {{"bush_id", "4oCj_"}});
    frames(1);
    EXPECT_FALSE(t->is_swaying()) << "no wind when they grew";
    const struct {
        double strength;
        bool sways;
        double tree_scale;
        double bush_scale;
    } cases[] = {{1.0, true, 100.0, 50.0}, {3.0, true, 300.0, 150.0}, {0.05, false, 0.0, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strength);
        t->start_wind(c.strength);
        b->start_wind(c.strength);
        ASSERT_EQ(t->is_swaying(), c.sways);
        ASSERT_EQ(b->is_swaying(), c.sways);
        if (!c.sways) continue;
        const ShaderMaterial& tm = *t->get_sway_sprite()->get_material();
        const ShaderMaterial& bm = *b->get_sway_sprite()->get_material();
        EXPECT_EQ(tm.get_shader(), SwayShaders::kWindSway);
        EXPECT_EQ(tm.get_shader_param("strengthScale"), c.tree_scale);
        EXPECT_EQ(bm.get_shader_param("strengthScale"), c.bush_scale);
        EXPECT_EQ(tm.get_shader_param("heightOffset"), 0.8);
        EXPECT_EQ(bm.get_shader_param("heightOffset"), 0.6);
        EXPECT_EQ(tm.get_shader_param("distortion"), 1.0);
        // The default of -1.0 makes a missing parameter fail here instead of passing as 0.
        EXPECT_GE(tm.get_shader_param("offset", -1.0), 0.0);
        EXPECT_LE(tm.get_shader_param("offset"), 100.0);
    }
    // The last row left the tree still, so it is set swaying again to give stop_wind() something
    // to stop.
    t->start_wind(2.0);
    t->stop_wind();
    EXPECT_FALSE(t->is_swaying());

    // A tree grown on a windy day sways from the start; felling stops it.
    weather->wind_strength = 1.5;
    TreeController* windy = tree_at({3, 0});
    frames(1);
    ASSERT_TRUE(windy->is_swaying());
    EXPECT_EQ(windy->get_sway_sprite()->get_material()->get_shader_param("strengthScale"), 150.0);
    windy->destroy();
    EXPECT_FALSE(windy->is_swaying());
}

}  // namespace
}  // namespace qm::test
