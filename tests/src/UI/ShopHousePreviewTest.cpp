/*
 * Looks up six houses in the item database and compares the cells plan_of marks as shown with a
 * ground plan drawn by hand as 25 characters.
 */
#include "UI/ShopHousePreview.h"

#include "../Objects/ProductionFixture.h"
#include "UI/ShopController.h"
#include "engine/gui/LabelControl.h"

namespace qm::test {

class ShopHousePreviewTest : public ProductionFixture {};

TEST_F(ShopHousePreviewTest, TheSixGroundPlansShowTheirSizeLessTheirOpenCells) {
    // Five rows of five from the top, "#" a shown cell.
    const struct {
        const char* id;
        const char* plan;
    } cases[] = {
        {"7eF2-", "###..###..###............"},
        {"Z5Q1-", "####.####.####..........."},
        {"kJto6", "####.####.####..##......."},
        {"nIFZF", "###############.........."},
        {"wJ76c", ".###.###############....."},
        {"M38OG", ".###.###############.###."},
    };
    ItemsDb* db = singleton<ItemsDb>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Value* house = db->get_house(c.id);
        // Stops the test here on an unknown id, because the record is dereferenced next.
        ASSERT_NE(house, nullptr);
        const auto plan = ShopHousePreview::plan_of(*house);
        std::string drawn;
        // Cells become characters so that a mismatch prints two plans that can be compared by eye.
        for (bool cell : plan) drawn += cell ? '#' : '.';
        EXPECT_EQ(drawn, c.plan);
    }
}

}  // namespace qm::test
