/*
 * Follows a tool action from the button to the world. A press opens an action for the tool in
 * hand, the animation's hit key sends the hit to the targeted cell and then to the object on it,
 * and the end key closes the action. Tests collect those signals in a HitLog and compare them with
 * the player's state, stamina and water. A parameterised table covers the choice made on a press:
 * interact, rotate, refill, swing or nothing. Most tests go through real input and frames; a few
 * call the player or its interaction area directly to reach one gate alone.
 */
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "Actor/PlayerImprovedAction.h"
#include "Actor/PlayerInteractionArea.h"
#include "Actor/PlayerStaminaController.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/StaticBody.h"

namespace qm::test {
namespace {

using PlayerActionTest = PlayerFixture;

// Every tool hit, written down in the order it arrives: the player's own signal with its cell,
// then the object's.
struct HitLog {
    // The slots below keep the address of this log, so it must not be copied or moved once it
    // watches something, and it has to live as long as hits can arrive.
    std::vector<std::string> events;
    void watch(Player* p) {
        p->hoe_ground.connect([this](Vector2 c) { events.push_back("hoe " + c.to_string()); });
        p->swing_axe.connect([this](Vector2 c) { events.push_back("axe " + c.to_string()); });
        p->swing_pickaxe.connect([this](Vector2 c) { events.push_back("pickaxe " + c.to_string()); });
        p->water_ground.connect([this](Vector2 c) { events.push_back("water " + c.to_string()); });
    }
    // The name is captured by value because callers pass a temporary string that is gone before
    // the first signal.
    void watch(GenericObject* o, const std::string& name) {
        o->player_hoe_ground.connect([this, name] { events.push_back(name + " hoed"); });
        o->player_swing_axe.connect([this, name] { events.push_back(name + " axed"); });
        o->player_water_ground.connect([this, name] { events.push_back(name + " watered"); });
        o->interact.connect([this, name] { events.push_back(name + " interact"); });
        o->rotate_object.connect([this, name] { events.push_back(name + " rotate"); });
    }
};

TEST_F(PlayerActionTest, AHitReachesTheCellFirstAndThenItsObjectAtTheHitKeyOnTheCellTargetedThen) {
    HitLog log;
    log.watch(player);
    // One object ahead of the player and one to its right, so the log shows which of the two cells
    // was hit.
    GenericObject* below = object_on({0, 1}, "below");
    GenericObject* right = object_on({1, 0}, "right");
    log.watch(below, "below");
    log.watch(right, "right");
    choose(ToolMenu::HOE);
    frame();
    EXPECT_EQ(utils->target_cell, Vector2(0, 1)) << "facing down, the cell ahead";
    press("ui_interact");
    release("ui_interact");
    EXPECT_EQ(state(), "Hoe");
    EXPECT_TRUE(player->in_action);
    frames(3);
    EXPECT_TRUE(log.events.empty()) << "nothing before the hit key";
    // Turned mid-swing: the hit goes where the target is when it lands.
    player->update_blend_position({1.0, 0.0});
    int frames_to_hit = 0;
    // The loop stops after the first frame that logs anything, so the cell's and the object's
    // entries must both arrive in that frame. The limit of 60 makes a missing hit fail the test
    // instead of hanging it.
    while (log.events.empty() && frames_to_hit < 60) {
        frame();
        ++frames_to_hit;
    }
    EXPECT_EQ(log.events, (std::vector<std::string>{"hoe (1, 0)", "right hoed"}));
    EXPECT_EQ(stats->get_stamina(), Player::kMaxStamina) << "a hit that changes nothing costs nothing";
    seconds(0.5);
    EXPECT_FALSE(player->in_action) << "the end key closes the action";
}

TEST_F(PlayerActionTest, ReceiversThatChangeSomethingChargeAndNoActionStartsWithoutStamina) {
    choose(ToolMenu::AXE);
    // A receiver that fells something charges the axe's cost.
    player->swing_axe.connect([this](Vector2) { utils->stamina_action.emit(GameUtils::AXE_STAMINA_COST); });
    press("ui_interact");
    release("ui_interact");
    // A swing lasts about 0.4 s, so by now the single swing has hit and ended. The cost came from
    // the receiver connected above; the swing itself charges nothing.
    seconds(0.6);
    EXPECT_DOUBLE_EQ(stats->get_stamina(), Player::kMaxStamina - GameUtils::AXE_STAMINA_COST);

    // This leaves the player with no stamina at all, so the next press must be turned down before
    // an action opens.
    stats->restore_stamina(0.0);
    press("ui_interact");
    release("ui_interact");
    EXPECT_FALSE(player->in_action);
    EXPECT_NE(state(), "Axe");
    EXPECT_FALSE(player->get_stamina_controller()->get_shake_timer()->is_stopped()) << "the ring shakes instead";
}

TEST_F(PlayerActionTest, HoldingTheButtonRepeatsAtEachAnimationsEndFollowingTheMovementInput) {
    HitLog log;
    log.watch(player);
    choose(ToolMenu::PICKAXE);
    press("ui_interact");
    seconds(1.0);
    // Held with a direction: the next swing faces it (the player does not walk while acting).
    Input::get().action_press("ui_right");
    // Taken while the button is held, so the distance checked at the end covers the whole second
    // with the direction pressed.
    const Vector2 before = player->get_position();
    seconds(1.0);
    Input::get().action_release("ui_right");
    release("ui_interact");
    // Lets the swing that was under way at the release finish before the events are counted. Two
    // seconds of holding at 0.4 s a swing give about five hits, so asking for four leaves one to
    // spare.
    seconds(1.0);
    ASSERT_GE(log.events.size(), 4u) << "one swing every 0.4 s while held";
    EXPECT_EQ(log.events.front(), "pickaxe (0, 1)");
    EXPECT_EQ(log.events.back(), "pickaxe (1, 0)");
    EXPECT_LT(player->get_position().distance_to(before), 1.0);
    const size_t after_release = log.events.size();
    seconds(1.0);
    EXPECT_EQ(log.events.size(), after_release) << "let go: no more swings";
}

TEST_F(PlayerActionTest, TheCanPoursSixAHitAndAnEmptyCanDoesNothingAtAll) {
    HitLog log;
    log.watch(player);
    choose(ToolMenu::WATERING_CAN);
    press("ui_interact");
    release("ui_interact");
    seconds(0.8);
    EXPECT_EQ(log.events, (std::vector<std::string>{"water (0, 1)"}));
    EXPECT_DOUBLE_EQ(tools->get_water_level(), ToolMenu::kMaxWater - Player::kWaterPerHit);

    // The first pour is still in the log; without clearing it the final check for no hits could
    // not hold.
    log.events.clear();
    tools->set_water_level(4.0);
    // 4 minus 6 would be -2, and the level has to stop at 0.
    tools->spend_water(6.0);
    EXPECT_EQ(tools->get_water_level(), 0.0) << "the can never holds less than nothing";
    press("ui_interact");
    release("ui_interact");
    EXPECT_EQ(state(), "Watering") << "the empty can is still tipped, to show it is empty";
    seconds(0.8);
    EXPECT_TRUE(log.events.empty());
}

// What one press of the interact button did.
std::string outcome(const HitLog& log, const Player* p, const std::string& state_before, const std::string& state_after) {
    if (!log.events.empty()) return log.events.front();
    if (p->shallow_action) return "refill";
    if (state_after != state_before) return "tool " + state_after;
    return "nothing";
}

// The defaults describe a plain object on the cell ahead, bare hands, a full can and no sea, and
// each row names only what differs. Rows use designated initialisers, which must follow the order
// of these fields, so keep that order when adding one.
struct DecisionCase {
    const char* name;
    bool object = true;
    bool interactable = false;
    bool by_hand_only = false;
    bool rotateable = false;
    // With the rod the target is two cells ahead: the object registered there stands within
    // the rod's reach of the player (0) or past it (1).
    int rod_reach = -1;
    const char* group = "";
    int tool = ToolMenu::kHand;
    double water = 100.0;
    bool ocean = false;
    const char* expected = "";
};

class InteractionDecision : public PlayerFixture, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(InteractionDecision, OnePressDoesWhatTheTableSays) {
    const DecisionCase& c = GetParam();
    HitLog log;
    tools->set_water_level(c.water);
    choose(c.tool);
    if (c.ocean) {
        // With 16 px cells, (8, 24) is the middle of the cell just below the player's own, the one
        // it faces at the start. The group is what marks the body as water to refill from.
        auto* sea = level->add_child(std::make_unique<StaticBody>("Sea"));
        sea->add_to_group("OceanSurface");
        sea->set_position({8.0, 24.0});
        sea->add_child(std::make_unique<CollisionShape>("Shape", Shape2D::rectangle({8.0, 8.0})));
    }
    if (c.object) {
        // Without a rod case the object is registered one cell ahead; with one it goes two cells
        // ahead, where the rod aims.
        GenericObject* o = object_on({0, c.rod_reach < 0 ? 1 : 2}, "obj");
        o->interactable = c.interactable;
        o->interactable_by_hand_only = c.by_hand_only;
        o->rotateable = c.rotateable;
        if (*c.group) o->add_to_group(c.group);
        // Where the object is registered and where it stands are separate here. It stays
        // registered two cells ahead, but at y 20 it stands close to the player, and at y 40 it
        // stands in the middle of its cell, out of reach.
        if (c.rod_reach >= 0) o->set_position({8.0, c.rod_reach == 0 ? 20.0 : 40.0});
        log.watch(o, "obj");
    }
    // The new object or sea needs a frame to be noticed before the press. The state is read only
    // after it, so that this frame cannot pass for a result of the press.
    frame();
    const std::string before = state();
    Input::get().action_press("ui_interact");
    frame();
    const std::string result = outcome(log, player, before, state());
    EXPECT_EQ(result, c.expected);
    // These rows start with the hoe in hand, so the tool found here can only come from the guess.
    if (std::string(c.group) == "Tree") {
        EXPECT_EQ(tools->active_tool, ToolMenu::AXE) << "the axe is guessed";
    }
    if (std::string(c.group) == "Stone") {
        EXPECT_EQ(tools->active_tool, ToolMenu::PICKAXE);
    }
}

// Neighbouring rows differ in one thing to show what wins. A near object is interacted with even
// when the rod is in hand, while a far one lets the rod cast. On the shore a can at 60 is refilled
// but at 61 the hoe swings, and the rod casts even with the can at 10. The row's name becomes part
// of the test's name, so it must be unique and made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Table, InteractionDecision,
    ::testing::Values(
        DecisionCase{.name = "InteractableByHand", .interactable = true, .expected = "obj interact"},
        DecisionCase{.name = "HandOnlyWithAxeSwings", .interactable = true, .by_hand_only = true,
                     .tool = ToolMenu::AXE, .expected = "tool Axe"},
        DecisionCase{.name = "HandOnlyBareHanded", .interactable = true, .by_hand_only = true, .expected = "obj interact"},
        DecisionCase{.name = "RodNearInteracts", .interactable = true, .rod_reach = 0, .tool = ToolMenu::FISHING_ROD,
                     .expected = "obj interact"},
        DecisionCase{.name = "RodFarCasts", .interactable = true, .rod_reach = 1, .tool = ToolMenu::FISHING_ROD,
                     .expected = "tool FishingThrowError"},
        DecisionCase{.name = "RotateBareHanded", .rotateable = true, .expected = "obj rotate"},
        DecisionCase{.name = "RotateableWithHoeHoes", .rotateable = true, .tool = ToolMenu::HOE, .expected = "tool Hoe"},
        DecisionCase{.name = "TreeGuessesTheAxe", .group = "Tree", .tool = ToolMenu::HOE, .expected = "tool Axe"},
        DecisionCase{.name = "StoneGuessesThePickaxe", .group = "Stone", .tool = ToolMenu::HOE,
                     .expected = "tool Pickaxe"},
        DecisionCase{.name = "BareHandsOnPlainObject", .expected = "nothing"},
        DecisionCase{.name = "NoObjectHoes", .object = false, .tool = ToolMenu::HOE, .expected = "tool Hoe"},
        DecisionCase{.name = "ShoreRefillsAt60", .object = false, .tool = ToolMenu::HOE, .water = 60.0, .ocean = true,
                     .expected = "refill"},
        DecisionCase{.name = "ShoreBareHandsRefill", .object = false, .water = 10.0, .ocean = true,
                     .expected = "refill"},
        DecisionCase{.name = "ShoreAt61Hoes", .object = false, .tool = ToolMenu::HOE, .water = 61.0, .ocean = true,
                     .expected = "tool Hoe"},
        DecisionCase{.name = "ShoreWithRodCasts", .object = false, .tool = ToolMenu::FISHING_ROD, .water = 10.0,
                     .ocean = true, .expected = "tool FishingThrowError"}),
    [](const ::testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerActionTest, ARefillFillsTheCanWithoutAHitAndAFullCanOrTheCooldownAskNothing) {
    HitLog log;
    log.watch(player);
    auto* area = player->get_interaction();
    int requests = 0;
    area->refill_water_requested.connect([&](Vector2) { ++requests; });
    // Called directly with the can still full from the start, so the level alone turns it down.
    area->refill_water({8.0, 24.0});
    EXPECT_EQ(requests, 0) << "the can is full";
    tools->set_water_level(30.0);
    area->refill_water({8.0, 24.0});
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(tools->get_water_level(), 100.0);
    EXPECT_TRUE(player->shallow_action);
    // The can is lowered again so that only the cooldown can refuse the second request.
    tools->set_water_level(30.0);
    area->refill_water({8.0, 24.0});
    EXPECT_EQ(requests, 1) << "within the cooldown";
    // A second is longer than a whole swing, so a hit started by the refill would have been logged
    // by now.
    seconds(1.0);
    EXPECT_TRUE(log.events.empty()) << "a refill never hits";
    EXPECT_FALSE(player->in_action);
}

TEST_F(PlayerActionTest, NoToolActionWhileAContainerIsLinkedOrAMenuIsOpen) {
    choose(ToolMenu::HOE);
    auto* chest = level->add_child(std::make_unique<Inventory>());
    player->get_interaction()->connect_inventory(chest);
    EXPECT_TRUE(player->is_backpack_open()) << "linking opens the backpack";
    // Calling the action directly skips the input handling, so the refusal has to come from the
    // action itself.
    player->perform_action();
    EXPECT_FALSE(player->in_action);
    // The inventory's close cooldown is waited out, with a little to spare, before the chest is
    // unlinked.
    seconds(Inventory::kCloseCooldownSeconds + 0.05);
    player->get_interaction()->disconnect_inventory();
    EXPECT_FALSE(player->is_backpack_open());
    utils->set_menu_active("Tool");
    player->perform_action();
    EXPECT_FALSE(player->in_action);
    utils->set_menu_active("");
    // The same call with the same tool now works, which shows that the open menu was what stopped
    // it before.
    player->perform_action();
    EXPECT_TRUE(player->in_action);
}

TEST_F(PlayerActionTest, AHitBeforeAnyCellIsTargetedReachesNothing) {
    HitLog log;
    log.watch(player);
    choose(ToolMenu::HOE);
    player->perform_action();
    // Infinite coordinates stand for no target. They are set after the action opens, and no frame
    // runs before the hit, so the target cannot be worked out anew. The next call stands in for
    // the animation's hit key.
    utils->target_cell = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    player->_action_mid("Hoe");
    EXPECT_TRUE(log.events.empty());
}

TEST_F(PlayerActionTest, ImprovedActionHeldRepeatsAndIsOffOnceLetGo) {
    HitLog log;
    log.watch(player);
    choose(ToolMenu::AXE);
    press("ui_improved_action");
    EXPECT_TRUE(player->is_in_improved_action());
    // One second has room for two full swings of 0.4 s, so two hits prove that holding the button
    // repeats the action.
    seconds(1.0);
    release("ui_improved_action");
    // The swing under way at the release runs to its end first; the improved action is checked to
    // be off only after that.
    seconds(0.6);
    EXPECT_FALSE(player->is_in_improved_action());
    EXPECT_GE(log.events.size(), 2u);
    for (const std::string& e : log.events) EXPECT_EQ(e, "axe (0, 1)") << "the axe is never widened";
}

}  // namespace
}  // namespace qm::test
