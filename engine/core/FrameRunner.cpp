#include "engine/core/FrameRunner.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneTree.h"

namespace qm {

namespace {
struct RunnerEntry {
    SceneTree* tree;
    std::weak_ptr<FrameRunner> runner;
};

std::vector<RunnerEntry>& runners() {
    static std::vector<RunnerEntry> entries;
    return entries;
}
}  // namespace

FrameRunner::FrameRunner(SceneTree* tree) : tree_(tree), last_elapsed_(tree->get_elapsed()) {}

FrameRunner* FrameRunner::of(SceneTree* tree) {
    if (!tree) return nullptr;
    auto& entries = runners();
    // A dead runner means its tree is gone; a new tree may have the same address.
    std::erase_if(entries, [](const RunnerEntry& e) { return e.runner.expired(); });
    for (const auto& e : entries) {
        if (e.tree == tree) return e.runner.lock().get();
    }
    // The connection owns the runner, so it goes when the tree's signal does.
    auto runner = std::make_shared<FrameRunner>(tree);
    tree->process_frame_signal.connect([runner] { runner->step(); });
    entries.push_back({tree, runner});
    return runner.get();
}

FrameRunner* FrameRunner::for_node(const Node* node) {
    SceneTree* tree = node && node->get_tree() ? node->get_tree() : SceneTree::current();
    return of(tree);
}

void FrameRunner::add(std::shared_ptr<FrameJob> job) {
    if (job) jobs_.push_back(std::move(job));
}

void FrameRunner::step() {
    const double now = tree_->get_elapsed();
    const double delta = now - last_elapsed_;
    last_elapsed_ = now;
    // Jobs added while stepping wait for the next frame; the list may grow meanwhile.
    const size_t count = jobs_.size();
    bool dropped = false;
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<FrameJob> job = jobs_[i];
        if (!job->advance(delta)) {
            jobs_[i].reset();
            dropped = true;
        }
    }
    if (dropped) std::erase_if(jobs_, [](const std::shared_ptr<FrameJob>& j) { return !j; });
}

}  // namespace qm
