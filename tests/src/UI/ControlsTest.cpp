/*
 * Drives the controls screen with simulated input and checks the outcome in three places: the
 * screen's own state, the global InputMap, and the key map file on disk. A remap starts when a
 * glyph's button asks for input, passes through a cooldown, and ends with the release of an
 * accepted or cancelling input. The tests read bindings back from InputMap instead of trusting the
 * drawn glyphs alone. Input, Gui and InputMap are shared by the whole process, so the fixture
 * resets them around each test.
 */
#include "UI/Controls.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "../ServicesFixture.h"
#include "../Utils/CueRecorder.h"
#include "UI/InputControl.h"
#include "UI/InputGlyphSet.h"
#include "engine/gui/TextureButton.h"
#include "UI/Tutorial.h"
#include "UI/TutorialMenu.h"
#include "Utils/GameActions.h"
#include "Utils/GameUtils.h"
#include "Utils/Keymaps.h"
#include "Utils/SFXPlayerNode.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Timer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/input/InputCodes.h"
#include "engine/input/InputEventAction.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputMap.h"
#include "engine/render/CanvasLayer.h"

namespace qm::test {
namespace {

// Base fixture for a Controls node standing alone in the tree, with the game's actions registered
// and the helper nodes added before it.
class ControlsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Gui::get().reset();
        Gui::install();
        Input::get().reset();
        add_game_actions();
        utils = add(std::make_unique<GameUtils>());
        add(std::make_unique<SFXPlayerNode>());
        keymaps = add(std::make_unique<Keymaps>());
    }
    // The tree goes first, so nodes are destroyed while the input and GUI singletons are still in
    // their working state. Restoring the InputMap defaults keeps a key remapped in one test out of
    // the next.
    void TearDown() override {
        tree.reset();
        InputMap::get().restore_defaults();
        Input::get().reset();
        Gui::get().reset();
        ServicesFixture::TearDown();
    }
    // Flushing at once delivers the event before this returns, so a test can check its effect on
    // the next line without running a frame.
    void send(const InputEvent& event) {
        Input::get().parse_input_event(event);
        Input::get().flush_events(tree.get());
    }
    // A full tap. The release is the half that can bind a key; the press goes along as it would on
    // a real keyboard.
    void key(Keycode code) {
        send(InputEventKey(code, true));
        send(InputEventKey(code, false));
    }
    // Walks all events of the action and keeps the last key event, skipping pad and mouse bindings
    // through the cast. Gives 0 when the action has no key.
    static Keycode last_key(const std::string& action) {
        Keycode out = 0;
        for (const auto& event : InputMap::get().action_get_events(action)) {
            if (const auto* k = dynamic_cast<const InputEventKey*>(event.get())) out = k->get_keycode();
        }
        return out;
    }
    // Pad counterpart of last_key; -1 stands for no button, since 0 can be a button index.
    static int last_button(const std::string& action) {
        int out = -1;
        for (const auto& event : InputMap::get().action_get_events(action)) {
            if (const auto* b = dynamic_cast<const InputEventJoypadButton*>(event.get())) out = b->get_button_index();
        }
        return out;
    }
    // show_remap is set before the node is handed to the tree, so the screen is built with its
    // remap buttons available.
    Controls* start() {
        auto made = std::make_unique<Controls>();
        made->show_remap = true;
        return add(std::move(made));
    }
    // A remap glyph asks; the cooldown runs out.
    void choose(Controls* controls, const std::string& action, InputGlyphTable::DeviceTypes device) {
        controls->remap_glyph(action, device)->change_button()->pressed.emit();
        // The extra 0.05 seconds carries the clock past the cooldown, so the next release counts.
        run(Controls::kCooldownSeconds + 0.05);
    }
    // Both nodes are handed over to add, so these pointers hold only until TearDown resets the
    // tree.
    GameUtils* utils = nullptr;
    Keymaps* keymaps = nullptr;
};

