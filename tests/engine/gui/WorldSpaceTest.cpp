#include "engine/gui/Button.h"
#include "engine/render/Camera2D.h"
#include "tests/engine/gui/DragCell.h"
#include "tests/engine/gui/GuiFixture.h"

namespace qm::test {
namespace {

class WorldSpace : public GuiFixture {};

TEST_F(WorldSpace, AControlInTheWorldIsHitThroughAZoomedCamera) {
    auto* camera = add(std::make_unique<Camera2D>());
    camera->set_position({200, 100});
    camera->set_zoom({0.5, 0.5});  // twice as large on the screen
    camera->make_current();
    auto* world = add(std::make_unique<Node2D>("World"));
    world->set_position({150, 80});
    auto* cell = ui(std::make_unique<Button>("Cell"), Rect2(10, 5, 20, 30), world);
    int presses = 0;
    cell->pressed.connect([&] { ++presses; });

    // The cell's world rectangle is (160, 85) to (180, 115); the camera shows (200, 100) at the
    // screen's centre (160, 90) at twice the size.
    const Vector2 inside_world{175, 110};
    const Vector2 inside_screen = (inside_world - Vector2{200, 100}) * 2.0 + Vector2{160, 90};
    EXPECT_EQ(camera->world_to_screen(inside_world), inside_screen);
    EXPECT_EQ(cell->get_screen_transform().xform(Vector2{15, 25}), inside_screen);
    click(inside_screen);
    EXPECT_EQ(presses, 1);
    // The same point taken as screen coordinates is the cell's world place, not its screen place.
    click(inside_world);
    EXPECT_EQ(presses, 1);
    // Just past the right edge on the screen: 180 in the world is 120 on the screen.
    click({120.5, inside_screen.y});
    EXPECT_EQ(presses, 1);
    click({119.5, inside_screen.y});
    EXPECT_EQ(presses, 2);
}

TEST_F(WorldSpace, ADragBetweenWorldCellsLandsThroughTheCamera) {
    auto* camera = add(std::make_unique<Camera2D>());
    camera->set_position({100, 100});
    camera->set_zoom({0.25, 0.25});  // four times as large
    camera->make_current();
    auto* backpack = add(std::make_unique<Node2D>("Backpack"));
    backpack->set_position({90, 95});
    auto* from = ui(std::make_unique<DragCell>("From"), Rect2(0, 0, 10, 10), backpack);
    auto* near = ui(std::make_unique<DragCell>("Near"), Rect2(10, 0, 10, 10), backpack);
    auto* far = ui(std::make_unique<DragCell>("Far"), Rect2(20, 0, 10, 10), backpack);
    // On the screen each cell is 40 pixels wide.
    press(center_of(from));
    move(center_of(from) + Vector2{Gui::kDragThreshold + 1, 0}, true);
    ASSERT_TRUE(Gui::get().is_dragging());
    const Vector2 into_far = far->get_screen_transform().xform({1, 5});
    EXPECT_EQ(near->get_screen_rect().end().x, into_far.x - 4);
    move(into_far, true);
    release(into_far);
    EXPECT_EQ(far->dropped, std::vector<std::string>{"From"});
    EXPECT_TRUE(near->dropped.empty());
}

TEST_F(WorldSpace, ScaledControlsAreHitAboutTheirPivot) {
    auto* b = ui(std::make_unique<Button>(), Rect2(100, 50, 40, 40));
    b->set_pivot_offset({20, 20});
    b->set_scale({0.5, 0.5});  // now (110, 60) to (130, 80)
    int presses = 0;
    b->pressed.connect([&] { ++presses; });
    click({105, 55});
    EXPECT_EQ(presses, 0);
    click({112, 62});
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace qm::test
