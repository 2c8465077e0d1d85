/*
 * Follows a production machine from input to produce, and through being destroyed, saved and
 * rebuilt. cooking() hands back an oven already at work; tests then move time with seconds() and
 * read the meter, animations, sounds and drops. The oven mirrors its state into meta keys on its
 * root object, and a rebuilt oven resumes from them. The rebuild tests take the record with
 * saved() before freeing the root, let the program clock run with away(), then call restore(). How
 * much cooking is credited depends on the clock stamp and the program run stored in that record.
 */
#include <algorithm>

#include "Objects/BrickOvenController.h"
#include "Objects/CactusFruitMakerController.h"
#include "Objects/CheesePressController.h"
#include "Objects/FishDryingRackController.h"
#include "Objects/JuiceMakerController.h"
#include "ProductionFixture.h"
#include "Utils/ItemIds.h"
#include "Utils/ProgramRun.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "engine/render/Sprite.h"

namespace qm::test {

class BrickOvenControllerTest : public ProductionFixture {
protected:
    // Starts the work the way a player does: the item goes into the backpack first, so that its
    // row is there to click once the oven is opened.
    BrickOvenController* cooking(const char* id = kPotato) {
        auto* oven = place<BrickOvenController>(BrickOvenController::kSceneName);
        backpack->add_item(id, 1);
        interact(root_of(oven));
        click(row(id));
        return oven;
    }
    // The frame shows whole thirds of the progress, from 0 to 3: 5.45 s of 15 is 0.36 and gives
    // frame 1, 10.45 s is 0.70 and gives frame 2.
    int meter(const BrickOvenController* oven) const { return oven->get_meter()->get_frame(); }
    double meter_alpha(const BrickOvenController* oven) const { return oven->get_meter()->get_modulate().a; }
};

TEST_F(BrickOvenControllerTest, TheMeterFillsOverFifteenSecondsAndTheDishDropsOnceReadyHasPlayed) {
    BrickOvenController* oven = cooking();
    EXPECT_TRUE(oven->is_cooking);
    EXPECT_EQ(oven->produce_id, kBakedPotato);
    EXPECT_EQ(cues.plays_of("world/machine_start.wav"), 1);
    EXPECT_EQ(meter(oven), 0);
    EXPECT_EQ(oven->get_animation()->get_current_animation(), "start_cooking");
    // The meter's fade and the start animation run side by side, so waiting for the longer one
    // finishes both.
    seconds(std::max(BrickOvenController::kMeterFadeSeconds, BrickOvenController::kStartSeconds) + 0.05);
    EXPECT_DOUBLE_EQ(meter_alpha(oven), 1.0);
    EXPECT_EQ(oven->get_animation()->get_current_animation(), "cooking");
    EXPECT_EQ(cues.plays_of("world/fire.wav"), 1);
    seconds(5.0);  // 5.45 s in
    EXPECT_EQ(meter(oven), 1);
    seconds(5.0);  // 10.45 s in
    EXPECT_EQ(meter(oven), 2);
    // Progress is written at intervals, not continuously, so the stored value may trail the
    // elapsed time; 0.03 allows 0.45 s of the 15.
    EXPECT_NEAR(root_of(oven)->get_meta(BrickOvenController::kProgress).get<double>(), 10.45 / 15.0, 0.03);
    // Reaches about 14.85 s, just short of the end; the next 0.3 s crosses it.
    seconds(4.4);
    EXPECT_TRUE(drops().empty());
    seconds(0.3);  // past 15 s
    EXPECT_EQ(meter(oven), 3);
    EXPECT_EQ(cues.plays_of("world/oven_bell.wav"), 1);
    EXPECT_EQ(cues.plays_of("world/machine_stop.wav"), 1);
    EXPECT_EQ(oven->get_meter_animation()->get_current_animation(), "ready");
    // The cooking time is over, but the dish waits until the ready animation has played out.
    EXPECT_TRUE(drops().empty());
    seconds(BrickOvenController::kReadySeconds);
    EXPECT_EQ(drops(), (std::map<std::string, int>{{kBakedPotato, 1}}));
    EXPECT_FALSE(oven->is_cooking);
    EXPECT_TRUE(oven->cooking_id.empty());
    // The root's copy must be cleared too, or a level saved now would bring the oven back still
    // cooking.
    EXPECT_EQ(root_of(oven)->get_meta(BrickOvenController::kIsCooking), false);
    seconds(BrickOvenController::kMeterFadeSeconds + 0.05);
    EXPECT_DOUBLE_EQ(meter_alpha(oven), 0.0);
    // The dish falls in front of the oven, within its spread.
    const Vector2 at = pickups().front()->get_global_position() - root_of(oven)->get_global_position();
    // The drop point varies by up to 4 to either side; the tiny extra margin only absorbs
    // rounding.
    EXPECT_GE(at.x, BrickOvenController::kDropAt.x - 4.0 - 1e-6);
    EXPECT_LE(at.x, BrickOvenController::kDropAt.x + 4.0 + 1e-6);
}

TEST_F(BrickOvenControllerTest, WhatItTakesAndWhatItMakes) {
    struct Case {
        const char* id;
        Value info;
        bool accepted;
        std::string produce;
    };
    const ItemsDb* db = singleton<ItemsDb>();
    Value dish = *db->by_id(kPotato);
    // A copy of the potato's info marked as a dish, so its id still has a recipe and only the mark
    // can cause the refusal.
    dish["dish"] = true;
    const std::vector<Case> cases{
        {kPotato, *db->by_id(kPotato), true, kBakedPotato},
        {kWheat, *db->by_id(kWheat), true, "SooMa"},
        {kSurpriseEgg, *db->by_id(kSurpriseEgg), true, BrickOvenController::kMysteryDish},
        {kBakedPotato, *db->by_id(kBakedPotato), false, ""},
        // A dish is refused even when a recipe exists for its id.
        {kPotato, dish, false, ""},
        {kStone, *db->by_id(kStone), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(BrickOvenController::is_acceptable(c.id, c.info), c.accepted);
        // The produce is asked for only where the oven would accept the item; refused rows leave
        // it empty.
        if (c.accepted) {
            EXPECT_EQ(BrickOvenController::produce_for(c.id), c.produce);
        }
    }
}

TEST_F(BrickOvenControllerTest, DestroyedMidWorkOnlyTheOvenGivesItsInputBack) {
    BrickOvenController* oven = cooking();
    seconds(3.0);
    root_of(oven)->force_destruct();
    EXPECT_EQ(drops(), (std::map<std::string, int>{{kPotato, 1}}));
    // Another second shows that the potato is not given back twice and that the interrupted work
    // yields no dish later.
    seconds(1.0);
    EXPECT_EQ(drops(), (std::map<std::string, int>{{kPotato, 1}}));

    struct Busy {
        const char* scene;
        const char* item;
    };
    for (const Busy& b : {Busy{CheesePressController::kSceneName, ItemIds::milk_id}, Busy{JuiceMakerController::kSceneName, kApple},
                          Busy{CactusFruitMakerController::kSceneName, ItemIds::cactus_id},
                          Busy{FishDryingRackController::kSceneName, kSardine}}) {
        SCOPED_TRACE(b.scene);
        std::unique_ptr<GenericObject> made = SceneRegistry::instance_as<GenericObject>(b.scene);
        made->set_position({60.0, 8.0});
        // Every machine stands on the same spot in turn, which works because each is destroyed
        // before the next round.
        GenericObject* root = items->add_child(std::move(made));
        backpack->add_item(b.item, 1);
        interact(root);
        click(row(b.item));
        // Proves that the machine really took the item; otherwise finding no refund below would
        // mean nothing.
        EXPECT_EQ(backpack->get_item_count(b.item), 0);
        seconds(1.0);
        // The oven's potato is still on the ground, so the check compares with this snapshot and
        // not with an empty map.
        const auto before = drops();
        root->force_destruct();
        seconds(1.0);
        EXPECT_EQ(drops(), before);
    }
}

TEST_F(BrickOvenControllerTest, EveryChangeWritesAllItsKeysStampedWithTheClockAndTheRun) {
    BrickOvenController* oven = cooking();
    const GenericObject* root = root_of(oven);
    for (const char* key : {BrickOvenController::kCookingId, BrickOvenController::kProduceId, BrickOvenController::kProgress,
                            BrickOvenController::kIsCooking, BrickOvenController::kCookingTime, BrickOvenController::kUpdatedTs,
                            BrickOvenController::kUpdatedRun}) {
        EXPECT_TRUE(root->has_meta(key)) << key;
    }
    EXPECT_EQ(root->get_meta(BrickOvenController::kUpdatedRun), ProgramRun::id());
    // The run's id has to stay below this limit.
    EXPECT_LT(ProgramRun::id(), ProgramRun::kLimit);
    EXPECT_EQ(root->get_meta(BrickOvenController::kCookingTime), BrickOvenController::kCookingSeconds);
    // Moves only the program clock. The stamp must match it after the next progress tick, which
    // shows that each tick stamps anew and does not keep the time of the start.
    clock.ticks += 1000;
    seconds(BrickOvenController::kProgressSeconds + 0.02);
    EXPECT_EQ(root->get_meta(BrickOvenController::kUpdatedTs).get<int64_t>(), static_cast<int64_t>(clock.ticks));
}

// --- a level rebuilt while the oven cooks ---

TEST_F(BrickOvenControllerTest, ATwentySecondTripFinishesTheCookingAtOnceOnReturn) {
    BrickOvenController* oven = cooking();
    seconds(2.0);
    // The record has to be taken while the object still exists; freeing it, unlike destroying it,
    // stands for the level going away and drops nothing.
    const Value record = saved(root_of(oven));
    root_of(oven)->free();
    away(20.0);
    BrickOvenController* back = restore<BrickOvenController>(record);
    // 2 s cooked and 20 s away make 22 of 15, and the progress is held at 1.
    EXPECT_DOUBLE_EQ(back->cooking_progress, 1.0);
    EXPECT_EQ(back->meter_frame(), 3);
    EXPECT_EQ(back->get_meter_animation()->get_current_animation(), "ready");
    // Even when the work finished during the absence, the dish comes only after the ready
    // animation, as it does at the oven.
    EXPECT_TRUE(drops().empty());
    seconds(BrickOvenController::kReadySeconds + 0.05);
    EXPECT_EQ(drops(), (std::map<std::string, int>{{kBakedPotato, 1}}));
    EXPECT_FALSE(back->is_cooking);
}

TEST_F(BrickOvenControllerTest, FiveSecondsAwayAddAThirdAndTheMeterKeepsItsFrame) {
    BrickOvenController* oven = cooking();
    seconds(1.0);
    // Counted before the rebuild, so that a start sound played again on return would show.
    const int before_starts = cues.plays_of("world/machine_start.wav");
    const double progress = oven->cooking_progress;
    const Value record = saved(root_of(oven));
    root_of(oven)->free();
    away(5.0);
    BrickOvenController* back = restore<BrickOvenController>(record);
    // The test's program clock moves only when the player is away.
    const double resumed = progress + 5.0 / 15.0;
    EXPECT_NEAR(back->cooking_progress, resumed, 1e-9);
    EXPECT_EQ(meter(back), 1);
    EXPECT_DOUBLE_EQ(meter_alpha(back), 1.0);
    // It goes on cooking with its fire, not starting over.
    EXPECT_EQ(back->get_animation()->get_current_animation(), "cooking");
    EXPECT_EQ(cues.plays_of("world/machine_start.wav"), before_starts);
    // The timer gets only what remains: at 0.4 progress that is 9 s.
    EXPECT_NEAR(back->get_cooking_timer()->get_time_left(), 15.0 * (1.0 - back->cooking_progress), 1e-9);
    // Its first tick measures against the whole cooking time: the progress stays put.
    seconds(BrickOvenController::kProgressSeconds + 0.02);
    EXPECT_EQ(meter(back), 1);
    // Measured against the remaining 9 s instead of the full 15, the first tick would throw the
    // progress back to nearly zero.
    EXPECT_GE(back->cooking_progress, resumed);
    EXPECT_GE(root_of(back)->get_meta(BrickOvenController::kProgress).get<double>(), resumed);
    // A second rebuild at once cooks nothing over again.
    BrickOvenController* again = reload(back);
    EXPECT_GE(again->cooking_progress, resumed);
}

TEST_F(BrickOvenControllerTest, ANewRunOfTheProgramCreditsNothing) {
    BrickOvenController* oven = cooking();
    seconds(3.0);
    const double progress = oven->cooking_progress;
    const Value record = saved(root_of(oven));
    root_of(oven)->free();
    // The next start's clock has run longer than the saving run had, in the menus.
    ProgramRun::begin_new_run();
    // Within one run 40 s would finish the dish. The run's id has changed, so the stamp cannot be
    // compared and the absence counts for nothing: about 3 / 15 = 0.2 stays, with 12 s to go.
    away(40.0);
    BrickOvenController* back = restore<BrickOvenController>(record);
    EXPECT_DOUBLE_EQ(back->cooking_progress, progress);
    EXPECT_TRUE(back->is_cooking);
    EXPECT_EQ(meter(back), 0);
    EXPECT_NEAR(back->get_cooking_timer()->get_time_left(), 15.0 * (1.0 - progress), 1e-9);
    // A record without the run, as older saves have, credits nothing either.
    Value older = saved(root_of(back));
    Value pairs = Value::array();
    // The meta is a list of key and value pairs; all are copied except the run's id.
    for (const Value& pair : older["meta"]) {
        if (pair[0] != BrickOvenController::kUpdatedRun) pairs.push_back(pair);
    }
    older["meta"] = pairs;
    root_of(back)->free();
    away(40.0);
    BrickOvenController* old = restore<BrickOvenController>(older);
    // The tolerance is far smaller than any credit for the 40 s, which would have ended the
    // cooking.
    EXPECT_NEAR(old->cooking_progress, progress, 0.02);
    EXPECT_TRUE(old->is_cooking);
}

TEST_F(BrickOvenControllerTest, BadSavedValuesAreHeldToWhatTheOvenCanUse) {
    struct Case {
        const char* what;
        // These three are loose values, so that a case can put a text where a number belongs, or a
        // number where a text does.
        Value progress;
        Value time;
        Value id;
        double expect_progress;
        double expect_time;
        bool finishes;
    };
    // Progress is held between 0 and 1, and one that is no number becomes 0. A time that is zero,
    // negative or a text falls back to the full 15 s.
    const std::vector<Case> cases{
        {"progress above one", 7.0, 15.0, kPotato, 1.0, 15.0, true},
        {"progress below zero", -3.0, 15.0, kPotato, 0.0, 15.0, false},
        {"progress not a number", "half", 15.0, kPotato, 0.0, 15.0, false},
        {"time zero", 0.5, 0.0, kPotato, 0.5, 15.0, false},
        {"time negative", 0.5, -4.0, kPotato, 0.5, 15.0, false},
        {"time a text", 0.5, "long", kPotato, 0.5, 15.0, false},
        {"id not a text", 0.5, 15.0, 42.0, 0.5, 15.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The keys are handed over with the placing, so the oven starts from them as it would from
        // a saved level.
        auto* oven = place<BrickOvenController>(BrickOvenController::kSceneName, {40.0, 8.0},
                                                {{BrickOvenController::kCookingId, c.id},
                                                 {BrickOvenController::kProduceId, kBakedPotato},
                                                 {BrickOvenController::kProgress, c.progress},
                                                 {BrickOvenController::kIsCooking, true},
                                                 {BrickOvenController::kCookingTime, c.time}});
        EXPECT_DOUBLE_EQ(oven->cooking_progress, c.expect_progress);
        EXPECT_DOUBLE_EQ(oven->cooking_time, c.expect_time);
        EXPECT_GE(oven->meter_frame(), 0);
        EXPECT_LE(oven->meter_frame(), 3);
        // Only a progress of 1 goes straight to the ready animation; the others still have cooking
        // to do.
        EXPECT_EQ(oven->get_meter_animation()->get_current_animation() == "ready", c.finishes);
        if (!c.id.is_string()) {
            EXPECT_TRUE(oven->cooking_id.empty());
            // Destroying a cooking oven normally returns its input, but without a usable id there
            // is nothing to return.
            root_of(oven)->force_destruct();
            seconds(0.5);
            EXPECT_EQ(drops().count(kPotato), 0u);
        } else {
            root_of(oven)->free();
        }
        // Takes items off the ground, so that the next round's count of drops starts from nothing.
        for (Node* child : items->get_children()) {
            if (dynamic_cast<PickableObject*>(child)) child->free();
        }
    }
}

}  // namespace qm::test
