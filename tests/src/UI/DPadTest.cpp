/*
 * Touches the arrows of an on-screen pad through the real input path and reads back the direction.
 * Each case holds its arrows, checks the sum, then lets go and checks that the pad is back at
 * rest, so the cases can share one pad.
 */
#include "UI/DPad.h"

#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "engine/gui/TouchScreenButton.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventScreenTouch.h"

namespace qm::test {

class DPadTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Input::get().reset();
        pad = tree->set_current_scene(std::make_unique<Node2D>("Level"))->add_child(std::make_unique<DPad>());
        pad->set_position({200.0, 200.0});
    }
    void hold(int arrow, bool down) {
        // The arrow's number doubles as the touch index, so each held arrow has a finger of its
        // own. The point lies 3 units inside the button on both axes.
        Input::get().parse_input_event(InputEventScreenTouch(arrow, down, pad->get_button(arrow)->to_global({3.0, 3.0})));
        Input::get().flush_events(tree.get());
    }
    DPad* pad = nullptr;
};

TEST_F(DPadTest, TheDirectionIsTheSumOfTheArrowsHeld) {
    // Must follow the pad's own button numbering, since hold() passes these to get_button().
    enum { UP, UP_RIGHT, RIGHT, RIGHT_DOWN, DOWN, DOWN_LEFT, LEFT, LEFT_UP };
    // Directions add up without a limit: UP (0, -1) and UP_RIGHT (1, -1) give (1, -2).
    const struct {
        std::vector<int> held;
        Vector2 direction;
    } cases[] = {{{UP}, {0, -1}},         {{UP_RIGHT}, {1, -1}},      {{RIGHT_DOWN}, {1, 1}},   {{DOWN_LEFT}, {-1, 1}},
                 {{LEFT_UP}, {-1, -1}},   {{UP, RIGHT}, {1, -1}},     {{UP, DOWN}, {0, 0}},     {{LEFT, RIGHT}, {0, 0}},
                 {{UP, UP_RIGHT}, {1, -2}}, {{DOWN, LEFT}, {-1, 1}}};
    for (const auto& c : cases) {
        for (int arrow : c.held) hold(arrow, true);
        EXPECT_EQ(pad->get_direction(), c.direction) << c.held.size() << " " << c.held[0];
        // Opposite arrows cancel out, and the pad then counts as not touched though two fingers
        // are down.
        EXPECT_EQ(pad->is_touching, c.direction != Vector2()) << c.held[0];
        for (int arrow : c.held) hold(arrow, false);
        EXPECT_EQ(pad->get_direction(), Vector2());
        EXPECT_FALSE(pad->is_touching);
    }
}

}  // namespace qm::test
