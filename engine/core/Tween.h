#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/CallbackTweener.h"
#include "engine/core/Easing.h"
#include "engine/core/FrameJob.h"
#include "engine/core/IntervalTweener.h"
#include "engine/core/NodeProperty.h"
#include "engine/core/Signal.h"
#include "engine/core/ValueTweener.h"

namespace qm {

class Node;
class SceneTree;

// What a tween does while the game is paused.
enum class TweenPauseMode {
    Bound,    // runs while its bound node processes (follows the node's ProcessMode)
    Stop,     // stops while the tree is paused
    Process,  // runs paused or not
};

// Animates values over time: a list of steps run one after another, each step one or more
// tweeners run side by side. A tween is bound to a node: it runs while that node processes
// and dies with it (without `finished`). It starts by itself at the next frame and is
// dropped once it has finished. Made with `Tween::create`; keep the handle to stop or
// query it, or let it go.
//
//     auto tween = Tween::create(this);
//     tween->tween_property(CanvasProperties::scale(menu), Vector2(1, 1), 0.3)
//         .from(Vector2(0.25, 0.25)).set_trans(TransitionType::Back).set_ease(EaseType::Out);
//     tween->parallel().tween_property(CanvasProperties::modulate_alpha(menu), 1.0, 0.3);
//     tween->tween_callback([this] { on_shown(); });
//
// A tween that starts animating a property (same object, same name) which another tween is
// animating takes it over: the other tween's run on it ends where it stands and that tween
// goes on with its next steps.
class Tween : public FrameJob, public std::enable_shared_from_this<Tween> {
public:
    // A tween bound to `bound`, stepped by the runner of the node's tree (or of the current
    // tree while the node is outside one). Without a node or a tree the tween is dead from
    // the start and only logs why.
    static std::shared_ptr<Tween> create(Node* bound);

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween() override;

    // --- building ---
    template <typename T>
    ValueTweener<T>& tween_property(const NodeProperty<T>& property, const T& to, double duration) {
        return add(std::make_unique<ValueTweener<T>>(this, property, to, duration, trans_, ease_));
    }
    template <typename T>
    ValueTweener<T>& tween_property(Node* object, std::string property, std::type_identity_t<std::function<T()>> getter,
                                    std::type_identity_t<std::function<void(const T&)>> setter, const T& to,
                                    double duration) {
        return tween_property(NodeProperty<T>(object, std::move(property), std::move(getter), std::move(setter)), to,
                              duration);
    }
    // Calls `method` every frame with the value moving from `from` to `to`.
    template <typename T>
    ValueTweener<T>& tween_method(std::type_identity_t<std::function<void(const T&)>> method, const T& from,
                                  const T& to, double duration) {
        return add(std::make_unique<ValueTweener<T>>(this, std::move(method), from, to, duration, trans_, ease_));
    }
    CallbackTweener& tween_callback(std::function<void()> callback);
    IntervalTweener& tween_interval(double seconds);

    // The next tweener runs alongside the one added before it.
    Tween& parallel();
    // The next tweener starts a new step, even in parallel mode.
    Tween& chain();
    // Every tweener added from now on runs alongside the others of the current step.
    Tween& set_parallel(bool parallel = true);
    // Runs the whole list this many times; 0 repeats forever.
    Tween& set_loops(int loops = 0);
    // The curve of the tweeners added from now on (linear and in-out by default).
    Tween& set_trans(TransitionType trans);
    Tween& set_ease(EaseType ease);
    Tween& set_pause_mode(TweenPauseMode mode);
    Tween& set_speed_scale(double scale);

    // --- running ---
    // Runs again after `pause` or `stop`.
    void play();
    // Holds it where it is.
    void pause();
    // Holds it and puts it back to its start; `play` runs it again from the beginning.
    void stop();
    // Ends it for good, without `finished`.
    void kill();
    bool is_running() const { return running_ && !dead_; }
    // False once it has finished or been killed.
    bool is_valid() const { return !dead_; }
    // Seconds of tween time run since it started (scaled by its speed).
    double get_total_elapsed_time() const { return total_time_; }

    bool advance(double delta) override;

    // After every loop has run to its end.
    Signal<> finished;

private:
    explicit Tween(Node* bound);

    template <typename K>
    K& add(std::unique_ptr<K> tweener) {
        K& ref = *tweener;
        place(std::move(tweener));
        return ref;
    }
    void place(std::unique_ptr<Tweener> tweener);
    void reset_step(size_t step);
    bool can_run() const;

    std::weak_ptr<void> bound_life_;
    const Node* bound_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::vector<std::unique_ptr<Tweener>>> steps_;
    size_t current_step_ = 0;
    int loops_ = 1;
    int loops_done_ = 0;
    double speed_scale_ = 1.0;
    double total_time_ = 0.0;
    // Tween time the current loop has used, to catch an endless loop that takes no time.
    double loop_time_ = 0.0;
    TransitionType trans_ = TransitionType::Linear;
    EaseType ease_ = EaseType::InOut;
    TweenPauseMode pause_mode_ = TweenPauseMode::Bound;
    bool parallel_mode_ = false;
    bool join_next_ = false;
    bool chain_next_ = false;
    // Counts the restarts, so a step that a callback restarted is not carried on.
    uint64_t restarts_ = 0;
    bool running_ = true;
    bool dead_ = false;
};

}  // namespace qm
