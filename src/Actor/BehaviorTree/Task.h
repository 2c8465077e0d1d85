#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace qm::bt {

class Blackboard;

// A node of a behaviour tree. Its task children are its sub-tasks, in child order; other
// children (a leaf's timer) are left alone. The actor starts the root once and then runs it
// every tick; results climb to the parents by direct calls the moment a task reports them.
class Task : public Node {
public:
    enum Status { FRESH, RUNNING, FAILED, SUCCEEDED, CANCELLED };

    explicit Task(std::string name = "Task");

    // Links every sub-task to this one, hands it this task's blackboard and starts it.
    virtual void start();
    // One tick. The base does nothing.
    virtual void run() {}
    // Set the status, then tell the parent.
    void running();
    void success();
    void fail();
    // A sub-task reports; the base passes the report on unchanged.
    virtual void child_running() { running(); }
    virtual void child_success() { success(); }
    virtual void child_fail() { fail(); }
    // Clears this task's own state; when running, marks it cancelled and cancels the sub-tasks.
    void cancel();
    void reset();

    // The nearest ancestor made from a registered scene: the character the tree belongs to.
    Node* get_actor() const;

    void _enter_tree() override;

    // The node taken as the blackboard on entering the tree, when set.
    std::string blackboard_path;
    Task* control = nullptr;
    Blackboard* blackboard = nullptr;
    Status status = FRESH;

protected:
    // The state that `start()` and `cancel()` clear (indexes, counters, a leaf's timer).
    virtual void clear_state() {}
    size_t task_count() const { return tasks_.size(); }
    Task* task(size_t index) const { return tasks_[index]; }
    // Runs the first sub-task when there is one; false when there is none.
    bool run_first_task();
    // Reads the task children again (they are fixed once the scene is built).
    void refresh_tasks();

private:
    std::vector<Task*> tasks_;
};

}  // namespace qm::bt
