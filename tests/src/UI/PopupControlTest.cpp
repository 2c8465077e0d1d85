/*
 * Drives popups and confirmation boxes on a hand-stepped clock and checks what a player would
 * notice: the pause, the menu gate, the cues, the animation and the order of signals. Each test
 * opens a popup, steps past its cooldown or part of its animation, then closes it through a
 * method, a button or the cancel action. Signals collect in one list and confirmation answers in
 * another, so a single comparison proves both content and order. The last part puts fake windows
 * into the tree to check which ones are closed together, and in what order.
 */
#include "UI/PopupControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ServicesFixture.h"
#include "../Utils/CueRecorder.h"
#include "ScreenPicture.h"
#include "UI/ClosableWindow.h"
#include "UI/ConfirmationPopupMenu.h"
#include "UI/PopupMenu.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "engine/core/Timer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Gui.h"
#include "engine/gui/LabelControl.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventAction.h"
#include "engine/input/InputMap.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

// Waits often add a frame or two to a popup constant, so that a deadline falling right on a frame
// boundary has surely passed despite rounding in the summed steps.
constexpr double kFrame = 1.0 / 60.0;

// A popup over a game with its menu gate and cue player, on a driven clock.
class PopupControlTest : public ServicesFixture {
protected:
    // Gui, Input and InputMap are reached through get() and outlive a single test, so focus,
    // pressed actions and bindings left by an earlier one are dropped before any node is made. The
    // default actions are loaded again after the clear because cancel() sends ui_cancel.
    void SetUp() override {
        ServicesFixture::SetUp();
        Gui::get().reset();
        Input::get().reset();
        InputMap::get().clear();
        InputMap::get().load_default_actions();
        ConfirmationPopupMenu::register_scene();
        utils = add(std::make_unique<GameUtils>());
        sfx = add(std::make_unique<SFXPlayerNode>());
        tree->set_current_scene(std::make_unique<Node>("Game"));
    }
    // The tree goes first, so the nodes are destroyed while the Gui and Input state they worked
    // with is still in place, and the resets then leave nothing behind for the next test.
    void TearDown() override {
        tree.reset();
        Gui::get().reset();
        Input::get().reset();
        ServicesFixture::TearDown();
    }

    // The scene owns the popup and the caller gets a borrowed pointer. Its menu is a PopupMenu,
    // which is what makes the static_cast in the close button tests valid. The popup is not shown
    // yet.
    PopupControl* make_popup() {
        auto popup = std::make_unique<PopupControl>("TestPopup");
        popup->set_menu(std::make_unique<PopupMenu>(Vector2(300.0, 200.0)));
        return tree->get_current_scene()->add_child(std::move(popup));
    }
    // Sends a press and then its release, each flushed through the tree on its own, so the action
    // is not left held and the next call counts as a new press.
    void cancel() {
        Input::get().parse_input_event(InputEventAction("ui_cancel", true));
        Input::get().flush_events(tree.get());
        Input::get().parse_input_event(InputEventAction("ui_cancel", false));
        Input::get().flush_events(tree.get());
    }
    // Counts a popup's four signals, in the order they come.
    std::vector<std::string> record(PopupControl* popup) {
        // The names land in events, which the tests read directly; the returned vector stays
        // empty. Signals sent before this call are missed, so a box that is already open when
        // recorded has no "shown" in its list.
        popup->shown.connect([this] { events.push_back("shown"); });
        popup->hidden.connect([this] { events.push_back("hidden"); });
        popup->confirmed.connect([this] { events.push_back("confirmed"); });
        popup->declined.connect([this] { events.push_back("declined"); });
        return {};
    }
    static double alpha(const CanvasItem* item) { return item->get_modulate().a; }

    CueRecorder cues;
    // Both pointers are borrowed from the tree, which owns the nodes, and are no longer valid once
    // TearDown has dropped it.
    GameUtils* utils = nullptr;
    SFXPlayerNode* sfx = nullptr;
    std::vector<std::string> events;
};

