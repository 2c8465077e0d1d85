#pragma once
#include <string>

namespace qm {

class Node;
class Tween;

// One piece of a tween's work: a property or method run, a callback or an interval. It
// waits out its delay, then runs for its duration.
class Tweener {
public:
    virtual ~Tweener() { release_property(); }
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    double get_delay() const { return delay_; }
    // Whether it has run to its end (or was taken over, or lost its object).
    bool is_finished() const { return finished_; }
    Tween* get_tween() const { return tween_; }

protected:
    explicit Tweener(Tween* tween) : tween_(tween) {}

    void set_delay_seconds(double seconds) { delay_ = seconds < 0.0 ? 0.0 : seconds; }
    // Ends it where it stands, without its last step.
    void finish_early() {
        finished_ = true;
        release_property();
    }
    // Makes this tweener the one that animates `name` of `object` from now on. A run of
    // another tween on the same property ends where it stands; an earlier run of the same
    // tween goes on (a delayed step of a tween never cancels that tween's earlier steps).
    void claim_property(const Node* object, const std::string& name);

    // Called once the delay is over, before the first step.
    virtual void begin() {}
    // Called with the time run since the delay ended, at most `duration()`; the call with
    // the full duration is the last.
    virtual void run(double elapsed) = 0;
    // How long the run takes once begun (0 for a callback).
    virtual double duration() const = 0;

private:
    friend class Tween;

    // Back to the state before its delay, for a new loop or a restart.
    void reset();
    // Moves it on by `delta` seconds; false once it has finished, with the unused part of
    // `delta` left in it. A finished tweener uses nothing.
    bool step(double& delta);
    void release_property();

    Tween* tween_;
    double delay_ = 0.0;
    double elapsed_ = 0.0;
    bool begun_ = false;
    bool finished_ = false;
    const Node* claimed_object_ = nullptr;
    std::string claimed_name_;
};

}  // namespace qm