TEST_F(ControlsTest, AKeyIsTakenOnItsReleaseAfterTheCooldownAndRefusedKeysKeepTheWait) {
    Controls* controls = start();
    CueRecorder cues;
    controls->_on_RemapButton_pressed();
    controls->remap_glyph("ui_interact", InputGlyphTable::KEYBOARD)->change_button()->pressed.emit();
    EXPECT_TRUE(controls->is_listening());
    EXPECT_TRUE(utils->remapping);
    key(SDLK_x);
    EXPECT_EQ(last_key("ui_interact"), SDLK_e) << "the input that opened the wait is ignored in the cooldown";
    run(Controls::kCooldownSeconds + 0.05);
    for (Keycode refused : {SDLK_1, SDLK_RETURN, SDLK_LSHIFT}) {
        key(refused);
        EXPECT_TRUE(controls->is_listening()) << refused;
    }
    send(InputEventJoypadButton(JOY_BUTTON_TOP, false));
    send(InputEventMouseButton(MOUSE_BUTTON_LEFT, false, {10, 10}));
    // Three refused keys, one pad button and one click make five. The X tapped during the cooldown
    // adds nothing, and neither do the presses of the refused keys, or the count would be higher.
    EXPECT_EQ(cues.plays_of("ui/error.wav"), 5) << "a button of the other kind and a click are refused too";
    send(InputEventKey(SDLK_x, true));
    EXPECT_TRUE(controls->is_listening()) << "a press does not count";
    send(InputEventKey(SDLK_x, false));
    EXPECT_FALSE(controls->is_listening());
    EXPECT_FALSE(utils->remapping);
    EXPECT_EQ(cues.plays_of("actions/place.wav"), 1);
    // These three actions share one binding, so remapping the first must move the others with it.
    for (const char* linked : {"ui_interact", "ui_accept", "ui_skip_dialog"}) EXPECT_EQ(last_key(linked), SDLK_x) << linked;
    EXPECT_EQ(controls->mode, Controls::REMAP) << "several glyphs can be changed in a row";
    EXPECT_EQ(controls->remap_glyph("ui_interact", InputGlyphTable::KEYBOARD)->get_binding(), GlyphBinding::key(SDLK_x));
    EXPECT_TRUE(FileAccess::file_exists(dir.file(Keymaps::kFileName)));
}

TEST_F(ControlsTest, EscapeStartAndSelectCancelTheWait) {
    Controls* controls = start();
    // Built by push_back in a lambda because an initializer list would need to copy the
    // unique_ptrs. All three are releases, and the two pad buttons must cancel even though a
    // keyboard glyph is waiting.
    const std::vector<std::unique_ptr<InputEvent>> cancels = [] {
        std::vector<std::unique_ptr<InputEvent>> out;
        out.push_back(std::make_unique<InputEventKey>(SDLK_ESCAPE, false));
        out.push_back(std::make_unique<InputEventJoypadButton>(JOY_BUTTON_START, false));
        out.push_back(std::make_unique<InputEventJoypadButton>(JOY_BUTTON_SELECT, false));
        return out;
    }();
    for (const auto& cancel : cancels) {
        // Each cancel ends the wait, so every pass opens a new one. The glyph's signal is emitted
        // directly, which works without switching to remap mode first.
        choose(controls, "ui_inventory", InputGlyphTable::KEYBOARD);
        send(*cancel);
        EXPECT_FALSE(controls->is_listening()) << cancel->as_text();
        EXPECT_FALSE(utils->remapping);
    }
    EXPECT_EQ(last_key("ui_inventory"), SDLK_i) << "nothing remapped";
}

TEST_F(ControlsTest, AFaceButtonRemapsThePadLinkAndSwaps) {
    Controls* controls = start();
    Input::get().add_joypad(0, "pad", DeviceKind::Xbox, nullptr);
    // Using the pad makes it the current device, which decides the column that remap mode opens
    // with.
    send(InputEventJoypadButton(JOY_BUTTON_BOTTOM, true, 0));
    send(InputEventJoypadButton(JOY_BUTTON_BOTTOM, false, 0));
    controls->_on_RemapButton_pressed();
    EXPECT_TRUE(controls->controller_column()->is_visible()) << "a controller in use remaps its buttons";
    EXPECT_FALSE(controls->keyboard_columns()->is_visible());
    choose(controls, "ui_select", InputGlyphTable::XBOX);
    key(SDLK_z);
    EXPECT_TRUE(controls->is_listening()) << "a key while a button glyph waits is refused";
    send(InputEventJoypadButton(JOY_BUTTON_L, false));
    EXPECT_TRUE(controls->is_listening()) << "only the four face buttons";
    send(InputEventJoypadButton(JOY_BUTTON_TOP, false));
    EXPECT_FALSE(controls->is_listening());
    // A swap keeps the face buttons distinct: selecting moves from left to top, its linked tool
    // action follows, and the inventory, which held top, receives left.
    EXPECT_EQ(last_button("ui_select"), JOY_BUTTON_TOP);
    EXPECT_EQ(last_button("ui_select_tool"), JOY_BUTTON_TOP);
    EXPECT_EQ(last_button("ui_inventory"), JOY_BUTTON_LEFT) << "the inventory takes the old button";
}

