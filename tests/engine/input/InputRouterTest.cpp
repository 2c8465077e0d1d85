/*
 * Checks the path of one event: watchers, the GUI handler, the nodes' _input, their
 * _unhandled_input and at last the unhandled callbacks. Listener nodes and lambdas mostly write to
 * one shared log, and comparing the whole log after a send shows a missing, extra or misplaced
 * call. Among nodes, later siblings come before earlier ones and children before their parent.
 * Consuming the event ends the path at that point.
 */
#include <SDL.h>

#include "InputTestFixture.h"
#include "engine/input/InputEventKey.h"

using namespace qm;

namespace {

// Records what it hears into a shared log, and consumes what it is told to.
struct Listener : Node {
    Listener(std::string name, std::vector<std::string>& log) : Node(std::move(name)), log_(log) {}
    void _input(InputEvent& e) override {
        // Logged before the event is consumed, so the consumer itself still shows in the log.
        log_.push_back(get_name() + ":input");
        if (consume_input) e.set_handled();
        if (free_in_input) free_in_input->free();
    }
    void _unhandled_input(InputEvent& e) override {
        log_.push_back(get_name() + ":unhandled");
        if (consume_unhandled) e.set_handled();
    }
    // Refers to the fixture's log. Members of a derived fixture are destroyed before its base, so
    // a listener must not write here during the base's teardown.
    std::vector<std::string>& log_;
    bool consume_input = false;
    bool consume_unhandled = false;
    // Not owned. The node is freed on each _input while this is set, so a test must clear it
    // before sending again, or it would free a node that is already gone.
    Node* free_in_input = nullptr;
};

}  // namespace

class InputRouterTest : public InputTest {
protected:
    // The parent owns the new listener; the returned pointer is only for setting it up.
    Listener* add(Node* parent, const std::string& name) {
        return parent->add_child(std::make_unique<Listener>(name, log));
    }
    // Parsing only queues the key press; frame() is what delivers it.
    void send() {
        Input::get().parse_input_event(InputEventKey(SDLK_e, true));
        frame();
    }
    std::vector<std::string> log;
};

TEST_F(InputRouterTest, TopmostFirstThenUnhandledThenLastPass) {
    Listener* level = add(tree.get_root(), "Level");
    add(level, "Player");
    add(tree.get_root(), "Popup");
    InputRouter::add_unhandled_callback([&](InputEvent&) { log.push_back("last"); });
    send();
    EXPECT_EQ(log, (std::vector<std::string>{"Popup:input", "Player:input", "Level:input", "Popup:unhandled",
                                             "Player:unhandled", "Level:unhandled", "last"}));
}

// Popup's _input comes first, so consuming there silences Level and the whole unhandled pass.
// Level's _unhandled_input is the last node call, so consuming there keeps the event only from the
// callback. The flag is not reset between the two sends and must stay false through both.
TEST_F(InputRouterTest, HandledEventsStopWhereTheyAreConsumed) {
    Listener* level = add(tree.get_root(), "Level");
    Listener* popup = add(tree.get_root(), "Popup");
    bool last = false;
    InputRouter::add_unhandled_callback([&](InputEvent&) { last = true; });

    popup->consume_input = true;
    send();
    EXPECT_EQ(log, (std::vector<std::string>{"Popup:input"}));

    log.clear();
    popup->consume_input = false;
    level->consume_unhandled = true;
    send();
    EXPECT_EQ(log, (std::vector<std::string>{"Popup:input", "Level:input", "Popup:unhandled", "Level:unhandled"}));
    EXPECT_FALSE(last);

    // The GUI hears everything first; what it consumes reaches no node.
    log.clear();
    // Returning true is how the GUI handler consumes an event.
    InputRouter::set_gui_handler([&](InputEvent&) {
        log.push_back("gui");
        return true;
    });
    send();
    EXPECT_EQ(log, (std::vector<std::string>{"gui"}));
}

