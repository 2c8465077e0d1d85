#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/gui/Control.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Theme.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventAction.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputEventMouseMotion.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputRouter.h"
#include "engine/render/CanvasLayer.h"
#include "tests/engine/render/RenderFixture.h"

namespace qm::test {

// A tree with a screen layer for controls, the flat skin, the default input actions and the
// GUI as the router's first stage; events go in as the player's would, through Input.
class GuiFixture : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Gui::get().reset();
        Input::get().reset();
        InputMap::get().clear();
        InputMap::get().load_default_actions();
        Theme::set_default(Theme::make_flat());
        Gui::install();
        layer_ = add(std::make_unique<CanvasLayer>("UI"));
    }
    void TearDown() override {
        Gui::get().reset();
        InputRouter::reset();
        Input::get().reset();
        Theme::set_default(nullptr);
        RenderFixture::TearDown();
    }

    // A control on the screen layer (or under `parent`), at a place and size.
    template <typename T>
    T* ui(std::unique_ptr<T> control, const Rect2& rect, Node* parent = nullptr) {
        T* c = (parent ? parent : layer_)->add_child(std::move(control));
        c->set_position(rect.position);
        c->set_size(rect.size);
        return c;
    }

    void send(const InputEvent& event) {
        Input::get().parse_input_event(event);
        Input::get().flush_events(tree_.get());
    }
    void press(const Vector2& at, int button = MOUSE_BUTTON_LEFT) {
        InputEventMouseButton e(button, true, at);
        e.set_button_mask(mouse_button_bit(button));
        send(e);
    }
    void release(const Vector2& at, int button = MOUSE_BUTTON_LEFT) { send(InputEventMouseButton(button, false, at)); }
    void click(const Vector2& at) {
        press(at);
        release(at);
    }
    void move(const Vector2& to, bool held) {
        InputEventMouseMotion m;
        m.set_position(to);
        m.set_button_mask(held ? mouse_button_bit(MOUSE_BUTTON_LEFT) : 0);
        send(m);
    }
    // A press and release of a named action.
    void action(const std::string& name) {
        send(InputEventAction(name, true));
        send(InputEventAction(name, false));
    }
    void key(Keycode code, const std::string& text = "", uint32_t modifiers = 0) {
        InputEventKey down(code, true, modifiers);
        down.set_text(text);
        send(down);
        send(InputEventKey(code, false, modifiers));
    }
    // The centre of a control on the canvas.
    static Vector2 center_of(const Control* c) { return c->get_screen_transform().xform(c->get_size() * 0.5); }

    CanvasLayer* layer_ = nullptr;
};

}  // namespace qm::test
