/*
 * Types into a single-line text field, clicks it and drags across it, then checks its text, caret,
 * selection and signals. The fixture makes one focused field and records each text it reports as
 * changed or entered, so a test can check how often a signal came as well as the result. Columns
 * and lengths count characters, not bytes, which is why so many texts hold letters of two to four
 * bytes. Copying, cutting and pasting go through the shared clipboard, so those tests fill it
 * before they rely on what it holds.
 */
#include <SDL.h>

#include <vector>

#include "engine/gui/Clipboard.h"
#include "engine/gui/LineEdit.h"
#include "tests/engine/gui/GuiFixture.h"

namespace qm::test {
namespace {

// Both lists grow over a whole test, and tests that compare them count from its start or clear
// them first.
class LineEditing : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        edit_ = ui(std::make_unique<LineEdit>(), Rect2(10, 10, 200, 30));
        edit_->text_changed.connect([this](const std::string& t) { changes_.push_back(t); });
        edit_->text_entered.connect([this](const std::string& t) { entered_.push_back(t); });
        // Keys go to whatever has the focus, so without this the tests below would type into
        // nothing.
        edit_->grab_focus();
    }
    LineEdit* edit_ = nullptr;
    std::vector<std::string> changes_;
    std::vector<std::string> entered_;
};

TEST_F(LineEditing, TypingAndDeletingWorkOnWholeCharacters) {
    key(SDLK_a, "a");
    // What is typed comes from the event's text, not from its key code, so a code of 0 serves for
    // characters without a key of their own.
    key(0, "ñ");      // two bytes
    key(0, "日本");   // three bytes each, from an input method
    key(0, "🐟");     // four bytes
    EXPECT_EQ(edit_->get_text(), "añ日本🐟");
    EXPECT_EQ(edit_->get_length(), 5u);
    EXPECT_EQ(edit_->get_caret_column(), 5u);
    key(SDLK_BACKSPACE);
    EXPECT_EQ(edit_->get_text(), "añ日本");
    key(SDLK_LEFT);
    key(SDLK_LEFT);
    // The caret was at 4 and has gone two to the left, so this removes the "ñ" at columns 1 to 2,
    // both of its bytes. Delete then takes the character after the caret.
    key(SDLK_BACKSPACE);
    EXPECT_EQ(edit_->get_text(), "a日本");
    EXPECT_EQ(edit_->get_caret_column(), 1u);
    key(SDLK_DELETE);
    EXPECT_EQ(edit_->get_text(), "a本");
    key(SDLK_HOME);
    key(SDLK_b, "b");
    key(SDLK_END);
    key(SDLK_c, "c");
    EXPECT_EQ(edit_->get_text(), "ba本c");
    // One entry for each key that changed the text, nine in all. The two characters that arrived
    // in one event make one entry, and moving the caret makes none.
    EXPECT_EQ(changes_, (std::vector<std::string>{"a", "añ", "añ日本", "añ日本🐟", "añ日本", "a日本", "a本", "ba本",
                                                  "ba本c"}));
}

TEST_F(LineEditing, EnterEmitsTheTextAndSpaceIsTextNotAPress) {
    key(SDLK_h, "h");
    key(SDLK_SPACE, " ");
    key(SDLK_i, "i");
    key(SDLK_RETURN);
    EXPECT_EQ(entered_, std::vector<std::string>{"h i"});
}

TEST_F(LineEditing, MalformedAndControlTextIsCleanedUp) {
    // The byte C3 needs a second byte from 80 to BF after it. The "y" is not one, so only the C3
    // is replaced and the "y" stays a letter.
    key(0, std::string("x\xC3y"));  // a cut-off two-byte sequence
    key(0, "\t\n\x7f");
    EXPECT_EQ(edit_->get_text(), "x\xEF\xBF\xBDy");  // U+FFFD in its place
    edit_->set_text("line one\nline two");
    // The line break is dropped without a space in its place, so the two words run together.
    EXPECT_EQ(edit_->get_text(), "line oneline two");
}

TEST_F(LineEditing, TheMaximumLengthCountsCharacters) {
    edit_->set_max_length(3);
    // Four characters of two bytes each: the first three are kept, where a limit in bytes would
    // have cut in the middle of the second.
    key(0, "ääää");
    EXPECT_EQ(edit_->get_text(), "äää");
    key(SDLK_z, "z");
    EXPECT_EQ(edit_->get_text(), "äää");
}