TEST_F(PopupControlTest, APopupPopsInPausingTheGameAndPopsOutOnHide) {
    PopupControl* popup = make_popup();
    record(popup);
    Control* menu = popup->get_menu();
    ColorRect* background = popup->get_background();
    EXPECT_FALSE(menu->is_visible());
    EXPECT_FALSE(background->is_visible());

    popup->show();
    popup->show();
    EXPECT_EQ(events, std::vector<std::string>{"shown"}) << "a second show is refused";
    EXPECT_TRUE(popup->is_active());
    EXPECT_EQ(utils->get_menu_active(), "Popup");
    EXPECT_TRUE(tree->is_paused());
    EXPECT_EQ(cues.plays_of("ui/popup.wav"), 1);
    EXPECT_TRUE(menu->is_visible());
    EXPECT_EQ(menu->get_pivot_offset(), menu->get_size() / 2.0);

    // The popup and its tween run while the game is paused.
    double largest = 0.0;
    // The negative start marks "not sampled yet": the loop stores the background's alpha only in
    // the first frame that reaches half the pop time, and later frames leave it alone.
    double halfway_alpha = -1.0;
    // The small margin absorbs rounding in the summed frames, which could otherwise add one step
    // too many. The largest scale is tracked over all frames because the overshoot is gone again
    // by the end.
    for (double t = 0.0; t < PopupControl::kPopSeconds - 1e-9; t += kFrame) {
        tree->step(kFrame);
        largest = std::max(largest, menu->get_scale().x);
        if (halfway_alpha < 0.0 && t + kFrame >= PopupControl::kPopSeconds / 2.0) halfway_alpha = alpha(background);
    }
    EXPECT_GT(halfway_alpha, 0.5) << "an ease out: most of the fade is done by half time";
    EXPECT_LT(halfway_alpha, 1.0);
    EXPECT_GT(largest, 1.02) << "the panel overshoots as it pops in";
    // One more frame carries the tween past its end, so the values below are final ones and can be
    // compared almost exactly.
    tree->step(kFrame);
    EXPECT_NEAR(menu->get_scale().x, 1.0, 1e-9);
    EXPECT_NEAR(alpha(menu), 1.0, 1e-9);
    EXPECT_NEAR(alpha(background), 1.0, 1e-9);

    popup->hide();
    // The signal, the gate, the pause and the cue all change inside hide() itself; only the
    // shrinking and fading take time, which is why the menu is still visible halfway through.
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_FALSE(popup->is_active());
    EXPECT_EQ(utils->get_menu_active(), "");
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(cues.plays_of("ui/popdown.wav"), 1);
    run(PopupControl::kPopSeconds / 2.0);
    EXPECT_TRUE(menu->is_visible()) << "still shrinking";
    EXPECT_LT(menu->get_scale().x, 1.0);
    run(PopupControl::kPopSeconds / 2.0 + kFrame);
    EXPECT_NEAR(menu->get_scale().x, PopupControl::kMenuEndScale, 1e-9);
    EXPECT_FALSE(menu->is_visible());
    EXPECT_FALSE(background->is_visible());

    popup->show();
    EXPECT_TRUE(popup->is_active()) << "shown again once its cooldown ran out";
}

TEST_F(PopupControlTest, TheCooldownRefusesAHideRightAfterTheShow) {
    PopupControl* popup = make_popup();
    record(popup);
    popup->show();
    // Half the cooldown is too early for the hide. The later wait adds the other half and a frame,
    // so the same call then succeeds.
    run(PopupControl::kCooldownSeconds / 2.0);
    popup->hide();
    EXPECT_TRUE(popup->is_active());
    EXPECT_EQ(events, std::vector<std::string>{"shown"});
    run(PopupControl::kCooldownSeconds / 2.0 + kFrame);
    popup->hide();
    EXPECT_FALSE(popup->is_active());
    popup->show();
    EXPECT_FALSE(popup->is_active()) << "the hide started the cooldown again";
}

