/*
 * Exercises signals while their own emission is changing them: handlers disconnect each other,
 * connect new ones, free a target node or destroy the signal itself. Most tests append to a list
 * of calls, so the final comparison checks both which handlers ran and in what order.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"

#include <string>
#include <vector>

using namespace qm;

TEST(Signal, OrderOneShotAndDisconnect) {
    Signal<int> s;
    std::vector<std::string> calls;
    s.connect([&](int v) { calls.push_back("a" + std::to_string(v)); });
    ConnectionId b = s.connect([&](int v) { calls.push_back("b" + std::to_string(v)); }, CONNECT_ONE_SHOT);
    ConnectionId c = s.connect([&](int v) { calls.push_back("c" + std::to_string(v)); });
    s.emit(1);
    EXPECT_FALSE(s.is_connected(b));
    EXPECT_TRUE(s.disconnect(c));
    // The id is spent after the first disconnect, so a second try reports false.
    EXPECT_FALSE(s.disconnect(c));
    s.emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2"}));
}

TEST(Signal, HandlerOnNodeFreedMidEmissionNeverRuns) {
    SceneTree tree;
    Node* victim = tree.get_root()->add_child(std::make_unique<Node>("Victim"));
    Signal<> s;
    std::vector<std::string> calls;
    s.connect([&] {
        calls.push_back("killer");
        victim->free();
    });
    // Naming victim as the target ties this handler to the node's life. The two plain lambdas have
    // no target, so they are the two connections left at the end.
    s.connect(victim, [&] { calls.push_back("victim"); });
    s.connect([&] { calls.push_back("after"); });
    s.emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"killer", "after"}));
    EXPECT_EQ(s.connection_count(), 2u);
}

TEST(Signal, ConnectDuringEmissionRunsNextTimeAndEmitterMayDie) {
    auto s = std::make_unique<Signal<>>();
    int late = 0;
    int first = 0;
    s->connect([&] {
        ++first;
        // Each emission adds one more of these. The second runs only the one added by the first,
        // so late is 1 and not 2.
        s->connect([&] { ++late; });
    });
    s->emit();
    EXPECT_EQ(late, 0);
    s->emit();
    EXPECT_EQ(late, 1);

    auto dying = std::make_unique<Signal<>>();
    int after = 0;
    // The handler destroys the signal that is calling it, so emit must stop there without touching
    // its own members again.
    dying->connect([&] { dying.reset(); });
    dying->connect([&] { ++after; });
    dying->emit();
    EXPECT_EQ(after, 0);
}

// One emission reaches exactly the handlers connected when it began: a one-shot handler that
// connects another one-shot handler (as a listener that starts the next talk does) leaves it for
// the next emission, and handlers disconnected mid-emission are skipped.
TEST(Signal, AnEmissionCallsOnlyTheHandlersConnectedWhenItBegan) {
    Signal<int> s;
    std::vector<std::string> calls;
    ConnectionId later = 0;
    s.connect([&](int round) {
        calls.push_back("first@" + std::to_string(round));
        s.connect([&](int r) { calls.push_back("added@" + std::to_string(r)); }, CONNECT_ONE_SHOT);
        // later is captured by reference, so this reads the id assigned below, before the first
        // emission. That handler is still waiting its turn in round 1 and is skipped.
        s.disconnect(later);
    }, CONNECT_ONE_SHOT);
    later = s.connect([&](int r) { calls.push_back("later@" + std::to_string(r)); });
    s.emit(1);
    s.emit(2);
    s.emit(3);
    // Both one-shot handlers are used up after round 2, so round 3 reaches nobody.
    EXPECT_EQ(calls, (std::vector<std::string>{"first@1", "added@2"}));
}

TEST(Signal, MethodConnectionsAndBoundArguments) {
    struct Listener : Node {
        void on_value(int v) { total += v; }
        int total = 0;
    };
    Listener l;
    Signal<int> s;
    s.connect(&l, &Listener::on_value);
    constexpr int bonus = 10;
    s.connect(&l, [&l](int v) { l.total += v * bonus; });
    s.emit(2);
    // The method adds 2 and the lambda 2 * 10. Both are tied to the listener, so disconnect_target
    // removes the two together.
    EXPECT_EQ(l.total, 22);
    EXPECT_TRUE(s.is_connected_to(&l));
    s.disconnect_target(&l);
    EXPECT_EQ(s.connection_count(), 0u);
}
