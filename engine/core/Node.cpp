/*
 * Keeps a tree of named nodes in which a parent owns its children and also maps their names to
 * them, so a path is followed by one hash lookup per name. Adding a child makes its name unique,
 * links it and, if the parent is in a tree, runs the enter pass over the whole subtree and then
 * the ready pass. Removal runs the exit pass first and unlinks afterwards; reparenting and freeing
 * both go through it. The child list, the name map and the suffix hints must change together, and
 * the tree is told when structure, groups or processing change.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"

namespace qm {

std::weak_ptr<void> node_lifetime(const Node* node) { return node->lifetime(); }

ConnectionId next_connection_id() {
    static ConnectionId next = 0;
    return ++next;
}

namespace {
std::vector<std::string_view> split_path(std::string_view path) {
    // Empty segments are dropped, so "/root//A/" gives "root" and "A". The parts are views into
    // the text behind `path` and must not outlive it.
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}
}  // namespace

Node::Node(std::string name) : name_(name.empty() ? "Node" : std::move(name)) {}

Node::~Node() {
    SceneTree::note_destroyed(this);
    if (tree_) tree_->on_node_destroyed(this);
    // Children go last-first, as they came.
    while (!children_.empty()) {
        // The child leaves the list before its destructor runs, so children_ holds no entry for a
        // node being destroyed.
        std::unique_ptr<Node> child = children_.take(children_.size() - 1);
        child->parent_ = nullptr;
        child.reset();
    }
}

void Node::set_name(std::string name) {
    if (name.empty() || name == name_) return;
    if (parent_) {
        // The old name is given up before the new one is chosen, so a node can get its own name
        // back: "@A@2" renamed to "A" while "A" is taken becomes "@A@2" again.
        parent_->child_names_.erase(name_);
        parent_->forget_child_name(name_);
        name_ = parent_->unique_child_name(name);
        parent_->child_names_[name_] = this;
    } else {
        name_ = std::move(name);
    }
    renamed.emit();
}

std::string Node::unique_child_name(const std::string& wanted) const {
    if (child_names_.count(wanted) == 0) return wanted;
    // The lowest free number from 2, as a search from 2 would find it.
    size_t& n = next_suffix_.try_emplace(wanted, 2).first->second;
    for (;; ++n) {
        std::string candidate = "@" + wanted + "@" + std::to_string(n);
        if (child_names_.count(candidate) == 0) return candidate;
    }
}

void Node::forget_child_name(const std::string& name) {
    // Only "@wanted@n" names lower a hint.
    if (name.size() < 4 || name[0] != '@') return;
    // The last '@' splits the name, since the wanted part may hold '@' itself: "@Rock@12" gives
    // "Rock" and 12.
    const size_t at = name.rfind('@');
    if (at == 0 || at + 1 >= name.size()) return;
    size_t n = 0;
    for (size_t i = at + 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return;
        n = n * 10 + static_cast<size_t>(name[i] - '0');
    }
    auto hint = next_suffix_.find(name.substr(1, at - 1));
    // The hint only goes down here; raising it could skip a free number. Numbers below 2 are
    // ignored because the search starts at 2.
    if (hint != next_suffix_.end() && n >= 2 && n < hint->second) hint->second = n;
}

std::string Node::get_path() const {
    // Sized in one walk up and filled from its end in a second: one allocation, as saves
    // ask it of every saved node.
    const size_t lead = is_inside_tree() ? 1 : 0;
    // For "Game" under "root" in a tree this is 1 + (4 + 1) + 4 = 10, the length of "/root/Game".
    size_t length = lead;
    for (const Node* n = this; n; n = n->parent_) length += n->name_.size() + (n->parent_ ? 1 : 0);
    std::string path(length, '/');
    size_t end = length;
    for (const Node* n = this; n; n = n->parent_) {
        end -= n->name_.size();
        path.replace(end, n->name_.size(), n->name_);
        if (n->parent_) --end;  // the slash before it is there already
    }
    return path;
}

std::string Node::get_path_to(const Node* target) const {
    if (!target) return "";
    if (target == this) return ".";
    std::vector<const Node*> mine;
    for (const Node* n = this; n; n = n->parent_) mine.push_back(n);
    std::vector<const Node*> theirs;
    for (const Node* n = target; n; n = n->parent_) theirs.push_back(n);
    // Walk down from the shared top while the chains agree.
    size_t i = mine.size();
    size_t j = theirs.size();
    // Different topmost ancestors mean that no relative path exists.
    if (mine.back() != theirs.back()) return "";
    while (i > 0 && j > 0 && mine[i - 1] == theirs[j - 1]) {
        --i;
        --j;
    }
    std::string path;
    // `i` is now the number of steps up and `j` the number of names down. From /root/A/B to
    // /root/C they are 2 and 1, giving "../../C".
    for (size_t k = 0; k < i; ++k) path += path.empty() ? ".." : "/..";
    for (size_t k = j; k > 0; --k) {
        if (!path.empty()) path += '/';
        path += theirs[k - 1]->name_;
    }
    return path;
}

Node* Node::get_node(std::string_view path) const {
    // A child's plain name (every singleton lookup) needs no splitting, so it allocates nothing.
    if (!path.empty() && path.find('/') == std::string_view::npos && path != "." && path != "..") {
        const auto it = child_names_.find(std::string(path));
        return it == child_names_.end() ? nullptr : it->second;
    }
    const Node* node = this;
    // An absolute path works only inside a tree, and its first part must be the root's own name.
    if (!path.empty() && path.front() == '/') {
        if (!tree_) return nullptr;
        node = nullptr;
        auto parts = split_path(path);
        if (parts.empty()) return nullptr;
        Node* root = tree_->get_root();
        if (parts.front() != root->name_) return nullptr;
        node = root;
        for (size_t i = 1; i < parts.size() && node; ++i) {
            auto it = node->child_names_.find(std::string(parts[i]));
            node = it == node->child_names_.end() ? nullptr : it->second;
        }
        return const_cast<Node*>(node);
    }
    // An empty path has no parts and so yields this node; ".." above the topmost node yields null.
    for (std::string_view part : split_path(path)) {
        if (part == ".") continue;
        if (part == "..") {
            node = node->parent_;
        } else {
            auto it = node->child_names_.find(std::string(part));
            node = it == node->child_names_.end() ? nullptr : it->second;
        }
        if (!node) return nullptr;
    }
    return const_cast<Node*>(node);
}

Node* Node::find_child(std::string_view name, bool recursive) const {
    // All direct children are compared before any is searched, so a match here wins over a deeper
    // one under an earlier sibling.
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    if (!recursive) return nullptr;
    for (const auto& child : children_) {
        if (Node* found = child->find_child(name, true)) return found;
    }
    return nullptr;
}

void Node::add_child_node(std::unique_ptr<Node> child) {
    if (!child) return;
    Node* raw = child.get();
    if (raw == this || raw->is_ancestor_of(this)) {
        Log::error("add_child: a node cannot be its own descendant");
        child.release();  // it is still owned where it stands
        return;
    }
    raw->name_ = unique_child_name(raw->name_);
    raw->parent_ = this;
    child_names_[raw->name_] = raw;
    children_.push_back(std::move(child));
    if (tree_) {
        tree_->on_structure_changed();
        // The links are complete before any hook runs, and the whole subtree has entered before
        // the first _ready.
        raw->propagate_enter_tree(tree_);
        raw->propagate_ready();
    }
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    if (!child || child->parent_ != this) return nullptr;
    // Noted now because the exit pass clears the child's tree_.
    const bool was_inside = child->tree_ != nullptr;
    if (was_inside) child->propagate_exit_tree();
    // Looked up only after the exit hooks, which may have changed the child list.
    const size_t index = children_.index_of(child);
    if (index == children_.size()) return nullptr;
    std::unique_ptr<Node> owned = children_.take(index);
    unlink_child(child);
    if (was_inside) owned->tree_exited.emit();
    return owned;
}

void Node::unlink_child(Node* child) {
    auto named = child_names_.find(child->name_);
    // The entry is erased only if it points to this child, so another node's name is left alone.
    if (named != child_names_.end() && named->second == child) {
        child_names_.erase(named);
        forget_child_name(child->name_);
    }
    child->parent_ = nullptr;
    if (tree_) tree_->on_structure_changed();
}

std::vector<Node*> Node::get_children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

int Node::get_index() const {
    if (!parent_) return -1;
    const size_t index = parent_->children_.index_of(this);
    return index == parent_->children_.size() ? -1 : static_cast<int>(index);
}

void Node::move_child(Node* child, size_t to_index) {
    if (!child || child->parent_ != this) return;
    // The child is taken out first, so `to_index` counts positions in the list without it.
    children_.insert(to_index, children_.take(children_.index_of(child)));
    if (tree_) tree_->on_structure_changed();
}

bool Node::is_ancestor_of(const Node* node) const {
    for (const Node* n = node ? node->parent_ : nullptr; n; n = n->parent_) {
        if (n == this) return true;
    }
    return false;
}

void Node::reparent(Node* new_parent) {
    if (!new_parent || !parent_ || new_parent == parent_) return;
    // Checked before the removal, as add_child_node would refuse only once the node was already
    // detached.
    if (new_parent == this || is_ancestor_of(new_parent)) return;
    std::unique_ptr<Node> self = parent_->remove_child(this);
    new_parent->add_child_node(std::move(self));
}

void Node::queue_free() {
    if (queued_for_deletion_) return;
    if (!parent_) {
        Log::warning("queue_free: '" + name_ + "' has no parent; its holder frees it");
        return;
    }
    queued_for_deletion_ = true;
    // A node outside any tree still has a parent here, so it is queued with the current tree
    // instead.
    SceneTree* tree = tree_ ? tree_ : SceneTree::current();
    if (tree) tree->queue_delete(this);
}

void Node::free() {
    if (!parent_) {
        Log::warning("free: '" + name_ + "' has no parent; its holder frees it");
        return;
    }
    // Destroying `self` destroys this object, so no member may be touched after the reset.
    std::unique_ptr<Node> self = parent_->remove_child(this);
    self.reset();
}

void Node::add_to_group(const std::string& group) {
    if (!groups_.insert(group).second) return;
    if (tree_) tree_->group_add(group, this);
}

void Node::remove_from_group(const std::string& group) {
    if (groups_.erase(group) == 0) return;
    if (tree_) tree_->group_remove(group, this);
}

Value Node::get_meta(const std::string& key, const Value& fallback) const {
    auto it = meta_.find(key);
    return it == meta_.end() ? fallback : *it;
}

void Node::set_meta(const std::string& key, Value value) { meta_[key] = std::move(value); }

bool Node::has_meta(const std::string& key) const { return meta_.contains(key); }

void Node::remove_meta(const std::string& key) { meta_.erase(key); }

// The tree keeps the list of nodes it runs each frame; any change to who runs renews it.
void Node::set_process(bool on) {
    if (process_ == on) return;
    process_ = on;
    if (tree_) tree_->on_processing_changed();
}

void Node::set_physics_process(bool on) {
    if (physics_process_ == on) return;
    physics_process_ = on;
    if (tree_) tree_->on_processing_changed();
}

void Node::set_process_mode(ProcessMode mode) {
    if (process_mode_ == mode) return;
    process_mode_ = mode;
    if (tree_) tree_->on_processing_changed();
}

ProcessMode Node::effective_process_mode() const {
    // The nearest mode other than Inherit wins, so an Always node still runs under a Disabled
    // parent.
    for (const Node* n = this; n; n = n->parent_) {
        if (n->process_mode_ != ProcessMode::Inherit) return n->process_mode_;
    }
    return ProcessMode::Pausable;
}

bool Node::can_process() const { return tree_ && runs_in(effective_process_mode(), tree_->is_paused()); }

bool Node::runs_in(ProcessMode mode, bool paused) {
    switch (mode) {
        case ProcessMode::Disabled: return false;
        case ProcessMode::Always: return true;
        case ProcessMode::WhenPaused: return paused;
        default: return !paused;
    }
}

void Node::propagate_enter_tree(SceneTree* tree) {
    if (tree_) return;  // entered already, by an add during a parent's hook
    tree_ = tree;
    // tree_ is set before the hook and the signal, so both can already use the tree.
    tree->on_node_entered(this);
    _enter_tree();
    tree_entered.emit();
    // The size is read again on each pass because hooks may add children; one that has already
    // entered returns at once.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_enter_tree(tree);
}

void Node::propagate_ready() {
    if (!tree_) return;
    const std::vector<Node*> kids = get_children();
    for (Node* child : kids) {
        if (child->parent_ == this) child->propagate_ready();
    }
    // tree_ is tested again because a child's hook may have taken this node out. The flag is set
    // before _ready, so a nested pass cannot run it twice, and nothing here clears it: re-entering
    // a tree does not repeat _ready.
    if (ready_done_ || !tree_) return;
    ready_done_ = true;
    _ready();
    ready.emit();
}

void Node::propagate_exit_tree() {
    for (size_t i = children_.size(); i > 0; --i) {
        // A hook may have shrunk the list since the last step, so the index is checked again.
        if (i <= children_.size()) children_[i - 1]->propagate_exit_tree();
    }
    if (!tree_) return;
    // Children have left by now, last first. tree_ stays set through the hook and the signal and
    // is cleared last.
    _exit_tree();
    tree_exiting.emit();
    tree_->on_node_exiting(this);
    tree_ = nullptr;
}

}  // namespace qm
