#pragma once
#include <memory>
#include <vector>

#include "engine/core/FrameJob.h"

namespace qm {

class Node;
class SceneTree;

// Steps the frame jobs of one scene tree at the start of each frame, from the tree's
// `process_frame_signal`, with the game time passed since the last frame. A job added
// during a frame is first stepped at the start of the next one, so its time counts from
// there. The runner is made on first use and lives exactly as long as its tree.
class FrameRunner {
public:
    explicit FrameRunner(SceneTree* tree);
    FrameRunner(const FrameRunner&) = delete;
    FrameRunner& operator=(const FrameRunner&) = delete;

    // The runner of the tree, made on first use.
    static FrameRunner* of(SceneTree* tree);
    // The runner of the node's tree, or of the current tree while the node is outside one;
    // null when there is no tree at all.
    static FrameRunner* for_node(const Node* node);

    SceneTree* tree() const { return tree_; }
    void add(std::shared_ptr<FrameJob> job);
    size_t job_count() const { return jobs_.size(); }

private:
    void step();

    SceneTree* tree_;
    double last_elapsed_;
    std::vector<std::shared_ptr<FrameJob>> jobs_;
};

}  // namespace qm
