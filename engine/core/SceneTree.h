#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/SceneTreeTimer.h"
#include "engine/core/WeakRef.h"

namespace qm {

// The live tree: the root, the global singletons under it, the main scene, pausing,
// time scale, tree-owned timers, deferred calls, groups and end-of-frame freeing.
class SceneTree {
public:
    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // The most recently made tree that is still alive (the game has one).
    static SceneTree* current();

    Node* get_root() const { return root_.get(); }

    // --- global singletons, made under the root before the main scene, in this order ---
    Node* add_singleton(std::unique_ptr<Node> node);
    template <typename T>
    T* add_singleton_as(std::unique_ptr<T> node) {
        T* raw = node.get();
        add_singleton(std::unique_ptr<Node>(std::move(node)));
        return raw;
    }
    Node* get_singleton(const std::string& name) const;
    template <typename T>
    T* get_singleton_as(const std::string& name) const { return dynamic_cast<T*>(get_singleton(name)); }

    // --- the main scene ---
    Node* get_current_scene() const { return current_scene_.get(); }
    // Replaces the main scene at once; the old one is freed at the end of the frame.
    Node* set_current_scene(std::unique_ptr<Node> scene);
    // Instances a registered scene as the new main scene at the end of the frame.
    bool change_scene(const std::string& scene_name);
    // Instances the current main scene's registered scene again at the end of the frame.
    bool reload_current_scene();

    // --- pausing and time ---
    void set_paused(bool paused);
    bool is_paused() const { return paused_; }
    // Below 0 (or NaN) stops time rather than running it backwards.
    void set_time_scale(double scale) { time_scale_ = scale > 0.0 ? scale : 0.0; }
    double get_time_scale() const { return time_scale_; }
    uint64_t get_frame() const { return frame_; }
    // Seconds of game time advanced so far (process time).
    double get_elapsed() const { return elapsed_; }

    std::shared_ptr<SceneTreeTimer> create_timer(double seconds, bool process_always = true,
                                                 bool ignore_time_scale = false);

    // Runs at the end of the frame.
    void call_deferred(std::function<void()> fn);
    // Runs at the end of the frame unless the node has been freed by then.
    void call_deferred(const Node* node, std::function<void()> fn);

    // --- groups ---
    std::vector<Node*> get_nodes_in_group(const std::string& group);
    Node* get_first_node_in_group(const std::string& group);
    bool has_group(const std::string& group) const;
    size_t group_size(const std::string& group) const;
    // Calls `fn` on every member of a snapshot of the group taken now, in tree order,
    // skipping members freed meanwhile. A template, so the call is made in place rather than
    // through a function object: groups of thousands are called every day of the game.
    template <typename Fn>
    void call_group(const std::string& group, Fn&& fn) {
        const std::vector<Node*> snapshot = get_nodes_in_group(group);
        if (snapshot.empty()) return;
        const FreedWatch watch;
        for (Node* n : snapshot) {
            if (!watch.was_freed(n)) fn(n);
        }
    }

    // --- the frame ---
    void physics_frame(double delta);
    void process_frame(double delta);
    // Deferred calls, then the end-of-frame freeing.
    void end_frame();
    // One whole frame: physics, process and the end of the frame.
    void step(double delta);
    // Frees what was queued, at once.
    void flush_deletions();

    void quit(int exit_code = 0) { quit_requested_ = true; exit_code_ = exit_code; }
    bool is_quit_requested() const { return quit_requested_; }
    int exit_code() const { return exit_code_; }

    Signal<> process_frame_signal;
    Signal<> physics_frame_signal;
    Signal<Node*> node_added;
    Signal<Node*> node_removed;

private:
    friend class Node;

    // While it stands, the nodes destroyed are noted, so a pass over a list of nodes (a
    // processing pass, a group call) never calls into one a handler freed. Watches nest: an
    // inner one hands what it saw to the outer one.
    class FreedWatch {
    public:
        FreedWatch();
        ~FreedWatch();
        FreedWatch(const FreedWatch&) = delete;
        FreedWatch& operator=(const FreedWatch&) = delete;
        bool was_freed(Node* node) const { return !freed_.empty() && freed_.count(node) != 0; }

    private:
        std::unordered_set<Node*> freed_;
        std::unordered_set<Node*>* outer_;
    };

    struct Group {
        std::vector<Node*> members;
        std::unordered_map<Node*, size_t> index;
        bool sorted = true;
    };

    void group_add(const std::string& group, Node* node);
    void group_remove(const std::string& group, Node* node);
    void on_node_entered(Node* node);
    void on_node_exiting(Node* node);
    void on_node_destroyed(Node* node);
    static void note_destroyed(Node* node);
    void on_structure_changed() {
        ++structure_version_;
        ++processing_version_;
    }
    void on_processing_changed() { ++processing_version_; }
    void queue_delete(Node* node);
    void refresh_tree_order();
    Group* sorted_group(const std::string& group);
    void run_nodes(bool physics, double delta);
    void collect(Node* node, ProcessMode inherited, bool physics, std::vector<Node*>& out) const;
    void advance_timers(double real_delta, double scaled_delta);

    std::unique_ptr<Node> root_;
    WeakRef<Node> current_scene_;
    std::vector<Node*> singletons_;
    std::unordered_map<std::string, Group> groups_;
    std::vector<std::shared_ptr<SceneTreeTimer>> timers_;
    std::vector<std::function<void()>> deferred_;
    std::vector<WeakRef<Node>> deletion_queue_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    // The nodes a pass runs, in tree order, kept while nothing changes who runs: walking every
    // node of a big level each frame costs more than running the few that do anything.
    struct PassList {
        std::vector<Node*> nodes;
        uint64_t version = 0;
        bool paused = false;
    };
    const std::vector<Node*>& pass_list(bool physics);
    PassList pass_lists_[2];
    uint64_t processing_version_ = 1;
    uint64_t structure_version_ = 1;
    uint64_t order_version_ = 0;
    bool paused_ = false;
    double time_scale_ = 1.0;
    uint64_t frame_ = 0;
    double elapsed_ = 0.0;
    bool quit_requested_ = false;
    int exit_code_ = 0;
};

}  // namespace qm
