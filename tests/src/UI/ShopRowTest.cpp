#include "UI/ShopRow.h"

#include "../Objects/ProductionFixture.h"
#include <cmath>

#include "engine/core/Timer.h"
#include "engine/gui/Gui.h"
#include "engine/input/InputRouter.h"

namespace qm::test {

class ShopRowTest : public ProductionFixture {
protected:
    void SetUp() override {
        Gui::get().reset();
        Gui::install();
        ProductionFixture::SetUp();
        row = level->add_child(std::make_unique<ShopRow>("O5P8T"));
        row->added.connect([this](const std::string&, int count) { added.push_back(count); });
    }
    void TearDown() override {
        Gui::get().reset();
        InputRouter::reset();
        ProductionFixture::TearDown();
    }
    ShopRow* row = nullptr;
    std::vector<int> added;
};

TEST_F(ShopRowTest, APressAddsOneOnlyAfterTheFocusDelay) {
    row->grab_focus();
    press("ui_accept");
    release("ui_accept");
    EXPECT_TRUE(added.empty());
    seconds(ShopRow::kFocusDelaySeconds + 0.05);
    press("ui_accept");
    release("ui_accept");
    EXPECT_EQ(added, std::vector<int>{1});
}

TEST_F(ShopRowTest, HoldingAddsTenAtHalfASecondThenEverShorterAndTheReleaseAddsNothing) {
    row->grab_focus();
    seconds(ShopRow::kFocusDelaySeconds + 0.05);
    press("ui_accept");
    // One second: ten at 0.5 s, ten more at 0.875 s.
    seconds(1.0 - 1.0 / 60.0);
    EXPECT_EQ(added, (std::vector<int>{10, 10}));
    release("ui_accept");
    EXPECT_EQ(added.size(), 2u);
    // The intervals shrink by a quarter while above 0.1 s, then the last one repeats.
    added.clear();
    press("ui_accept");
    seconds(3.0);
    release("ui_accept");
    EXPECT_NEAR(row->get_hold_interval(), 0.5 * 0.75 * 0.75 * 0.75 * 0.75 * 0.75, 1e-9);
    // 0.5 + 0.375 + 0.28125 + 0.2109 + 0.1582 = 1.525 s, then one every 0.1187 s up to 3 s
    // (each wait ends on a frame, so one fewer may fit).
    const double expected = 5.0 + std::floor((3.0 - 1.5254) / 0.11865);
    EXPECT_NEAR(static_cast<double>(added.size()), expected, 1.0);
    for (int count : added) EXPECT_EQ(count, ShopRow::kHoldAmount);
}

}  // namespace qm::test
