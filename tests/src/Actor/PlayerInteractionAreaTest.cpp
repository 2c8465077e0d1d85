/*
 * Sends clicks on backpack rows straight to the player's interaction area, then checks two
 * results: the trips begun by the scene switcher and the item uses the player reports. The fader
 * and the switcher decide whether a trip may begin, while a use is reported either way.
 */
#include "Actor/PlayerInteractionArea.h"

#include <gtest/gtest.h>

#include "../Utils/RecordingTripSystems.h"
#include "PlayerFixture.h"
#include "UI/Inventory.h"
#include "UI/ScreenFader.h"
#include "Utils/ItemIds.h"
#include "Utils/SceneSwitcher.h"

namespace qm::test {
namespace {

// A click on a backpack cell with no container linked: the basket of eggs opens the egg game.
class PlayerInteractionAreaTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        fader = add(std::make_unique<ScreenFader>());
        auto systems = std::make_unique<RecordingTripSystems>();
        systems->scenes = {SceneSwitcher::kRodEzeRoruzScene};
        // The pointer is taken before the move; the switcher owns the recorder afterwards, so it
        // must not outlive the switcher.
        trip = systems.get();
        switcher = add(std::make_unique<SceneSwitcher>(std::move(systems)));
        player->item_use.connect([this](const Value& item, Vector2) { used.push_back(item.value("id", "")); });
        player->get_inventory()->add_item(ItemIds::eggs_minigame, 1);
        player->get_inventory()->add_item("HgWvv", 3);
    }
    // An id that is not in the backpack clicks nothing and raises no failure, so items must be
    // added first.
    void click(const std::string& id) {
        for (const Value& row : player->get_inventory()->get_used_items()) {
            if (row.is_object() && row.value("id", "") == id) player->get_interaction()->_on_Inventory_cell_click(row);
        }
    }
    int trips() const { return trip->count("lock_player"); }

    ScreenFader* fader = nullptr;
    SceneSwitcher* switcher = nullptr;
    RecordingTripSystems* trip = nullptr;
    std::vector<std::string> used;
};

TEST_F(PlayerInteractionAreaTest, TheBasketStartsTheEggGameOnlyWhenNoTransitionOrTripIsUnderWayAndStays) {
    fader->fade_out();
    click(ItemIds::eggs_minigame);
    EXPECT_EQ(trips(), 0) << "not while the screen changes";
    EXPECT_EQ(used.size(), 1u) << "the use is still reported";
    run(fader->duration_fade_out + 0.2);
    fader->fade_in();
    run(fader->duration_fade_in + 0.2);
    // A fade still playing would block the later clicks and hide what they test.
    ASSERT_FALSE(fader->is_playing());

    click("HgWvv");
    EXPECT_EQ(trips(), 0) << "another item opens nothing";
    click(ItemIds::eggs_minigame);
    EXPECT_EQ(trips(), 1);
    EXPECT_TRUE(switcher->minigame);
    click(ItemIds::eggs_minigame);
    EXPECT_EQ(trips(), 1) << "one trip at a time";
    // Four clicks, three on the basket and one on the other item, give four uses but one trip.
    EXPECT_EQ(used.size(), 4u);
    EXPECT_EQ(player->get_inventory()->get_item_count(ItemIds::eggs_minigame), 1) << "the basket stays";
}

}  // namespace
}  // namespace qm::test
