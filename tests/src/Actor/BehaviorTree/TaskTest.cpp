/*
 * Runs behavior tree nodes over scripted leaves and compares the log they leave, then looks at
 * statuses, cancelling, blackboards and debug text. plant puts a tree under a recorder and starts
 * it; ticks clears the log, runs that recorder and returns leaf names and reports in the order
 * they happened. find searches below the recorder planted last, so a second plant moves both ticks
 * and find to the new tree. A report made between ticks is appended to the same log, which is why
 * such tests clear it first.
 */
#include "Actor/BehaviorTree/Task.h"

#include <gtest/gtest.h>

#include <functional>

#include "Actor/BehaviorTree/AlwaysFail.h"
#include "Actor/BehaviorTree/AlwaysSucceed.h"
#include "Actor/BehaviorTree/Blackboard.h"
#include "Actor/BehaviorTree/Invert.h"
#include "Actor/BehaviorTree/Limit.h"
#include "Actor/BehaviorTree/Parallel.h"
#include "Actor/BehaviorTree/Repeat.h"
#include "Actor/BehaviorTree/Selector.h"
#include "Actor/BehaviorTree/Sequence.h"
#include "Actor/BehaviorTree/UntilFail.h"
#include "Actor/BehaviorTree/UntilSuccess.h"
#include "TreeFixture.h"
#include "engine/core/Node2D.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Timer.h"
#include "engine/text/Label.h"

