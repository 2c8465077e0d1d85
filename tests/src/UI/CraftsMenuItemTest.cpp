#include "UI/CraftsMenuItem.h"

#include "CraftingFixture.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureButton.h"

namespace qm::test {

class CraftsMenuItemTest : public CraftingFixture {
protected:
    void SetUp() override {
        CraftingFixture::SetUp();
        open();
        // This fence gives 2 a batch.
        row = focus("5TPS6");
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->quantity, 2);
    }
    int clicks() const { return cues.plays_of("ui/click.wav"); }
    // A press and release, then a pause past the click cue's rate limit.
    void tap(const std::string& action) {
        press(action);
        release(action);
        seconds(0.15);
    }
    CraftsMenuItem* row = nullptr;
};

TEST_F(CraftsMenuItemTest, TheMultiplierStopsAtOneAndTenAndEachStepClicks) {
    EXPECT_TRUE(row->get_left_arrow()->is_visible());
    EXPECT_TRUE(row->has_focus());
    EXPECT_TRUE(row->focused);
    EXPECT_EQ(row->get_badge_label()->get_text(), "2");
    // At 1, "ui_left" changes nothing and stays silent.
    int before = clicks();
    tap("ui_left");
    EXPECT_DOUBLE_EQ(row->get_multiplier(), 1.0);
    EXPECT_EQ(clicks(), before);
    for (int i = 0; i < 12; ++i) tap("ui_right");
    EXPECT_DOUBLE_EQ(row->get_multiplier(), 10.0);
    EXPECT_EQ(clicks(), before + 9);
    EXPECT_EQ(row->get_badge_label()->get_text(), "20");
    tap("ui_left");
    EXPECT_DOUBLE_EQ(row->get_multiplier(), 9.0);
    EXPECT_EQ(clicks(), before + 10);
}

TEST_F(CraftsMenuItemTest, HoldingAStepRepeatsAfterTheHoldTimeUntilLetGo) {
    press("ui_right");
    EXPECT_DOUBLE_EQ(row->get_multiplier(), 2.0);
    seconds(CraftsMenuItem::kHoldSeconds - 0.05);
    EXPECT_DOUBLE_EQ(row->get_multiplier(), 2.0);
    // The hold ends with a step, then every repeat adds one.
    seconds(0.05 + CraftsMenuItem::kRepeatSeconds * 3 + 0.01);
    EXPECT_DOUBLE_EQ(row->get_multiplier(), 6.0);
    release("ui_right");
    seconds(1.0);
    EXPECT_DOUBLE_EQ(row->get_multiplier(), 6.0);
    // The on-screen arrow: a focus cue and one step at once, repeating while held.
    const int focus_cues = cues.plays_of("ui/focus.wav");
    row->get_left_arrow()->button_down.emit();
    EXPECT_DOUBLE_EQ(row->get_multiplier(), 5.0);
    EXPECT_EQ(cues.plays_of("ui/focus.wav"), focus_cues + 1);
    row->get_left_arrow()->button_up.emit();
    seconds(1.0);
    EXPECT_DOUBLE_EQ(row->get_multiplier(), 5.0);
}

TEST_F(CraftsMenuItemTest, AcceptingSendsTheProductCountAndLosingFocusResetsSilently) {
    std::vector<std::pair<std::string, int>> accepted;
    row->accepted.connect([&accepted](const std::string& recipe, int count) { accepted.emplace_back(recipe, count); });
    row->set_multiplier(3);
    row->pressed.emit();
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0], std::make_pair(std::string("5TPS6"), 6));
    const int before = clicks();
    menu->get_rows().front()->focus();
    EXPECT_DOUBLE_EQ(row->get_multiplier(), 1.0);
    EXPECT_FALSE(row->get_left_arrow()->is_visible());
    EXPECT_EQ(clicks(), before);
    // Its delay restarts: once run out, a press no longer counts.
    seconds(CraftsMenuItem::kFocusDelaySeconds + 0.05);
    EXPECT_FALSE(row->delay_focused);
}

}  // namespace qm::test