TEST_F(PopupControlTest, ASilentHideClosesAtOnceWithoutCueOrCooldown) {
    PopupControl* popup = make_popup();
    PopupControl* other = make_popup();
    popup->show();
    // Stops midway through the pop-in, when the scale is still moving and the show's cooldown is
    // still running. The silent hide has to work in spite of that cooldown, unlike the plain hide
    // in the test above.
    run(PopupControl::kPopSeconds / 2.0);
    // Remembered so the last check can tell that the pop-in stopped where it was: neither running
    // on to 1.0 nor shrinking to the end scale would match.
    const double scale = popup->get_menu()->get_scale().x;
    popup->silent_hide();
    EXPECT_FALSE(popup->is_active());
    EXPECT_EQ(utils->get_menu_active(), "");
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(cues.plays_of("ui/popdown.wav"), 0);
    other->show();
    EXPECT_TRUE(other->is_active()) << "another window opens at once";
    popup->show();
    EXPECT_FALSE(popup->is_active()) << "the same one waits for the cooldown its show started";
    run(PopupControl::kSilentHideSeconds + kFrame);
    EXPECT_FALSE(popup->get_menu()->is_visible());
    EXPECT_NEAR(popup->get_menu()->get_scale().x, scale, 1e-9) << "a silent hide does not scale";
}

TEST_F(PopupControlTest, AnInterruptedPopupIgnoresCancelAndKeepsTheGate) {
    PopupControl* popup = make_popup();
    record(popup);
    popup->show();
    // Half a second outlasts the cooldown, so a refused cancel below comes from the interruption
    // and not from the popup having just been shown.
    run(0.5);
    // An interruption lets the game run and fades the panel out, yet the popup stays active and
    // holds the menu gate, so it can come back later without a new "shown".
    popup->interrupt();
    EXPECT_FALSE(tree->is_paused());
    run(PopupControl::kPopSeconds + kFrame);
    EXPECT_NEAR(alpha(popup->get_menu()), 0.0, 1e-9);
    cancel();
    EXPECT_TRUE(popup->is_active());
    EXPECT_EQ(utils->get_menu_active(), "Popup");
    EXPECT_EQ(events, std::vector<std::string>{"shown"}) << "nothing reported, not even the fade's end";

    popup->restore();
    EXPECT_TRUE(tree->is_paused());
    run(PopupControl::kPopSeconds + kFrame);
    EXPECT_NEAR(alpha(popup->get_menu()), 1.0, 1e-9);
    // The same key press that was ignored before restore() now works again, and the order is
    // fixed: "declined" comes before "hidden".
    cancel();
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "declined", "hidden"}));
}

TEST_F(PopupControlTest, CancelDeclinesAlsoWhileClosingButNotWhenPrevented) {
    PopupControl* popup = make_popup();
    record(popup);
    popup->show();
    run(0.5);
    popup->hide();
    // A third of the pop time leaves the closing animation unfinished. The popup is already
    // inactive, but cancel still reaches it and adds "declined" without a second "hidden".
    run(PopupControl::kPopSeconds / 3.0);
    cancel();
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden", "declined"})) << "the hide after it is refused";

    // Lets the animation and the hide's cooldown run out, since the show below would be refused
    // otherwise. The list is emptied after that, so the second half starts from nothing.
    run(1.0);
    events.clear();
    popup->prevent_input_hide = true;
    popup->show();
    run(0.5);
    cancel();
    EXPECT_TRUE(popup->is_active());
    EXPECT_EQ(events, std::vector<std::string>{"shown"});
    // The flag blocks only the cancel action. The button is driven through its own signal and
    // takes another way to the close.
    static_cast<PopupMenu*>(popup->get_menu())->get_close_button()->pressed.emit();
    EXPECT_FALSE(popup->is_active()) << "its own close button still closes it";
}

