#include "engine/core/SceneTree.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

namespace {
std::vector<SceneTree*>& live_trees() {
    static std::vector<SceneTree*> trees;
    return trees;
}
// While a processing pass runs, nodes freed by a handler are noted here so the pass
// never calls into them.
std::unordered_set<Node*>* g_freed_watch = nullptr;
constexpr int kMaxDeferredRounds = 64;
}  // namespace

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    live_trees().push_back(this);
    root_->propagate_enter_tree(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    deferred_.clear();
    timers_.clear();
    root_->propagate_exit_tree();
    graveyard_.clear();
    root_.reset();
    std::erase(live_trees(), this);
}

SceneTree* SceneTree::current() { return live_trees().empty() ? nullptr : live_trees().back(); }

Node* SceneTree::add_singleton(std::unique_ptr<Node> node) {
    Node* raw = root_->add_child(std::move(node));
    singletons_.push_back(raw);
    // Singletons stand before the main scene.
    if (Node* scene = current_scene_.get()) {
        root_->move_child(raw, static_cast<size_t>(std::max(0, scene->get_index())));
    }
    return raw;
}

Node* SceneTree::get_singleton(const std::string& name) const {
    Node* n = root_->get_node(name);
    return n && std::find(singletons_.begin(), singletons_.end(), n) != singletons_.end() ? n : nullptr;
}

Node* SceneTree::set_current_scene(std::unique_ptr<Node> scene) {
    if (Node* old = current_scene_.get()) {
        // The old scene leaves the tree now, so the new one takes its name and paths; it is
        // destroyed at the end of the frame, since its code may still be on the stack.
        graveyard_.push_back(root_->remove_child(old));
    }
    if (!scene) {
        current_scene_.reset();
        return nullptr;
    }
    Node* raw = root_->add_child(std::move(scene));
    current_scene_ = WeakRef<Node>(raw);
    return raw;
}

bool SceneTree::change_scene(const std::string& scene_name) {
    if (!SceneRegistry::has(scene_name)) {
        Log::error("change_scene: no scene is registered as '" + scene_name + "'");
        return false;
    }
    call_deferred([this, scene_name] { set_current_scene(SceneRegistry::instance(scene_name)); });
    return true;
}

bool SceneTree::reload_current_scene() {
    Node* scene = current_scene_.get();
    if (!scene || scene->get_scene_file().empty()) return false;
    return change_scene(scene->get_scene_file());
}

void SceneTree::set_paused(bool paused) { paused_ = paused; }

std::shared_ptr<SceneTreeTimer> SceneTree::create_timer(double seconds, bool process_always, bool ignore_time_scale) {
    auto timer = std::make_shared<SceneTreeTimer>(seconds, process_always, ignore_time_scale);
    timers_.push_back(timer);
    return timer;
}

