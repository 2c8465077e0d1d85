/*
 * Drives a story event from queued to freed. The timers and the talk's callback link the stages,
 * and these go through virtual methods, so a subclass can replace arm(), start_event(),
 * on_answered() or end_event() and still use the rest. The story and the player are looked up
 * afresh at each step, and a step whose target is missing is skipped while the sequence goes on
 * where it can.
 */
#include "Utils/DebugConsole.h"
#include "Level/StorylineEvent/StorylineEvent.h"

#include "Actor/Player.h"
#include "Actor/PlayerEmotesController.h"
#include "Actor/WalkieTalkie.h"
#include "Level/Storyline.h"
#include "Utils/Singleton.h"
#include "engine/core/Log.h"
#include "engine/core/Timer.h"
#include "engine/core/WeakRef.h"

namespace qm {

// The three timers run one after another: unless paused, the answer comes 4 + 2 + 1 = 7 seconds
// after arm().
StorylineEvent::StorylineEvent(std::string name, Setup setup) : Node(std::move(name)), setup_(setup) {
    start_timer_ = add_child(std::make_unique<Timer>("StartDelay", kStartDelaySeconds, true));
    ring_timer_ = add_child(std::make_unique<Timer>("RingTimer", kRingSeconds, true));
    answer_timer_ = add_child(std::make_unique<Timer>("AnswerTimer", kAnswerSeconds, true));
    start_timer_->timeout.connect(this, [this] { start_event(); });
    ring_timer_->timeout.connect(this, [this] {
        if (PlayerEmotesController* emotes = player_emotes()) emotes->exclamation();
        answer_timer_->start();
    });
    answer_timer_->timeout.connect(this, [this] { on_answered(); });
}

Storyline* StorylineEvent::story() const { return singleton<Storyline>(); }

PlayerEmotesController* StorylineEvent::player_emotes() const {
    // A missing story, a missing player and a node of another type all end as null here, so
    // callers test only the result.
    auto* player = dynamic_cast<Player*>(story() ? story()->get_player() : nullptr);
    return player ? player->get_emotes() : nullptr;
}

WalkieTalkie* StorylineEvent::walkie_talkie() const {
    auto* player = dynamic_cast<Player*>(story() ? story()->get_player() : nullptr);
    return player ? player->get_walkie_talkie() : nullptr;
}

// The call is answered: the exclamation over the player goes.
void StorylineEvent::hide_exclamation() {
    if (PlayerEmotesController* emotes = player_emotes()) emotes->ui_hide();
}

// The story's progress lines, in the developer console (and the log).
void StorylineEvent::info(const std::string& line) {
    if (line.empty()) return;
    Log::print(line);
    if (DebugConsole* console = singleton<DebugConsole>()) console->info(line);
}

void StorylineEvent::set_blocks(const Blocks& blocks, bool value) {
    Storyline* s = story();
    if (!s) return;
    // Blocks not named in the mask keep their value. The flags are plain switches, not counters,
    // so a clear lifts a block whoever set it, and a setup may clear more than it sets.
    if (blocks.travel) s->travel_disabled = value;
    if (blocks.sleep) s->sleep_disabled = value;
    if (blocks.basement) s->basement_disabled = value;
}

void StorylineEvent::_ready() {
    info(setup_.queued_line);
    set_blocks(setup_.sets, true);
    arm();
}

void StorylineEvent::arm() { start_timer_->start(); }

// The event's timers stand still while no island is shown (a minigame trip, a level loading),
// so a call never rings where there is no walkie-talkie or bed.
void StorylineEvent::_process(double /*delta*/) {
    const Storyline* s = story();
    const bool hold = !s || !s->is_island_ready();
    // Going through the children also covers timers that subclasses add, such as the starfall's
    // ping and duration timers.
    for (Node* child : get_children()) {
        if (auto* timer = dynamic_cast<Timer*>(child)) timer->set_paused(hold);
    }
}

void StorylineEvent::start_event() {
    info(setup_.started_line);
    if (WalkieTalkie* walkie = walkie_talkie()) walkie->ring();
    ring_timer_->start();
}

void StorylineEvent::on_answered() {
    if (WalkieTalkie* walkie = walkie_talkie()) walkie->answer();
    hide_exclamation();
    if (Storyline* s = story()) s->start_timeline(setup_.timeline, [this, alive = WeakRef<Node>(this)] {
        // The node may be freed while the talk is running; the captured pointer is used only if
        // the weak reference still resolves.
        if (alive.get()) end_event();
    });
}

void StorylineEvent::end_event() {
    // queue_free() defers the deletion, so another call can still arrive; the guard keeps the name
    // from being recorded twice.
    if (ended_) return;
    ended_ = true;
    info(setup_.ended_line);
    if (Storyline* s = story(); s && setup_.passed_name[0] != '\0') s->pass_event(setup_.passed_name);
    set_blocks(setup_.clears, false);
    queue_free();
}

}  // namespace qm
