/*
 * Drives a ShopTotal view through the ShopController it was built on. The discount test writes the
 * story's price factor and refreshes the view by hand, while the row test changes the cart and
 * reads the rows the view then holds.
 */
#include "UI/ShopTotal.h"

#include "../Objects/ProductionFixture.h"
#include "UI/ShopController.h"
#include "UI/ShopTotalRow.h"
#include "engine/gui/LabelControl.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {

class ShopTotalTest : public ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        cart = level->add_child(std::make_unique<ShopController>());
        // The cart comes first because the view takes it in its constructor; the level owns both
        // nodes and the fixture only borrows them.
        view = level->add_child(std::make_unique<ShopTotal>(cart));
        view->set_size({600.0, 400.0});
        cart->load_shop(1, 100000);
    }
    ShopController* cart = nullptr;
    ShopTotal* view = nullptr;
};

TEST_F(ShopTotalTest, TheDiscountLineNamesTheDaysPercentage) {
    const struct {
        double factor;
        const char* percent;
    } cases[] = {{0.95, "5% "}, {0.9, "10% "}, {0.85, "15% "}, {0.8, "20% "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        story->current_day_prices_modifier = c.factor;
        // The percentage is what the factor takes off: 0.85 leaves 1 - 0.85 = 0.15, shown as "15%
        // ".
        EXPECT_EQ(ShopTotal::discount_text(c.factor), std::string(c.percent) + tr("SHIPPING_DISCOUNT"));
        view->refresh();
        EXPECT_TRUE(view->get_discount()->is_visible());
    }
    story->current_day_prices_modifier = 1.0;
    view->refresh();
    EXPECT_FALSE(view->get_discount()->is_visible());
}

TEST_F(ShopTotalTest, RowsFollowTheCartAndAnEmptiedRowPassesItsFocusOn) {
    view->refresh();
    EXPECT_TRUE(view->get_empty_notice()->is_visible());
    cart->add_item("O5P8T", 2);
    cart->add_item("HgWvv", 1);
    cart->add_item("etz9U", 1);
    ASSERT_EQ(view->get_rows().size(), 3u);
    EXPECT_FALSE(view->get_empty_notice()->is_visible());
    EXPECT_EQ(view->get_rows()[0]->get_count(), 2);
    // The first row emptied: the focus goes to the next.
    view->get_rows()[0]->grab_button_focus();
    // Both units go, so the count falls from 2 to 0 and the row is dropped.
    cart->remove_item("O5P8T", 2);
    frame();
    ASSERT_EQ(view->get_rows().size(), 2u);
    EXPECT_TRUE(view->get_rows()[0]->has_focus());
    EXPECT_EQ(view->get_rows()[0]->item_id, "HgWvv");
    // Another row emptied: the focus goes to the one before.
    view->get_rows()[1]->grab_button_focus();
    // etz9U moved up to index 1 and is now the last row, so no next row exists to take the focus.
    cart->remove_item("etz9U", 1);
    frame();
    ASSERT_EQ(view->get_rows().size(), 1u);
    EXPECT_TRUE(view->get_rows()[0]->has_focus());
}

}  // namespace qm::test
