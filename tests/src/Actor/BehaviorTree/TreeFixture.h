#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Actor/BehaviorTree/Leaf.h"
#include "Actor/BehaviorTree/Task.h"
#include "engine/core/SceneTree.h"

namespace qm::test {

// A leaf that answers its runs from a script, one letter a run (the last one repeats):
// 'S' succeeds, 'F' fails, 'R' reports running, '.' reports nothing. Every run writes its
// name into the shared log; `report` answers later, between ticks.
class ScriptedLeaf : public bt::Leaf {
public:
    ScriptedLeaf(std::string name, std::string script, std::string& log)
        : bt::Leaf(name), script_(std::move(script)), log_(log) {}

    void run() override {
        log_ += get_name();
        const char answer = script_[runs < script_.size() ? runs : script_.size() - 1];
        ++runs;
        report(answer);
    }
    void report(char answer) {
        if (answer == 'S') success();
        if (answer == 'F') fail();
        if (answer == 'R') running();
    }
    void clear_state() override { ++clears; }

    size_t runs = 0;
    int clears = 0;

private:
    std::string script_;
    std::string& log_;
};

// The top of a tree under test: it runs its one sub-task and writes each report that reaches
// it into the log ('+' success, '-' failure, '~' running); ticks are parted by spaces.
class ReportRecorder : public bt::Task {
public:
    explicit ReportRecorder(std::string& log) : bt::Task("Recorder"), log_(log) {}
    void run() override { run_first_task(); }
    void child_running() override { log_ += '~'; }
    void child_success() override { log_ += '+'; }
    void child_fail() override { log_ += '-'; }

private:
    std::string& log_;
};

class TreeFixture : public ::testing::Test {
public:
    // Puts a tree under the recorder, in the scene tree, and starts it.
    template <typename T>
    T* plant(std::unique_ptr<T> tree_root) {
        auto top = std::make_unique<ReportRecorder>(log);
        T* raw = top->add_child(std::move(tree_root));
        recorder = tree.get_root()->add_child(std::move(top));
        recorder->start();
        return raw;
    }
    std::unique_ptr<ScriptedLeaf> leaf(const std::string& name, const std::string& script) {
        return std::make_unique<ScriptedLeaf>(name, script, log);
    }
    template <typename T>
    std::unique_ptr<T> node(std::vector<std::unique_ptr<bt::Task>> children) {
        auto made = std::make_unique<T>();
        for (auto& child : children) made->add_child(std::move(child));
        return made;
    }
    // Ticks the tree `count` times and hands back the log of those ticks.
    std::string ticks(int count) {
        log.clear();
        for (int i = 0; i < count; ++i) {
            if (i > 0) log += ' ';
            recorder->run();
        }
        return log;
    }
    template <typename T>
    T* find(const std::string& name) const {
        return dynamic_cast<T*>(recorder->find_child(name));
    }

    SceneTree tree;
    std::string log;
    ReportRecorder* recorder = nullptr;
};

template <typename... Ts>
std::vector<std::unique_ptr<bt::Task>> tasks(std::unique_ptr<Ts>... made) {
    std::vector<std::unique_ptr<bt::Task>> list;
    (list.push_back(std::move(made)), ...);
    return list;
}

}  // namespace qm::test
