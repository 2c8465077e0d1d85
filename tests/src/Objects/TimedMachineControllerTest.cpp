/*
 * Runs the cheese press, the juice maker and the cactus fruit maker through the same tests from
 * one table. A machine is placed and fed one input through the backpack, which starts its timer
 * and animation; when the timer ends, the product drops. The tests loop over the kinds and clear
 * the items between rounds, since drops left from one machine would be counted for the next.
 */
#include "Objects/CactusFruitMakerController.h"
#include "Objects/CheesePressController.h"
#include "Objects/JuiceMakerController.h"
#include "ProductionFixture.h"
#include "Utils/ItemIds.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"

namespace qm::test {

namespace {

// What differs between the machines. The keys are the meta entries of a working machine, in the
// order the dictionary gives them; the first is the busy key that the bad-value test spoils.
struct Kind {
    const char* scene;
    const char* input;
    const char* product;
    double seconds;
    const char* animation;
    std::vector<std::string> keys;
};

std::vector<Kind> kinds() {
    return {
        {CheesePressController::kSceneName, ItemIds::milk_id, ItemIds::cheese_id, CheesePressController::kMakingSeconds, "making",
         {"making_id", "produce_id"}},
        {JuiceMakerController::kSceneName, "HeoA6", "tLP6L", JuiceMakerController::kJuicingSeconds, "juicing",
         {"juicing_id", "produce_id"}},
        {CactusFruitMakerController::kSceneName, ItemIds::cactus_id, ItemIds::cactus_fruit_id,
         CactusFruitMakerController::kMakingSeconds, "making", {"working"}},
    };
}

}  // namespace

class TimedMachineControllerTest : public ProductionFixture {
protected:
    // Interacting comes before the click, because the click on the input's row has to reach an
    // open machine. One piece of input is enough to start.
    TimedMachineController* working(const Kind& k) {
        auto* machine = place<TimedMachineController>(k.scene);
        backpack->add_item(k.input, 1);
        interact(root_of(machine));
        click(row(k.input));
        return machine;
    }
    void clear() {
        // Frees the machine along with its drops, so pointers from the finished round must not be
        // used again.
        for (Node* child : items->get_children()) child->free();
    }
};

TEST_F(TimedMachineControllerTest, EachMachineWorksForItsTimerAndDropsItsProduct) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.scene);
        TimedMachineController* machine = working(k);
        EXPECT_TRUE(machine->is_busy());
        EXPECT_EQ(machine->get_animation()->get_current_animation(), k.animation);
        std::vector<std::string> keys;
        for (auto it = root_of(machine)->get_meta_dictionary().begin(); it != root_of(machine)->get_meta_dictionary().end(); ++it) {
            keys.push_back(it.key());
        }
        // The whole list is compared, so an extra or missing meta key fails too.
        EXPECT_EQ(keys, k.keys);
        // Looks half a second before the end and then, 0.6 seconds later, a tenth past it, which
        // pins the drop to that window.
        seconds(k.seconds - 0.5);
        EXPECT_TRUE(drops().empty());
        seconds(0.6);
        EXPECT_EQ(drops(), (std::map<std::string, int>{{k.product, 1}}));
        EXPECT_FALSE(machine->is_busy());
        EXPECT_EQ(machine->get_animation()->get_assigned_animation(), TimedMachineController::kReset);
        clear();
    }
}

TEST_F(TimedMachineControllerTest, AfterAReloadABusyMachineStartsItsWorkOver) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.scene);
        TimedMachineController* machine = working(k);
        // Only two seconds are left when the machine is reloaded. If the remaining time were kept,
        // the product would drop well before the empty check further down.
        seconds(k.seconds - 2.0);
        TimedMachineController* back = reload(machine);
        EXPECT_TRUE(back->is_busy());
        EXPECT_EQ(back->get_animation()->get_current_animation(), k.animation);
        EXPECT_NEAR(back->get_timer()->get_time_left(), k.seconds, 1e-9);
        seconds(k.seconds - 0.5);
        EXPECT_TRUE(drops().empty());
        seconds(0.6);
        EXPECT_EQ(drops(), (std::map<std::string, int>{{k.product, 1}}));
        clear();
    }
}

TEST_F(TimedMachineControllerTest, AnIdleMachineStaysIdleAfterAReloadAndBadValuesReadAsIdle) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.scene);
        // A wrong kind of value in the busy key is missing.
        auto* machine = place<TimedMachineController>(k.scene, {40.0, 8.0}, {{k.keys.front(), 12.0}});
        EXPECT_FALSE(machine->is_busy());
        EXPECT_TRUE(machine->get_timer()->is_stopped());
        // The second reload goes through the machine's own saved record, not the spoiled value
        // handed to it above.
        TimedMachineController* back = reload(machine);
        EXPECT_FALSE(back->is_busy());
        clear();
    }
}

}  // namespace qm::test