TEST_F(InputRouterTest, WatchersSeeEveryEventBeforeTheGuiAndCannotConsumeIt) {
    add(tree.get_root(), "Level");
    Node* owner = tree.get_root()->add_child(std::make_unique<Node>("ScrollArea"));
    InputRouter::add_watcher([&](const InputEvent&) { log.push_back("watch"); }, owner);
    // This watcher has no owner node, so it has to be removed by its id, while the first one goes
    // away with its owner.
    const ConnectionId second = InputRouter::add_watcher([&](const InputEvent&) { log.push_back("watch2"); });
    InputRouter::set_gui_handler([&](InputEvent&) {
        log.push_back("gui");
        return true;
    });
    send();
    EXPECT_EQ(log, (std::vector<std::string>{"watch", "watch2", "gui"}));
    log.clear();
    // With the handler still in place the nodes would hear nothing, and the log below could not
    // show that delivery goes on without the watchers.
    InputRouter::set_gui_handler(nullptr);
    EXPECT_TRUE(InputRouter::remove_watcher(second));
    owner->free();
    send();
    EXPECT_EQ(log, (std::vector<std::string>{"Level:input", "Level:unhandled"}));
}

// Button and Player set no mode and follow their parents. Cues hears both sends, PauseMenu and its
// Button only the paused one, Level and Player only the running one, and Off neither.
TEST_F(InputRouterTest, PausedTreeReachesOnlyNodesThatRunWhilePaused) {
    Listener* level = add(tree.get_root(), "Level");
    add(level, "Player");
    Listener* menu = add(tree.get_root(), "PauseMenu");
    menu->set_process_mode(ProcessMode::WhenPaused);
    add(menu, "Button");
    Listener* cues = add(tree.get_root(), "Cues");
    cues->set_process_mode(ProcessMode::Always);
    Listener* off = add(tree.get_root(), "Off");
    off->set_process_mode(ProcessMode::Disabled);

    tree.set_paused(true);
    send();
    EXPECT_EQ(log, (std::vector<std::string>{"Cues:input", "Button:input", "PauseMenu:input", "Cues:unhandled",
                                             "Button:unhandled", "PauseMenu:unhandled"}));
    log.clear();
    tree.set_paused(false);
    send();
    EXPECT_EQ(log, (std::vector<std::string>{"Cues:input", "Player:input", "Level:input", "Cues:unhandled",
                                             "Player:unhandled", "Level:unhandled"}));
}

TEST_F(InputRouterTest, NodesFreedDuringDeliveryAreSkippedAndTiedCallbacksDropped) {
    Listener* victim = add(tree.get_root(), "Victim");
    // Added after Victim so that it is visited first and frees Victim while Victim's turn is still
    // to come, in both node passes.
    Listener* killer = add(tree.get_root(), "Killer");
    killer->free_in_input = victim;
    Node* owner = tree.get_root()->add_child(std::make_unique<Node>("Backpack"));
    int closes = 0;
    InputRouter::add_unhandled_callback([&](InputEvent&) { ++closes; }, owner);
    send();
    EXPECT_EQ(log, (std::vector<std::string>{"Killer:input", "Killer:unhandled"}));
    EXPECT_EQ(closes, 1);
    // Freeing the owner drops the callback tied to it, so the second send leaves the count at 1.
    owner->free();
    killer->free_in_input = nullptr;
    send();
    EXPECT_EQ(closes, 1);
}

TEST_F(InputRouterTest, EventsInjectedByAHandlerArriveInTheSameFrameAfterIt) {
    InputMap::get().add_action("ui_inventory");
    struct TouchButton : Node {
        void _input(InputEvent& e) override {
            // Reacts to keys only. The injected action comes through here as well, and answering
            // it with another press would inject without end.
            if (e.get_type() == InputEventType::Key) Input::get().action_press("ui_inventory");
        }
    };
    struct Player : Node {
        std::vector<std::string> heard;
        void _input(InputEvent& e) override {
            heard.push_back(e.is_action_pressed("ui_inventory") ? "inventory" : "key");
            // Polls from inside the handler, so the state must already be updated when the event
            // is delivered.
            if (e.is_action_pressed("ui_inventory")) polled = Input::get().is_action_just_pressed("ui_inventory");
        }
        bool polled = false;
    };
    auto* player = tree.get_root()->add_child(std::make_unique<Player>());
    // Added after Player, so it hears the key first and injects the action while the key is still
    // on its way. Player must still hear the key before the action, which means that injected
    // events wait in line and are not delivered from within the handler.
    tree.get_root()->add_child(std::make_unique<TouchButton>());
    send();
    EXPECT_EQ(player->heard, (std::vector<std::string>{"key", "inventory"}));
    EXPECT_TRUE(player->polled) << "polling agrees with the event being handled";
}