TEST_F(PopupControlTest, APopupMenusCloseButtonSoundsAndCloses) {
    PopupControl* popup = make_popup();
    record(popup);
    auto* menu = static_cast<PopupMenu*>(popup->get_menu());
    popup->show();
    run(0.5);
    menu->get_close_button()->grab_focus();
    EXPECT_EQ(cues.plays_of("ui/focus.wav"), 1) << "focus coming in";
    run(0.2);
    menu->get_close_button()->button_down.emit();
    EXPECT_EQ(cues.plays_of("ui/focus.wav"), 2) << "pressed down";
    // On a plain popup menu this only hides the popup. In a confirmation box the same button also
    // counts as a "no", which the ConfirmTest cases check.
    menu->get_close_button()->pressed.emit();
    EXPECT_FALSE(popup->is_active());
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden"})) << "close neither confirms nor declines";
}

TEST_F(PopupControlTest, AFreeOnHidePopupIsGoneAfterItsClosingAnimation) {
    PopupControl* popup = make_popup();
    popup->free_on_hide = true;
    // A weak reference lets the test ask whether the popup still exists without keeping it alive
    // or touching a freed node.
    WeakRef<PopupControl> alive(popup);
    popup->show();
    run(0.5);
    popup->hide();
    run(PopupControl::kPopSeconds / 2.0);
    EXPECT_TRUE(alive.get());
    // The second extra frame leaves room for the node to be freed after the frame that ends the
    // animation.
    run(PopupControl::kPopSeconds / 2.0 + 2 * kFrame);
    EXPECT_FALSE(alive.get());
}

// --- the confirmation box ---

class ConfirmTest : public PopupControlTest {
protected:
    PopupControl* ask(const std::string& question, const std::string& name) {
        // The name is captured by value because the callbacks run long after this call has
        // returned. The box is already open when the pointer comes back.
        return utils->show_confirm(
            question, [this, name] { answers.push_back(name + " ok"); },
            [this, name] { answers.push_back(name + " cancel"); });
    }
    // Valid only for popups made by ask() or show_confirm(), whose content is a
    // ConfirmationPopupMenu; one from make_popup() holds a plain PopupMenu.
    static ConfirmationPopupMenu* menu_of(PopupControl* popup) {
        return static_cast<ConfirmationPopupMenu*>(popup->get_content_node());
    }
    // Emits the two signals in the order of a real click, because sounds can hang on the first and
    // the action on the second. No mouse position or focus is involved.
    static void press(Button* button) {
        button->button_down.emit();
        button->pressed.emit();
    }
    std::vector<std::string> answers;
};

TEST_F(ConfirmTest, EachButtonAnswersItsOwnWayAndThenCloses) {
    struct Case {
        const char* what;
        std::function<void(PopupControl*)> answer;
        const char* expected;
    };
    const Case cases[] = {
        {"yes", [](PopupControl* p) { press(menu_of(p)->get_yes_button()); }, "box ok"},
        {"no", [](PopupControl* p) { press(menu_of(p)->get_no_button()); }, "box cancel"},
        {"close", [](PopupControl* p) { press(menu_of(p)->get_close_button()); }, "box cancel"},
        {"cancel", [this](PopupControl*) { cancel(); }, "box cancel"},
    };
    for (const Case& c : cases) {
        answers.clear();
        events.clear();
        // The recorder keeps counting across all the cases, so each one compares against the count
        // it started with.
        const int clicks = cues.plays_of("ui/click.wav");
        PopupControl* popup = ask("Remove this island?", "box");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->get_parent(), utils);
        EXPECT_EQ(menu_of(popup)->get_title()->get_text(), "Remove this island?");
        record(popup);
        WeakRef<PopupControl> alive(popup);
        // The answer must come after the cooldown. Sooner, the box would answer but refuse to
        // close, and "hidden" would be missing from the events.
        run(PopupControl::kCooldownSeconds + kFrame);
        c.answer(popup);
        EXPECT_EQ(answers, std::vector<std::string>{c.expected}) << c.what;
        EXPECT_EQ(events.back(), "hidden") << c.what << ": the answer, then the close";
        // Two entries are the answer's signal and "hidden". Recording began after the box had
        // opened, so "shown" is not among them.
        EXPECT_EQ(events.size(), 2u) << c.what;
        // The three buttons each add one click cue, while the cancel action presses no button and
        // adds none.
        EXPECT_EQ(cues.plays_of("ui/click.wav") - clicks, std::string(c.what) == "cancel" ? 0 : 1) << c.what;
        run(PopupControl::kPopSeconds + 2 * kFrame);
        EXPECT_FALSE(alive.get()) << c.what << ": the box frees itself once closed";
        run(0.5);
    }
}

