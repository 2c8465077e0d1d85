#pragma once
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace qm {

// A countdown node: emits `timeout` when its wait time has run out, then stops (one-shot)
// or starts over (repeating). It counts in the process or the physics update and follows
// its ProcessMode while the game is paused, like every node.
class Timer : public Node {
public:
    enum class ProcessCallback { Idle, Physics };

    explicit Timer(std::string name = "Timer", double wait_time = 1.0, bool one_shot = false);

    double get_wait_time() const { return wait_time_; }
    // Takes effect at the next start.
    void set_wait_time(double seconds);
    bool is_one_shot() const { return one_shot_; }
    void set_one_shot(bool one_shot) { one_shot_ = one_shot; }
    // Starts by itself once the node is ready.
    bool has_autostart() const { return autostart_; }
    void set_autostart(bool autostart) { autostart_ = autostart; }
    ProcessCallback get_process_callback() const { return callback_; }
    void set_process_callback(ProcessCallback callback) { callback_ = callback; }
    // A paused timer keeps its time left and does not count.
    bool is_paused() const { return paused_; }
    void set_paused(bool paused) { paused_ = paused; }

    // Starts (or starts over) with the wait time, or with `seconds` when above 0, which
    // then becomes the wait time.
    void start(double seconds = -1.0);
    void stop() { time_left_ = 0.0; }
    bool is_stopped() const { return time_left_ <= 0.0; }
    double get_time_left() const { return time_left_ > 0.0 ? time_left_ : 0.0; }

    void _ready() override;
    void _process(double delta) override;
    void _physics_process(double delta) override;

    Signal<> timeout;

private:
    void count(double delta);

    double wait_time_;
    double time_left_ = 0.0;
    ProcessCallback callback_ = ProcessCallback::Idle;
    bool one_shot_;
    bool autostart_ = false;
    bool paused_ = false;
};

}  // namespace qm
