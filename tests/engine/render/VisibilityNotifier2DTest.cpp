/*
 * Moves a camera or the notifier itself and checks what is_on_screen() answers and how often the
 * entered and exited signals fire. The fixture puts one notifier with a 16 by 16 rectangle at the
 * origin and counts its signals. The tests mostly change a position, step the tree with frame()
 * and then read the result; the last one also asks before any step has run.
 */
#include "engine/render/VisibilityNotifier2D.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Camera2D.h"

namespace qm::test {
namespace {

class VisibilityNotifier2DTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        ViewportStretch::main().set_output_size({kWidth, kHeight});
        notifier_ = add(std::make_unique<VisibilityNotifier2D>());
        notifier_->set_rect({-8.0, -8.0, 16.0, 16.0});
        notifier_->screen_exited.connect([this] { ++exits_; });
        notifier_->screen_entered.connect([this] { ++entries_; });
    }
    void frame() { tree_->step(1.0 / 60.0); }

    VisibilityNotifier2D* notifier_ = nullptr;
    int exits_ = 0;
    int entries_ = 0;
};

TEST_F(VisibilityNotifier2DTest, ReportsLeavingAndComingBackOnceEach) {
    auto* camera = add(std::make_unique<Camera2D>());
    camera->make_current();
    frame();
    EXPECT_TRUE(notifier_->is_on_screen());
    EXPECT_EQ(exits_, 0);

    // Half the view is 160 wide; the rectangle's near edge must pass it.
    camera->set_position({200.0, 0.0});
    frame();
    // A second step with nothing moved: a signal repeated on each frame off screen would raise
    // exits_ to 2.
    frame();
    EXPECT_FALSE(notifier_->is_on_screen());
    EXPECT_EQ(exits_, 1);
    EXPECT_EQ(entries_, 0);

    // A sliver of the rectangle in view counts as on screen.
    camera->set_position({167.0, 0.0});
    // The view now starts at 167 - 160 = 7 and the rectangle ends at 8, so one pixel overlaps.
    frame();
    EXPECT_TRUE(notifier_->is_on_screen());
    EXPECT_EQ(entries_, 1);
    EXPECT_EQ(exits_, 1);
}

TEST_F(VisibilityNotifier2DTest, FollowsTheNodesOwnTransformAndCountsAsSeenWithoutACamera) {
    frame();
    notifier_->set_position({5000.0, 5000.0});
    frame();
    EXPECT_TRUE(notifier_->is_on_screen()) << "no camera: nothing is hidden";

    auto* camera = add(std::make_unique<Camera2D>());
    camera->make_current();
    frame();
    EXPECT_FALSE(notifier_->is_on_screen());
    // Scaled up, the rectangle reaches back into view.
    notifier_->set_position({190.0, 0.0});
    frame();
    EXPECT_FALSE(notifier_->is_on_screen());
    // At four times the size the rectangle starts at 190 - 4 * 8 = 158, inside the view's edge at
    // 160; unscaled it starts at 182.
    notifier_->set_scale({4.0, 4.0});
    frame();
    EXPECT_TRUE(notifier_->is_on_screen());
}

TEST_F(VisibilityNotifier2DTest, ANotifierJustAddedAnswersAtOnceAndStillReportsItsFirstExit) {
    auto* camera = add(std::make_unique<Camera2D>());
    camera->make_current();
    frame();
    auto far = std::make_unique<VisibilityNotifier2D>("Far");
    far->set_position({5000.0, 0.0});
    int far_exits = 0;
    // Connected before the node joins the tree, so a signal sent on joining would be counted too.
    far->screen_exited.connect([&far_exits] { ++far_exits; });
    auto* added = add(std::move(far));
    EXPECT_FALSE(added->is_on_screen()) << "answered before its first frame";
    auto* near = add(std::make_unique<VisibilityNotifier2D>("Near"));
    EXPECT_TRUE(near->is_on_screen());
    // Those who listen from the start still hear it leave, once.
    frame();
    frame();
    EXPECT_EQ(far_exits, 1);
    EXPECT_FALSE(added->is_on_screen());
}

}  // namespace
}  // namespace qm::test
