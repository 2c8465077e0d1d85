/*
 * Puts items on show in a display case by clicking backpack rows, and checks that the case holds
 * just an item id and an icon, not the item. The id goes into the root object's metadata, from
 * which a reloaded or freshly placed case takes it back. The icon depends on the items database
 * knowing that id, while the id itself is kept either way.
 */
#include "Objects/DisplayCaseController.h"
#include "Objects/MailBoxController.h"
#include "ProductionFixture.h"
#include "engine/render/Sprite.h"

namespace qm::test {

class DisplayCaseControllerTest : public ProductionFixture {
protected:
    int frame_of(const std::string& id) const {
        // The lookup is dereferenced unchecked, so the id must have a record; the frame is stored
        // as a double and cast for comparison with the icon's frame.
        return static_cast<int>((*singleton<ItemsDb>()->by_id(id))["frame"].get<double>());
    }
};

TEST_F(DisplayCaseControllerTest, EachClickReplacesTheShownItemAndTakesNothing) {
    auto* display = place<DisplayCaseController>(DisplayCaseController::kSceneName);
    EXPECT_FALSE(display->get_icon()->is_visible());
    backpack->add_item(kSardine, 2);
    backpack->add_item(kApple, 1);
    interact(root_of(display));
    click(row(kSardine));
    EXPECT_EQ(display->display_item_id, kSardine);
    EXPECT_TRUE(display->get_icon()->is_visible());
    EXPECT_EQ(display->get_icon()->get_frame(), frame_of(kSardine));
    // The backpack stays open after a pick, which is why the next click needs no second interact.
    EXPECT_TRUE(backpack->active);
    click(row(kApple));
    EXPECT_EQ(display->display_item_id, kApple);
    EXPECT_EQ(display->get_icon()->get_frame(), frame_of(kApple));
    // Both counts are as they were added, 2 and 1, after each item had its turn on show.
    EXPECT_EQ(backpack->get_item_count(kSardine), 2);
    EXPECT_EQ(backpack->get_item_count(kApple), 1);
    EXPECT_EQ(root_of(display)->get_meta(DisplayCaseController::kDisplayItemId), kApple);
    backpack->ui_hide();
    // Closing the backpack ends the pick, so the case no longer listens for clicked rows.
    EXPECT_FALSE(display->get_pick().is_connected());
}

TEST_F(DisplayCaseControllerTest, ItKeepsTheIconOnceTheItemIsSoldAndComesBackWithIt) {
    auto* display = place<DisplayCaseController>(DisplayCaseController::kSceneName);
    auto* mailbox = place<MailBoxController>(MailBoxController::kSceneName, {24.0, 8.0});
    backpack->add_item(kSardine, 1);
    interact(root_of(display));
    click(row(kSardine));
    backpack->ui_hide();
    // The one sardine leaves through the mailbox, so from here the case shows something the player
    // no longer owns.
    backpack->transfer_item(kSardine, mailbox->get_inventory());
    mailbox->sell_contents();
    EXPECT_EQ(backpack->get_item_count(kSardine), 0);
    EXPECT_TRUE(display->get_icon()->is_visible());
    // Checks after a reload go through the returned controller, not the old pointer.
    DisplayCaseController* back = reload(display);
    EXPECT_EQ(back->display_item_id, kSardine);
    EXPECT_TRUE(back->get_icon()->is_visible());
    EXPECT_EQ(back->get_icon()->get_frame(), frame_of(kSardine));
}

TEST_F(DisplayCaseControllerTest, AnIdWithoutARecordShowsNoIconButIsKept) {
    auto* display = place<DisplayCaseController>(DisplayCaseController::kSceneName, {40.0, 8.0},
                                                 {{DisplayCaseController::kDisplayItemId, "gone0"}});
    EXPECT_EQ(display->display_item_id, "gone0");
    EXPECT_FALSE(display->get_icon()->is_visible());
    EXPECT_EQ(reload(display)->display_item_id, "gone0");
    // A number is not accepted as an id: 12.0 leaves the id empty, unlike the unknown text above,
    // which is kept.
    auto* odd = place<DisplayCaseController>(DisplayCaseController::kSceneName, {60.0, 8.0},
                                             {{DisplayCaseController::kDisplayItemId, 12.0}});
    EXPECT_TRUE(odd->display_item_id.empty());
    EXPECT_FALSE(odd->get_icon()->is_visible());
}

}  // namespace qm::test