TEST_F(LineEditing, APressPutsTheCaretAtTheNearestBoundary) {
    edit_->set_text("abcdef");
    // caret_x gives an x within the field, so it goes through the screen transform before it is
    // clicked. One pixel past boundary 3 is still nearest to 3; 190 is past the end of the text
    // and gives the last column, 6.
    const double between_c_and_d = edit_->caret_x(3);
    click(edit_->get_screen_transform().xform({between_c_and_d + 1, 15}));
    EXPECT_EQ(edit_->get_caret_column(), 3u);
    click(edit_->get_screen_transform().xform({2, 15}));
    EXPECT_EQ(edit_->get_caret_column(), 0u);
    click(edit_->get_screen_transform().xform({190, 15}));
    EXPECT_EQ(edit_->get_caret_column(), 6u);
}

TEST_F(LineEditing, AListenerCanTakeKeysBeforeTheFieldAndNavigation) {
    auto* below = ui(std::make_unique<LineEdit>(), Rect2(10, 60, 200, 30));
    int completions = 0;
    // A console field: Tab completes instead of moving the focus, Up recalls instead of leaving.
    edit_->gui_input.connect([&](InputEvent& e) {
        if (e.is_action_pressed("ui_focus_next") || e.is_action_pressed("ui_down")) {
            ++completions;
            // Marked as handled, the key reaches neither the field nor the focus movement, so the
            // focus is still here after both.
            e.set_handled();
        }
    });
    send(InputEventAction("ui_focus_next", true));
    send(InputEventAction("ui_down", true));
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(edit_->has_focus());
    // Without a listener the same action moves on.
    below->grab_focus();
    // The listener does not take this action, and the focus goes back up to the field above.
    send(InputEventAction("ui_up", true));
    EXPECT_TRUE(edit_->has_focus());
}

TEST_F(LineEditing, AReadOnlyFieldTakesNoTyping) {
    edit_->set_text("fixed");
    edit_->set_editable(false);
    key(SDLK_a, "a");
    key(SDLK_BACKSPACE);
    EXPECT_EQ(edit_->get_text(), "fixed");
    // This also shows that set_text by code reports no change; only editing does.
    EXPECT_TRUE(changes_.empty());
}

TEST_F(LineEditing, ShiftWithTheCaretKeysSelectsAndTypingReplacesTheSelection) {
    edit_->set_text("añ日本🐟");
    changes_.clear();
    // set_text leaves the caret at the end, column 5. With Shift held that end stays put and the
    // caret moves: to 3, then 0, then 1, and the selected text is what lies between.
    key(SDLK_LEFT, "", KEY_MASK_SHIFT);
    key(SDLK_LEFT, "", KEY_MASK_SHIFT);
    EXPECT_EQ(edit_->get_selected_text(), "本🐟");
    key(SDLK_HOME, "", KEY_MASK_SHIFT);
    EXPECT_EQ(edit_->get_selected_text(), "añ日本🐟");
    key(SDLK_RIGHT, "", KEY_MASK_SHIFT);
    EXPECT_EQ(edit_->get_selected_text(), "ñ日本🐟");
    // Left without Shift lands at the selection's start and lets go of it.
    key(SDLK_LEFT);
    EXPECT_FALSE(edit_->has_selection());
    EXPECT_EQ(edit_->get_caret_column(), 1u);
    // The selection now runs from column 1 to the end, so typing "x" leaves "a" and "x".
    key(SDLK_END, "", KEY_MASK_SHIFT);
    key(0, "x");
    EXPECT_EQ(edit_->get_text(), "ax");
    EXPECT_EQ(edit_->get_caret_column(), 2u);
    // One change for the replacement, not one for the removal and one for the typing.
    EXPECT_EQ(changes_, std::vector<std::string>{"ax"});
}

TEST_F(LineEditing, BackspaceAndDeleteTakeTheWholeSelection) {
    struct Case {
        Keycode key;
        const char* left;
    };
    for (const Case& c : {Case{SDLK_BACKSPACE, "abé"}, Case{SDLK_DELETE, "abé"}}) {
        edit_->set_text("abcdé");
        // The order of the ends does not matter: 4 to 2 selects "cd", columns 2 and 3. Either key
        // removes just that and leaves the caret at 2; a neighbour taken along would show in the
        // text.
        edit_->select(4, 2);  // made from right to left
        key(c.key);
        EXPECT_EQ(edit_->get_text(), c.left);
        EXPECT_EQ(edit_->get_caret_column(), 2u);
    }
}

