/*
 * Follows a key or pad button to the glyph drawn for it: first the bare table lookup, then single
 * glyphs, rows that switch with the device in use, and the skip button and control hints built on
 * the same input. Input and the input map are shared by the whole process, so the fixture resets
 * them around each test. Events go in through send(), and use_pad() changes the device in use by
 * pressing a button on a new pad. Glyphs bound to an action then pick the binding that suits that
 * device.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "UI/ControlHintIcon.h"
#include "UI/ControlHints.h"
#include "UI/CutsceneSkipButton.h"
#include "UI/InputControl.h"
#include "UI/InputControlUniversal.h"
#include "UI/InputGlyphSet.h"
#include "UI/InputGlyphTable.h"
#include "UI/Settings.h"
#include "UI/SettingsWindow.h"
#include "engine/gui/LabelControl.h"
#include "Utils/GameActions.h"
#include "Utils/GameUtils.h"
#include "Utils/Keymaps.h"
#include "engine/core/Timer.h"
#include "engine/input/Input.h"
#include "engine/input/InputCodes.h"
#include "engine/input/InputEventAction.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputEventScreenTouch.h"
#include "engine/input/InputMap.h"

namespace qm::test {
namespace {

using Table = InputGlyphTable;

TEST(InputGlyphTableTest, CellsAndSizesOfTheTable) {
    // What a binding looks like on one device: the cell of its picture and the width class that
    // decides how much room it takes.
    struct Case {
        const char* what;
        GlyphBinding binding;
        Table::DeviceTypes device;
        Vector2i cell;
        Table::Width width;
    };
    // A code means nothing without its kind: 9 is Tab as a key and R3 as a pad button, and the two
    // give different cells. The device matters for buttons, as the bottom one is B at {14, 0} on a
    // Switch but A at {13, 0} on an Xbox pad. The cross has no single key, so on a keyboard it
    // becomes a Long glyph of two arrow cells.
    const std::vector<Case> cases = {
        {"less-than", GlyphBinding::key('<'), Table::KEYBOARD, {26, 4}, Table::Width::Single},
        {"greater-than shares it", GlyphBinding::key('>'), Table::KEYBOARD, {26, 4}, Table::Width::Single},
        {"Escape", GlyphBinding::key(SDLK_ESCAPE), Table::KEYBOARD, {17, 0}, Table::Width::Single},
        {"F12", GlyphBinding::key(SDLK_F12), Table::KEYBOARD, {29, 0}, Table::Width::Single},
        {"tilde", GlyphBinding::key('~'), Table::KEYBOARD, {30, 0}, Table::Width::Single},
        {"cent", GlyphBinding::key(0xA2), Table::KEYBOARD, {31, 5}, Table::Width::Single},
        {"Q", GlyphBinding::key(SDLK_q), Table::KEYBOARD, {17, 2}, Table::Width::Single},
        {"backslash", GlyphBinding::key('\\'), Table::KEYBOARD, {31, 2}, Table::Width::Single},
        {"L", GlyphBinding::key(SDLK_l), Table::KEYBOARD, {26, 3}, Table::Width::Single},
        {"M", GlyphBinding::key(SDLK_m), Table::KEYBOARD, {25, 4}, Table::Width::Single},
        {"comma", GlyphBinding::key(','), Table::KEYBOARD, {27, 6}, Table::Width::Single},
        {"Left", GlyphBinding::key(SDLK_LEFT), Table::XBOX, {33, 4}, Table::Width::Single},
        {"Tab", GlyphBinding::key(SDLK_TAB), Table::KEYBOARD, {19, 5}, Table::Width::Medium},
        {"left Shift", GlyphBinding::key(SDLK_LSHIFT), Table::KEYBOARD, {17, 7}, Table::Width::Long},
        {"right Shift", GlyphBinding::key(SDLK_RSHIFT), Table::KEYBOARD, {17, 7}, Table::Width::Long},
        {"left click", GlyphBinding::pseudo(GlyphBinding::KEY_LEFT_CLICK), Table::SWITCH, {9, 2}, Table::Width::Single},
        {"wheel", GlyphBinding::pseudo(GlyphBinding::KEY_SCROLL_WHEEL), Table::KEYBOARD, {14, 2}, Table::Width::Single},
        {"Switch bottom is B", GlyphBinding::pad_button(JOY_BUTTON_BOTTOM), Table::SWITCH, {14, 0}, Table::Width::Single},
        {"Xbox bottom is A", GlyphBinding::pad_button(JOY_BUTTON_BOTTOM), Table::XBOX, {13, 0}, Table::Width::Single},
        {"a keyboard glyph of a button takes the Xbox cell", GlyphBinding::pad_button(JOY_BUTTON_TOP), Table::KEYBOARD,
         {16, 0}, Table::Width::Single},
        {"PlayStation square", GlyphBinding::pad_button(JOY_BUTTON_LEFT), Table::PLAYSTATION, {21, 16}, Table::Width::Single},
        {"Switch R2", GlyphBinding::pad_button(JOY_BUTTON_R2), Table::SWITCH, {14, 18}, Table::Width::Single},
        {"PlayStation Start", GlyphBinding::pad_button(JOY_BUTTON_START), Table::PLAYSTATION, {20, 22}, Table::Width::Single},
        {"the cross on a Switch", GlyphBinding::pseudo(GlyphBinding::JOY_DPAD), Table::SWITCH, {0, 11}, Table::Width::Single},
        {"the cross on a keyboard", GlyphBinding::pseudo(GlyphBinding::JOY_DPAD), Table::KEYBOARD, {33, 4}, Table::Width::Long},
        {"Tab is 9 and so is R3", GlyphBinding::pad_button(9), Table::XBOX, {16, 14}, Table::Width::Single},
    };
    for (const Case& c : cases) {
        const auto glyph = Table::lookup(c.binding, c.device);
        // An ASSERT, because the lines below dereference the result.
        ASSERT_TRUE(glyph.has_value()) << c.what;
        EXPECT_EQ(glyph->cell, c.cell) << c.what;
        EXPECT_EQ(glyph->width, c.width) << c.what;
    }
    // A second cell cannot be worked out from the first: Tab goes on in the next column, from {19,
    // 5} to {20, 5}, while the cross on a keyboard pairs {33, 4} with {31, 4}.
    EXPECT_EQ(Table::lookup(GlyphBinding::key(SDLK_TAB), Table::KEYBOARD)->second_cell, Vector2i(20, 5));
    EXPECT_EQ(Table::lookup(GlyphBinding::pseudo(GlyphBinding::JOY_DPAD), Table::KEYBOARD)->second_cell, Vector2i(31, 4));
    // Bindings without a picture give no value instead of some default cell. The cross's code
    // passed as a plain pad button is among them: the number is known, but only under the pseudo
    // kind.
    for (const GlyphBinding& none : {GlyphBinding::key('0'), GlyphBinding::key(SDLK_RETURN), GlyphBinding::pad_button(40),
                                     GlyphBinding::pad_button(GlyphBinding::JOY_DPAD), GlyphBinding::pseudo(-1)}) {
        EXPECT_FALSE(Table::lookup(none, Table::XBOX).has_value()) << none.code;
    }
}

class InputGlyphsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Clears keys, pads and devices an earlier test may have left in the shared input state.
        Input::get().reset();
        // The actions are added before any node of the test, so that glyphs and buttons find them
        // when they enter.
        add_game_actions();
        utils = add(std::make_unique<GameUtils>());
        keymaps = add(std::make_unique<Keymaps>());
    }
    void TearDown() override {
        // Tests here erase and add events on the shared map; without this the next test would
        // start with their bindings.
        InputMap::get().restore_defaults();
        Input::get().reset();
        ServicesFixture::TearDown();
    }
    void send(const InputEvent& event) {
        Input::get().parse_input_event(event);
        // The flush delivers the event to the tree before returning, so a test can check the
        // outcome without running a frame.
        Input::get().flush_events(tree.get());
    }
    // A pad of `kind` takes over.
    void use_pad(DeviceKind kind) {
        // The kind's number doubles as the device id, which gives each kind a pad of its own
        // within a test.
        const int device = static_cast<int>(kind);
        Input::get().add_joypad(device, "pad", kind, nullptr);
        // The press is what makes this pad the device in use; the release leaves no button held
        // for later steps.
        send(InputEventJoypadButton(JOY_BUTTON_BOTTOM, true, device));
        send(InputEventJoypadButton(JOY_BUTTON_BOTTOM, false, device));
    }
    GameUtils* utils = nullptr;
    Keymaps* keymaps = nullptr;
};

TEST_F(InputGlyphsTest, AGlyphWithNoEntryKeepsItsCellAtOneCellsSize) {
    auto* glyph = add(std::make_unique<InputControl>());
    glyph->set_binding(GlyphBinding::key(SDLK_TAB));
    // With cells of 32 pixels, a Medium glyph is one and a half cells wide (48), a Long one two
    // (64) and a Single one 32; the height stays at one cell.
    EXPECT_EQ(glyph->get_custom_minimum_size(), Vector2(48, 32));
    EXPECT_TRUE(glyph->is_second_cell_shown());
    glyph->set_binding(GlyphBinding::key(SDLK_LSHIFT));
    EXPECT_EQ(glyph->get_custom_minimum_size(), Vector2(64, 32));
    glyph->set_binding(GlyphBinding::key(SDLK_e));
    EXPECT_EQ(glyph->get_custom_minimum_size(), Vector2(32, 32));
    // Return has no entry in the table, so the glyph keeps the cell of E, set just before, and
    // shows no second cell.
    glyph->set_binding(GlyphBinding::key(SDLK_RETURN));
    EXPECT_EQ(glyph->get_cell(), Vector2i(19, 2)) << "E stays";
    EXPECT_FALSE(glyph->is_second_cell_shown());
    // On a Switch the right button is A, so it shares the cell {13, 0} with the bottom button of
    // an Xbox pad.
    glyph->set_device(Table::SWITCH);
    glyph->set_binding(GlyphBinding::pad_button(JOY_BUTTON_RIGHT));
    EXPECT_EQ(glyph->get_cell(), Vector2i(13, 0));
}

TEST_F(InputGlyphsTest, ABoundGlyphFollowsTheDeviceAndTheLastBindingOfItsKind) {
    // The default bindings go first, so that the action holds exactly one key and one button and
    // the expected glyph is certain.
    InputMap::get().action_erase_events("ui_inventory");
    InputMap::get().action_add_event("ui_inventory", InputEventKey(SDLK_e, true));
    InputMap::get().action_add_event("ui_inventory", InputEventJoypadButton(JOY_BUTTON_BOTTOM, true));
    auto made = std::make_unique<InputControl>("Glyph", Table::XBOX);
    // Set before the glyph enters the tree, so it can take its first binding on entering.
    made->bound_action = "ui_inventory";
    auto* glyph = add(std::move(made));
    // The keyboard is in use at the start, so the key is chosen although the glyph was made with
    // the Xbox look: look and binding are picked separately.
    EXPECT_EQ(glyph->get_binding(), GlyphBinding::key(SDLK_e));
    use_pad(DeviceKind::Xbox);
    EXPECT_EQ(glyph->get_binding(), GlyphBinding::pad_button(JOY_BUTTON_BOTTOM));
    EXPECT_EQ(glyph->get_device(), Table::XBOX) << "the glyph's own look is never changed";
    InputMap::get().action_add_event("ui_inventory", InputEventJoypadButton(JOY_BUTTON_TOP, true));
    // The map was changed directly, so the signal is emitted by hand to make the glyph read its
    // action again. Of the two buttons now bound, bottom and top, the later one wins.
    keymaps->keymaps_changed.emit();
    EXPECT_EQ(glyph->get_binding(), GlyphBinding::pad_button(JOY_BUTTON_TOP)) << "the one listed last";
}

TEST_F(InputGlyphsTest, ARowShowsTheGlyphOfTheDeviceInUse) {
    auto* amount = add(std::make_unique<InputControlUniversal>("Amount", "ui_select_amount", "CONTROLS_AMOUNT"));
    auto* drop = add(std::make_unique<InputControlUniversal>("Drop", "ui_inventory_drop"));
    EXPECT_TRUE(amount->left_label()->is_visible());
    EXPECT_FALSE(amount->right_label()->is_visible());
    EXPECT_EQ(amount->glyphs()->shown(), amount->glyphs()->glyph(Table::KEYBOARD));
    // On a keyboard the amount row shows two cells of 32 side by side, hence 64.
    EXPECT_EQ(amount->glyphs()->shown()->get_custom_minimum_size(), Vector2(64, 32)) << "two arrow keys";
    EXPECT_EQ(drop->glyphs()->shown()->get_cell(), Vector2i(22, 3)) << "G";
    use_pad(DeviceKind::Switch);
    EXPECT_EQ(amount->glyphs()->shown(), amount->glyphs()->glyph(Table::SWITCH));
    EXPECT_EQ(amount->glyphs()->shown()->get_cell(), Vector2i(0, 11));
    // The glyphs of the other devices stay in the row but hidden, so a switch of device only
    // changes which one is visible.
    for (auto device : {Table::KEYBOARD, Table::XBOX, Table::PLAYSTATION})
        EXPECT_FALSE(amount->glyphs()->glyph(device)->is_visible());
    EXPECT_EQ(drop->glyphs()->shown()->get_binding(), GlyphBinding{}) << "no pad binding: the glyph keeps its own";
    use_pad(DeviceKind::PlayStation);
    EXPECT_EQ(amount->glyphs()->shown(), amount->glyphs()->glyph(Table::PLAYSTATION));
    // A pad of no known make falls back to the Xbox glyphs.
    use_pad(DeviceKind::OtherPad);
    EXPECT_EQ(amount->glyphs()->shown(), amount->glyphs()->glyph(Table::XBOX));
}

class CutsceneSkipButtonTest : public InputGlyphsTest {};

TEST_F(CutsceneSkipButtonTest, HoldToSkipReleaseEarlyAndAShortTouch) {
    auto* button = add(std::make_unique<CutsceneSkipButton>());
    int skipped = 0;
    button->skipped.connect([&] { ++skipped; });
    send(InputEventAction("ui_skip_cutscene", true));
    run(0.5);
    // The ring runs from 0 to 100 over the hold, so half a second gives about 50. The margin of 3
    // allows for time passing in whole frames.
    EXPECT_NEAR(button->ring_value(), 50.0, 3.0);
    InputEventKey repeat(SDLK_ESCAPE, true);
    // Marked as an echo before it is sent, or it would count as a fresh press. The next check
    // tells the two apart: 0.5 and 0.1 seconds give about 60, a restarted hold only about 10.
    repeat.set_echo(true);
    send(repeat);
    run(0.1);
    EXPECT_NEAR(button->ring_value(), 60.0, 3.0) << "a key repeat never restarts the hold";
    send(InputEventAction("ui_skip_cutscene", false));
    run(1.0);
    EXPECT_EQ(skipped, 0) << "let go early: nothing";
    EXPECT_FALSE(button->is_holding());
    EXPECT_NEAR(button->get_modulate().a, 0.0, 1e-9);
    send(InputEventAction("ui_skip_cutscene", true));
    // Checked before any frame runs, so exactly 0 is expected and nothing of the 60 reached
    // earlier is left.
    EXPECT_EQ(button->ring_value(), 0.0) << "the next press starts from 0";
    run(CutsceneSkipButton::kHoldSeconds + 0.05);
    EXPECT_EQ(skipped, 1);
    // The action is still held here: the ring has gone back to 0 by itself once the skip was
    // signalled.
    EXPECT_EQ(button->ring_value(), 0.0);
    // Let go before the touches begin, so that the finger starts a hold of its own.
    send(InputEventAction("ui_skip_cutscene", false));

    send(InputEventScreenTouch(0, true, {100, 100}));
    // Half the tap time, so the finger lifts while it still counts as a tap and no hold has begun.
    run(CutsceneSkipButton::kTapSeconds / 2.0);
    send(InputEventScreenTouch(0, false, {100, 100}));
    run(0.5);
    EXPECT_FALSE(button->is_holding()) << "a short touch never shows the button";
    send(InputEventScreenTouch(0, true, {100, 100}));
    // A finger first has to outlast the tap time and only then starts the hold, so both durations
    // are added up; the action above needed the hold alone.
    run(CutsceneSkipButton::kTapSeconds + CutsceneSkipButton::kHoldSeconds + 0.1);
    EXPECT_EQ(skipped, 2) << "a finger held long enough skips";
}

class ControlHintsTest : public InputGlyphsTest {};

TEST_F(ControlHintsTest, HintsGiveWayToTheJoystickAndShowTheirActions) {
    Settings* settings = add(std::make_unique<Settings>());
    // Set before the hints exist, so they cannot learn it from a change and have to read the
    // setting on entering. The later switch to false checks that they follow changes as well.
    settings->set_vjoy(true);
    auto* hints = add(std::make_unique<ControlHints>());
    EXPECT_FALSE(hints->is_visible()) << "read when it enters";
    settings->set_vjoy(false);
    EXPECT_TRUE(hints->is_visible());
    EXPECT_EQ(hints->hint(ControlHintIcon::INVENTORY)->glyphs()->shown()->get_cell(), Vector2i(24, 2)) << "I";
    EXPECT_EQ(hints->hint(ControlHintIcon::TOOLS)->glyphs()->shown()->get_cell(), Vector2i(21, 2)) << "T";
    EXPECT_EQ(hints->hint(ControlHintIcon::MENU)->glyphs()->shown()->get_cell(), Vector2i(26, 2)) << "P";
    ControlHintIcon* menu = hints->hint(ControlHintIcon::MENU);
    // The handler is called directly, as a tap on the icon would. With no player in the tree it
    // must return before starting its debounce timer, and the settings window stays closed.
    menu->_on_Button_pressed();
    EXPECT_TRUE(menu->debounce_timer()->is_stopped()) << "no player: the tap is ignored";
    EXPECT_FALSE(settings->window()->active);
}

}  // namespace
}  // namespace qm::test