TEST_F(ConfirmTest, YesTakesTheFocusAndLeavingAButtonSoundsOnlyWhileOpen) {
    PopupControl* popup = ask("Quit?", "box");
    ConfirmationPopupMenu* menu = menu_of(popup);
    // Yes has the focus one frame after the box opens, so the check waits for a step.
    tree->step(kFrame);
    EXPECT_TRUE(menu->get_yes_button()->has_focus());
    run(0.2);
    // The baseline is taken after the first focus has settled, so only the move from Yes to No is
    // counted: one move, one cue.
    const int focus = cues.plays_of("ui/focus.wav");
    menu->get_no_button()->grab_focus();
    EXPECT_EQ(cues.plays_of("ui/focus.wav"), focus + 1);
    run(0.5);
    // The half second before this is longer than the cooldown, so the press really closes the box,
    // and the two focus moves after it must stay silent.
    press(menu->get_no_button());
    menu->get_yes_button()->grab_focus();
    menu->get_no_button()->grab_focus();
    EXPECT_EQ(cues.plays_of("ui/focus.wav"), focus + 1) << "no focus sound once the box is closing";
}

TEST_F(ConfirmTest, TwoBoxesAtOnceEachRunOnlyTheirOwnAnswer) {
    PopupControl* first = ask("First?", "first");
    // The second box opens while the first still holds the menu gate, so show_confirm() does not
    // turn it down.
    PopupControl* second = ask("Second?", "second");
    ASSERT_NE(first, second);
    run(PopupControl::kCooldownSeconds + kFrame);
    press(menu_of(first)->get_yes_button());
    EXPECT_EQ(answers, std::vector<std::string>{"first ok"});
    press(menu_of(second)->get_no_button());
    EXPECT_EQ(answers, (std::vector<std::string>{"first ok", "second cancel"})) << "the first closing forgot only its own";
}

TEST_F(ConfirmTest, ADoubleYesRunsTheAnswerOnce) {
    PopupControl* popup = ask("Leave the game?", "box");
    record(popup);
    // Inside the cooldown: the box answers, but the close after it is refused.
    press(menu_of(popup)->get_yes_button());
    EXPECT_TRUE(popup->is_active());
    // The first answer uses up both callbacks: neither a second yes nor a cancel runs anything,
    // though the popup still sends its signals. With the third yes below, answers still holds the
    // single "box ok".
    press(menu_of(popup)->get_yes_button());
    cancel();
    EXPECT_EQ(answers, std::vector<std::string>{"box ok"});
    EXPECT_EQ(events, (std::vector<std::string>{"confirmed", "confirmed", "declined"})) << "the popup itself still reports";
    // With the cooldown over, the next press can finally close the box, again without running the
    // answer.
    run(PopupControl::kCooldownSeconds);
    press(menu_of(popup)->get_yes_button());
    EXPECT_FALSE(popup->is_active());
    EXPECT_EQ(answers, std::vector<std::string>{"box ok"});
}

