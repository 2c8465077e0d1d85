#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/ChildList.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"

namespace qm {

class SceneTree;
class InputEvent;
class CanvasItem;
class CanvasLayer;

// How a node behaves while the tree is paused.
enum class ProcessMode {
    Inherit,     // as its parent (the root counts as Pausable)
    Pausable,    // stops while the tree is paused
    WhenPaused,  // runs only while the tree is paused
    Always,      // runs paused or not
    Disabled,    // never runs
};

// The building block of every scene: a named node in a tree that owns its children.
class Node {
public:
    explicit Node(std::string name = "Node");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- names and paths ---
    const std::string& get_name() const { return name_; }
    // A name a sibling already holds is made unique.
    void set_name(std::string name);
    // The absolute path in the tree ("/root/Game/LevelGenerator"), or the path from the
    // topmost ancestor when outside the tree.
    std::string get_path() const;
    // The path of `target` relative to this node ("../Player", "Sprite/Shadow").
    std::string get_path_to(const Node* target) const;
    // A node by relative ("Child/Grandchild", "..", ".") or absolute ("/root/...") path.
    Node* get_node(std::string_view path) const;
    template <typename T>
    T* get_node_as(std::string_view path) const { return dynamic_cast<T*>(get_node(path)); }
    bool has_node(std::string_view path) const { return get_node(path) != nullptr; }
    // The first descendant with the given name, depth first.
    Node* find_child(std::string_view name, bool recursive = true) const;

    // --- children ---
    Node* get_parent() const { return parent_; }
    // This node as a canvas item, or none: the canvas walks up its ancestors every frame, and a
    // cast there cost more than the drawing.
    CanvasItem* as_canvas_item() const { return canvas_item_; }
    // This node as a drawing layer, or none (for the same walks).
    CanvasLayer* as_canvas_layer() const { return canvas_layer_; }
    template <typename T>
    T* add_child(std::unique_ptr<T> child) {
        T* raw = child.get();
        add_child_node(std::unique_ptr<Node>(std::move(child)));
        return raw;
    }
    void add_child_node(std::unique_ptr<Node> child);
    // Detaches a child and hands it back to the caller.
    std::unique_ptr<Node> remove_child(Node* child);
    size_t get_child_count() const { return children_.size(); }
    Node* get_child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    std::vector<Node*> get_children() const;
    // Index among the siblings, -1 without a parent.
    int get_index() const;
    void move_child(Node* child, size_t to_index);
    bool is_ancestor_of(const Node* node) const;
    // Moves this node under another parent, keeping it alive.
    void reparent(Node* new_parent);

    // --- lifetime ---
    // Frees the node at the end of the frame; asking twice is harmless.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_for_deletion_; }
    // Frees the node at once with its children. Only nodes with a parent can be freed this
    // way; a node without one belongs to whoever holds it.
    void free();
    const std::shared_ptr<int>& lifetime() const { return life_; }

    // --- tree ---
    bool is_inside_tree() const { return tree_ != nullptr; }
    SceneTree* get_tree() const { return tree_; }
    bool is_node_ready() const { return ready_done_; }

    // --- groups ---
    void add_to_group(const std::string& group);
    void remove_from_group(const std::string& group);
    bool is_in_group(const std::string& group) const { return groups_.count(group) != 0; }
    const std::unordered_set<std::string>& get_groups() const { return groups_; }

    // --- metadata, in insertion order ---
    Value get_meta(const std::string& key, const Value& fallback = Value()) const;
    void set_meta(const std::string& key, Value value);
    bool has_meta(const std::string& key) const;
    void remove_meta(const std::string& key);
    const Value& get_meta_dictionary() const { return meta_; }

    // --- processing ---
    void set_process(bool on);
    bool is_processing() const { return process_; }
    void set_physics_process(bool on);
    bool is_physics_processing() const { return physics_process_; }
    void set_process_mode(ProcessMode mode);
    ProcessMode get_process_mode() const { return process_mode_; }
    // The mode after following Inherit up the tree.
    ProcessMode effective_process_mode() const;
    // Whether the node runs now, given the tree's pause state.
    bool can_process() const;
    // Whether a node whose mode (Inherit already followed) is `mode` runs while the tree's
    // pause state is `paused`.
    static bool runs_in(ProcessMode mode, bool paused);

    // The registered scene this node was instanced from ("" when it was made by code).
    const std::string& get_scene_file() const { return scene_file_; }
    void set_scene_file(std::string name) { scene_file_ = std::move(name); }

    // --- hooks ---
    virtual void _enter_tree() {}
    // Once, after every child is ready.
    virtual void _ready() {}
    virtual void _exit_tree() {}
    virtual void _process(double /*delta*/) {}
    virtual void _physics_process(double /*delta*/) {}
    virtual void _input(InputEvent& /*event*/) {}
    virtual void _unhandled_input(InputEvent& /*event*/) {}

    Signal<> tree_entered;
    Signal<> ready;
    Signal<> tree_exiting;
    Signal<> tree_exited;
    Signal<> renamed;

private:
    friend class SceneTree;
    friend class CanvasItem;
    friend class CanvasLayer;

    std::string unique_child_name(const std::string& wanted) const;
    void propagate_enter_tree(SceneTree* tree);
    void propagate_ready();
    void propagate_exit_tree();
    void unlink_child(Node* child);
    // A child's name left the parent: its numbered form may be given out again.
    void forget_child_name(const std::string& name);

    std::string name_;
    Node* parent_ = nullptr;
    CanvasItem* canvas_item_ = nullptr;
    CanvasLayer* canvas_layer_ = nullptr;
    SceneTree* tree_ = nullptr;
    ChildList children_;
    std::unordered_map<std::string, Node*> child_names_;
    // Per wanted name, the lowest number whose "@name@n" may be free (all below are taken),
    // so thousands of children of one name are named in linear time.
    mutable std::unordered_map<std::string, size_t> next_suffix_;
    std::unordered_set<std::string> groups_;
    Value meta_ = Value::object();
    std::string scene_file_;
    ProcessMode process_mode_ = ProcessMode::Inherit;
    bool process_ = true;
    bool physics_process_ = true;
    bool ready_done_ = false;
    bool queued_for_deletion_ = false;
    uint64_t tree_order_ = 0;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace qm
