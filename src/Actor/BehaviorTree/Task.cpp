/*
 * Links a tree of tasks and carries control both ways through it: start() and cancel() go down to
 * the sub-tasks, while running(), success() and fail() set the status and call the parent at once.
 * The list holds plain pointers to child nodes and is read again on entering the tree and at each
 * start().
 */
#include "Actor/BehaviorTree/Task.h"

#include "Actor/BehaviorTree/Blackboard.h"

namespace qm::bt {

Task::Task(std::string name) : Node(std::move(name)) {}

void Task::_enter_tree() {
    refresh_tasks();
    if (!blackboard_path.empty()) {
        if (auto* board = get_node_as<Blackboard>(blackboard_path)) blackboard = board;
    }
}

void Task::refresh_tasks() {
    tasks_.clear();
    for (size_t i = 0; i < get_child_count(); ++i) {
        if (auto* sub = dynamic_cast<Task*>(get_child(i))) tasks_.push_back(sub);
    }
}

void Task::start() {
    status = FRESH;
    refresh_tasks();
    // Comes after the list is rebuilt, since a shuffled order is drawn from task_count().
    clear_state();
    for (Task* sub : tasks_) {
        sub->control = this;
        // Set before the sub-task starts, because its own start() hands the same pointer further
        // down.
        sub->blackboard = blackboard;
        sub->start();
    }
}

void Task::running() {
    status = RUNNING;
    if (control) control->child_running();
}

void Task::success() {
    status = SUCCEEDED;
    if (control) control->child_success();
}

void Task::fail() {
    status = FAILED;
    if (control) control->child_fail();
}

void Task::cancel() {
    clear_state();
    // Own state is cleared by now whatever the status, but the cancel goes no deeper than a task
    // that is not running.
    if (status != RUNNING) return;
    status = CANCELLED;
    for (Task* sub : tasks_) sub->cancel();
}

void Task::reset() {
    cancel();
    status = FRESH;
}

bool Task::run_first_task() {
    if (tasks_.empty()) return false;
    tasks_.front()->run();
    return true;
}

Node* Task::get_actor() const {
    for (Node* n = get_parent(); n; n = n->get_parent()) {
        if (!n->get_scene_file().empty()) return n;
    }
    return nullptr;
}

}  // namespace qm::bt
