/*
 * Feeds hand-built SDL finger, mouse and quit events through an InputServer and checks what
 * reaches the scene tree and the global Input state. Each test passes a batch to deliver(), which
 * hands the events to the server in order and then begins one frame. A Recorder node under the
 * root keeps a copy of what its _input receives, and the tests pick those copies out by type. The
 * recording grows over successive deliver() calls until a test clears it.
 */
#include <SDL.h>

#include "InputTestFixture.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputEventScreenDrag.h"
#include "engine/input/InputEventScreenTouch.h"
#include "engine/input/InputServer.h"

using namespace qm;

namespace {

// Finger coordinates are fractions of the touch area, from 0 to 1, not pixels; the pixel positions
// expected in the tests come from scaling them.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The button state is derived from the event type so the two cannot disagree. The default which of
// 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL made up from a touch.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Events are cloned because _input only gets a reference, while the tests read them after delivery
// has finished.
struct Recorder : Node {
    std::vector<std::unique_ptr<InputEvent>> events;
    void _input(InputEvent& e) override { events.push_back(e.clone()); }
    template <typename T>
    std::vector<const T*> of(InputEventType type) const {
        // The cast is unchecked, so T must be the class that belongs to the given type. The
        // pointers still belong to events and dangle once that vector is cleared.
        std::vector<const T*> out;
        for (const auto& e : events) {
            if (e->get_type() == type) out.push_back(static_cast<const T*>(e.get()));
        }
        return out;
    }
};

}  // namespace

class InputTouchTest : public InputTest {
protected:
    void SetUp() override {
        // The base clean-up has to come first, so the recorder joins a tree whose input singletons
        // are already reset. The tree owns the recorder; the member is a plain pointer to it.
        InputTest::SetUp();
        recorder = tree.get_root()->add_child(std::make_unique<Recorder>());
    }
    void deliver(const std::vector<SDL_Event>& events) {
        for (const auto& e : events) server.handle_event(e, tree);
        // One begin_frame follows the whole batch, so a press and a release passed together fall
        // in the same frame. A test that needs to see them in separate frames must call deliver()
        // twice.
        server.begin_frame(tree);
    }
    InputServer server{true};
    Recorder* recorder = nullptr;
};

TEST_F(InputTouchTest, TapMovesThePointerAndSyntheticMouseEventsAreDropped) {
    // Without a window a touch maps over the 1280x720 area.
    deliver({finger(SDL_FINGERDOWN, 11, 0.5f, 0.25f), mouse_button(SDL_MOUSEBUTTONDOWN, 3, 3, SDL_TOUCH_MOUSEID),
             finger(SDL_FINGERUP, 11, 0.5f, 0.25f), mouse_button(SDL_MOUSEBUTTONUP, 3, 3, SDL_TOUCH_MOUSEID)});
    const auto touches = recorder->of<InputEventScreenTouch>(InputEventType::ScreenTouch);
    // Two touches, not four events: the pair carrying SDL_TOUCH_MOUSEID repeats the same tap and
    // must vanish.
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_TRUE(touches[0]->is_pressed());
    EXPECT_FALSE(touches[1]->is_pressed());
    // 0.5 * 1280 = 640 and 0.25 * 720 = 180. Had the synthetic button events got through, the
    // pointer checked below could have ended at (3, 3).
    EXPECT_EQ(touches[0]->get_position(), Vector2(640, 180));
    EXPECT_TRUE(recorder->of<InputEventMouseButton>(InputEventType::MouseButton).empty());
    EXPECT_EQ(Input::get().get_mouse_position(), Vector2(640, 180));
}

TEST_F(InputTouchTest, FingersGetIndicesFromZeroAndDragsFollowThem) {
    // The renderer's letterboxing: window pixels halved into the base area.
    Input::get().set_window_to_base([](Vector2 p) { return p * 0.5; });
    // Finger 500 takes index 0 and finger 42 index 1. Lifting 500 frees index 0, which 77 then
    // takes, while 42 keeps index 1 for its drag. SDL's own ids never show up as indices.
    deliver({finger(SDL_FINGERDOWN, 500, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 42, 0.9f, 0.9f),
             finger(SDL_FINGERUP, 500, 0.1f, 0.1f), finger(SDL_FINGERMOTION, 42, 1.0f, 0.9f),
             finger(SDL_FINGERDOWN, 77, 0.2f, 0.2f)});
    const auto touches = recorder->of<InputEventScreenTouch>(InputEventType::ScreenTouch);
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[0]->get_index(), 0);
    EXPECT_EQ(touches[1]->get_index(), 1);
    EXPECT_EQ(touches[3]->get_index(), 0) << "a lifted finger's index is reused";
    const auto drags = recorder->of<InputEventScreenDrag>(InputEventType::ScreenDrag);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0]->get_index(), 1);
    // Finger 42 goes from 0.9 * 1280 = 1152 to 1280 window pixels, halved to 576 and 640, so the
    // relative motion is 64 in base units. The tolerance absorbs the float fraction 0.9f.
    EXPECT_NEAR(drags[0]->get_position().x, 640.0, 1e-3);
    EXPECT_NEAR(drags[0]->get_relative().x, 64.0, 1e-3);
}

TEST_F(InputTouchTest, MouseCanEmulateTouch) {
    deliver({mouse_button(SDL_MOUSEBUTTONDOWN, 100, 50), mouse_button(SDL_MOUSEBUTTONUP, 100, 50)});
    EXPECT_TRUE(recorder->of<InputEventScreenTouch>(InputEventType::ScreenTouch).empty());
    EXPECT_EQ(recorder->of<InputEventMouseButton>(InputEventType::MouseButton).size(), 2u);

    // Clearing here keeps the counts below to the second batch alone.
    recorder->events.clear();
    Input::get().set_emulate_touch_from_mouse(true);
    deliver({mouse_button(SDL_MOUSEBUTTONDOWN, 100, 50), mouse_button(SDL_MOUSEBUTTONUP, 100, 50)});
    const auto touches = recorder->of<InputEventScreenTouch>(InputEventType::ScreenTouch);
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0]->get_index(), 0);
    EXPECT_EQ(touches[0]->get_position(), Vector2(100, 50));
    // Emulation adds touches beside the mouse events and does not replace them.
    EXPECT_EQ(recorder->of<InputEventMouseButton>(InputEventType::MouseButton).size(), 2u);
}

TEST_F(InputTouchTest, TouchBindingsDriveActionsAndQuitEndsTheTree) {
    InputMap::get().add_action("ui_click");
    // The binding has index -1, yet the finger pressed below, which gets index 0, sets it off. It
    // is also bound as pressed, and the release still ends the action.
    InputMap::get().action_add_event("ui_click", InputEventScreenTouch(-1, true, {}));
    deliver({finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
    EXPECT_TRUE(Input::get().is_action_just_pressed("ui_click"));
    deliver({finger(SDL_FINGERUP, 3, 0.5f, 0.5f)});
    EXPECT_TRUE(Input::get().is_action_just_released("ui_click"));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    deliver({quit});
    EXPECT_TRUE(tree.is_quit_requested());
}