namespace qm::test {

using namespace qm::bt;

class TaskTest : public TreeFixture {
public:
    // Applies settings after the children are added but before plant starts the tree, so the node
    // starts with them in place.
    template <typename T>
    std::unique_ptr<T> with(std::vector<std::unique_ptr<Task>> children, const std::function<void(T&)>& set) {
        auto made = node<T>(std::move(children));
        set(*made);
        return made;
    }
};

// Each kind of node over scripted leaves, tick by tick: which leaves run and which reports
// reach the top ('+' success, '-' failure, '~' running; ticks parted by spaces).
TEST_F(TaskTest, EachKindAnswersItsChildrenTickByTick) {
    struct Case {
        const char* what;
        // A builder rather than a finished tree: the leaves are made only when their row runs,
        // with their scripts at the first letter.
        std::function<std::unique_ptr<Task>(TaskTest&)> build;
        int ticks;
        const char* log;
    };
    // Counting rows are easiest to follow by number. Limit with "SSFSSS": two successes, then F
    // clears the count, three more successes pass, and the seventh run repeats the last S as the
    // fourth in a row, so it reports '-'. Repeat with "SSSFS": three successes and a failure give
    // "aaaa-"; the count stays at 3, so two more runs reach 5 and give "aa+". Parallel with "SFS"
    // and "..S": the failure on tick two drops the first success, so tick three needs both
    // children and '+' follows b, not a.
    const Case cases[] = {
        {"selector: all fail, one a tick, then from the first again",
         [](TaskTest& t) { return t.node<Selector>(tasks(t.leaf("a", "F"), t.leaf("b", "F"))); }, 3,
         "a~ b-~ a~"},
        {"selector: the first success succeeds",
         [](TaskTest& t) { return t.node<Selector>(tasks(t.leaf("a", "F"), t.leaf("b", "S"))); }, 3,
         "a~ b+~ a~"},
        {"selector: a running leaf's report climbs before the selector's own",
         [](TaskTest& t) { return t.node<Selector>(tasks(t.leaf("a", "R"))); }, 1, "a~~"},
        {"sequence: three at once succeed on the third tick",
         [](TaskTest& t) { return t.node<Sequence>(tasks(t.leaf("a", "S"), t.leaf("b", "S"), t.leaf("c", "S"))); },
         4, "a~ b~ c+~ a~"},
        {"sequence: a failure fails and starts over",
         [](TaskTest& t) { return t.node<Sequence>(tasks(t.leaf("a", "S"), t.leaf("b", "F"))); }, 3,
         "a~ b-~ a~"},
        {"sequence: a silent leaf is run again",
         [](TaskTest& t) { return t.node<Sequence>(tasks(t.leaf("a", "..S"), t.leaf("b", "S"))); }, 4,
         "a~ a~ a~ b+~"},
        {"autorun: the next child at once; a silent one ends the tick",
         [](TaskTest& t) {
             // Tick one runs a, then b, whose '.' ends the tick. Tick two resumes at b, goes on to
             // c and wraps round to a, then stops because b has already run in this tick.
             return t.with<Sequence>(tasks(t.leaf("a", "S"), t.leaf("b", ".S"), t.leaf("c", "S")),
                                     [](Sequence& s) { s.autorun = true; });
         },
         2, "ab~ bca~"},
        {"autorun: all at once loop without success, each once a tick",
         [](TaskTest& t) {
             // Every leaf succeeds at once, so without the limit of one run per child the wrap
             // from c to a would never end the tick.
             return t.with<Sequence>(tasks(t.leaf("a", "S"), t.leaf("b", "S"), t.leaf("c", "S")),
                                     [](Sequence& s) { s.autorun = true; });
         },
         2, "abc~ abc~"},
        {"autorun: a failure fails",
         [](TaskTest& t) {
             return t.with<Sequence>(tasks(t.leaf("a", "S"), t.leaf("b", "F")), [](Sequence& s) { s.autorun = true; });
         },
         1, "ab-~"},
        {"parallel SEQUENCE: one succeeding every tick, one silent, succeeds on the second",
         [](TaskTest& t) { return t.node<Parallel>(tasks(t.leaf("a", "S"), t.leaf("b", "."))); }, 2,
         "ab~ a+b~"},
        {"parallel SEQUENCE: a failure fails at once and clears the count",
         [](TaskTest& t) { return t.node<Parallel>(tasks(t.leaf("a", "SFS"), t.leaf("b", "..S"))); }, 3,
         "ab~ a-b~ ab+~"},
        {"parallel SELECTOR: one success is enough",
         [](TaskTest& t) {
             // Under this policy a's single success decides the result, yet b still runs in the
             // same tick: '+' stands before b in the log.
             return t.with<Parallel>(tasks(t.leaf("a", "S"), t.leaf("b", ".")),
                                     [](Parallel& p) { p.policy = Parallel::SELECTOR; });
         },
         1, "a+b~"},
        {"parallel SELECTOR: failures count, several from one child",
         [](TaskTest& t) {
             // Failures are counted by report, not by child: a fails once per tick, the count
             // reaches 2, the number of children, on tick two, and '-' is written before b runs.
             return t.with<Parallel>(tasks(t.leaf("a", "F"), t.leaf("b", ".")),
                                     [](Parallel& p) { p.policy = Parallel::SELECTOR; });
         },
         2, "ab~ a-b~"},
        {"always fail: the child's success is ignored, no running of its own",
         [](TaskTest& t) { return t.node<AlwaysFail>(tasks(t.leaf("a", "S"))); }, 1, "a-"},
        {"always fail: a running child is passed on first",
         [](TaskTest& t) { return t.node<AlwaysFail>(tasks(t.leaf("a", "R"))); }, 1, "a~-"},
        {"always fail without a child", [](TaskTest& t) { return t.node<AlwaysFail>({}); }, 1, "-"},
        {"always succeed: the child's failure is ignored",
         [](TaskTest& t) { return t.node<AlwaysSucceed>(tasks(t.leaf("a", "F"))); }, 1, "a+"},
        {"always succeed without a child", [](TaskTest& t) { return t.node<AlwaysSucceed>({}); }, 1, "+"},
        {"invert", [](TaskTest& t) { return t.node<Invert>(tasks(t.leaf("a", "SFR"))); }, 3, "a-~ a+~ a~~"},
        {"limit 4: every fourth success in a row fails",
         [](TaskTest& t) { return t.node<Limit>(tasks(t.leaf("a", "S"))); }, 5, "a+~ a+~ a+~ a-~ a+~"},
        {"limit: a failure clears the count",
         [](TaskTest& t) { return t.node<Limit>(tasks(t.leaf("a", "SSFSSS"))); }, 7,
         "a+~ a+~ a-~ a+~ a+~ a+~ a-~"},
        {"repeat 5: five runs in one tick, then success",
         [](TaskTest& t) { return t.node<Repeat>(tasks(t.leaf("a", "S"))); }, 2, "aaaaa+~ aaaaa+~"},
        {"repeat 5: a failure keeps the count for the next repetition",
         [](TaskTest& t) { return t.node<Repeat>(tasks(t.leaf("a", "SSSFS"))); }, 2, "aaaa-~ aa+~"},
        {"repeat: a silent child keeps it waiting, never run while repeating",
         [](TaskTest& t) { return t.node<Repeat>(tasks(t.leaf("a", "."))); }, 3, "a~ ~ ~"},
        {"repeat 0: once a tick until the child fails",
         [](TaskTest& t) { return t.with<Repeat>(tasks(t.leaf("a", "SSFS")), [](Repeat& r) { r.LIMIT = 0; }); },
         4, "a~ a~ a-~ a~"},
        {"until fail", [](TaskTest& t) { return t.node<UntilFail>(tasks(t.leaf("a", "SRF"))); }, 3, "a~ a~~ a+~"},
        {"until success", [](TaskTest& t) { return t.node<UntilSuccess>(tasks(t.leaf("a", "FRS"))); }, 3,
         "a~ a~~ a+~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // plant overwrites the recorder pointer, so the previous tree is freed while it can still
        // be reached; on the first row there is none yet.
        if (recorder) recorder->free();
        plant(c.build(*this));
        EXPECT_EQ(ticks(c.ticks), c.log);
    }
}

// Statuses after a tick: the whole path to the deepest running task is RUNNING, also when a
// result climbed through it; the leaves keep their own result.
TEST_F(TaskTest, AfterATickThePathToTheRunningTaskIsRunning) {
    // The selector's only leaf keeps running, so the sequence never gets to b, which must stay
    // FRESH.
    auto* root = plant(node<Sequence>(tasks(node<Selector>(tasks(leaf("a", "R"))), leaf("b", "S"))));
    ticks(1);
    EXPECT_EQ(root->status, Task::RUNNING);
    EXPECT_EQ(find<Selector>("Selector")->status, Task::RUNNING);
    EXPECT_EQ(find<ScriptedLeaf>("a")->status, Task::RUNNING);
    EXPECT_EQ(find<ScriptedLeaf>("b")->status, Task::FRESH);

    // Here c is the only child, so its success is also the selector's result; the selector must
    // still read RUNNING afterwards, ready for the next round.
    auto* selector = plant(node<Selector>(tasks(leaf("c", "S"))));
    ticks(1);
    EXPECT_EQ(selector->status, Task::RUNNING);
    EXPECT_EQ(find<ScriptedLeaf>("c")->status, Task::SUCCEEDED);
}

// The bound on unbounded runs holds for a result that arrives between ticks too.
TEST_F(TaskTest, AReportBetweenTicksRunsEachChildAtMostOnce) {
    auto looping = node<Sequence>(tasks(leaf("a", "."), leaf("b", "S"), leaf("c", "S")));
    looping->autorun = true;
    plant(std::move(looping));
    EXPECT_EQ(ticks(1), "a~");
    log.clear();
    // The late success carries on through b and c inside this one call and stops before a, so the
    // next tick starts the round with a.
    find<ScriptedLeaf>("a")->report('S');
    EXPECT_EQ(log, "bc");
    EXPECT_EQ(ticks(1), "a~");

    // After the silent first run, r succeeds on each run. With no limit on repetitions, a single
    // report would loop forever unless it allowed just one more run.
    auto forever = node<Repeat>(tasks(leaf("r", ".SS")));
    forever->LIMIT = 0;
    plant(std::move(forever));
    EXPECT_EQ(ticks(1), "r~");
    log.clear();
    find<ScriptedLeaf>("r")->report('S');
    EXPECT_EQ(log, "r");
    EXPECT_EQ(ticks(1), "r~");
}

TEST_F(TaskTest, CancellingARunningRootStartsEveryCompositeOnThePathAgain) {
    auto* root = plant(node<Sequence>(
        tasks(leaf("a", "S"), node<Selector>(tasks(leaf("b", "F"), leaf("c", "R"))), node<Limit>(tasks(leaf("d", "S"))))));
    // Each '~' is one task's running report reaching the recorder. On the third tick c, the
    // selector and the sequence all report, hence three of them.
    EXPECT_EQ(ticks(3), "a~ b~~ c~~~");
    auto* a = find<ScriptedLeaf>("a");
    auto* c = find<ScriptedLeaf>("c");
    // Taken just before the cancel, because starting and ticking may already have cleared the
    // leaf; only the difference counts.
    const int a_clears = a->clears;
    root->cancel();
    EXPECT_EQ(root->status, Task::CANCELLED);
    EXPECT_EQ(find<Selector>("Selector")->status, Task::CANCELLED);
    EXPECT_EQ(c->status, Task::CANCELLED);
    // A finished leaf is cleaned up too, and keeps its status.
    EXPECT_EQ(a->clears, a_clears + 1);
    EXPECT_EQ(a->status, Task::SUCCEEDED);
    // The sequence was still at its second child, so the cancel finds the limit's leaf untouched.
    EXPECT_EQ(find<ScriptedLeaf>("d")->status, Task::FRESH);
    // Before the cancel the sequence stood at the selector and the selector at c; running a and
    // then b again shows that both went back to their first child.
    EXPECT_EQ(ticks(2), "a~ b~~");

    // Cancelling a task that does not run clears its state and nothing else.
    auto* selector = find<Selector>("Selector");
    // b has just failed in the second tick, so the selector points at c, index 1, giving the
    // cancel something to clear.
    EXPECT_EQ(selector->current_child, 1u);
    // Set by hand so that cancel meets a task that is not RUNNING: the index must go back to 0
    // while FAILED stays.
    selector->status = Task::FAILED;
    selector->cancel();
    EXPECT_EQ(selector->current_child, 0u);
    EXPECT_EQ(selector->status, Task::FAILED);
    root->reset();
    EXPECT_EQ(root->status, Task::FRESH);
}

// Other children (a leaf's or a composite's timer) are never started, run or counted.
TEST_F(TaskTest, ATimerChildIsNoTask) {
    auto selector = std::make_unique<Selector>();
    // Added first on purpose: if the timer were counted as a child, a would not run on the first
    // tick and the selector would not fail on the second.
    auto* timer = selector->add_child(std::make_unique<Timer>("Clock", 1.0, true));
    selector->add_child(leaf("a", "F"));
    selector->add_child(leaf("b", "F"));
    plant(std::move(selector));
    EXPECT_EQ(ticks(2), "a~ b-~");
    EXPECT_TRUE(timer->is_stopped());
}

TEST_F(TaskTest, StartHandsTheRootsBlackboardDownAndTheActorIsTheSceneRoot) {
    auto character = std::make_unique<Node2D>("Character");
    // Marks this node as the root of a scene, which is how the blackboards below it find their
    // actor.
    character->set_scene_file("tests/Character");
    auto* own = character->add_child(std::make_unique<Blackboard>("Own"));
    auto* other = character->add_child(std::make_unique<Blackboard>("Other"));
    auto root = node<Sequence>(tasks(leaf("a", "S")));
    // Paths are relative to the task that holds them: "../Own" is a sibling of the root, while the
    // leaf sits one level deeper and needs "../../Other".
    root->blackboard_path = "../Own";
    auto* a = root->get_child(0);
    dynamic_cast<Task*>(a)->blackboard_path = "../../Other";
    auto* root_raw = character->add_child(std::move(root));
    // Set before the character enters the tree, since the blackboard's actor_position is expected
    // to hold it right after that, before any tick.
    character->set_position({40, 8});
    tree.get_root()->add_child(std::move(character));

    EXPECT_EQ(own->actor, own->get_parent());
    EXPECT_EQ(own->actor_position, Vector2(40, 8));
    EXPECT_EQ(own->actor_destination, Blackboard::kNoDestination);
    // On entering the tree the leaf takes the board from its own path; start then replaces it with
    // the root's, so a path on a child does not survive a start.
    EXPECT_EQ(dynamic_cast<Task*>(a)->blackboard, other);
    root_raw->start();
    EXPECT_EQ(root_raw->blackboard, own);
    EXPECT_EQ(dynamic_cast<Task*>(a)->blackboard, own);
    EXPECT_EQ(dynamic_cast<Task*>(a)->control, root_raw);
    EXPECT_EQ(root_raw->control, nullptr);
    EXPECT_EQ(dynamic_cast<Task*>(a)->get_actor(), own->get_parent());
}

// A leaf's debug text shows on the blackboard's label in debug builds only.
TEST_F(TaskTest, DebugLabelOnlyInDebugBuilds) {
    // Supplies a label through the virtual getter, so debug_label can be tested without a
    // character scene around the board.
    class LabelledBoard : public Blackboard {
    public:
        Label* debug_label_group() const override { return label; }
        Label* label = nullptr;
    };
    auto board = std::make_unique<LabelledBoard>();
    auto label = std::make_unique<Label>();
    board->label = label.get();
    auto* a = leaf("a", "S").release();
    // Takes back the released leaf so that it is destroyed at the end of the test; the raw pointer
    // is only for access.
    std::unique_ptr<ScriptedLeaf> owned(a);
    // Assigned by hand because this leaf is in no tree and start never hands it a board.
    a->blackboard = board.get();
    for (bool debug : {false, true}) {
        ProjectSettings::set_debug_build(debug);
        a->debug_label(debug ? "Walk" : "Idle");
    }
    // The setting is static and outlives the test, so it is put back for those that run after.
    ProjectSettings::set_debug_build(false);
    EXPECT_EQ(label->get_text(), "Walk");
}

}  // namespace qm::test
