#pragma once
#include <string>

#include "engine/core/Node.h"

namespace qm {

class PlayerEmotesController;
class Storyline;
class Timer;
class WalkieTalkie;

// A story event of the Timeline: made when its turn comes, it sets its blocks on the story and
// prints its "queued" line; a call event then waits StartDelay, rings the player's walkie-talkie,
// shows an exclamation (RingTimer), answers (AnswerTimer) and starts its talk; the talk's end
// records its name, clears its blocks and frees it. Its timers wait while no island is shown.
class StorylineEvent : public Node {
public:
    // The blocks an event sets when it is made and clears at its end.
    struct Blocks {
        bool travel = false;
        bool sleep = false;
        bool basement = false;
    };
    struct Setup {
        const char* timeline = "";
        const char* passed_name = "";
        const char* queued_line = "";
        const char* started_line = "";
        const char* ended_line = "";
        Blocks sets;
        Blocks clears;
    };
    static constexpr double kStartDelaySeconds = 4.0;
    static constexpr double kRingSeconds = 2.0;
    static constexpr double kAnswerSeconds = 1.0;

    StorylineEvent(std::string name, Setup setup);

    void _ready() override;
    void _process(double delta) override;

    // Starts the call (its scene does after StartDelay).
    virtual void start_event();
    // Finishes the event: recorded, blocks cleared, freed.
    virtual void end_event();

    const Setup& get_setup() const { return setup_; }
    Timer* get_start_timer() const { return start_timer_; }
    Timer* get_ring_timer() const { return ring_timer_; }
    Timer* get_answer_timer() const { return answer_timer_; }
    bool has_ended() const { return ended_; }

protected:
    Storyline* story() const;
    PlayerEmotesController* player_emotes() const;
    WalkieTalkie* walkie_talkie() const;
    void hide_exclamation();
    static void info(const std::string& line);
    void set_blocks(const Blocks& blocks, bool value);
    // The talk begins (after the answer).
    virtual void on_answered();
    // What starts the event once it is made: the call's StartDelay.
    virtual void arm();

    Setup setup_;
    Timer* start_timer_ = nullptr;
    Timer* ring_timer_ = nullptr;
    Timer* answer_timer_ = nullptr;
    bool ended_ = false;
};

}  // namespace qm