TEST_F(ControlsTest, TheRemapButtonSwitchesModesAndResetRestoresTheDefaults) {
    Controls* controls = start();
    EXPECT_TRUE(controls->view_columns()->is_visible());
    EXPECT_FALSE(controls->keyboard_columns()->is_visible());
    EXPECT_TRUE(controls->button_row()->is_visible());
    controls->_on_RemapButton_pressed();
    EXPECT_FALSE(controls->view_columns()->is_visible());
    EXPECT_TRUE(controls->keyboard_columns()->is_visible());
    EXPECT_FALSE(controls->controller_column()->is_visible());
    EXPECT_FALSE(controls->reset_button()->is_visible());
    EXPECT_EQ(controls->remap_button()->get_text(), "MENU_OK");
    EXPECT_EQ(controls->remap_button()->get_custom_minimum_size().x, Controls::kRemapButtonOkWidth);
    choose(controls, "ui_inventory", InputGlyphTable::KEYBOARD);
    key(SDLK_b);
    controls->_on_RemapButton_pressed();
    EXPECT_EQ(controls->remap_button()->get_text(), "CONTROLS_REMAP");
    EXPECT_EQ(controls->remap_button()->get_custom_minimum_size().x, Controls::kRemapButtonWidth);
    EXPECT_TRUE(controls->reset_button()->is_visible());
    // The view glyph is a separate widget from the remap glyph that took the key, so it has to
    // pick up the new binding as well.
    EXPECT_EQ(controls->view_glyphs("ui_inventory")->shown()->get_binding(), GlyphBinding::key(SDLK_b));
    controls->_on_ResetButton_pressed();
    EXPECT_EQ(last_key("ui_inventory"), SDLK_i);
    EXPECT_EQ(controls->view_glyphs("ui_inventory")->shown()->get_binding(), GlyphBinding::key(SDLK_i)) << "redrawn at once";
    // Resetting removes the saved key map, so no file is left to bring the old remap back.
    EXPECT_FALSE(FileAccess::file_exists(dir.file(Keymaps::kFileName)));
    EXPECT_EQ(controls->mode, Controls::VIEW);
}

TEST_F(ControlsTest, EveryRemapRowStartsOnAnAllowedKeyOfItsOwnUnlessLinked) {
    std::set<Keycode> seen;
    for (const std::string& action : Controls::key_remap_actions()) {
        const Keycode k = last_key(action);
        EXPECT_TRUE(Controls::is_allowed_key(k)) << action;
        // insert reports false for a key already in the set, so two rows starting on the same key
        // fail here.
        EXPECT_TRUE(seen.insert(k).second) << action << " shares its key with an unlinked row";
    }
    std::set<int> buttons;
    for (const std::string& action : Controls::pad_remap_actions()) {
        EXPECT_TRUE(Controls::is_allowed_button(last_button(action))) << action;
        EXPECT_TRUE(buttons.insert(last_button(action)).second) << action;
    }
    int allowed = 0;
    // The characters' key codes, and the keys without a character (F-keys, arrows).
    for (int64_t base : {int64_t{0}, int64_t{SDLK_CAPSLOCK & ~0x1ff}}) {
        // Caps lock is 0x40000039 in SDL, and clearing its low nine bits gives 0x40000000. The
        // passes therefore cover 0 to 0x1ff and 0x40000000 to 0x400001ff, 512 codes each.
        for (int64_t k = base; k < base + 0x200; ++k) allowed += Controls::is_allowed_key(k) ? 1 : 0;
    }
    // Pins the size of the allowed set: permitting or refusing one more key within these ranges
    // changes the total.
    EXPECT_EQ(allowed, 69);
}

// Same setup, but the Controls node under test is the one the Tutorial panel creates, not one from
// start().
class ControlsPanelTest : public ControlsTest {};

TEST_F(ControlsPanelTest, TheControlsPanelPausesHoldsTheGateAndIgnoresCancelWhileRemapping) {
    auto* tutorial = add(std::make_unique<Tutorial>());
    tutorial->ui_show(Tutorial::CONTROLS, true);
    ASSERT_TRUE(tutorial->active);
    EXPECT_EQ(utils->get_menu_active(), "Tutorial");
    EXPECT_TRUE(tree->is_paused());
    Controls* controls = dynamic_cast<Controls*>(tutorial->tutorial_menu()->content());
    ASSERT_NE(controls, nullptr);
    EXPECT_TRUE(controls->button_row()->is_visible());
    run(0.4);
    controls->_on_RemapButton_pressed();
    choose(controls, "ui_pause", InputGlyphTable::KEYBOARD);
    // Sent as an action and not as the Escape key, so it tests the panel's closing path without
    // ending the wait.
    send(InputEventAction("ui_cancel", true));
    EXPECT_TRUE(tutorial->active) << "cancel does not close the panel while a key is awaited";
    send(InputEventKey(SDLK_ESCAPE, false));
    EXPECT_FALSE(controls->is_listening());
    EXPECT_TRUE(tutorial->active) << "Escape cancels the wait, not the panel";
    // The same action that was ignored above now closes the panel, because no key is awaited any
    // more.
    send(InputEventAction("ui_cancel", true));
    EXPECT_FALSE(tutorial->active);
    EXPECT_TRUE(tree->is_paused()) << "paused until the closing fade ends";
    // Closing has two stages: active drops at once, while the pause and the menu node last until
    // the fade is over.
    run(0.4);
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(tutorial->tutorial_menu(), nullptr);
    EXPECT_EQ(tutorial->closing_count(), 0);
}

}  // namespace
}  // namespace qm::test