void SceneTree::call_deferred(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

void SceneTree::call_deferred(const Node* node, std::function<void()> fn) {
    std::weak_ptr<void> life = node_lifetime(node);
    deferred_.push_back([life, fn = std::move(fn)] {
        if (!life.expired()) fn();
    });
}

void SceneTree::group_add(const std::string& group, Node* node) {
    Group& g = groups_[group];
    if (g.index.count(node)) return;
    g.index[node] = g.members.size();
    g.members.push_back(node);
    g.sorted = false;
}

void SceneTree::group_remove(const std::string& group, Node* node) {
    auto it = groups_.find(group);
    if (it == groups_.end()) return;
    Group& g = it->second;
    auto idx = g.index.find(node);
    if (idx == g.index.end()) return;
    const size_t i = idx->second;
    g.index.erase(idx);
    if (i + 1 != g.members.size()) {
        g.members[i] = g.members.back();
        g.index[g.members[i]] = i;
        g.sorted = false;
    }
    g.members.pop_back();
}

void SceneTree::refresh_tree_order() {
    if (order_version_ == structure_version_) return;
    uint64_t next = 0;
    std::vector<Node*> stack{root_.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->tree_order_ = next++;
        for (size_t i = n->children_.size(); i > 0; --i) stack.push_back(n->children_[i - 1].get());
    }
    order_version_ = structure_version_;
    for (auto& [name, g] : groups_) g.sorted = false;
}

SceneTree::Group* SceneTree::sorted_group(const std::string& group) {
    auto it = groups_.find(group);
    if (it == groups_.end()) return nullptr;
    Group& g = it->second;
    refresh_tree_order();
    if (!g.sorted) {
        std::sort(g.members.begin(), g.members.end(),
                  [](const Node* a, const Node* b) { return a->tree_order_ < b->tree_order_; });
        for (size_t i = 0; i < g.members.size(); ++i) g.index[g.members[i]] = i;
        g.sorted = true;
    }
    return &g;
}

std::vector<Node*> SceneTree::get_nodes_in_group(const std::string& group) {
    Group* g = sorted_group(group);
    return g ? g->members : std::vector<Node*>{};
}

Node* SceneTree::get_first_node_in_group(const std::string& group) {
    // A group of one is its own first: no walk of a tree that changed since the last one (a
    // burst of pickups asks for their one container after every addition).
    if (auto it = groups_.find(group); it != groups_.end() && it->second.members.size() == 1) {
        return it->second.members.front();
    }
    Group* g = sorted_group(group);
    return g && !g->members.empty() ? g->members.front() : nullptr;
}

bool SceneTree::has_group(const std::string& group) const {
    auto it = groups_.find(group);
    return it != groups_.end() && !it->second.members.empty();
}

size_t SceneTree::group_size(const std::string& group) const {
    auto it = groups_.find(group);
    return it == groups_.end() ? 0 : it->second.members.size();
}

SceneTree::FreedWatch::FreedWatch() : outer_(g_freed_watch) { g_freed_watch = &freed_; }

SceneTree::FreedWatch::~FreedWatch() {
    g_freed_watch = outer_;
    if (outer_) outer_->insert(freed_.begin(), freed_.end());
}

void SceneTree::on_node_entered(Node* node) {
    for (const auto& group : node->groups_) group_add(group, node);
    node_added.emit(node);
}

void SceneTree::on_node_exiting(Node* node) {
    ++processing_version_;
    for (const auto& group : node->groups_) group_remove(group, node);
    node_removed.emit(node);
}

void SceneTree::on_node_destroyed(Node* node) {
    ++processing_version_;
    for (const auto& group : node->groups_) group_remove(group, node);
}

void SceneTree::note_destroyed(Node* node) {
    if (g_freed_watch) g_freed_watch->insert(node);
}

void SceneTree::queue_delete(Node* node) { deletion_queue_.emplace_back(node); }

void SceneTree::collect(Node* start, ProcessMode inherited, bool physics, std::vector<Node*>& out) const {
    // Depth first in tree order, by hand: a crowd's lists are rebuilt whenever one of it comes or
    // goes, so whether a mode runs is worked out only where a node sets its own.
    struct Visit {
        Node* node;
        ProcessMode mode;
        bool runs;
    };
    std::vector<Visit> stack{{start, inherited, Node::runs_in(inherited, paused_)}};
    while (!stack.empty()) {
        Visit visit = stack.back();
        stack.pop_back();
        Node* node = visit.node;
        if (node->process_mode_ != ProcessMode::Inherit && node->process_mode_ != visit.mode) {
            visit.mode = node->process_mode_;
            visit.runs = Node::runs_in(visit.mode, paused_);
        }
        if (visit.runs && (physics ? node->physics_process_ : node->process_)) out.push_back(node);
        for (size_t i = node->children_.size(); i > 0; --i) {
            stack.push_back({node->children_[i - 1].get(), visit.mode, visit.runs});
        }
    }
}

const std::vector<Node*>& SceneTree::pass_list(bool physics) {
    PassList& list = pass_lists_[physics ? 1 : 0];
    if (list.version != processing_version_ || list.paused != paused_) {
        list.nodes.clear();
        collect(root_.get(), ProcessMode::Pausable, physics, list.nodes);
        list.version = processing_version_;
        list.paused = paused_;
    }
    return list.nodes;
}

void SceneTree::run_nodes(bool physics, double delta) {
    // The kept list is walked as it is: a handler that changes who runs only marks it for the
    // next pass. A pass inside a pass (a handler stepping a tree) lists its own nodes, so the
    // list under the outer pass stays as it was.
    static int passes_running = 0;
    std::vector<Node*> nested;
    if (passes_running > 0) collect(root_.get(), ProcessMode::Pausable, physics, nested);
    const std::vector<Node*>& nodes = passes_running > 0 ? nested : pass_list(physics);
    ++passes_running;
    struct PassEnd {
        ~PassEnd() { --passes_running; }
    } pass_end;
    const FreedWatch watch;
    for (Node* n : nodes) {
        if (watch.was_freed(n)) continue;
        if (physics) {
            n->_physics_process(delta);
        } else {
            n->_process(delta);
        }
    }
}

void SceneTree::advance_timers(double real_delta, double scaled_delta) {
    if (timers_.empty()) return;
    const auto snapshot = timers_;
    for (const auto& t : snapshot) {
        if (t->done_) continue;
        if (paused_ && !t->process_always_) continue;
        t->time_left_ -= t->ignore_time_scale_ ? real_delta : scaled_delta;
        // Whole frames that add up to the wait end it; a NaN wait ends on the next frame
        // rather than never, which would keep the timer and its handlers forever.
        if (!(t->time_left_ > 1e-9)) {
            t->time_left_ = 0.0;
            t->done_ = true;
            t->timeout.emit();
        }
    }
    std::erase_if(timers_, [](const std::shared_ptr<SceneTreeTimer>& t) { return t->done_; });
}

void SceneTree::physics_frame(double delta) {
    const double scaled = delta * time_scale_;
    physics_frame_signal.emit();
    run_nodes(true, scaled);
}

void SceneTree::process_frame(double delta) {
    ++frame_;
    const double scaled = delta * time_scale_;
    elapsed_ += scaled;
    process_frame_signal.emit();
    run_nodes(false, scaled);
    advance_timers(delta, scaled);
}

void SceneTree::end_frame() {
    for (int round = 0; round < kMaxDeferredRounds && !deferred_.empty(); ++round) {
        std::vector<std::function<void()>> calls;
        calls.swap(deferred_);
        for (auto& call : calls) call();
    }
    flush_deletions();
}

void SceneTree::flush_deletions() {
    while (!deletion_queue_.empty() || !graveyard_.empty()) {
        std::vector<WeakRef<Node>> queue;
        queue.swap(deletion_queue_);
        for (auto& ref : queue) {
            Node* n = ref.get();
            if (!n) continue;
            if (Node* parent = n->get_parent()) {
                std::unique_ptr<Node> owned = parent->remove_child(n);
                owned.reset();
            }
        }
        std::vector<std::unique_ptr<Node>> graves;
        graves.swap(graveyard_);
        graves.clear();
    }
}

void SceneTree::step(double delta) {
    physics_frame(delta);
    process_frame(delta);
    end_frame();
}

}  // namespace qm
