/*
 * Runs the same item pick against five machines. A table row names a scene, an item it takes and
 * one it refuses, and wraps the typed controller behind functions on Node*, so the tests can loop
 * without knowing the type. Interacting with a machine's root opens the backpack in select mode
 * and connects the machine's pick; a click on a row then either starts the work and drops the
 * connection or is refused and leaves both as they were. The backpack is shared by all rounds of a
 * loop, so a round must use up or remove its items and free its machine before the next begins.
 */
#include <functional>

#include "Objects/BrickOvenController.h"
#include "Objects/CactusFruitMakerController.h"
#include "Objects/CheesePressController.h"
#include "Objects/FishDryingRackController.h"
#include "Objects/JuiceMakerController.h"
#include "ProductionFixture.h"
#include "Utils/ItemIds.h"

namespace qm::test {

namespace {

// One machine of the pick: its scene, an item it takes, one it refuses, and how to tell it
// is busy and what its pick holds.
struct Machine {
    const char* scene;
    const char* accepted;
    const char* refused;
    std::function<bool(Node*)> busy;
    // Hands out a reference into the controller, so it is valid only while that machine lives and
    // must be asked for again after a change of machine.
    std::function<const SelectModePick&(Node*)> pick;
};

// Builds a row for the controller type C. The caller must name C, because a lambda argument gives
// the compiler nothing to deduce it from. C has to be the type of the controller in the scene or a
// base of it, or the casts yield null.
template <typename C>
Machine machine(const char* scene, const char* accepted, const char* refused, std::function<bool(C*)> busy) {
    // `busy` is captured by copy, so the row stays usable after this call returns. The second
    // lambda spells out its reference return type; without it the lambda would return a copy, and
    // the caller would get a reference to a temporary.
    return {scene, accepted, refused, [busy](Node* n) { return busy(dynamic_cast<C*>(n)); },
            [](Node* n) -> const SelectModePick& { return dynamic_cast<C*>(n)->get_pick(); }};
}

// The order matters: OnlyTheMachineThatOpenedThePickHearsTheClick takes row 0 as the oven and row
// 1 as the press. The three timed machines go through their common base, since is_busy() and
// get_pick() are all the rows need.
std::vector<Machine> machines() {
    return {
        machine<BrickOvenController>(BrickOvenController::kSceneName, "e8waK", "Hy8Ni",
                                     [](BrickOvenController* c) { return c->is_cooking; }),
        machine<TimedMachineController>(CheesePressController::kSceneName, ItemIds::milk_id, "e8waK",
                                        [](TimedMachineController* c) { return c->is_busy(); }),
        machine<TimedMachineController>(JuiceMakerController::kSceneName, "HeoA6", "e8waK",
                                        [](TimedMachineController* c) { return c->is_busy(); }),
        machine<TimedMachineController>(CactusFruitMakerController::kSceneName, ItemIds::cactus_id, "HeoA6",
                                        [](TimedMachineController* c) { return c->is_busy(); }),
        machine<FishDryingRackController>(FishDryingRackController::kSceneName, "u6ylP", "HeoA6",
                                          [](FishDryingRackController* c) { return !c->drying_id.empty(); }),
    };
}

}  // namespace

class SelectModePickTest : public ProductionFixture {
protected:
    // Instantiates the scene, hands it to `items`, which owns it from then on, and returns the
    // first child whose name ends in "Controller", or null when there is none. The search goes by
    // name because the row does not reveal the controller's type.
    Node* place_machine(const Machine& m) {
        std::unique_ptr<GenericObject> made = SceneRegistry::instance_as<GenericObject>(m.scene);
        made->set_position({40.0, 8.0});
        GenericObject* root = items->add_child(std::move(made));
        for (Node* child : root->get_children()) {
            if (std::string(child->get_name()).ends_with("Controller")) return child;
        }
        return nullptr;
    }
    // The way back from place_machine(): the controller's parent is the object that carries the
    // interact signal and that has to be freed.
    static GenericObject* root_of(Node* controller) { return dynamic_cast<GenericObject*>(controller->get_parent()); }
};

TEST_F(SelectModePickTest, AnAcceptedItemGivesUpOneUnitHidesTheBackpackAndDropsTheHandlers) {
    for (const Machine& m : machines()) {
        SCOPED_TRACE(m.scene);
        Node* controller = place_machine(m);
        backpack->add_item(m.accepted, 3);
        interact(root_of(controller));
        EXPECT_TRUE(backpack->active);
        EXPECT_TRUE(backpack->select_mode);
        EXPECT_TRUE(m.pick(controller).is_connected());
        click(row(m.accepted));
        EXPECT_EQ(backpack->get_item_count(m.accepted), 2);
        EXPECT_FALSE(backpack->active);
        EXPECT_FALSE(m.pick(controller).is_connected());
        EXPECT_TRUE(m.busy(controller));
        // Busy: an interaction is refused and opens nothing.
        const int before = errors();
        seconds(0.5);
        root_of(controller)->interact.emit();
        EXPECT_EQ(errors(), before + 1);
        EXPECT_FALSE(backpack->active);
        // One of the three units went into the machine. The other two are taken out, so the next
        // machine meets a backpack without leftovers.
        backpack->remove_item(m.accepted, 2);
        root_of(controller)->free();
    }
}

TEST_F(SelectModePickTest, ARefusedItemPlaysTheErrorTakesNothingAndLeavesTheBackpackOpen) {
    for (const Machine& m : machines()) {
        SCOPED_TRACE(m.scene);
        Node* controller = place_machine(m);
        backpack->add_item(m.refused, 2);
        interact(root_of(controller));
        // Counted after the backpack has opened, so the difference below comes from the clicks
        // alone.
        const int before = errors();
        click(row(m.refused));
        EXPECT_EQ(errors(), before + 1);
        EXPECT_EQ(backpack->get_item_count(m.refused), 2);
        EXPECT_TRUE(backpack->active);
        EXPECT_TRUE(m.pick(controller).is_connected());
        EXPECT_FALSE(m.busy(controller));
        // An acceptable item held in no cell is refused too: nothing was given up.
        click(row(m.accepted));
        EXPECT_EQ(errors(), before + 2);
        EXPECT_FALSE(m.busy(controller));
        // After a refusal the pick is still waiting, so the backpack is closed by hand before the
        // machine it belongs to is freed.
        backpack->ui_hide();
        backpack->remove_item(m.refused, 2);
        root_of(controller)->free();
        seconds(0.5);
    }
}

// Hiding the backpack must disconnect the pick without starting work. The single unit proves that
// the first opening cost nothing: it is still there for the second, which uses it up.
TEST_F(SelectModePickTest, ClosingWithoutAPickLeavesTheMachineIdleAndTheNextInteractionOpensAFreshPick) {
    for (const Machine& m : machines()) {
        SCOPED_TRACE(m.scene);
        Node* controller = place_machine(m);
        backpack->add_item(m.accepted, 1);
        interact(root_of(controller));
        backpack->ui_hide();
        EXPECT_FALSE(m.pick(controller).is_connected());
        EXPECT_FALSE(m.busy(controller));
        seconds(0.5);
        interact(root_of(controller));
        EXPECT_TRUE(backpack->active);
        EXPECT_TRUE(m.pick(controller).is_connected());
        click(row(m.accepted));
        EXPECT_TRUE(m.busy(controller));
        EXPECT_EQ(backpack->get_item_count(m.accepted), 0);
        root_of(controller)->free();
        seconds(0.5);
    }
}

// Both machines stand in the tree while one of them is opened. The press must stay idle and
// unconnected, which shows that handlers are tied to the interaction and not to the mere presence
// of a machine.
TEST_F(SelectModePickTest, OnlyTheMachineThatOpenedThePickHearsTheClick) {
    const std::vector<Machine> all = machines();
    Node* oven = place_machine(all[0]);
    Node* press = place_machine(all[1]);
    backpack->add_item("e8waK", 1);
    interact(root_of(oven));
    click(row("e8waK"));
    EXPECT_TRUE(all[0].busy(oven));
    EXPECT_FALSE(all[1].busy(press));
    EXPECT_FALSE(all[1].pick(press).is_connected());
}

TEST_F(SelectModePickTest, ASecondClickOnABusyMachineIsRefusedAndKeepsTheFirstWork) {
    // The backpack refuses to hide within its close cool-down, so it stays open after the pick.
    auto* oven = place<BrickOvenController>(BrickOvenController::kSceneName);
    backpack->add_item(kPotato, 1);
    backpack->add_item(kSurpriseEgg, 1);
    // Nothing waits between this opening and the click, which keeps the pick inside the cool-down.
    root_of(oven)->interact.emit();
    click(row(kPotato));
    EXPECT_TRUE(oven->is_cooking);
    EXPECT_TRUE(backpack->active);
    const int before = errors();
    click(row(kSurpriseEgg));
    EXPECT_EQ(errors(), before + 1);
    // The refused click must change neither the dish in work nor the egg's count.
    EXPECT_EQ(oven->cooking_id, kPotato);
    EXPECT_EQ(backpack->get_item_count(kSurpriseEgg), 1);
}

}  // namespace qm::test
