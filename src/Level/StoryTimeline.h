#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace qm {

class StorylineEvent;

// The rules of the story (the Timeline child of `Storyline`): which day, weather and finished
// talk lead to which message, story event or effect; and the story events, played one at a time.
class StoryTimeline : public Node {
public:
    enum EventKind { LOST_TOOLS, STARFALL, STARFALL_CALL, FIRST_RAINY_DAY, FIRST_FOGGY_DAY };
    // The finished-day count from which a clear morning may bring the first starfall.
    static constexpr int kStarfallFromDay = 10;
    static constexpr int kSecondDay = 1;
    static constexpr int kCraftingFromDay = 3;
    static constexpr int kCraftingAfterShippings = 1;

    StoryTimeline() : Node("Timeline") {}

    // The story rules, once (each morning and after each level load).
    void advance_story();
    // The story effect of a timeline that has just ended.
    void advance_timeline(const std::string& timeline_name);
    // Queues story event 1 (starfall), 2 (starfall call), 3 (first rainy day) or 4 (first foggy day).
    void debug_event(int variant);
    void restart();

    // Queues an event kind unless it is queued or alive; the first plays at once.
    void queue_event(EventKind kind);
    const std::vector<EventKind>& events_queue() const { return events_queue_; }
    // The event that is alive, or null.
    StorylineEvent* alive_event() const;

    static std::unique_ptr<StorylineEvent> make_event(EventKind kind);

private:
    void instance_first();
    std::vector<EventKind> events_queue_;
};

}  // namespace qm
