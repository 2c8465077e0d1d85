/*
 * Builds small scene trees and checks names, paths, hook order, groups, pausing, timers and
 * lifetimes after each kind of change. A parent owns its children: add_child takes a unique_ptr
 * and returns a plain pointer to work with, and remove_child hands the ownership back. A node
 * given to queue_free stays in place until end_frame, while free takes effect at once. Calls to
 * step drive _process, which the small node types here count or log. No state passes from one test
 * to another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/SceneTree.h"

using namespace qm;

namespace {
// Writes each hook with the node's name to a log it doesn't own, so one vector shows the order
// across several nodes. The vector must outlive the nodes that point to it.
struct Recorder : Node {
    explicit Recorder(std::string name, std::vector<std::string>* log) : Node(std::move(name)), log_(log) {}
    void _enter_tree() override { log_->push_back("enter " + get_name()); }
    void _ready() override { log_->push_back("ready " + get_name()); }
    void _exit_tree() override { log_->push_back("exit " + get_name()); }
    std::vector<std::string>* log_;
};
}  // namespace

TEST(Node, PathsAndLookup) {
    SceneTree tree;
    Node* game = tree.set_current_scene(std::make_unique<Node>("Game"));
    Node* level = game->add_child(std::make_unique<Node>("LevelGenerator"));
    Node* player = level->add_child(std::make_unique<Node>("Player"));
    EXPECT_EQ(level->get_path(), "/root/Game/LevelGenerator");
    EXPECT_EQ(player->get_node("/root/Game/LevelGenerator"), level);
    EXPECT_EQ(player->get_node(".."), level);
    EXPECT_EQ(game->get_node("LevelGenerator/Player"), player);
    // "." stays on the node and ".." climbs to the parent, so this path goes down, back up and
    // down again.
    EXPECT_EQ(game->get_node("./LevelGenerator/../LevelGenerator/Player"), player);
    EXPECT_EQ(game->get_node("Missing/Player"), nullptr);
    // The first part of an absolute path must name the root itself; a wrong one gives null even
    // though Game exists below the real root.
    EXPECT_EQ(game->get_node("/nothere/Game"), nullptr);
    // A relative path is read from the node it's asked of, so the way up is one ".." for each
    // level: Player to LevelGenerator to Game.
    EXPECT_EQ(player->get_path_to(game), "../..");
    EXPECT_EQ(game->get_path_to(player), "LevelGenerator/Player");
    EXPECT_EQ(tree.get_root()->get_path(), "/root");
    // Outside the tree a path starts at the topmost ancestor.
    auto loose = std::make_unique<Node>("Loose");
    Node* inner = loose->add_child(std::make_unique<Node>("Inner"));
    EXPECT_EQ(inner->get_path(), "Loose/Inner");
    EXPECT_EQ(loose->get_path(), "Loose");
}

TEST(Node, DuplicateNamesAreMadeUniqueIncludingQueuedSiblings) {
    SceneTree tree;
    Node* game = tree.set_current_scene(std::make_unique<Node>("Game"));
    Node* first = game->add_child(std::make_unique<Node>("LevelGenerator"));
    // The queued node is still a child until end_frame, so its name stays taken and the next node
    // of that name gets another.
    first->queue_free();
    Node* second = game->add_child(std::make_unique<Node>("LevelGenerator"));
    EXPECT_NE(second->get_name(), "LevelGenerator");
    tree.end_frame();
    // Once the old one is gone, the name is free again.
    Node* third = game->add_child(std::make_unique<Node>("LevelGenerator"));
    EXPECT_EQ(third->get_name(), "LevelGenerator");
    EXPECT_EQ(game->get_node("LevelGenerator"), third);
}

TEST(Node, NumberedNamesTakeTheLowestFreeNumberAgainOnceOneIsFreed) {
    SceneTree tree;
    Node* root = tree.set_current_scene(std::make_unique<Node>("Container"));
    std::vector<Node*> trees;
    for (int i = 0; i < 6; ++i) trees.push_back(root->add_child(std::make_unique<Node>("Tree")));
    EXPECT_EQ(trees[0]->get_name(), "Tree");
    // The plain name counts as number one, so numbering starts at 2 and the sixth node gets 6.
    EXPECT_EQ(trees[1]->get_name(), "@Tree@2");
    EXPECT_EQ(trees[5]->get_name(), "@Tree@6");
    // A freed and a renamed number come back, lowest first; then the count goes on.
    trees[3]->free();
    // Freeing trees[3] gave back 4 and this rename gives back 3. The next three nodes therefore
    // get 3, 4 and then 7, as 5 and 6 are still in use.
    trees[2]->set_name("Stump");
    EXPECT_EQ(root->add_child(std::make_unique<Node>("Tree"))->get_name(), "@Tree@3");
    EXPECT_EQ(root->add_child(std::make_unique<Node>("Tree"))->get_name(), "@Tree@4");
    EXPECT_EQ(root->add_child(std::make_unique<Node>("Tree"))->get_name(), "@Tree@7");
    // A name that only looks numbered, and a child named by hand in the middle.
    root->add_child(std::make_unique<Node>("@Tree@8"));
    // The hand-named node holds 8, so the next number is 9. "x" is no number, and freeing that
    // node must not give back or upset any.
    root->add_child(std::make_unique<Node>("@Tree@x"))->free();
    EXPECT_EQ(root->add_child(std::make_unique<Node>("Tree"))->get_name(), "@Tree@9");
    // This frees the plain name, which is preferred to a number: the next node is "Tree" again,
    // and the one after it goes on at 10.
    trees[0]->free();
    EXPECT_EQ(root->add_child(std::make_unique<Node>("Tree"))->get_name(), "Tree");
    EXPECT_EQ(root->add_child(std::make_unique<Node>("Tree"))->get_name(), "@Tree@10");
    // Thousands of one name are named quickly and all told apart.
    for (int i = 0; i < 20000; ++i) root->add_child(std::make_unique<Node>("Grass"));
    // The first node is plain "Grass", so the last of 20000 carries the number 20000.
    EXPECT_NE(root->get_node("@Grass@20000"), nullptr);
}

TEST(Node, HookOrderEnterTopDownReadyChildrenFirstExitChildrenFirst) {
    // Declared before the tree, so it's destroyed after it and any hook run while the tree is torn
    // down still has a live vector.
    std::vector<std::string> log;
    SceneTree tree;
    auto a = std::make_unique<Recorder>("A", &log);
    Node* b = a->add_child(std::make_unique<Recorder>("B", &log));
    b->add_child(std::make_unique<Recorder>("C", &log));
    // The subtree was put together outside the tree without a hook running; this one call enters
    // all three nodes. Ready then goes from the leaves up, so a parent's _ready finds its children
    // ready.
    Node* raw = tree.get_root()->add_child(std::move(a));
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "enter B", "enter C", "ready C", "ready B", "ready A"}));
    log.clear();
    // The returned pointer owns A with B and C still below it, so the whole branch can be put back
    // later.
    auto held = tree.get_root()->remove_child(raw);
    EXPECT_EQ(log, (std::vector<std::string>{"exit C", "exit B", "exit A"}));
    log.clear();
    tree.get_root()->add_child(std::move(held));
    // Ready comes only once.
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "enter B", "enter C"}));
}

TEST(Node, QueueFreeTwiceIsHarmlessAndWeakRefsExpire) {
    SceneTree tree;
    Node* n = tree.get_root()->add_child(std::make_unique<Node>("N"));
    WeakRef<Node> ref(n);
    n->queue_free();
    // The second request must not lead to the node being destroyed twice in end_frame.
    n->queue_free();
    // Queued isn't gone: the reference turns invalid only when end_frame destroys the node.
    EXPECT_TRUE(ref.is_valid());
    tree.end_frame();
    EXPECT_FALSE(ref.is_valid());
}

TEST(Node, MetadataKeepsInsertionOrder) {
    Node n;
    n.set_meta("zeta", 1);
    n.set_meta("alpha", 2);
    n.set_meta("mid", "x");
    std::vector<std::string> keys;
    for (auto it = n.get_meta_dictionary().begin(); it != n.get_meta_dictionary().end(); ++it) keys.push_back(it.key());
    // Sorted keys would read alpha, mid, zeta; the order of the set_meta calls is what counts.
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(n.get_meta("missing", 7), 7);
    n.remove_meta("alpha");
    EXPECT_FALSE(n.has_meta("alpha"));
}

TEST(SceneTree, GroupsInTreeOrderAndCallOnSnapshot) {
    SceneTree tree;
    Node* root = tree.get_root();
    Node* a = root->add_child(std::make_unique<Node>("A"));
    Node* b = root->add_child(std::make_unique<Node>("B"));
    Node* a1 = a->add_child(std::make_unique<Node>("A1"));
    b->add_to_group("G");
    a1->add_to_group("G");
    a->add_to_group("G");
    // The nodes joined as B, A1, A, but the answer follows the tree: a parent before its children,
    // then the next sibling.
    EXPECT_EQ(tree.get_nodes_in_group("G"), (std::vector<Node*>{a, a1, b}));
    EXPECT_EQ(tree.get_first_node_in_group("G"), a);
    // Membership doesn't change here, only the position, so an order kept from the earlier query
    // would now be wrong.
    root->move_child(b, 0);
    EXPECT_EQ(tree.get_first_node_in_group("G"), b);

    // A member freed by an earlier call is skipped; one added meanwhile is not called.
    std::vector<std::string> called;
    tree.call_group("G", [&](Node* n) {
        called.push_back(n->get_name());
        if (n == b) {
            a1->free();
            Node* extra = root->add_child(std::make_unique<Node>("Extra"));
            extra->add_to_group("G");
        }
    });
    // The call starts with B, A, A1. While B is handled, A1 is freed and Extra joins, which leaves
    // just A to call.
    EXPECT_EQ(called, (std::vector<std::string>{"B", "A"}));
    // B, A and Extra remain in the group, although Extra was never called.
    EXPECT_EQ(tree.group_size("G"), 3u);
}

TEST(SceneTree, GroupMembershipLeavesWithTheTree) {
    SceneTree tree;
    auto n = std::make_unique<Node>("N");
    n->add_to_group("Persist");
    EXPECT_FALSE(tree.has_group("Persist"));
    Node* raw = tree.get_root()->add_child(std::move(n));
    EXPECT_TRUE(tree.has_group("Persist"));
    auto back = tree.get_root()->remove_child(raw);
    EXPECT_FALSE(tree.has_group("Persist"));
    // The node itself remembers its groups, while the tree counts just the members inside it.
    // That's why has_group turns false with the last one leaving, and why adding the node brings
    // the group back.
    EXPECT_TRUE(back->is_in_group("Persist"));
}

namespace {
// Counts the frames in which the node was run, so a test can tell running from skipped nodes.
struct Counter : Node {
    using Node::Node;
    void _process(double) override { ++frames; }
    int frames = 0;
};
}  // namespace

TEST(SceneTree, PauseModes) {
    SceneTree tree;
    Node* root = tree.get_root();
    auto* inherit = root->add_child(std::make_unique<Counter>("Inherit"));
    auto* always_parent = root->add_child(std::make_unique<Node>("AlwaysParent"));
    always_parent->set_process_mode(ProcessMode::Always);
    auto* follows_always = always_parent->add_child(std::make_unique<Counter>("FollowsAlways"));
    auto* when_paused = root->add_child(std::make_unique<Counter>("WhenPaused"));
    when_paused->set_process_mode(ProcessMode::WhenPaused);
    auto* disabled = root->add_child(std::make_unique<Counter>("Disabled"));
    disabled->set_process_mode(ProcessMode::Disabled);
    auto* switched_off = root->add_child(std::make_unique<Counter>("Off"));
    // Processing is switched off on the node itself here, apart from its mode, which stays as it
    // was.
    switched_off->set_process(false);

    // One running frame and two paused ones: a node that runs in both states counts 3, one that
    // runs only while paused 2, and an ordinary one 1.
    tree.step(1.0 / 60);
    tree.set_paused(true);
    tree.step(1.0 / 60);
    tree.step(1.0 / 60);
    EXPECT_EQ(inherit->frames, 1);
    EXPECT_EQ(follows_always->frames, 3);
    EXPECT_EQ(when_paused->frames, 2);
    EXPECT_EQ(disabled->frames, 0);
    EXPECT_EQ(switched_off->frames, 0);
}

TEST(SceneTree, TimersDeferredCallsAndTimeScale) {
    SceneTree tree;
    int fired = 0;
    // With false the timer stands still during a pause. The 60 paused steps add up to a full
    // second, twice the wait, and still must not fire it.
    auto pausable = tree.create_timer(0.5, false);
    pausable->timeout.connect([&] { ++fired; });
    tree.set_paused(true);
    for (int i = 0; i < 60; ++i) tree.step(1.0 / 60);
    EXPECT_EQ(fired, 0);
    tree.set_paused(false);
    tree.set_time_scale(2.0);
    // 15 steps of 1/60 at double speed make 0.5 seconds, just the wait. Unscaled they would make
    // 0.25 and the timer wouldn't fire.
    for (int i = 0; i < 15; ++i) tree.step(1.0 / 60);
    EXPECT_EQ(fired, 1);

    std::vector<int> order;
    Node* n = tree.get_root()->add_child(std::make_unique<Node>("N"));
    tree.call_deferred([&] { order.push_back(1); });
    tree.call_deferred(n, [&] { order.push_back(2); });
    n->queue_free();
    tree.call_deferred([&] { order.push_back(3); });
    // Deferred calls wait for end_frame, then run in the order they were queued, whether or not
    // they're tied to a node.
    EXPECT_TRUE(order.empty());
    tree.end_frame();
    // The node lives until after the deferred calls, so its call still runs.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(SceneTree, ANaNWaitEndsOnTheNextFrameAndANaNTimeScaleStopsTime) {
    SceneTree tree;
    int fired = 0;
    // Comparisons with NaN are false, so a countdown waiting for "left <= 0" would never end. The
    // returned handle is dropped at once, so the tree has to keep the timer alive itself.
    tree.create_timer(std::nan(""))->timeout.connect([&] { ++fired; });
    tree.step(1.0 / 60);
    EXPECT_EQ(fired, 1);
    // Stored as 0; a NaN scale would otherwise turn each scaled delta, and with it the time left,
    // into NaN.
    tree.set_time_scale(std::nan(""));
    EXPECT_EQ(tree.get_time_scale(), 0.0);
    auto held = tree.create_timer(0.1);
    for (int i = 0; i < 30; ++i) tree.step(1.0 / 60);
    EXPECT_FALSE(held->is_done());
    EXPECT_DOUBLE_EQ(held->get_time_left(), 0.1);
}

TEST(SceneTree, MainSceneSwapKeepsThePathForTheNewScene) {
    SceneTree tree;
    tree.add_singleton(std::make_unique<Node>("ItemsDb"));
    Node* first = tree.set_current_scene(std::make_unique<Node>("Game"));
    WeakRef<Node> old(first);
    tree.add_singleton(std::make_unique<Node>("SaveState"));
    Node* second = tree.set_current_scene(std::make_unique<Node>("Game"));
    // The new scene has the plain name although the old one still lives until end_frame. A queued
    // sibling, by contrast, keeps its name taken until then.
    EXPECT_EQ(second->get_path(), "/root/Game");
    EXPECT_TRUE(old.is_valid());
    tree.end_frame();
    EXPECT_FALSE(old.is_valid());
    // Singletons stay before the main scene, in the order they were made.
    EXPECT_EQ(tree.get_root()->get_child(0)->get_name(), "ItemsDb");
    EXPECT_EQ(tree.get_root()->get_child(1)->get_name(), "SaveState");
    EXPECT_EQ(tree.get_singleton("SaveState"), tree.get_root()->get_child(1));
    // Game is a child of the root too, but it wasn't added as a singleton, so this lookup doesn't
    // find it.
    EXPECT_EQ(tree.get_singleton("Game"), nullptr);
}

TEST(SceneTree, WhoRunsFollowsEveryChangeBetweenFrames) {
    SceneTree tree;
    Node* root = tree.get_root();
    auto* a = root->add_child(std::make_unique<Counter>("A"));
    Node* holder = root->add_child(std::make_unique<Node>("Holder"));
    auto* b = holder->add_child(std::make_unique<Counter>("B"));
    tree.step(1.0 / 60);
    EXPECT_EQ(a->frames, 1);
    EXPECT_EQ(b->frames, 1);
    // Switched off, then a parent's mode, then on again: each counts from the next frame.
    a->set_process(false);
    // B itself isn't touched: it inherits its mode, so the change on its parent has to reach it.
    holder->set_process_mode(ProcessMode::Disabled);
    tree.step(1.0 / 60);
    EXPECT_EQ(a->frames, 1);
    EXPECT_EQ(b->frames, 1);
    a->set_process(true);
    holder->set_process_mode(ProcessMode::Inherit);
    // A node added, one moved out of the tree and one freed between frames.
    auto* c = root->add_child(std::make_unique<Counter>("C"));
    // Holding the node here keeps b valid to read while it's out of the tree; its count stays at 1
    // through the next step.
    std::unique_ptr<Node> taken = holder->remove_child(b);
    tree.step(1.0 / 60);
    EXPECT_EQ(a->frames, 2);
    EXPECT_EQ(b->frames, 1);
    EXPECT_EQ(c->frames, 1);
    c->free();
    // Putting the node back is enough for it to run again, with its count going on from 1 to 2.
    holder->add_child(std::move(taken));
    tree.step(1.0 / 60);
    EXPECT_EQ(a->frames, 3);
    EXPECT_EQ(b->frames, 2);
    // Order follows a move: the moved node runs first.
    std::vector<std::string> order;
    struct Named : Node {
        Named(std::string n, std::vector<std::string>* log) : Node(std::move(n)), log_(log) {}
        void _process(double) override { log_->push_back(get_name()); }
        std::vector<std::string>* log_;
    };
    Node* first = root->add_child(std::make_unique<Named>("First", &order));
    root->add_child(std::make_unique<Named>("Second", &order));
    tree.step(1.0 / 60);
    // The last index is count - 1, which puts First behind Second; the next step logs them the
    // other way round.
    root->move_child(first, root->get_child_count() - 1);
    tree.step(1.0 / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Second", "Second", "First"}));
}

// A handler that adds runners and then runs a pass of its own (a tool stepping the tree):
// the inner pass sees the new runners, the outer one goes on with those it began with, and the
// next frame has them all.
TEST(SceneTree, APassInsideAPassSeesTheNewRunnersAndLeavesTheOuterOneAsItWas) {
    SceneTree tree;
    Node* root = tree.get_root();
    struct Stepper : Node {
        using Node::Node;
        void _process(double delta) override {
            // The inner pass runs this node again. By then the list is filled, which stops the
            // handler from starting passes without end.
            if (added.empty()) {
                for (int i = 0; i < 64; ++i) added.push_back(get_parent()->add_child(std::make_unique<Counter>("New")));
                get_tree()->process_frame(delta);
            }
        }
        std::vector<Counter*> added;
    };
    auto* before = root->add_child(std::make_unique<Counter>("Before"));
    auto* stepper = root->add_child(std::make_unique<Stepper>("Stepper"));
    auto* after = root->add_child(std::make_unique<Counter>("After"));
    tree.step(1.0 / 60);
    // An empty list would let the loops below pass without checking anything, so the test stops
    // here if the size is wrong.
    ASSERT_EQ(stepper->added.size(), 64u);
    // Before and After each run once in the outer pass and once in the inner one. The new nodes
    // run just in the inner one, though they're in the tree when the outer pass goes on to After.
    EXPECT_EQ(before->frames, 2);
    EXPECT_EQ(after->frames, 2);
    for (const Counter* c : stepper->added) EXPECT_EQ(c->frames, 1);
    tree.step(1.0 / 60);
    EXPECT_EQ(after->frames, 3);
    for (const Counter* c : stepper->added) EXPECT_EQ(c->frames, 2);
}

TEST(SceneTree, PauseModesFollowTheNearestAncestorThatSetsOne) {
    struct Case {
        ProcessMode parent;
        ProcessMode child;
        bool runs_unpaused;
        bool runs_paused;
    };
    using M = ProcessMode;
    // The child's own mode wins unless it's Inherit, which takes the parent's. With Inherit on
    // both, the child runs only unpaused. A Disabled parent doesn't hold back a child that sets
    // Always.
    const std::vector<Case> cases = {
        {M::Inherit, M::Inherit, true, false},     {M::Always, M::Inherit, true, true},
        {M::Always, M::Pausable, true, false},     {M::WhenPaused, M::Inherit, false, true},
        {M::Disabled, M::Inherit, false, false},   {M::Disabled, M::Always, true, true},
        {M::Pausable, M::WhenPaused, false, true},
    };
    for (const Case& c : cases) {
        // A fresh tree for each case starts unpaused and with the count at 0.
        SceneTree tree;
        Node* parent = tree.get_root()->add_child(std::make_unique<Node>("Parent"));
        auto* child = parent->add_child(std::make_unique<Counter>("Child"));
        parent->set_process_mode(c.parent);
        child->set_process_mode(c.child);
        tree.step(1.0 / 60);
        EXPECT_EQ(child->frames, c.runs_unpaused ? 1 : 0) << static_cast<int>(c.parent) << "/" << static_cast<int>(c.child);
        // What the node says about itself must agree with what the step just did.
        EXPECT_EQ(child->can_process(), c.runs_unpaused);
        tree.set_paused(true);
        tree.step(1.0 / 60);
        // The count runs on from the first step: Always over Inherit gives 1 + 1 = 2, WhenPaused
        // over Inherit 0 + 1 = 1.
        EXPECT_EQ(child->frames, (c.runs_unpaused ? 1 : 0) + (c.runs_paused ? 1 : 0));
        EXPECT_EQ(child->can_process(), c.runs_paused);
    }
}

TEST(SceneTree, GroupOrderFollowsReparentingAndStaysFastToQuery) {
    SceneTree tree;
    Node* root = tree.get_root();
    Node* left = root->add_child(std::make_unique<Node>("Left"));
    Node* right = root->add_child(std::make_unique<Node>("Right"));
    std::vector<Node*> made;
    for (int i = 0; i < 5; ++i) {
        Node* n = right->add_child(std::make_unique<Node>("N" + std::to_string(i)));
        n->add_to_group("Persist");
        made.push_back(n);
    }
    // The node stays in its group while moving. Left comes before Right in the tree, so N3 now
    // leads and the others keep their order.
    made[3]->reparent(left);
    const std::vector<Node*> expected = {made[3], made[0], made[1], made[2], made[4]};
    EXPECT_EQ(tree.get_nodes_in_group("Persist"), expected);
    EXPECT_EQ(made[3]->get_path(), "/root/Left/N3");
    made[0]->remove_from_group("Persist");
    EXPECT_FALSE(made[0]->is_in_group("Persist"));
    EXPECT_EQ(tree.group_size("Persist"), 4u);
    EXPECT_EQ(tree.get_first_node_in_group("Persist"), made[3]);
    // Asking for a group nobody joined gives null.
    EXPECT_EQ(tree.get_first_node_in_group("Nothing"), nullptr);
}

TEST(Node, FreeingSiblingsFromTheFrontKeepsTheOthersInOrder) {
    SceneTree tree;
    Node* parent = tree.get_root()->add_child(std::make_unique<Node>("Objects"));
    std::vector<Node*> made;
    for (int i = 0; i < 100; ++i) made.push_back(parent->add_child(std::make_unique<Node>("N" + std::to_string(i))));
    for (int i = 0; i < 70; ++i) made[static_cast<size_t>(i)]->queue_free();
    // This one lies in the middle of those that stay, so removal has to work behind the front as
    // well: 100 - 70 - 1 = 29 are left.
    made[80]->queue_free();
    tree.end_frame();
    ASSERT_EQ(parent->get_child_count(), 29u);
    EXPECT_EQ(parent->get_child(0), made[70]);
    // Nodes 70 to 79 fill the places 0 to 9, and with 80 gone, 81 moves up to place 10.
    EXPECT_EQ(parent->get_child(10), made[81]);
    EXPECT_EQ(made[99]->get_index(), 28);
    // Lookup by name must still find the nodes whose places shifted.
    EXPECT_EQ(parent->get_node("N75"), made[75]);
    EXPECT_EQ(parent->get_node("N5"), nullptr);
    // Moving, adding and taking off the front go on working on what is left.
    parent->move_child(made[99], 0);
    Node* added = parent->add_child(std::make_unique<Node>("Added"));
    std::unique_ptr<Node> first = parent->remove_child(parent->get_child(0));
    EXPECT_EQ(first.get(), made[99]);
    // The range holds nodes 70 to 98, without 99, which was just taken off. The erase then drops
    // place 10, node 80. Pointers to freed nodes are still in this list and may be compared or
    // copied about but not followed.
    std::vector<Node*> expected(made.begin() + 70, made.begin() + 99);
    expected.erase(expected.begin() + 10);
    expected.push_back(added);
    EXPECT_EQ(parent->get_children(), expected);
}