TEST_F(LineEditing, SelectAllCopyCutAndPasteGoThroughTheClipboard) {
    edit_->set_text("Fjörd 日本");
    key(SDLK_a, "", KEY_MASK_CTRL);
    EXPECT_EQ(edit_->get_selected_text(), "Fjörd 日本");
    key(SDLK_c, "", KEY_MASK_CTRL);
    EXPECT_EQ(Clipboard::get_text(), "Fjörd 日本");
    EXPECT_EQ(edit_->get_text(), "Fjörd 日本");
    // Shortcuts type nothing.
    edit_->select(6, 8);
    // The event carries the text "x" as well, so a field that typed it despite Ctrl would be
    // caught here.
    key(SDLK_x, "x", KEY_MASK_CTRL);
    EXPECT_EQ(Clipboard::get_text(), "日本");
    EXPECT_EQ(edit_->get_text(), "Fjörd ");
    key(SDLK_HOME);
    key(SDLK_v, "v", KEY_MASK_CTRL);
    EXPECT_EQ(edit_->get_text(), "日本Fjörd ");
    // The caret ends up behind the two pasted characters, not at the start where it was.
    EXPECT_EQ(edit_->get_caret_column(), 2u);
}

TEST_F(LineEditing, PastedTextIsCleanedAndCutToTheMaximumLength) {
    Clipboard::set_text("two\nlines\t\xC3");
    edit_->set_max_length(8);
    // One character stays beside the selection, so 8 - 1 = 7 may come in: "twoline", and then the
    // old "b".
    edit_->set_text("ab");
    edit_->select(0, 1);
    edit_->paste();
    // The selected "a" makes room; line breaks and tabs go; the cut-off byte is U+FFFD.
    EXPECT_EQ(edit_->get_text(), "twolineb");
    edit_->set_text("");
    edit_->paste();
    // Cleaned, the clipboard text has nine characters, and the limit of 8 cuts off the last. A
    // limit of 0 means no limit, so the next paste keeps all nine.
    EXPECT_EQ(edit_->get_text(), "twolines");
    edit_->set_max_length(0);
    edit_->set_text("");
    edit_->paste();
    EXPECT_EQ(edit_->get_text(), "twolines\xEF\xBF\xBD");
}

TEST_F(LineEditing, AReadOnlyFieldCopiesButNeitherCutsNorPastes) {
    edit_->set_text("fixed");
    edit_->set_editable(false);
    Clipboard::set_text("other");
    edit_->select_all();
    // Cutting does neither half of its work here: the text stays, and the clipboard keeps what it
    // had.
    edit_->cut_selection();
    EXPECT_EQ(edit_->get_text(), "fixed");
    EXPECT_EQ(Clipboard::get_text(), "other");
    edit_->paste();
    EXPECT_EQ(edit_->get_text(), "fixed");
    edit_->copy_selection();
    EXPECT_EQ(Clipboard::get_text(), "fixed");
}

TEST_F(LineEditing, APressDraggedAcrossTheTextSelectsAndLosingTheFocusLetsGo) {
    edit_->set_text("abcdef");
    const Transform2D t = edit_->get_screen_transform();
    // Pressing at boundary 1 and dragging to boundary 4 selects columns 1, 2 and 3, "bcd". The
    // height of 15 is the middle of the 30 pixel field.
    press(t.xform({edit_->caret_x(1), 15}));
    move(t.xform({edit_->caret_x(4), 15}), true);
    release(t.xform({edit_->caret_x(4), 15}));
    EXPECT_EQ(edit_->get_selected_text(), "bcd");
    // Moving on after the release selects no further.
    move(t.xform({edit_->caret_x(6), 15}), false);
    EXPECT_EQ(edit_->get_selected_text(), "bcd");
    auto* other = ui(std::make_unique<LineEdit>(), Rect2(10, 60, 200, 30));
    other->grab_focus();
    EXPECT_FALSE(edit_->has_selection());
}

}  // namespace
}  // namespace qm::test