TEST_F(ConfirmTest, TheBoxIsLegibleOverTheDimmedGame) {
    TranslationServer::clear();
    // The translations must be loaded before tr() is called below, as it looks up the question
    // right away. They are shared by the whole program, so the test clears them again at its end.
    TranslationServer::load_directory(std::string(QUILLMOOR_SOURCE_DIR) + "/data/translations");
    // No callbacks are passed: a box can be shown with a question alone.
    PopupControl* popup = utils->show_confirm(tr("SETTINGS_REMOVE_SAVE_CONFIRM"));
    run(PopupControl::kPopSeconds + 2 * kFrame);
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    picture.draw(*tree, "confirmation_box.png");
    EXPECT_EQ(menu_of(popup)->get_yes_button()->get_label()->get_shown_text(), "Yes");
    EXPECT_EQ(menu_of(popup)->get_no_button()->get_label()->get_shown_text(), "No");
    // The game under it is dimmed, darker than the ground everywhere outside the panel.
    const Color corner = picture.at(20, 20);
    // The green channel must have lost more than 30 percent of the ground's value. A fainter
    // dimming would fail, even if the corner were slightly darker.
    EXPECT_LT(corner.g, ScreenPicture::kGround.g * 0.7);
    const Rect2 panel = menu_of(popup)->get_screen_rect();
    EXPECT_NEAR(panel.center().x, 640.0, 1.0);
    EXPECT_NEAR(panel.center().y, 360.0, 1.0);
    TranslationServer::clear();
}

// --- closing every window ---

class RecordingWindow : public Node, public ClosableWindow {
public:
    // Every window writes to the same list, held by reference, so the order of its entries is the
    // order of closing. The list must outlive the windows' use of it.
    RecordingWindow(std::string name, std::vector<std::string>& log, bool open)
        : Node(std::move(name)), log_(log), open_(open) {}
    bool is_window_open() const override { return open_; }
    void close_window() override {
        log_.push_back(get_name());
        // Marking itself shut makes the second close_all_windows() call meaningful: a window
        // closed again would add another entry.
        open_ = false;
    }

private:
    std::vector<std::string>& log_;
    bool open_;
};

TEST_F(PopupControlTest, CloseAllWindowsClosesWhatIsOpenInItsOrder) {
    std::vector<std::string> closed;
    Node* level = tree->get_current_scene();
    // Stands in for a game object: it is found through its group, and the windows are then hung
    // below it.
    auto owner = [&](const char* group, const char* name) {
        Node* node = level->add_child(std::make_unique<Node>(name));
        node->add_to_group(group);
        return node;
    };
    // Made in the reverse of the closing order, so tree order alone cannot give it.
    Node* player = owner("Player", "Player");
    for (const char* window : {"ToolMenu", "EmotesController", "Inventory"}) {
        player->add_child(std::make_unique<RecordingWindow>(window, closed, true));
    }
    Node* bench = owner("CraftingBench", "Bench");
    // This window sits one level deeper than the others, under a controller node that is not a
    // window itself.
    bench->add_child(std::make_unique<Node>("CraftingBenchController"))
        ->add_child(std::make_unique<RecordingWindow>("CraftingBenchPopup", closed, true));
    owner("Dresser", "Dresser")->add_child(std::make_unique<RecordingWindow>("DresserController", closed, true));
    owner("Mailbox", "Mailbox")->add_child(std::make_unique<RecordingWindow>("MailBoxController", closed, true));
    // Both chests have a controller of the same name, so a single "ChestController" in the result
    // shows that the shut one was passed over without ending the search.
    owner("Chest", "ShutChest")->add_child(std::make_unique<RecordingWindow>("ChestController", closed, false));
    owner("Chest", "OpenChest")->add_child(std::make_unique<RecordingWindow>("ChestController", closed, true));
    // Added last and outside the level, yet expected first; ToolMenu was made first of all the
    // windows and is expected last.
    tree->add_singleton(std::make_unique<RecordingWindow>("Tutorial", closed, true));

    utils->close_all_windows();
    EXPECT_EQ(closed, (std::vector<std::string>{"Tutorial", "ChestController", "MailBoxController", "DresserController",
                                                "CraftingBenchPopup", "Inventory", "EmotesController", "ToolMenu"}));
    closed.clear();
    utils->close_all_windows();
    EXPECT_TRUE(closed.empty()) << "only open windows are closed";
}

}  // namespace
}  // namespace qm::test
