/*
 * Hangs a fish on a drying rack and walks it through mornings of chosen weather. Loading goes
 * through the backpack, and the rack notes both the raw fish and what it will become in the root's
 * metadata. Each simulated morning sets the weather flags first and then advances the racks in the
 * group, because the outcome depends on the weather at that moment.
 */
#include "Objects/FishDryingRackController.h"
#include "ProductionFixture.h"
#include "Utils/ItemIds.h"

namespace qm::test {

class FishDryingRackControllerTest : public ProductionFixture {
protected:
    void morning(Weather::WeatherTypes type) {
        // The flags are assigned afresh, so nothing carries over from the morning before. They can
        // overlap: RAIN_THUNDER sets both raining and thunderstorm, while CLEAR leaves the three
        // of them false.
        weather->raining = type == Weather::RAIN || type == Weather::HEAVY_RAIN || type == Weather::RAIN_THUNDER ||
                           type == Weather::HEAVY_RAIN_THUNDER;
        weather->thunderstorm = type == Weather::RAIN_THUNDER || type == Weather::HEAVY_RAIN_THUNDER;
        weather->fog = type == Weather::FOG;
        for (Node* member : tree->get_nodes_in_group(FishDryingRackController::kGroup)) {
            // Group members without a controller of this name and type are skipped.
            if (auto* rack = member->get_node_as<FishDryingRackController>("FishDryingRackController")) rack->advance_cycle();
        }
    }
};

TEST_F(FishDryingRackControllerTest, AFishLoadedOnARainyDayWaitsForTheFirstClearMorning) {
    auto* rack = place<FishDryingRackController>(FishDryingRackController::kSceneName);
    EXPECT_FALSE(rack->shows_loaded());
    backpack->add_item(kSardine, 1);
    interact(root_of(rack));
    click(row(kSardine));
    EXPECT_TRUE(rack->shows_loaded());
    // The produce is settled when the fish is hung, not when it dries.
    EXPECT_EQ(rack->produce_id, ItemIds::dried_fish_id);
    EXPECT_EQ(root_of(rack)->get_meta(FishDryingRackController::kDryingId), kSardine);
    // Five grey mornings in a row must not add up to a dried fish.
    for (Weather::WeatherTypes grey : {Weather::RAIN, Weather::HEAVY_RAIN, Weather::RAIN_THUNDER, Weather::HEAVY_RAIN_THUNDER,
                                       Weather::FOG}) {
        morning(grey);
        EXPECT_TRUE(drops().empty()) << grey;
        EXPECT_TRUE(rack->shows_loaded()) << grey;
    }
    // Reloaded on a grey day it still shows the fish.
    rack = reload(rack);
    EXPECT_TRUE(rack->shows_loaded());
    // The rack was reloaded while loaded, so this drop also shows that the fish came through the
    // reload.
    morning(Weather::CLEAR);
    EXPECT_EQ(drops(), (std::map<std::string, int>{{ItemIds::dried_fish_id, 1}}));
    EXPECT_FALSE(rack->shows_loaded());
    EXPECT_EQ(root_of(rack)->get_meta(FishDryingRackController::kProduceId), "");
    // The drops are a running total, so a count still at one means the emptied rack gave nothing
    // on a second clear morning.
    morning(Weather::CLEAR);
    EXPECT_EQ(drops(), (std::map<std::string, int>{{ItemIds::dried_fish_id, 1}}));
    EXPECT_FALSE(reload(rack)->shows_loaded());
}

TEST_F(FishDryingRackControllerTest, OnlyAFishIsHung) {
    const ItemsDb* db = singleton<ItemsDb>();
    EXPECT_TRUE(FishDryingRackController::is_acceptable(*db->by_id(kSardine)));
    EXPECT_FALSE(FishDryingRackController::is_acceptable(*db->by_id(kApple)));
    Value zero = *db->by_id(kSardine);
    // The value of the tier counts, not just its presence: the same sardine with tier 0 is
    // refused.
    zero["fish_tier"] = 0.0;
    EXPECT_FALSE(FishDryingRackController::is_acceptable(zero));
    // A value without any fields is refused too, so a failed lookup can be passed as an empty
    // Value.
    EXPECT_FALSE(FishDryingRackController::is_acceptable(Value()));
}

}  // namespace qm::test
